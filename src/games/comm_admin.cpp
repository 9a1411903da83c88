#include "games/comm_admin.h"

namespace ardensk {

int comm_admin_override = 0;

}  // namespace ardensk
