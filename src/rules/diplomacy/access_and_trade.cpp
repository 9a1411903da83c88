#include "rules/diplomacy/access_and_trade.h"

namespace ardensk {

// Least forms until access, trade requests and peace suits are built.
void resolve_sue_for_peace() {}
void resolve_access() {}
void resolve_trade_requests() {}

}  // namespace ardensk
