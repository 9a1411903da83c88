/*
 * Lets a nation store its manipulation level only while its capital is not in the hands of an
 * enemy at war.
 */
#include "rules/economy/manipulation_level.h"

#include <cstdint>

#include "model/queries/relation_reads.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"

namespace ardensk {

bool may_change_manipulation(int nation)
{
    if (!nation_info.used(nation)) return false;
    const AINFO* capital = ainfo.find(nation_info[nation].capital_area);
    if (capital == nullptr) return true;
    const int holder = capital->city_controller;
    return holder == nation || !at_war(nation, holder);
}

bool set_manipulation_level(int nation, int level)
{
    // The range test comes before the cast, so the narrowing to eight bits never changes the
    // level.
    if (level < 0 || level >= kManipulationLevels || !may_change_manipulation(nation)) return false;
    nation_info[nation].manipulation_level = static_cast<std::int8_t>(level);
    mark_nation_changed(nation);
    return true;
}

}  // namespace ardensk
