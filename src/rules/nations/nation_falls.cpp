#include "rules/nations/nation_falls.h"

namespace ardensk {

// Least form until the falls of nations are built: no nation falls.
void resolve_nation_falls() {}

}  // namespace ardensk
