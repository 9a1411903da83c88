// Undoing the last builds step from the nation's undo records.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/areas/force_pools.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "rules/minicode/minicode_builders.h"
#include "rules/minicode/minicode_codes.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/reinforcement_undo.h"
#include "support/context_snapshot.h"
#include "support/context_test.h"
#include "support/query_scenario.h"
#include "support/scenario_builder.h"

namespace ardensk {
namespace {

// Checks how undo_last_reinforcement() takes back a nation's last builds step. The fixture sets up
// a French corps, and record() writes by hand the minicode entry that the undo reads, so each test
// chooses what there is to undo. The undo looks at the highest used slot, restores the unit from
// the arguments stored there and returns a status line, which the tests compare along with the
// unit and, for factors, the pools.
constexpr int kPort = 10;
constexpr int kField = 11;

class ReinforcementUndo : public ContextTest {
protected:
    // Builds the scenario once for the plain tests; a test that calls reset_context() has to call
    // build() again itself.
    ReinforcementUndo() { build(); }

    // France with a corps of up to 10 infantry in Rennes, turn 4.
    void build()
    {
        s.nation(MAJOR_FRANCE, "France", NATION_KIND_MAJOR);
        s.land_area(kPort, "Brest", MAJOR_FRANCE, 0);
        s.land_area(kField, "Rennes", MAJOR_FRANCE, 0);
        s.unit_class(0, "Corps", UNIT_KIND_CORPS, MAJOR_FRANCE);
        COUNTER& u = s.unit(1, "I Corps", MAJOR_FRANCE, 0, kField, 0);
        // Index 0 of a factor row is the maximum and index 1 the current strength, which each test
        // sets for itself.
        u.factors[FACTOR_INFANTRY][0] = 10;
        query_scenario::free_force_pools();
        game_state.turn = 4;
    }

    // The record the builds phase writes when it adds factors to a unit.
    void record(int slot, int kind, std::vector<int> args)
    {
        // The arguments of a factor record are the unit, the factor type, the count before the
        // addition and the area of the pool, with -1 for the nation's force pool.
        MINICODE& m = minicode[MAJOR_FRANCE][slot];
        m.clear();
        m.slot = slot;
        m.kind = kind;
        for (std::size_t i = 0; i < args.size(); ++i) m.arg[i] = args[i];
    }

    // The status line of an undone addition of infantry to the corps.
    static std::string added_text(int count)
    {
        return "Undid Adding Of " + std::to_string(count) + " " + troop_type_name(FACTOR_INFANTRY) + " Factors To " +
               get_unit_display_name(1);
    }

    int infantry() const { return unit_info[1].factors[FACTOR_INFANTRY][1]; }

    ScenarioBuilder s;
};

// The unit had 2, got 3 more, and holds now what the case says.
TEST_F(ReinforcementUndo, AFactorAdditionGoesBackToItsPool)
{
    struct Case {
        int holds;
        int pool_area;
        int infantry_after;
        int force_pool_after;
        int area_pool_after;
        std::string text;
    };
    // In the first row 5 held less 2 recorded sends 3 factors to the force pool; the second sends
    // the same 3 to the pool of Brest. In the last the unit holds 1, fewer than the recorded 2, so
    // nothing can be given back and its strength stays at 1.
    const Case cases[] = {
        {5, -1, 2, 3, 0, added_text(3)},
        {5, kPort, 2, 0, 3, added_text(3)},
        {1, -1, 1, 0, 0, "CANNOT Undo Last Factor Addition"},
    };
    for (const Case& c : cases) {
        reset_context();
        build();
        unit_info[1].factors[FACTOR_INFANTRY][1] = static_cast<std::int8_t>(c.holds);
        record(3, MC_KIND_FACTOR_UNDO, {1, FACTOR_INFANTRY, 2, c.pool_area});
        // Taken after the setup writes, so the comparison below covers just what the undo changed.
        const ContextSnapshot snapshot;
        EXPECT_EQ(undo_last_reinforcement(MAJOR_FRANCE), c.text);
        EXPECT_EQ(infantry(), c.infantry_after) << c.text;
        EXPECT_EQ(force_pool_count(MAJOR_FRANCE, game_state.turn, FACTOR_INFANTRY), c.force_pool_after) << c.text;
        EXPECT_EQ(area_pool_count(kPort, -1, FACTOR_INFANTRY), c.area_pool_after) << c.text;
        EXPECT_FALSE(minicode[MAJOR_FRANCE].used(3)) << "the record is taken off";
        EXPECT_EQ(snapshot.unmarked_changes(), std::vector<std::string>{}) << c.text;
    }
}

TEST_F(ReinforcementUndo, NothingToUndoShowsNothing)
{
    EXPECT_EQ(undo_last_reinforcement(MAJOR_FRANCE), "");
    record(0, 19, {MAJOR_FRANCE, 0, 4, 1});
    EXPECT_EQ(undo_last_reinforcement(MAJOR_FRANCE), "");
    EXPECT_TRUE(minicode[MAJOR_FRANCE].used(0)) << "a record of another kind stays";
    EXPECT_EQ(undo_last_reinforcement(-1), "");
    EXPECT_EQ(undo_last_reinforcement(200), "");
}

// The last record is the highest slot in use, whatever holes lie below it;
// a record naming no factor type or no unit undoes nothing.
TEST_F(ReinforcementUndo, TheHighestSlotIsTheLastRecord)
{
    unit_info[1].factors[FACTOR_INFANTRY][1] = 4;
    record(1, MC_KIND_FACTOR_UNDO, {1, FACTOR_INFANTRY, 0, -1});
    // Slot 5 wins over slot 1: 4 held less 3 recorded undoes 1 factor. Slot 1 would have undone
    // all 4.
    record(5, MC_KIND_FACTOR_UNDO, {1, FACTOR_INFANTRY, 3, -1});
    EXPECT_EQ(undo_last_reinforcement(MAJOR_FRANCE), added_text(1));
    EXPECT_EQ(infantry(), 3);
    record(6, MC_KIND_FACTOR_UNDO, {1, 9, 0, -1});
    EXPECT_EQ(undo_last_reinforcement(MAJOR_FRANCE), "No Reinforcements To Undo");
    record(6, MC_KIND_FACTOR_UNDO, {600, FACTOR_INFANTRY, 0, -1});
    EXPECT_EQ(undo_last_reinforcement(MAJOR_FRANCE), "No Reinforcements To Undo");
    EXPECT_EQ(infantry(), 3);
}

TEST_F(ReinforcementUndo, APlacementGoesBackToWhereTheUnitStood)
{
    // The second argument is the area to return to; the corps stands in Rennes, so finding it in
    // Brest shows that it moved.
    record(2, MC_KIND_PLACEMENT_UNDO, {1, kPort, 0, -1, -1});
    EXPECT_EQ(undo_last_reinforcement(MAJOR_FRANCE), "Undoing Placement/Removal Of " + std::string(get_unit_display_name(1)));
    EXPECT_EQ(unit_info[1].area, kPort);
    EXPECT_EQ(unit_info[1].slot, 0);
}

}  // namespace
}  // namespace ardensk
