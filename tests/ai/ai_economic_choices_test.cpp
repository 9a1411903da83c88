// The computer's choices in its economic phase on the small diplomatic
// world: the manipulation level from its progress, wars and budget
// verdicts; the December levy and special units; a requested cession; the
// enemy it prepares against.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/economy/economic_choices.h"
#include "model/headlines/debug_log.h"
#include "model/queries/dice.h"
#include "model/store/store.h"
#include "model/units/unit_record.h"
#include "rules/nations/nation_codes.h"
#include "support/diplomacy_fixture.h"
#include "support/table_fixture.h"

namespace ardensk {
namespace {

using namespace diplomacy_test;

// The rules exercised here set levels from 1 to 5, so a 6 left after the call shows that no rule
// wrote a level.
constexpr int kStartLevel = 6;

// Shared ground for the tests of this file: it gives the majors equal victory targets and a known
// start level, and empties the log so that a test can compare all of its lines. Derived fixtures
// add provinces, areas or bases after this constructor has run.
class EconomicChoices : public DiplomacyTest {
public:
    EconomicChoices()
    {
        for (int n = 0; n < kMajorPowerCount; ++n) {
            nation_info[n].manipulation_level = kStartLevel;
            // With a target of 100, victory points read directly as percent of progress. France's
            // 60 points at turn 33 count as 35 ahead, which puts the progress due by then at 25.
            nation_info[n].vp_needed = 100;
        }
        game_state.month = 2;
        game_state.year = 1806;
        clear_debug_log();
    }

    // Every nation at 10 political points stands in the zone.
    static void zone_is(const char* zone)
    {
        // The one-cell table makes the zone a parameter of the test, so it has to be built before
        // the manipulation is set.
        RulesTableBuilder(1, "Politicalstatus").rows({"zone"}).columns({"10"}).cell(0, 0, zone);
    }
};

// One row of inputs and the expected outcome. A verdict of 1 means something to spare, -1 a
// shortage and 0 neither.
struct ManipulationCase {
    const char* what;
    int nation;
    bool option_on;
    int vp;
    int turn;
    const char* zone;
    int money_verdict;
    int manpower_verdict;
    std::vector<int> major_enemies;
    int die;  // the draw of random(6), where a rule rolls
    // The level as stored, which is one less than the number in the last logged line.
    int level;
    std::vector<std::string> lines;
};

// Googletest finds this overload through the type's namespace and prints the case's description
// when a row fails, instead of the raw bytes of the struct.
void PrintTo(const ManipulationCase& c, std::ostream* os) { *os << c.what; }

class ManipulationTable : public EconomicChoices, public ::testing::WithParamInterface<ManipulationCase> {};

// The log counts levels from 1 and the record from 0: a stored level of 5 is logged as 6. Callers
// pass the logged number.
std::string set_to(const char* nation, int shown)
{
    return std::string(nation) + " Economic Manipulation Set To " + std::to_string(shown) +
           " For Next Economic Phase";
}

// Rules run in sequence and a later one overwrites the level of an earlier one, yet both leave a
// line. Prussia with money and manpower to spare logs 2 and then 3, and ends at the stored level
// 2.
TEST_P(ManipulationTable, SetsTheLevelOfTheLastRuleThatAppliesAndLogsEachRule)
{
    const ManipulationCase& c = GetParam();
    s.option(0, "Economic Manipulation", c.option_on);
    zone_is(c.zone);
    game_state.turn = c.turn;
    NATION& n = nation_info[c.nation];
    n.vp = c.vp;
    n.ai_money_balance = c.money_verdict;
    n.ai_manpower_balance = c.manpower_verdict;
    for (int enemy : c.major_enemies) relate(c.nation, enemy, RELATION_WAR);
    // The draw has to be scripted before the call, since the rules for a nation that is behind may
    // roll during it.
    ardensk::script_dice({c.die});
    ai_set_manipulation(c.nation);
    EXPECT_EQ(n.manipulation_level, c.level);
    EXPECT_EQ(debug_log_lines(), c.lines);
}

// Neighbouring rows often differ in one input. France behind below zone 3 gets level 1 on a roll
// of 4 but 2 on a roll of 3, and Russia short of both changes its level against two majors but not
// against one. Turkey logs the same line twice because two rules choose the same level. With the
// option off the level becomes 3 and nothing is logged.
INSTANTIATE_TEST_SUITE_P(
    Cases, ManipulationTable,
    ::testing::Values(
        ManipulationCase{"France ahead by 35 in zone 3", kFrance, true, 60, 33, "3", 0, 0, {}, 0, 5,
                         {set_to("France", 6)}},
        ManipulationCase{"the option off sets the neutral level", kFrance, false, 60, 33, "3", 0, 0, {}, 0, 3, {}},
        ManipulationCase{"neither ahead nor behind at turn 0", kAustria, true, 0, 0, "3", 0, 0, {}, 0, kStartLevel,
                         {}},
        ManipulationCase{"Prussia at peace with money and manpower to spare", kPrussia, true, 0, 0, "3", 1, 1, {}, 0,
                         2, {set_to("Prussia", 2), set_to("Prussia", 3)}},
        ManipulationCase{"Russia against two majors, short of both", kRussia, true, 0, 0, "3", -1, -1,
                         {kFrance, kTurkey}, 0, 4, {set_to("Russia", 6), set_to("Russia", 5)}},
        ManipulationCase{"Russia against one major keeps its level", kRussia, true, 0, 0, "3", -1, -1, {kFrance}, 0,
                         kStartLevel, {}},
        ManipulationCase{"Great Britain behind in zone 3", kBritain, true, 0, 66, "3", 0, 0, {}, 0, 2,
                         {set_to("Great Britain", 3)}},
        ManipulationCase{"France behind below zone 3 rolling 4", kFrance, true, 0, 66, "1", 0, 0, {}, 4, 1,
                         {set_to("France", 2)}},
        ManipulationCase{"France behind below zone 3 rolling 3", kFrance, true, 0, 66, "1", 0, 0, {}, 3, 2,
                         {set_to("France", 3)}},
        ManipulationCase{"Spain behind at peace rolling 5", kSpain, true, 0, 66, "3", 0, 0, {}, 5, 1,
                         {set_to("Spain", 3), set_to("Spain", 2)}},
        ManipulationCase{"Turkey behind at peace", kTurkey, true, 0, 66, "3", 0, 0, {}, 0, 2,
                         {set_to("Turkey", 3), set_to("Turkey", 3)}},
        ManipulationCase{"Austria behind at peace", kAustria, true, 0, 66, "3", 0, 0, {}, 0, 1,
                         {set_to("Austria", 2)}},
        ManipulationCase{"Austria behind at war keeps its level", kAustria, true, 0, 66, "3", 0, 0, {kFrance}, 0,
                         kStartLevel, {}}));

constexpr int kRumelia = 5;    // Turkey's province of its feudal units
constexpr int kEdirne = 20;    // its one area
constexpr int kUkraine = 6;    // Russia's province of its Cossacks
constexpr int kKiev = 21;
constexpr int kPodolia = 7;    // a Cossack home Russia has lost to France
constexpr int kKamenets = 22;

// Adds the home provinces that feudal units and Cossacks return to. Two are in their owner's hands
// and the third is lost, so a test picks the situation by the home it gives a unit.
class SpecialUnits : public EconomicChoices {
public:
    SpecialUnits()
    {
        s.province(kRumelia, "Rumelia", kTurkey);
        s.land_area(kEdirne, "Edirne", kTurkey, kRumelia);
        s.province(kUkraine, "Ukraine", kRussia);
        s.land_area(kKiev, "Kiev", kRussia, kUkraine);
        // The loss is recorded in the province's controller alone: Podolia and its area Kamenets
        // are still listed as Russia's.
        s.province(kPodolia, "Podolia", kRussia).controller = kFrance;
        s.land_area(kKamenets, "Kamenets", kRussia, kPodolia);
        // Month 11 is December. The base constructor has already set another month, so this
        // assignment must come after it, as it does here.
        game_state.month = 11;
    }

    // A special unit off the map (unplaced or in the pool) with its first
    // home province and `maximum` infantry, none of it present.
    COUNTER& special_unit(int id, const char* name, int nation, const char* code, int area, int home,
                          int maximum = 4)
    {
        COUNTER& u = s.unit_off_map(id, name, nation, kFeudalClass, area);
        set_text(u.type_code, code);
        u.home_provinces[0] = home;
        set_unit_factors(u, {{FACTOR_INFANTRY, maximum}});
        // The unit has a maximum but no infantry present, so a later count equal to the maximum
        // proves that it was raised.
        u.factors[FACTOR_INFANTRY][COUNTER::factor_current] = 0;
        return u;
    }
};

TEST_F(SpecialUnits, TheDecemberLevyRaisesAFeudalUnitInItsHomeToFullStrength)
{
    set_text(nation_info[kTurkey].special_rules, "1000010000000000");
    special_unit(7, "Sipahi of Rumelia", kTurkey, kFeudalCode, -5, kRumelia);
    // The scripted draw is Edirne's own area number, and that is where the unit must then stand.
    ardensk::script_dice({kEdirne});
    ai_december_levy(kTurkey);
    const COUNTER& u = unit_info[7];
    EXPECT_EQ(u.area, kEdirne);
    EXPECT_EQ(u.slot, 0);
    EXPECT_EQ(u.factors[FACTOR_INFANTRY][COUNTER::factor_current], 4);
    EXPECT_EQ(headlines_written(), (std::vector<std::string>{"Turkey Playing December Levy...",
                                                             "Sipahi of Rumelia Has Been Placed And Raised To Full "
                                                             "Strength!"}));
}

// Two separate refusals. Russia has the rule but the unit's home is controlled by France; Turkey
// holds Rumelia, but no rule is set for it here. In both cases the unit stays in the pool at -5.
TEST_F(SpecialUnits, TheLevyLeavesAFeudalUnitWhoseHomeIsLostAndNeedsTheNationsRule)
{
    set_text(nation_info[kRussia].special_rules, "1000010000000000");
    special_unit(8, "Don Host", kRussia, kFeudalCode, -5, kPodolia);
    // The draw offers an area inside the lost home, so the refusal cannot be put down to an
    // unlucky draw.
    ardensk::script_dice({kKamenets});
    ai_december_levy(kRussia);
    EXPECT_EQ(unit_info[8].area, -5);

    special_unit(9, "Sipahi", kTurkey, kFeudalCode, -5, kRumelia);
    ai_december_levy(kTurkey);
    EXPECT_EQ(unit_info[9].area, -5);
}

// Three Cossacks stand at Kiev with no enemy set up. Units 10 and 11 go to the pool at -5 and unit
// 12 stays, so the surplus is taken from the lowest numbers up, with one headline for each unit
// sent away.
TEST_F(SpecialUnits, SurplusCossacksOnQuietGroundAreDemobilizedOnePerSurplusUnit)
{
    set_text(nation_info[kRussia].special_rules, "1001000000000000");
    for (int id : {10, 11, 12}) {
        COUNTER& u = unit(id, "Cossacks", kRussia, kFeudalClass, kKiev, 0);
        // Cossacks share the class of feudal units, so the type code is what tells them apart.
        set_text(u.type_code, kCossackCode);
        u.home_provinces[0] = kUkraine;
    }
    ai_december_special_units(kRussia);
    EXPECT_EQ(unit_info[10].area, -5);
    EXPECT_EQ(unit_info[11].area, -5);
    EXPECT_EQ(unit_info[12].area, kKiev);
    EXPECT_EQ(headlines_written().size(), 2U);
}

TEST_F(SpecialUnits, AnUnplacedCossackIsRestoredToItsHomeReadyToRetreat)
{
    set_text(nation_info[kRussia].special_rules, "1001000000000000");
    // An area of -1 means unplaced, as opposed to -5 for the pool.
    special_unit(13, "Cossacks", kRussia, kCossackCode, -1, kUkraine);
    ardensk::script_dice({kKiev});
    ai_december_special_units(kRussia);
    const COUNTER& u = unit_info[13];
    EXPECT_EQ(u.area, kKiev);
    EXPECT_EQ(u.standing_orders, 10);
    EXPECT_EQ(u.factors[FACTOR_INFANTRY][COUNTER::factor_current], 4);
    // The assertion ends the test if there is no headline, as the next line would otherwise index
    // an empty list.
    ASSERT_EQ(headlines_written().size(), 1U);
    EXPECT_NE(headlines_written()[0].find("Restored To Kiev"), std::string::npos);
}

// A unit standing in Bursa is outside its home province, so its return shows as a move from area
// 23 to 20.
constexpr int kAnatolia = 8;  // a second Turkish province
constexpr int kBursa = 23;

// A feudal unit of Turkey short of infantry in the December restore: where
// it stands, and whether it comes home to Edirne at full strength.
struct FeudalRestoreCase {
    const char* what;
    int area;
    // 0 is the open field and 1 the city. The value matters for units on the map; the off-map rows
    // are built without it.
    int box;
    // The unit's link to its leader, -1 when it has none.
    int leader;
    int infantry;  // of a maximum of 4
    bool home_lost;
    bool restored;
};

class FeudalRestore : public SpecialUnits, public ::testing::WithParamInterface<FeudalRestoreCase> {};

// A restored unit must have moved to Edirne, hold 4 infantry and be named in a single headline.
// For the other rows the area and infantry must be as they were, with no headline at all.
TEST_P(FeudalRestore, AFeudalUnitShortOfFactorsGoesHomeFullUnlessItHoldsACityHasALeaderOrIsOutOfPlay)
{
    const FeudalRestoreCase& c = GetParam();
    // Edirne is named as Rumelia's capital here, and the restore is expected there without any
    // scripted draw.
    province_info[kRumelia].capital_area = kEdirne;
    s.province(kAnatolia, "Anatolia", kTurkey);
    s.land_area(kBursa, "Bursa", kTurkey, kAnatolia);
    // The home is lost here through a hostile corps standing in Edirne; the province's controller
    // is left alone, unlike Podolia's.
    if (c.home_lost) {
        relate(kTurkey, kRussia, 6);
        unit(30, "Russian I", kRussia, kCorpsClass, kEdirne, 0);
    }
    // Negative areas are not places on the map, so those units are made by the off-map helper.
    // Both helpers return the live record, which the lines below finish in the same way.
    COUNTER& u = c.area >= 0 ? unit(31, "TU Sipahi", kTurkey, kFeudalClass, c.area, c.box, 4)
                             : s.unit_off_map(31, "TU Sipahi", kTurkey, kFeudalClass, c.area);
    set_text(u.type_code, kFeudalCode);
    u.home_provinces[0] = kRumelia;
    set_unit_factors(u, {{FACTOR_INFANTRY, 4}});
    u.factors[FACTOR_INFANTRY][COUNTER::factor_current] = static_cast<std::int8_t>(c.infantry);
    u.leader_link = c.leader;

    ai_december_special_units(kTurkey);

    EXPECT_EQ(u.area, c.restored ? kEdirne : c.area);
    EXPECT_EQ(u.factors[FACTOR_INFANTRY][COUNTER::factor_current], c.restored ? 4 : c.infantry);
    // The headline drops the nation prefix: the unit called TU Sipahi is reported as Sipahi.
    const std::vector<std::string> restored{"Sipahi Corps Restored To Edirne"};
    EXPECT_EQ(headlines_written(), c.restored ? restored : std::vector<std::string>{});
}

// The first row is the plain case, and the rows after the unplaced unit each block it by one
// condition: full strength, a city, a leader, a lost home or the pool. The descriptions become
// test names, which googletest limits to letters, digits and underscores, hence no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, FeudalRestore,
    ::testing::Values(FeudalRestoreCase{"ShortInTheField", kBursa, 0, -1, 1, false, true},
                      FeudalRestoreCase{"Unplaced", -1, -1, -1, 0, false, true},
                      FeudalRestoreCase{"AtFullStrength", kBursa, 0, -1, 4, false, false},
                      FeudalRestoreCase{"HoldingACity", kBursa, 1, -1, 1, false, false},
                      FeudalRestoreCase{"UnderALeader", kBursa, 0, 40, 1, false, false},
                      FeudalRestoreCase{"HomeHeldByAnEnemy", kBursa, 0, -1, 1, true, false},
                      FeudalRestoreCase{"InTheForcePool", -5, -5, -1, 0, false, false}),
    [](const auto& test_case) { return std::string(test_case.param.what); });

// Tyrol is Bavaria's, yet Austria is asked to cede it to France. The cession fails with a log
// line, and both request fields still go back to -1, so the same request is not tried again.
TEST_F(EconomicChoices, ARefusedCessionIsLoggedAndTheRequestIsClearedAllTheSame)
{
    s.province(3, "Tyrol", kBavaria);
    NATION& austria = nation_info[kAustria];
    austria.cede_province = 3;
    austria.cede_to = kFrance;
    game_state.current_nation = kAustria;
    ai_play_cession(kAustria);
    EXPECT_EQ(austria.cede_province, -1);
    EXPECT_EQ(austria.cede_to, -1);
    EXPECT_EQ(debug_log_lines(),
              (std::vector<std::string>{"<CEDEMINORERROR>[6]Austria (CEDES)[0]France (TO)[6]Austria"}));
}

// France's invasion bases are area numbers indexed by target nation, with -1 for none. Clearing
// them all first leaves the bases a test sets itself as the ones the search can find.
class WarEnemy : public EconomicChoices {
public:
    WarEnemy()
    {
        s.land_area(30, "Munich", kBavaria, 0);
        s.land_area(31, "Dresden", kSaxony, 0);
        s.land_area(32, "Berlin", kPrussia, 0);
        s.sea_area(33, "Baltic");
        for (int n = 0; n < kNationCount; ++n) ai_nation[kFrance].invasion_base[n] = -1;
    }

    static void base_against(int target, int area) { ai_nation[kFrance].invasion_base[target] = area; }
};

// Bavaria has a base against it as well but is at peace with France, so the war with Prussia
// decides.
TEST_F(WarEnemy, TheLastNationAtWarWithABaseIsTheEnemy)
{
    base_against(kPrussia, 32);
    base_against(kBavaria, 30);
    relate(kFrance, kPrussia, RELATION_WAR);
    EXPECT_EQ(ai_find_war_enemy(kFrance), kPrussia);
}

// Saxony is the enemy while France is at peace with Prussia, its controller. Once France fights
// both, the answer moves up to Prussia, even though the only base set is the one against Saxony.
TEST_F(WarEnemy, AMinorAtWarIsReplacedByItsControllerWhenAtWarWithBoth)
{
    base_against(kSaxony, 31);
    relate(kPrussia, kSaxony, RELATION_FREE_STATE);
    relate(kFrance, kSaxony, RELATION_WAR);
    EXPECT_EQ(ai_find_war_enemy(kFrance), kSaxony);
    relate(kFrance, kPrussia, RELATION_WAR);
    EXPECT_EQ(ai_find_war_enemy(kFrance), kPrussia);
}

// Without a war the search falls back on bases, and gives -1 when there are none. The base against
// Prussia lies in a sea area and Saxony belongs to Prussia as a free state, so Bavaria stays the
// candidate through both additions.
TEST_F(WarEnemy, AtPeaceTheLastLandBaseAgainstAMajorOrFreeMinorIsTheCandidate)
{
    EXPECT_EQ(ai_find_war_enemy(kFrance), -1);
    base_against(kBavaria, 30);
    base_against(kPrussia, 33);  // a base at sea does not count
    EXPECT_EQ(ai_find_war_enemy(kFrance), kBavaria);
    base_against(kSaxony, 31);
    relate(kPrussia, kSaxony, RELATION_FREE_STATE);  // a held minor is no candidate
    EXPECT_EQ(ai_find_war_enemy(kFrance), kBavaria);
}

}  // namespace
}  // namespace ardensk
