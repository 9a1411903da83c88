#include "combat/battle_setup.h"

#include "combat/battle_records.h"
#include "model/store/store.h"

namespace ardensk {

// Least form until naval contact is built: the gauge stays as it is.
int roll_wind_gauge(int area, int slot)
{
    const BATTLE* b = find_battle_const(area, slot);
    return b == nullptr ? -1 : b->wind_gauge;
}

// Least form until combat is built: nobody intercepts.
int try_interception(int /*nation*/, int /*area*/, int& intercepting_nation, int& from_area)
{
    intercepting_nation = -1;
    from_area = -1;
    return -1;
}

}  // namespace ardensk
