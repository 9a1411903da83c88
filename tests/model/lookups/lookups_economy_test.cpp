/*
 * Checks the lookups of build costs, Spanish gold, manipulation results and political status,
 * which hand back values through reference arguments and report failed reads through the seam.
 * Tests break a table by renaming a row key or removing the table, then check which outputs were
 * filled before the failure. The gold tests also depend on the shared dice state, so each seeds
 * the dice right before the call it checks.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "lookup_fixture.h"
#include "model/lookups/lookups_economy.h"
#include "model/lookups/lookups_politics.h"
#include "model/queries/dice.h"

namespace ardensk {
namespace {

using EconomyLookups = TableLookupsTest;

TEST_F(EconomyLookups, BuildCostOfEachFactorType)
{
    for (int type = 0; type < 8; ++type) {
        // The start value -1 differs from each expected result, so an output left unwritten shows
        // up. Type 4, for example, must give cost 50, manpower 5 and time 1 + 4 % 3 = 2.
        int cost = -1, manpower = -1, time = -1;
        ASSERT_EQ(get_build_cost(type, cost, manpower, time), 1) << type;
        EXPECT_EQ(cost, 10 * (type + 1));
        EXPECT_EQ(manpower, type + 1);
        EXPECT_EQ(time, 1 + type % 3);
    }
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(EconomyLookups, BuildCostFailures)
{
    int cost = -1, manpower = -1, time = -1;
    EXPECT_EQ(get_build_cost(8, cost, manpower, time), 0);
    EXPECT_EQ(seam.count_messages("Invalid Return From get_build_cost[0]"), 1);

    // Renaming the third row key makes the third read fail, hence index 2 in the message. Type 1
    // has by then stored cost 20 and manpower 2.
    set_text(rules_tables[find_table("Unitcost")].row_keys[2], "Days");
    EXPECT_EQ(get_build_cost(1, cost, manpower, time), 0);
    EXPECT_EQ(seam.count_messages("Invalid Return From get_build_cost[2]"), 1);
    EXPECT_EQ(cost, 20);  // the values read before the failure stay
    EXPECT_EQ(manpower, 2);
    EXPECT_EQ(time, -1);
}

// The roll get_spanish_gold will make with this seed.
int next_roll(std::uint32_t seed)
{
    seed_dice(seed);
    const int roll = roll_dice(2, 11);
    // Seeding again rewinds the dice, so the next call draws the very roll returned here.
    seed_dice(seed);
    return roll;
}

TEST_F(EconomyLookups, SpanishGoldAtTheColumnOfTheRoll)
{
    const int expected_roll = next_roll(7);
    // Both are outputs: the 5 must be overwritten with 0, since no war applies here.
    int roll = 0, modifier = 5;
    EXPECT_EQ(get_spanish_gold(roll, modifier), expected_roll * 100);
    EXPECT_EQ(roll, expected_roll);
    EXPECT_EQ(modifier, 0);
}

TEST_F(EconomyLookups, SpanishGoldAtWarWithBritainLosesTwo)
{
    nation_info[MAJOR_SPAIN].relation[MAJOR_GREAT_BRITAIN] = RELATION_WAR;
    for (std::uint32_t seed = 1; seed < 200; ++seed) {
        const int expected_roll = next_roll(seed);
        int roll = 0, modifier = 0;
        const int gold = get_spanish_gold(roll, modifier);
        EXPECT_EQ(roll, expected_roll);
        EXPECT_EQ(modifier, -2);
        // The reported roll stays unmodified while the gold uses roll - 2. A roll of 7 pays 500; a
        // roll of 3 leaves 1, below 2, and pays nothing.
        EXPECT_EQ(gold, expected_roll - 2 < 2 ? 0 : (expected_roll - 2) * 100) << expected_roll;
    }
}

TEST_F(EconomyLookups, SpanishGoldOfALowRollNeedsNoTable)
{
    nation_info[MAJOR_SPAIN].relation[MAJOR_GREAT_BRITAIN] = RELATION_WAR;
    remove_table("Spanishgold");
    // The search ends with the dice rewound to a roll of at most 3. Less 2, that is below 2, so
    // the result is 0 before the removed table is needed.
    std::uint32_t seed = 1;
    while (next_roll(seed) > 3) ++seed;
    int roll = 0, modifier = 0;
    EXPECT_EQ(get_spanish_gold(roll, modifier), 0);
    EXPECT_LE(roll, 3);
    EXPECT_TRUE(seam.messages.empty());

    while (next_roll(seed) <= 3) ++seed;
    // A roll of 4 or more leaves at least 2, so now the table is needed and its absence is
    // reported.
    EXPECT_EQ(get_spanish_gold(roll, modifier), 0);
    EXPECT_EQ(seam.count_messages("Invalid Return From get_spanish_gold[0]"), 1);
}

TEST_F(EconomyLookups, NoSpainNoGoldAndNoRoll)
{
    // Changing the name alone is enough to stop the lookup, so the index MAJOR_SPAIN does not
    // suffice.
    set_text(nation_info[MAJOR_SPAIN].name, "Espana");
    const int expected_next = next_roll(11);
    int roll = 4, modifier = 4;
    EXPECT_EQ(get_spanish_gold(roll, modifier), 0);
    EXPECT_EQ(roll, 0);
    EXPECT_EQ(modifier, 0);
    // Drawing the seed's first roll here shows that the call used up none.
    EXPECT_EQ(roll_dice(2, 11), expected_next);
}

TEST_F(EconomyLookups, ManipulationResultsFromTheNumberedTable)
{
    int money = 0, manpower = 0, psa = 0;
    EXPECT_EQ(get_psa(1, 2, money, manpower, psa), 1);
    EXPECT_EQ(money, 101);
    EXPECT_EQ(psa, 11);
    EXPECT_EQ(manpower, 1);

    EXPECT_EQ(get_psa(2, 2, money, manpower, psa), 0);
    EXPECT_EQ(seam.count_messages("Invalid Return From get_psa[1]"), 1);
    set_text(rules_tables[find_table("1emd")].row_keys[1], "PSA");
    EXPECT_EQ(get_psa(1, 3, money, manpower, psa), 0);
    EXPECT_EQ(seam.count_messages("Invalid Return From get_psa[2]"), 1);
    // Money was read before the renamed row failed, so it already holds the value for column
    // argument 3.
    EXPECT_EQ(money, 102);
}

// "Politicalstatus" holds row x 100 + column index; its column keys are
// "5", "0", "1", so the key of 0 political points is column 1.
using PoliticalStatusLookups = TableLookupsTest;

TEST_F(PoliticalStatusLookups, ValuesAtTheNationsPoliticalPoints)
{
    nation_info[MAJOR_FRANCE].pp = 0;
    int vp = -1, psa = -1, eln = -1, sm = -1, zone = -1;
    ASSERT_EQ(get_gps(MAJOR_FRANCE, vp, psa, eln, sm, zone), 1);
    EXPECT_EQ(vp, 1);
    EXPECT_EQ(psa, 101);
    EXPECT_EQ(eln, 201);
    EXPECT_EQ(sm, 301);
    EXPECT_EQ(zone, 401);
    EXPECT_EQ(get_gps_psa(MAJOR_FRANCE), 101);
    EXPECT_EQ(get_zone(MAJOR_FRANCE), 401);
    EXPECT_EQ(get_eln(MAJOR_FRANCE), 201);
    EXPECT_EQ(get_nation_status_mod(MAJOR_FRANCE), 301);
    EXPECT_EQ(get_political_status_zone(MAJOR_FRANCE), 400);  // by index: column 0
    // Taken as an index, 2 is the column keyed "1", hence 402. A lookup by key would find no
    // column "2".
    nation_info[MAJOR_FRANCE].pp = 2;
    EXPECT_EQ(get_political_status_zone(MAJOR_FRANCE), 402);
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(PoliticalStatusLookups, FailuresAtPointsWithoutAColumn)
{
    nation_info[MAJOR_FRANCE].pp = 30;
    int vp = -1, psa = -1, eln = -1, sm = -1, zone = -1;
    EXPECT_EQ(get_gps(MAJOR_FRANCE, vp, psa, eln, sm, zone), 0);
    EXPECT_EQ(get_gps_psa(MAJOR_FRANCE), 0);
    EXPECT_EQ(get_zone(MAJOR_FRANCE), -1);
    EXPECT_EQ(get_eln(MAJOR_FRANCE), -1);
    EXPECT_EQ(get_nation_status_mod(MAJOR_FRANCE), 0);
    // Two messages from one direct call: get_gps_psa reads through get_gps and turns its failure
    // into 0.
    EXPECT_EQ(seam.count_messages("Invalid Return From get_gps[0]"), 2);
    EXPECT_EQ(seam.count_messages("Invalid Return From get_zone[1]"), 1);
    EXPECT_EQ(seam.count_messages("Invalid Return From get_eln[1]"), 1);
    EXPECT_EQ(seam.count_messages("Invalid Return From get_table_results [get_nation_status_mod]"), 1);

    nation_info[MAJOR_FRANCE].pp = -1;
    EXPECT_EQ(get_political_status_zone(MAJOR_FRANCE), 0);
    EXPECT_EQ(seam.count_messages("Invalid Return From get_table_results [get_political_status_zone]"), 1);
}

TEST_F(PoliticalStatusLookups, GpsStopsAtTheFirstMissingRow)
{
    nation_info[MAJOR_FRANCE].pp = 1;
    // Points of 1 select column 2, giving 2 and 102 from the first two rows. The broken third row
    // ends the reading, so zone stays -1 although its own row is intact.
    set_text(rules_tables[find_table("Politicalstatus")].row_keys[2], "ELN");
    int vp = -1, psa = -1, eln = -1, sm = -1, zone = -1;
    EXPECT_EQ(get_gps(MAJOR_FRANCE, vp, psa, eln, sm, zone), 0);
    EXPECT_EQ(seam.count_messages("Invalid Return From get_gps[2]"), 1);
    EXPECT_EQ(vp, 2);
    EXPECT_EQ(psa, 102);
    EXPECT_EQ(eln, -1);
    EXPECT_EQ(zone, -1);
}

}  // namespace
}  // namespace ardensk
