/*
 * Runs free_state_builds_due_in over a table of situations in which a minor nation, related to the
 * nation on the move, has one entry in its force pool. Each row builds a new scenario, then writes
 * relation, moving nation, phase and turn straight into the global records that the function
 * reads. The pool entry goes in last, and the answer for one area is compared with the row.
 */
#include <gtest/gtest.h>

#include "model/areas/force_pools.h"
#include "model/areas/free_state_builds.h"
#include "model/units/unit_record.h"
#include "rules/nations/nation_codes.h"
#include "support/scenario_builder.h"
#include "support/sequencing_fixture.h"

namespace ardensk {
namespace {

constexpr int kHolder = MAJOR_FRANCE;
constexpr int kState = 20;
constexpr int kCapital = 10;
constexpr int kOtherArea = 11;
constexpr int kTurn = 5;
constexpr int kInfantry = FACTOR_INFANTRY;
constexpr int kHeavyShips = FACTOR_HEAVY_SHIPS;

// France holding Bavaria, whose capital is area 10, in the builds phase of
// turn 5; each case changes one thing.
struct Case {
    const char* what;
    int phase_index;
    int relation;
    int area;
    int factor_type;
    // Turn written on the pool entry. With the game at turn 5, entries stamped 5 and 3 count as
    // due and one stamped 6 does not.
    int stamped_turn;
    int quantity;
    bool marked;
};

// The first two rows are the positive ones, and the later rows each break one condition. Area 12
// in the last row is not built by the loop, so it stands for an area without a record in use.
const Case kCases[] = {
    {"infantry due in the capital", kBuildsIndex, RELATION_FREE_STATE, kCapital, kInfantry, kTurn, 3, true},
    {"ships due count too", kBuildsIndex, RELATION_FREE_STATE, kCapital, kHeavyShips, kTurn - 2, 1, true},
    {"factors of a later turn", kBuildsIndex, RELATION_FREE_STATE, kCapital, kInfantry, kTurn + 1, 3, false},
    {"an empty pool", kBuildsIndex, RELATION_FREE_STATE, kCapital, kInfantry, kTurn, 0, false},
    {"not the capital", kBuildsIndex, RELATION_FREE_STATE, kOtherArea, kInfantry, kTurn, 3, false},
    {"an ally, not a free state", kBuildsIndex, RELATION_ALLIED, kCapital, kInfantry, kTurn, 3, false},
    {"a movement phase", kLandMoveIndex, RELATION_FREE_STATE, kCapital, kInfantry, kTurn, 3, false},
    {"an area not in use", kBuildsIndex, RELATION_FREE_STATE, 12, kInfantry, kTurn, 3, false},
};

TEST(FreeStateBuilds, MarkTheCapitalOnlyWhileTheyAreDue)
{
    for (const Case& c : kCases) {
        ScenarioBuilder build;
        set_usual_phases();
        build.nation(kHolder, "France", NATION_KIND_MAJOR);
        NATION& state = build.nation(kState, "Bavaria", NATION_KIND_MINOR);
        state.capital_area = kCapital;
        for (auto& turn : state.pool_turn) turn = -1;  // an empty force pool
        build.land_area(kCapital, "Munich", kState, 1);
        build.land_area(kOtherArea, "Augsburg", kState, 1);
        // The relation is read from the holder's side, in the holder's row under the state's
        // index. The field is a signed byte, hence the cast.
        nation_info[kHolder].relation[kState] = static_cast<std::int8_t>(c.relation);
        game_state.current_nation = kHolder;
        game_state.phase = c.phase_index;
        game_state.turn = kTurn;
        // Has to follow the loop that fills pool_turn with -1, which would otherwise wipe the
        // stamp of this entry.
        force_pool_add(kState, c.stamped_turn, c.factor_type, c.quantity);

        EXPECT_EQ(free_state_builds_due_in(c.area), c.marked) << c.what;
    }
}

}  // namespace
}  // namespace ardensk
