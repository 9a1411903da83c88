// Prisoner factors: held, returned to their owner's force pool, given up.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "model/areas/force_pools.h"
#include "model/store/store.h"
#include "model/units/unit_record.h"
#include "rules/nations/prisoner_factors.h"
#include "support/context_test.h"
#include "support/query_scenario.h"

namespace ardensk {
namespace {

using namespace query_scenario;

// The current turn, which is also the stamp expected on the factors that come back to a force
// pool.
constexpr int kTurn = 7;

class PrisonerFactors : public ContextTest {
protected:
    void SetUp() override
    {
        build(s);
        game_state.turn = kTurn;
        // An entry counts as empty only with type -1; any other value, 0 included, would be
        // counted by pool_entries and spoil the tests that expect no entry.
        for (int n : {kFrance, kBritain}) {
            std::fill(std::begin(nation_info[n].pool_type), std::end(nation_info[n].pool_type), -1);
            std::fill(std::begin(nation_info[n].pool_turn), std::end(nation_info[n].pool_turn), -1);
        }
    }
    // Gives a reference, so the tests use it both to set and to check a count. The holder comes
    // first, then the nation the men belong to.
    static int& held(int holder, int owner, int type) { return nation_info[holder].prisoners[owner][type]; }
    // Counts entries by type and not by quantity, so an entry created for 0 factors would show up
    // too.
    static int pool_entries(int nation)
    {
        return static_cast<int>(std::count_if(std::begin(nation_info[nation].pool_type),
                                               std::end(nation_info[nation].pool_type), [](int t) { return t != -1; }));
    }
    ScenarioBuilder s;
};

TEST_F(PrisonerFactors, HeldCountsInfantryMilitiaAndHeavyShipsOnly)
{
    struct Case {
        const char* what;
        int type;
        int count;
        int expected;
    };
    const Case cases[] = {
        {"nothing held", FACTOR_INFANTRY, 0, 0},
        {"infantry", FACTOR_INFANTRY, 2, 1},
        {"militia", FACTOR_MILITIA, 1, 1},
        {"heavy ships only", FACTOR_HEAVY_SHIPS, 1, 1},
        {"guard only", FACTOR_GUARD, 3, 0},
        {"cavalry only", FACTOR_CAVALRY, 3, 0},
    };
    for (const Case& c : cases) {
        // Clears what the row before left behind; otherwise the 2 infantry would still give 1 in
        // the rows for guard and cavalry.
        for (int t = 0; t < FACTOR_TYPE_COUNT; ++t) held(kFrance, kBritain, t) = 0;
        held(kFrance, kBritain, c.type) = c.count;
        // The answer is yes or no and not a number of factors: 2 infantry give 1.
        EXPECT_EQ(holds_prisoners(kFrance, kBritain), c.expected) << c.what;
    }
    EXPECT_EQ(holds_prisoners(-1, kBritain), 0);
    EXPECT_EQ(holds_prisoners(kFrance, 100), 0);
}

TEST_F(PrisonerFactors, ReturnGivesInfantryAndMilitiaBackForTheCurrentTurn)
{
    held(kFrance, kBritain, FACTOR_INFANTRY) = 3;
    held(kFrance, kBritain, FACTOR_MILITIA) = 2;
    held(kFrance, kBritain, FACTOR_HEAVY_SHIPS) = 1;
    held(kBritain, kFrance, FACTOR_INFANTRY) = 4;

    // With 0 as the last argument only the first nation gives its prisoners back, so the 4 French
    // infantry held by Britain stay where they are.
    return_prisoners(kFrance, kBritain, 0);

    EXPECT_EQ(force_pool_count_at_turn(kBritain, kTurn, FACTOR_INFANTRY), 3);
    EXPECT_EQ(force_pool_count_at_turn(kBritain, kTurn, FACTOR_MILITIA), 2);
    EXPECT_EQ(held(kFrance, kBritain, FACTOR_INFANTRY), 0);
    EXPECT_EQ(held(kFrance, kBritain, FACTOR_MILITIA), 0);
    EXPECT_EQ(held(kFrance, kBritain, FACTOR_HEAVY_SHIPS), 1) << "ships stay held";
    EXPECT_EQ(held(kBritain, kFrance, FACTOR_INFANTRY), 4) << "one way only";
    EXPECT_EQ(pool_entries(kFrance), 0);

    // With 1 the return runs both ways. France has no British infantry or militia left to give,
    // and the 4 French infantry now reach France's pool.
    return_prisoners(kFrance, kBritain, 1);
    EXPECT_EQ(force_pool_count_at_turn(kFrance, kTurn, FACTOR_INFANTRY), 4);
    EXPECT_EQ(held(kBritain, kFrance, FACTOR_INFANTRY), 0);
}

TEST_F(PrisonerFactors, ReturningNothingCreatesNoPoolEntry)
{
    // Both directions run here, each with nothing held.
    return_prisoners(kFrance, kBritain, 1);
    EXPECT_EQ(pool_entries(kFrance), 0);
    EXPECT_EQ(pool_entries(kBritain), 0);
    return_prisoners(kFrance, -1, 1);  // out of range: nothing happens
}

TEST_F(PrisonerFactors, AFullPoolKeepsTheMenCaptive)
{
    // The 36 entries are taken by cavalry of turn 1, so there is neither an empty entry nor one
    // for infantry of turn 7 to add to. The 3 men must then stay prisoners and not vanish.
    for (int e = 0; e < 36; ++e) {
        nation_info[kBritain].pool_type[e] = FACTOR_CAVALRY;
        nation_info[kBritain].pool_turn[e] = 1;
        nation_info[kBritain].pool_qty[e] = 1;
    }
    held(kFrance, kBritain, FACTOR_INFANTRY) = 3;
    return_prisoners(kFrance, kBritain, 0);
    EXPECT_EQ(held(kFrance, kBritain, FACTOR_INFANTRY), 3);
}

TEST_F(PrisonerFactors, ClearingGivesUpInfantryAndMilitiaWithoutReturn)
{
    held(kFrance, kBritain, FACTOR_INFANTRY) = 3;
    held(kFrance, kBritain, FACTOR_MILITIA) = 2;
    held(kFrance, kBritain, FACTOR_HEAVY_SHIPS) = 1;
    clear_prisoners(kFrance, kBritain);
    EXPECT_EQ(held(kFrance, kBritain, FACTOR_INFANTRY), 0);
    EXPECT_EQ(held(kFrance, kBritain, FACTOR_MILITIA), 0);
    EXPECT_EQ(held(kFrance, kBritain, FACTOR_HEAVY_SHIPS), 1);
    // The men given up do not reach Britain's pool; that is the difference from return_prisoners.
    EXPECT_EQ(pool_entries(kBritain), 0);
    // The one heavy ship is kept, and it is enough for Britain to count as having prisoners in
    // France.
    EXPECT_EQ(holds_prisoners(kFrance, kBritain), 1);
}

}  // namespace
}  // namespace ardensk
