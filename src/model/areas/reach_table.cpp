/*
 * Resets the reach table and guards reads of it by area number.
 */
#include "model/areas/reach_table.h"

namespace ardensk {

namespace {

bool reach_is_shown()
{
    // An entry of 0 is reachable too: the unit arrives with nothing left.
    for (int entry : reach_table)
        if (entry >= 0) return true;
    return false;
}

}  // namespace

void clear_reach_table()
{
    for (int& entry : reach_table) entry = -1;
}

void clear_reach_highlight()
{
    if (reach_is_shown()) clear_reach_table();
}

int reach_of(int area) { return area >= 0 && area < kAreaCount ? reach_table[area] : -1; }

}  // namespace ardensk
