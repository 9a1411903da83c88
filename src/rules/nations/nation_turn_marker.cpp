/*
 * Stamps one field across the whole nation table, without testing whether a slot is used.
 */
#include "rules/nations/nation_turn_marker.h"

#include "model/store/store.h"

namespace ardensk {

void reset_nation_turn_marker()
{
    for (int nation = 0; nation < kNationCount; ++nation) nation_info[nation].reserved_6256 = -1;
}

}  // namespace ardensk
