#include "model/areas/reach_table.h"

namespace ardensk {

void clear_reach_table()
{
    for (int& entry : reach_table) entry = -1;
}

int reach_of(int area) { return area >= 0 && area < kAreaCount ? reach_table[area] : -1; }

}  // namespace ardensk
