// A nation's economic phase on the small map: what the ELN roll, the
// political status, the maintenance of units, the Spanish gold, the
// manipulation and the dominance do to the treasury and the points.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/player_record.h"
#include "model/headlines/debug_log.h"
#include "model/headlines/headline_log.h"
#include "model/queries/dice.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/economy/economic_phase.h"
#include "rules/economy/economy_fixture.h"
#include "rules/nations/nation_codes.h"
#include "support/case_print.h"

namespace ardensk {
namespace {

using namespace query_scenario;

// Odd on purpose for the halving test: 7 halved is 3, which shows that the remainder is dropped.
constexpr int kFranceIncome = 7;
constexpr int kBavariaIncome = 5;
constexpr int kSaxonyIncome = 4;

// The fixture gives each tested province a known income, so the treasury after economic_phase can
// be worked out by hand. Tests change one input, run the phase for a nation and compare money,
// manpower, points and headlines; some call the income or maintenance functions directly.
class EconomicPhaseTest : public EconomyTest {
protected:
    void SetUp() override
    {
        // The base class has to build the map first, since the lines below write into its province
        // and nation records.
        EconomyTest::SetUp();
        province_info[kProvinceFrance].income = kFranceIncome;
        province_info[kProvinceFrance].manpower = 2;
        province_info[kProvinceBavaria].income = kBavariaIncome;
        province_info[kProvinceBavaria].manpower = 2;
        province_info[kProvinceSaxony].income = kSaxonyIncome;
        nation_info[kFrance].money = 100;
    }

    // `count` corps of the nation in the area's field box, from unit `first`.
    void corps(int first, int count, int nation, int area)
    {
        // Takes the unit numbers from first up to first + count - 1, so a caller must leave that
        // whole range free.
        for (int i = 0; i < count; ++i) place(scenario, first + i, nation, kCorpsClass, area, 0, {{FACTOR_INFANTRY, 2}});
    }
};

// One outcome of France's roll together with what it does to France and to its free state Bavaria.
// The expected incomes are amounts added, not treasury totals.
struct ElnCase {
    const char* what;
    int france_points;
    int roll;  ///< the die of France's ELN roll; 0 for none
    int eln_result;
    int france_income;
    int bavaria_income;
    int bavaria_manpower;
};

void PrintTo(const ElnCase& c, std::ostream* os) { *os << c.what; }

class ElnRolls : public EconomicPhaseTest, public ::testing::WithParamInterface<ElnCase> {};

TEST_P(ElnRolls, AFailedRollHalvesTheIncomeAndTheFreeStatesPaySingle)
{
    const ElnCase& c = GetParam();
    SCOPED_TRACE(c.what);
    nation_info[kFrance].pp = static_cast<std::int8_t>(c.france_points);
    // Looks for a seed whose first die shows the wanted roll. This holds only while the ELN roll
    // is the first number economic_phase draws.
    if (c.roll > 0) seed_where([&] { return random(6) + 1 == c.roll; });

    // France has to run first: its result is stored in eln_result and decides whether Bavaria, run
    // next, pays single or double.
    ASSERT_EQ(economic_phase(kFrance, false), 1);
    ASSERT_EQ(economic_phase(kBavaria, false), 1);

    EXPECT_EQ(nation_info[kFrance].eln_result, c.eln_result);
    EXPECT_EQ(nation_info[kFrance].money, 100 + c.france_income);
    // The treasury as it was before the phase added the income.
    EXPECT_EQ(nation_info[kFrance].previous_funds, 100);
    // After a failure Bavaria gives its plain 5 money and 2 manpower, otherwise double, 10 and 4.
    // Not rolling, which is stored as -1, counts as no failure.
    EXPECT_EQ(nation_info[kBavaria].money, c.bavaria_income);
    EXPECT_EQ(nation_info[kBavaria].manpower, c.bavaria_manpower);
    if (c.roll > 0) {
        const bool success = c.eln_result == 1;
        EXPECT_EQ(headlines(std::string("France ELN:4 ROLL:") + std::to_string(c.roll) +
                            (success ? " Success!" : " Failure!")),
                  1);
    }
    // A phase that runs through leaves no message on the screen, so a failed lookup would show up
    // here.
    EXPECT_TRUE(seam.messages.empty());
}

// A roll has to be higher than the ELN number: 4 against 4 fails and halves 7 to 3, 5 succeeds and
// leaves the 7 whole.
INSTANTIATE_TEST_SUITE_P(
    Cases, ElnRolls,
    ::testing::Values(ElnCase{"fiasco zone, ELN 4, roll 4 fails: 7 becomes 3", kFiascoPoints, 4, 0, 3, 5, 2},
                      ElnCase{"fiasco zone, ELN 4, roll 5 succeeds", kFiascoPoints, 5, 1, 7, 10, 4},
                      ElnCase{"neutral zone: no roll", kSteadyPoints, 0, -1, 7, 10, 4}));

TEST_F(EconomicPhaseTest, TheFiascoZoneRollsTheElnAndGivesItsPoints)
{
    // ELN 2 in the instability zone: a roll of 2 fails.
    nation_info[kFrance].pp = kUnstablePoints;
    // The seed is chosen so that the first die shows 2, which does not exceed the ELN number and
    // therefore fails.
    seed_where([] { return random(6) + 1 == 2; });
    ASSERT_EQ(economic_phase(kFrance, false), 1);
    EXPECT_EQ(nation_info[kFrance].eln_result, 0);
    // The zone's 2 points are given in spite of the failed roll, and are kept both as this phase's
    // gain and in the running total.
    EXPECT_EQ(nation_info[kFrance].vp_gain, 2);
    EXPECT_EQ(nation_info[kFrance].vp, 2);
    EXPECT_EQ(headlines("France 2 VPs"), 1);
    EXPECT_EQ(headlines("France 0 PSA"), 1);
    EXPECT_EQ(headlines("France Current Forces: 0 Land Factors, 0 Sea Factors"), 1);
}

// A minor, its tie to one major and who plays that major. The money and manpower are what the
// minor holds after its own phase.
struct MinorCase {
    const char* what;
    int minor;
    int partner;
    int code;
    bool partner_computer;
    int money;
    int manpower;
};

void PrintTo(const MinorCase& c, std::ostream* os) { *os << c.what; }

class MinorPay : public EconomicPhaseTest, public ::testing::WithParamInterface<MinorCase> {};

TEST_P(MinorPay, DoubleIncomeAndMaintenanceUnlessTheComputerPlaysTheController)
{
    const MinorCase& c = GetParam();
    SCOPED_TRACE(c.what);
    // Clears all ties first, so the scenario's own patron cannot count beside the partner of the
    // case.
    for (int m = 0; m < kNationCount; ++m) nation_info[c.minor].relation[m] = RELATION_NEUTRAL;
    nation_info[c.minor].relation[c.partner] = static_cast<std::int8_t>(c.code);
    player_info[c.partner].type = c.partner_computer ? PLAYER_TYPE_EASY_AI : PLAYER_TYPE_HUMAN;
    // One corps costs 1, so whether maintenance was charged shows as a difference of exactly 1 in
    // the money.
    corps(30, 1, c.minor, nation_info[c.minor].capital_area);

    ASSERT_EQ(economic_phase(c.minor, false), 1);
    EXPECT_EQ(nation_info[c.minor].money, c.money);
    EXPECT_EQ(nation_info[c.minor].manpower, c.manpower);
}

// Saxony's doubled income is 8 and one corps leaves 7, whoever plays Prussia. Bavaria's is 10:
// under a human France 9 remains, under a computer France the full 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, MinorPay,
    ::testing::Values(
        MinorCase{"an influenced minor pays its corps", kSaxony, kPrussia, RELATION_INFLUENCED, false, 2 * 4 - 1, 2},
        // An influenced minor has no controlling power: its maintenance is charged whoever plays its major.
        MinorCase{"influenced by a computer major", kSaxony, kPrussia, RELATION_INFLUENCED, true, 2 * 4 - 1, 2},
        MinorCase{"a human major's free state pays", kBavaria, kFrance, RELATION_FREE_STATE, false, 2 * 5 - 1, 4},
        MinorCase{"a computer major's free state does not", kBavaria, kFrance, RELATION_FREE_STATE, true, 2 * 5, 4}));

TEST_F(EconomicPhaseTest, AFreeStatesDeficitFallsOnItsController)
{
    // Three Bavarian fleets at sea cost 15 against an income of 10.
    for (int id = 40; id < 43; ++id) place(scenario, id, kBavaria, kFleetClass, kNorthSea, 4, {{FACTOR_LIGHT_SHIPS, 1}});
    ASSERT_EQ(economic_phase(kBavaria, false), 1);
    // The minor is not left in debt: 10 - 15 is -5, Bavaria stops at 0 and France pays the missing
    // 5 out of its 100.
    EXPECT_EQ(nation_info[kBavaria].money, 0);
    EXPECT_EQ(nation_info[kFrance].money, 95);
    // Entered as a negative amount, the way it left France's treasury.
    EXPECT_EQ(nation_info[kFrance].minor_subsidies, -5);
}

// One unit, where it stands and who owns or lent it, with what it costs France and not necessarily
// the nation it serves.
struct UnitCost {
    const char* what;
    int class_index;
    int area;  ///< a map area, or a place off the map
    int box;
    int nation;
    int lender;
    bool cossack;
    int cost;  ///< France's maintenance for it
};

void PrintTo(const UnitCost& c, std::ostream* os) { *os << c.what; }

class Maintenance : public EconomicPhaseTest, public ::testing::WithParamInterface<UnitCost> {};

TEST_P(Maintenance, WhatEachUnitCostsItsNation)
{
    const UnitCost& c = GetParam();
    SCOPED_TRACE(c.what);
    // Places off the map have negative numbers, so the sign of area picks the builder call; box is
    // not used for those.
    COUNTER& u = c.area >= 0 ? place(scenario, 50, c.nation, c.class_index, c.area, c.box, {{FACTOR_INFANTRY, 1}})
                             : scenario.unit_off_map(50, "FR 50", c.nation, c.class_index, c.area);
    u.lender = c.lender;
    // A Cossack is told apart by its type code and not by its class, so the same corps class costs
    // 1 without the code and 0 with it.
    if (c.cossack) set_text(u.type_code, kCossackCode);
    EXPECT_EQ(unit_maintenance_cost(kFrance), c.cost);
}

// A fleet costs 5 at sea but 1 in port or on anti-piracy duty, and nothing in the pool. A lent
// corps is paid for by its lender: the one France lent to Prussia costs France 1, the one lent to
// France costs it nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, Maintenance,
    ::testing::Values(UnitCost{"fleet at sea", kFleetClass, kNorthSea, 4, kFrance, -1, false, 5},
                      UnitCost{"fleet in port", kFleetClass, kBrest, 4, kFrance, -1, false, 1},
                      UnitCost{"fleet on anti-piracy duty", kFleetClass, LOCATION_ANTI_PIRACY, -1, kFrance, -1, false, 1},
                      UnitCost{"fleet in the pool", kFleetClass, LOCATION_FORCE_POOL, -5, kFrance, -1, false, 0},
                      UnitCost{"corps", kCorpsClass, kParis, 0, kFrance, -1, false, 1},
                      UnitCost{"Cossack corps", kCorpsClass, kParis, 0, kFrance, -1, true, 0},
                      UnitCost{"depot", kDepotClass, kParis, 0, kFrance, -1, false, 1},
                      UnitCost{"garrison", kGarrisonClass, kParis, 1, kFrance, -1, false, 0},
                      UnitCost{"leader", kLeaderClass, kParis, 0, kFrance, -1, false, 0},
                      UnitCost{"corps France lent to Prussia", kCorpsClass, kBerlin, 0, kPrussia, kFrance, false, 1},
                      UnitCost{"corps Prussia lent to France", kCorpsClass, kParis, 0, kFrance, kPrussia, false, 0}));

// The conditions of one gold shipment and where the money ends up. A roll of 0 means that no dice
// are expected.
struct GoldCase {
    const char* what;
    bool at_war_with_britain;
    bool spanish_port;
    int roll;
    int spain_money;
    int britain_money;
    int captured;
    const char* headline;
};

void PrintTo(const GoldCase& c, std::ostream* os) { *os << c.what; }

class SpanishGold : public EconomicPhaseTest, public ::testing::WithParamInterface<GoldCase> {};

TEST_P(SpanishGold, SeptembersGoldReachesSpainOrBritain)
{
    const GoldCase& c = GetParam();
    SCOPED_TRACE(c.what);
    // Months count from 0, so 8 is September.
    game_state.month = 8;
    nation_info[kSpain].money = 50;
    // A value from before, so the cases can tell three things apart: a capture leaves 15 rather
    // than adding up to 30, an arrival resets it to 0, and without a port it is not touched.
    nation_info[kBritain].captured_gold = 15;
    if (c.at_war_with_britain) relate(kSpain, kBritain, RELATION_WAR);
    if (!c.spanish_port) ainfo[kCadiz].port = PORT_NONE;
    // Draws with the same dice as the gold roll, so the seed found gives that total as long as
    // nothing is drawn before it.
    if (c.roll > 0) seed_where([&] { return roll_dice(2, 11) == c.roll; });

    ASSERT_EQ(economic_phase(kSpain, false), 1);
    EXPECT_EQ(nation_info[kSpain].money, c.spain_money);
    EXPECT_EQ(nation_info[kBritain].money, c.britain_money);
    EXPECT_EQ(nation_info[kBritain].captured_gold, c.captured);
    EXPECT_EQ(headlines(c.headline), 1);
}

// In the first case 3 - 2 = 1 and the gold goes to Britain, so Spain stays at 50 and Britain gets
// 15. In the second the net 7 brings 30, and Spain has 50 + 30 = 80.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpanishGold,
    ::testing::Values(GoldCase{"captured: roll 3, at war with Britain", true, true, 3, 50, 15, 15,
                               "Spanish Gold: Roll:3 Mod:-2 Net:1 Gold Captured!"},
                      GoldCase{"arrives: roll 7 gives the seventh column's 30", false, true, 7, 80, 0, 0,
                               "Spanish Gold: Roll:7 Mod:0 Net:7 Amount:$30"},
                      GoldCase{"no port of its own", false, false, 0, 50, 0, 15,
                               "No Friendly Ports Open! Spanish Gold Not Available!"}));

// France begins with nothing, so its income of 7 and the number of corps decide the outcome,
// unless money is on its way.
struct BankruptcyCase {
    const char* what;
    int corps;
    int transfer_in;  ///< money another nation is sending France
    int money;
    int pp;
    bool bankrupt;
};

void PrintTo(const BankruptcyCase& c, std::ostream* os) { *os << c.what; }

class Bankruptcy : public EconomicPhaseTest, public ::testing::WithParamInterface<BankruptcyCase> {};

TEST_P(Bankruptcy, AnEmptyTreasuryAfterMaintenanceCostsThreePoints)
{
    const BankruptcyCase& c = GetParam();
    SCOPED_TRACE(c.what);
    nation_info[kFrance].money = 0;
    // Money coming in stands as a negative amount in the sender's record, hence the minus sign.
    nation_info[kPrussia].transfer_to[kFrance] = -c.transfer_in;
    // Each corps costs 1, so their number is also the maintenance to be paid.
    corps(60, c.corps, kFrance, kLorraine);

    ASSERT_EQ(economic_phase(kFrance, false), 1);
    EXPECT_EQ(nation_info[kFrance].money, c.money);
    EXPECT_EQ(nation_info[kFrance].pp, c.pp);
    EXPECT_EQ(headlines("Unit Maintenance Has Bankrupted France! -3 PP"), c.bankrupt ? 1 : 0);
}

// Nine corps give 7 - 9 = -2, which is set to 0 at a cost of 3 points, 20 - 3 = 17. With 5 on its
// way the balance would be 3, so there is no bankruptcy and the -2 is left standing for the
// transfer to cover.
INSTANTIATE_TEST_SUITE_P(
    Cases, Bankruptcy,
    ::testing::Values(BankruptcyCase{"income 7, two corps", 2, 0, 5, 20, false},
                      // Kept as the rules have it: ending with exactly nothing is a bankruptcy.
                      BankruptcyCase{"seven corps use up the income exactly", 7, 0, 0, 17, true},
                      BankruptcyCase{"nine corps", 9, 0, 0, 17, true},
                      BankruptcyCase{"nine corps, 5 on its way", 9, 5, -2, 20, false}));

// Compares a free capital with an occupied one: the money and manpower after the phase, the level
// that remains and the level that was really applied.
struct ManipulationCase {
    const char* what;
    bool capital_occupied;
    int money;
    int manpower;
    int level_after;
    int applied;
    const char* headline;
};

void PrintTo(const ManipulationCase& c, std::ostream* os) { *os << c.what; }

class Manipulation : public EconomicPhaseTest, public ::testing::WithParamInterface<ManipulationCase> {};

TEST_P(Manipulation, NoManipulationWhileAnEnemyHoldsTheCapital)
{
    const ManipulationCase& c = GetParam();
    SCOPED_TRACE(c.what);
    // The manipulation is an optional rule, so without this switch the level set below would have
    // no effect.
    scenario.option(0, "Economic Manipulation", true);
    nation_info[kFrance].manipulation_level = 4;
    nation_info[kFrance].capital_loss_pp = -2;
    if (c.capital_occupied) {
        // Occupation takes both an enemy garrison in the city box and the city's controller, so
        // the two are set together.
        place(scenario, 70, kBritain, kGarrisonClass, kParis, 1, {{FACTOR_INFANTRY, 3}});
        ainfo[kParis].city_controller = kBritain;
    }

    ASSERT_EQ(economic_phase(kFrance, false), 1);
    EXPECT_EQ(nation_info[kFrance].money, c.money);
    EXPECT_EQ(nation_info[kFrance].manpower, c.manpower);
    // While the capital is lost the level falls by one, from 4 to 3, and the level applied is 0.
    EXPECT_EQ(nation_info[kFrance].manipulation_level, c.level_after);
    EXPECT_EQ(nation_info[kFrance].manipulation_applied, c.applied);
    EXPECT_EQ(headlines(c.headline), 1);
    if (c.capital_occupied) {
        EXPECT_EQ(headlines("France Capital (Paris) Occupied By Great Britain, -2 PP"), 1);
        // The loss is stored as a negative number and added to the points, 20 - 2 = 18.
        EXPECT_EQ(nation_info[kFrance].pp, 18);
    }
    EXPECT_TRUE(seam.messages.empty());
}

// With the capital held, 100 + 7 - 5 gives 102 money and 2 + 2 gives 4 manpower.
INSTANTIATE_TEST_SUITE_P(
    Cases, Manipulation,
    ::testing::Values(
        // Level 4 of "0emd": $-5, PSA 0, manpower 2, on top of income 7 and manpower 2.
        ManipulationCase{"capital held", false, 100 + 7 - 5, 2 + 2, 4, 4, "France EM (MP 2, PSA 0, $-5)"},
        // The enemy in Paris also stops the income and the manpower of the province it decides.
        ManipulationCase{"capital occupied", true, 100, 0, 3, 0, "France No EM, Capital Enemy Occupied"}));

// A nation, its dominance level and the province that shows the effect, with the income expected
// from a base of 20.
struct DominanceCase {
    int nation;
    int province;
    int level;
    int income;
};

void PrintTo(const DominanceCase& c, std::ostream* os)
{
    // Prints the fields instead of a description, as these cases have no text of their own.
    print_fields(os, "nation", c.nation, "province", c.province, "level", c.level);
}

class Dominance : public EconomicPhaseTest, public ::testing::WithParamInterface<DominanceCase> {};

TEST_P(Dominance, DominanceMovesTheProvinceIncome)
{
    const DominanceCase& c = GetParam();
    province_info[c.province].income = 20;
    nation_info[c.nation].dominance = c.level;
    // Asks for the income directly, without running the phase, so neither maintenance nor the ELN
    // roll can alter the figure.
    EXPECT_EQ(nation_income(c.nation, false), c.income);
}

// A level moves the base of 20 by a quarter, which is 5. France and Britain lose by it, 15 at
// level 1 and 10 at level 2, while Spain and Prussia gain, 30 at level 2 and 25 at level 1.
INSTANTIATE_TEST_SUITE_P(Cases, Dominance,
                         ::testing::Values(DominanceCase{kFrance, kProvinceFrance, 2, 10},
                                           DominanceCase{kFrance, kProvinceFrance, 1, 15},
                                           DominanceCase{kFrance, kProvinceFrance, 0, 20},
                                           DominanceCase{kBritain, kProvinceBritain, 2, 10},
                                           DominanceCase{kSpain, kProvinceSpain, 2, 30},
                                           DominanceCase{kPrussia, kProvincePrussia, 1, 25}));

TEST_F(EconomicPhaseTest, AConqueredNationsProvincePassesAndAnOccupiedMajorsGivesNoManpower)
{
    // Conquest is recorded in the minor's own row, and the province record is left alone here: the
    // controller checked below is written by nation_income.
    nation_info[kSaxony].relation[kFrance] = RELATION_CONQUERED;
    nation_info[kSaxony].capital_area = -1;
    province_info[kProvincePrussia].controller = kFrance;
    province_info[kProvincePrussia].capital_area = -1;
    province_info[kProvincePrussia].income = 3;

    // France's own 7, the 4 of conquered Saxony and the 3 of the Prussian province it controls.
    EXPECT_EQ(nation_income(kFrance, false), 7 + 4 + 3);
    EXPECT_EQ(province_info[kProvinceSaxony].controller, kFrance);
    // France's 2 and Saxony's 1. The Prussian province pays its income to the occupier but adds no
    // manpower. Runs after nation_income, which has made France the controller of Saxony's
    // province.
    EXPECT_EQ(nation_manpower(kFrance), 2 + 1);
}

TEST_F(EconomicPhaseTest, TheProvinceSumsCountOnlyProvincesInUse)
{
    // Record 40 is free; its cleared owner field reads as France.
    province_info[40].clear();
    // Owner, income and manpower are filled in but nothing else, so a sum that went by the owner
    // alone would take in the 50.
    province_info[40].owner = kFrance;
    province_info[40].income = 50;
    province_info[40].manpower = 50;
    EXPECT_EQ(count_provinces_owned(kFrance), 1);
    EXPECT_EQ(sum_province_income(kFrance, false), kFranceIncome);
    int manpower = 0;
    int income = 0;
    // Both totals come back through the reference parameters, manpower first and income second.
    sum_province_values(kFrance, manpower, income);
    EXPECT_EQ(manpower, 2);
    EXPECT_EQ(income, kFranceIncome);

    province_info[kProvinceFrance].controller = kBritain;
    // With the flag set, a province that France owns but Britain controls adds nothing. The next
    // line shows that without the flag control does not make it count for Britain.
    EXPECT_EQ(sum_province_income(kFrance, true), 0);
    EXPECT_EQ(sum_province_income(kBritain, false), 0);
    // Nation numbers just outside the table, -1 and kNationCount, give 0 and are not used as an
    // index.
    EXPECT_EQ(count_provinces_owned(-1), 0);
    EXPECT_EQ(count_provinces_owned(kNationCount), 0);
    EXPECT_EQ(sum_province_income(-1, false), 0);
}

TEST_F(EconomicPhaseTest, FailedLookupsShowTheirTextAndStop)
{
    // A number inside the table without a nation behind it gets the same -1 as the two numbers
    // outside it.
    EXPECT_EQ(economic_phase(55, false), -1);  // no nation there
    EXPECT_EQ(economic_phase(-1, false), -1);
    EXPECT_EQ(economic_phase(kNationCount, false), -1);

    scenario.option(0, "Economic Manipulation", true);
    // Prussia's lookup needs a table of its own name, which this fixture does not hold, so the
    // phase shows one message and ends with -1.
    EXPECT_EQ(economic_phase(kPrussia, false), -1);  // no "3emd"
    EXPECT_EQ(seam.count_messages("CANNOT Get Economic Modifier"), 1);

    // Takes the political status table away, so France's phase now stops at the lookup of its
    // victory points.
    political_status_table(false);
    EXPECT_EQ(economic_phase(kFrance, false), -1);
    EXPECT_EQ(seam.count_messages("CANNOT Get VPs"), 1);
    // The failed lookup leaves the points as they were; a caller must check for -1, as a phase can
    // stop part of the way through.
    EXPECT_EQ(nation_info[kFrance].vp, 0);
}

TEST_F(EconomicPhaseTest, TheVerboseRunWritesItsStepsToTheDeveloperLog)
{
    // The second argument asks for the step-by-step log; the other tests pass false.
    ASSERT_EQ(economic_phase(kFrance, true), 1);
    const auto& lines = debug_log_lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Running Economic Phase For France");
    // Looked up anywhere in the log, so steps may be added or moved as long as the first line
    // stays the opening one.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Income = $7"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Previous Funds 100"), lines.end());
}

}  // namespace
}  // namespace ardensk
