// Freeing the computer's units for new operations on a small France with
// Bavaria as its free state: every order target of the nation's and its
// free states' units on the map, or only those aimed at one theatre, with
// the developer log's count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/answers/unit_operations.h"
#include "model/headlines/debug_log.h"
#include "model/store/store.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;

// Five units cover the rule: two French corps, one of the free state, one of Prussia as an
// outsider, and one French corps off the map.
class AiUnitOperations : public PlacementScenario {
protected:
    void SetUp() override
    {
        PlacementScenario::SetUp();
        s.nation(MAJOR_PRUSSIA, "Prussia", NATION_KIND_MAJOR);
        s.nation(MAJOR_AUSTRIA, "Austria", NATION_KIND_MAJOR);
        // The tie is written in both directions, and it is what brings Bavaria's corps 3 into
        // France's count.
        nation_info[MAJOR_FRANCE].relation[kBavaria] = RELATION_FREE_STATE;
        nation_info[kBavaria].relation[MAJOR_FRANCE] = RELATION_FREE_STATE;
        aimed(1, MAJOR_FRANCE, 10, MAJOR_PRUSSIA);
        aimed(2, MAJOR_FRANCE, 11, MAJOR_AUSTRIA);
        aimed(3, kBavaria, 11, MAJOR_PRUSSIA);
        aimed(4, MAJOR_PRUSSIA, 11, MAJOR_FRANCE);
        COUNTER& pooled = s.unit_off_map(5, "Reserve", MAJOR_FRANCE, kCorpsClass, LOCATION_FORCE_POOL);
        // The pooled corps has a target of its own, so a clearing that ignored the unit's location
        // would show up as a changed value.
        pooled.order_target = MAJOR_PRUSSIA;
        clear_debug_log();
    }

    void aimed(int id, int nation, int area, int target)
    {
        s.unit(id, "Corps", nation, kCorpsClass, area, AREALOC_FIELD_FIRST).order_target = target;
    }

    // Element 0 belongs to unit 1, so the expected lists read in unit order from 1 to 5.
    static std::vector<int> targets()
    {
        std::vector<int> out;
        for (int unit = 1; unit <= 5; ++unit) out.push_back(unit_info[unit].order_target);
        return out;
    }
};

TEST_F(AiUnitOperations, EveryOperationOfTheNationAndItsFreeStatesOnTheMapIsCleared)
{
    // The 3 is made up of corps 1 and 2 and Bavaria's corps 3.
    EXPECT_EQ(ai_clear_unit_operations(MAJOR_FRANCE, -1), 3);
    EXPECT_EQ(targets(), (std::vector<int>{-1, -1, -1, MAJOR_FRANCE, MAJOR_PRUSSIA}))
        << "Prussia's corps and the corps in the pool keep theirs";
    EXPECT_EQ(debug_log_lines(), std::vector<std::string>{"France Cleared 3 Units For New Ops"});
}

TEST_F(AiUnitOperations, OneTheatreClearsOnlyTheUnitsAimedAtIt)
{
    // Corps 1 and 3 aim at Prussia and are cleared. Corps 2 aims at Austria, and corps 5 aims at
    // Prussia but is off the map, so both keep their targets.
    EXPECT_EQ(ai_clear_unit_operations(MAJOR_FRANCE, MAJOR_PRUSSIA), 2);
    EXPECT_EQ(targets(), (std::vector<int>{-1, MAJOR_AUSTRIA, -1, MAJOR_FRANCE, MAJOR_PRUSSIA}));
    EXPECT_EQ(debug_log_lines(), std::vector<std::string>{"France Cleared 2 Units From Prussia Theater"});
}

TEST_F(AiUnitOperations, ANationWithNothingToClearStillLogsItsCountAndOneOutOfRangeNothing)
{
    EXPECT_EQ(ai_clear_unit_operations(MAJOR_AUSTRIA, -1), 0);
    EXPECT_EQ(debug_log_lines(), std::vector<std::string>{"Austria Cleared 0 Units For New Ops"});
    // Austria's line has to go first, or the check for an empty log after the out-of-range calls
    // would fail.
    clear_debug_log();
    EXPECT_EQ(ai_clear_unit_operations(-1, -1), 0);
    // kNationCount is one past the last nation, so this and the -1 above cover both ends of the
    // range.
    EXPECT_EQ(ai_clear_unit_operations(kNationCount, -1), 0);
    EXPECT_TRUE(debug_log_lines().empty());
    EXPECT_EQ(targets()[0], MAJOR_PRUSSIA);
}

}  // namespace
}  // namespace ardensk
