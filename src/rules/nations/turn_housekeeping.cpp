#include "rules/nations/turn_housekeeping.h"

#include "model/store/store.h"

namespace ardensk {

void clear_dows_by(int nation)
{
    if (!nation_info.valid_index(nation)) return;
    for (int n = 0; n < kNationCount; ++n) nation_info[n].dow_received[nation] = -1;
}

void clear_all_dows_received()
{
    for (int nation = 0; nation < kNationCount; ++nation) clear_dows_by(nation);
}

}  // namespace ardensk
