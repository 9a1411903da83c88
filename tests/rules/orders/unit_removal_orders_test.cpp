// The order that takes a unit off the map, given its unit, nation and area
// as the computer or a replay gives them: it acts on those, not on the
// map's selection, and marks what it changes even when it refuses.
#include <gtest/gtest.h>

#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "platform/scripted_seam.h"
#include "rules/orders/unit_removal_orders.h"
#include "support/context_test.h"
#include "support/query_scenario.h"
#include "support/scenario_builder.h"

namespace ardensk {
namespace {

using namespace query_scenario;

constexpr int kCorps = 1;
constexpr int kOtherCorps = 2;
constexpr int kErrorNotOwned = 24;

class UnitRemovalOrders : public ContextTest {
protected:
    UnitRemovalOrders()
    {
        build_held_in_summer(s);
        free_force_pools();
        game_state.phase = 0;
        phase_defs[0].type = PHASE_SETUP;
        game_state.current_nation = kFrance;
        seam.default_answer = ANSWER_YES;
    }

    ScenarioBuilder s;
    ScriptedSeam seam;
};

TEST_F(UnitRemovalOrders, TheUnitGivenLeavesTheMapWhateverTheMapHasSelected)
{
    place(s, kCorps, kFrance, kCorpsClass, kLorraine, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 3}});
    place(s, kOtherCorps, kFrance, kCorpsClass, kParis, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 2}});
    unit_selected = kOtherCorps;
    Edit_Area = kParis;

    EXPECT_EQ(remove_unit_to_pool(kCorps, kFrance, kLorraine), kUnitTakenOffMap);

    EXPECT_EQ(unit_info[kCorps].area, LOCATION_UNPLACED) << "in the setup phase it may still be placed";
    EXPECT_EQ(unit_info[kOtherCorps].area, kParis);
    EXPECT_EQ(change_marks.changed_units[kCorps], 1);
    EXPECT_EQ(change_marks.changed_areas[kLorraine], 1);
    EXPECT_EQ(unit_selected, kOtherCorps) << "the selection is the map's to clear";
    EXPECT_EQ(Edit_Area, kParis);
}

TEST_F(UnitRemovalOrders, AUnitOfAnotherNationStaysButIsMarkedChanged)
{
    place(s, kCorps, kBritain, kCorpsClass, kKent, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 3}});

    EXPECT_EQ(remove_unit_to_pool(kCorps, kFrance, kKent), kErrorNotOwned);

    EXPECT_EQ(unit_info[kCorps].area, kKent);
    EXPECT_EQ(change_marks.changed_units[kCorps], 1);
    EXPECT_TRUE(seam.questions.empty()) << "a refusal asks nothing";
}

}  // namespace
}  // namespace ardensk
