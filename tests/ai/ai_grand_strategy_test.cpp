// The computer's grand strategy by nation and year, with the die seeded to
// the face each case names, on the small diplomatic world of the
// diplomacy tests.
#include <gtest/gtest.h>

#include "ai/diplomacy/grand_strategy.h"
#include "model/queries/dice.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "support/diplomacy_fixture.h"

namespace ardensk {
namespace {

using namespace diplomacy_test;

// Tests the strategy the computer picks for a nation and the marks that choice leaves in other
// nations' records. Each table row prepares alliances or forces, sets the year and the earlier
// strategy, fixes the die if one is needed, and compares the result of a single call. The separate
// tests after the table cover France's turn to the sea, the counters set on Spain, Russia and
// nation 63, and the change marks that go with them.
constexpr int kLand = 100;  // the area the cases' forces stand in

// A start of -1 stands for a nation that has not chosen yet. The situation function runs before
// the year and the earlier strategy are written, so it should set up only relations and forces.
struct StrategyCase {
    const char* what;
    int nation;
    int year;
    int start;              // the strategy before the choice
    int face;               // the die's face, 0 when no die is rolled
    void (*situation)(ScenarioBuilder&);
    int expected;
};

// The test framework finds this overload through the namespace of its argument and prints the
// row's text in failure messages, so it must stay in the same namespace as the struct.
void PrintTo(const StrategyCase& c, std::ostream* os) { *os << c.what; }

// Fills the situation column for rows that need no preparation; the pointer is called without a
// check and so must not be null.
void none(ScenarioBuilder&) {}

// Relations are stored separately for each side, so both entries have to be written.
void ally(int a, int b)
{
    nation_info[a].relation[b] = RELATION_ALLIED;
    nation_info[b].relation[a] = RELATION_ALLIED;
}

// Fleets are put in the port of the area and other units at location 0. The area itself is created
// by the tests before they call this.
COUNTER& forces(ScenarioBuilder& s, int id, int nation, int class_index, int type, int factors)
{
    COUNTER& u = s.unit(id, "Force", nation, class_index, kLand, class_index == kFleetClass ? AREALOC_PORT : 0);
    set_unit_factors(u, {{type, factors}});
    return u;
}

void french_fleets_outnumber_britain(ScenarioBuilder& s)
{
    forces(s, 0, kFrance, kFleetClass, FACTOR_HEAVY_SHIPS, 6);
    forces(s, 1, kBritain, kFleetClass, FACTOR_HEAVY_SHIPS, 5);
}

// One situation serves both Spain's row and Russia's row, hence all three pairs are allied.
void spain_and_russia_with_britain(ScenarioBuilder&)
{
    ally(kSpain, kBritain);
    ally(kRussia, kBritain);
    ally(kSpain, kRussia);
}

void spain_and_russia_with_france(ScenarioBuilder&)
{
    ally(kSpain, kFrance);
    ally(kRussia, kFrance);
    ally(kSpain, kRussia);
}

// The two strengths straddle a limit: at 60 Austria's choice depends on the die, at 59 it is 0
// without a roll.
void austria_with_60(ScenarioBuilder& s) { forces(s, 0, kAustria, kCorpsClass, FACTOR_INFANTRY, 60); }
void austria_with_59(ScenarioBuilder& s) { forces(s, 0, kAustria, kCorpsClass, FACTOR_INFANTRY, 59); }

void prussia_under_enforced_peace(ScenarioBuilder&) { nation_info[kPrussia].enforced_peace[kFrance] = 3; }

class AiGrandStrategy : public DiplomacyTest, public ::testing::WithParamInterface<StrategyCase> {};

TEST_P(AiGrandStrategy, FollowsTheNationsRulesForTheYear)
{
    const StrategyCase& c = GetParam();
    // Created before the situation runs, because the forces it places stand in this area.
    s.land_area(kLand, "Field", c.nation, 0);
    c.situation(s);
    game_state.year = c.year;
    ai_nation[c.nation].grand_strategy = c.start;
    // The condition makes a roll of its own and compares it with the wanted face. Rows with face 0
    // leave the dice alone, as their result should not depend on them.
    if (c.face > 0) script_dice([&c] { return roll_d6() == c.face; });
    ai_choose_grand_strategy(c.nation);
    EXPECT_EQ(ai_nation[c.nation].grand_strategy, c.expected);
    // Britain's choice is also kept in its nation record, and the two copies must agree, even for
    // -1.
    if (c.nation == kBritain) {
        EXPECT_EQ(nation_info[kBritain].ai_grand_strategy, c.expected);
    }
}

// Pairs of rows fix the edges of a rule. France in 1805 turns from 1 to 2 between faces 3 and 4,
// and Austria's face 3 gives 1 in 1806 but 0 in 1812. Some rows start from a value other than the
// expected one, such as Spain alone going from 1 to 0, so a call that did nothing would fail them.
INSTANTIATE_TEST_SUITE_P(
    Cases, AiGrandStrategy,
    ::testing::Values(
        StrategyCase{"France 1805 rolls 1", kFrance, 1805, -1, 1, none, 0},
        StrategyCase{"France 1805 rolls 3", kFrance, 1805, -1, 3, none, 1},
        StrategyCase{"France 1805 rolls 4", kFrance, 1805, -1, 4, none, 2},
        StrategyCase{"France 1805 rolls 6", kFrance, 1805, -1, 6, none, 3},
        StrategyCase{"France keeps 2 in 1806", kFrance, 1806, 2, 0, none, 2},
        StrategyCase{"France's 1 in 1807 rolls 5", kFrance, 1807, 1, 5, none, 2},
        StrategyCase{"France's 3 in 1809 rolls 4", kFrance, 1809, 3, 4, none, 0},
        StrategyCase{"France undecided in 1808 rolls 5", kFrance, 1808, -1, 5, none, 2},
        StrategyCase{"Britain unthreatened in 1805", kBritain, 1805, -1, 0, none, -1},
        StrategyCase{"Britain outnumbered at sea", kBritain, 1805, -1, 0, french_fleets_outnumber_britain, 3},
        StrategyCase{"Britain in 1807 rolls 3", kBritain, 1807, -1, 3, none, 1},
        StrategyCase{"Britain in 1807 rolls 6", kBritain, 1807, 2, 6, none, 2},
        StrategyCase{"Britain after 1811", kBritain, 1812, -1, 0, none, 0},
        StrategyCase{"Britain after 1812 with a small army", kBritain, 1813, 3, 0, none, 0},
        StrategyCase{"Spain with Britain and Russia", kSpain, 1806, -1, 0, spain_and_russia_with_britain, 1},
        StrategyCase{"Spain with France and Russia", kSpain, 1806, -1, 0, spain_and_russia_with_france, 2},
        StrategyCase{"Spain alone", kSpain, 1806, 1, 0, none, 0},
        StrategyCase{"Prussia 1805 rolls 3", kPrussia, 1805, -1, 3, none, 1},
        StrategyCase{"Prussia 1805 rolls 4", kPrussia, 1805, -1, 4, none, 2},
        StrategyCase{"Prussia under enforced peace", kPrussia, 1805, 2, 0, prussia_under_enforced_peace, 0},
        StrategyCase{"Prussia in 1807", kPrussia, 1807, 1, 0, none, 0},
        StrategyCase{"Turkey rolls 6", kTurkey, 1810, -1, 6, none, 2},
        StrategyCase{"Turkey keeps its choice", kTurkey, 1810, 1, 0, none, 1},
        StrategyCase{"Russia with Britain", kRussia, 1806, -1, 0, spain_and_russia_with_britain, 1},
        StrategyCase{"Russia with France", kRussia, 1806, -1, 0, spain_and_russia_with_france, 2},
        StrategyCase{"Austria at 60 rolls 3", kAustria, 1806, -1, 3, austria_with_60, 1},
        StrategyCase{"Austria at 60 rolls 4", kAustria, 1806, -1, 4, austria_with_60, 0},
        StrategyCase{"Austria at 60 in 1812 rolls 3", kAustria, 1812, -1, 3, austria_with_60, 0},
        StrategyCase{"Austria at 59", kAustria, 1806, 1, 0, austria_with_59, 0}));

TEST_F(DiplomacyTest, AFranceAlliedWithSpainAndRussiaAgainstBritainSeeksTheSeasWhenItsFleetsOutnumber)
{
    s.land_area(kLand, "Field", kFrance, 0);
    ally(kFrance, kSpain);
    ally(kFrance, kRussia);
    relate(kFrance, kBritain, RELATION_WAR);
    forces(s, 0, kFrance, kFleetClass, FACTOR_HEAVY_SHIPS, 8);
    forces(s, 1, kBritain, kFleetClass, FACTOR_HEAVY_SHIPS, 5);
    game_state.year = 1806;
    // Starts from another strategy, so that reaching 4 proves a change.
    ai_nation[kFrance].grand_strategy = 2;
    ai_choose_grand_strategy(kFrance);
    // Each heavy ship factor counts double here: 8 give 16 and 5 give 10, and 16 exceeds 1.5 x 10
    // = 15.
    EXPECT_EQ(ai_nation[kFrance].grand_strategy, 4) << "a strength of 16 is more than 1.5 times 10";
    EXPECT_EQ(nation_info[kFrance].ai_grand_strategy, 4);
}

TEST_F(DiplomacyTest, SpainTurnsWhileFranceHasTurkeyAndHasForcedPeaceOnPrussiaAndAustria)
{
    ally(kSpain, kBritain);
    ally(kTurkey, kFrance);
    nation_info[kPrussia].enforced_peace[kFrance] = 1;
    nation_info[kAustria].enforced_peace[kFrance] = 1;
    // Any value other than 0 would do; it makes the expected reset of Russia's counter visible.
    nation_info[kRussia].special_counter = 7;
    game_state.year = 1806;
    ai_nation[kFrance].grand_strategy = 0;
    // The choice is made for France, yet the marks checked below lie in the records of Spain and
    // Russia.
    ai_choose_grand_strategy(kFrance);
    EXPECT_EQ(nation_info[kSpain].special_counter, 1);
    EXPECT_EQ(nation_info[kRussia].special_counter, 0);
}

TEST_F(DiplomacyTest, NationSixtyThreeIsRaisedOnlyByAnEasternCoalitionTheComputerPlaysWhole)
{
    s.nation(63, "Duchy", NATION_KIND_CREATABLE);
    ally(kPrussia, kRussia);
    ally(kAustria, kRussia);
    // Leaves Austria out on purpose; handing it to the computer later is the only change between
    // the two calls.
    for (int major : {kPrussia, kRussia}) computer_plays(major);
    game_state.year = 1806;
    ai_choose_grand_strategy(kRussia);
    EXPECT_EQ(nation_info[63].special_counter, 0) << "Austria is played by a person";
    computer_plays(kAustria);
    ai_choose_grand_strategy(kRussia);
    EXPECT_EQ(nation_info[63].special_counter, 1);
}

// The mark kept in another nation's record goes to the other machines with
// the next file when it changes, and only then.
TEST_F(DiplomacyTest, ACoalitionMarkThatChangesIsMarkedForTheNextFile)
{
    s.nation(63, "Duchy", NATION_KIND_CREATABLE);
    ally(kPrussia, kRussia);
    ally(kAustria, kRussia);
    for (int major : {kPrussia, kRussia, kAustria}) computer_plays(major);
    game_state.year = 1806;
    // Clears the marks left by the set-up, so that the count covers the choice alone.
    clear_change_marks();
    ai_choose_grand_strategy(kRussia);
    ASSERT_EQ(nation_info[63].special_counter, 1);
    // Exactly one nation may be marked, which is nation 63, whose counter has just gone from 0 to
    // 1.
    EXPECT_EQ(count_changed_nations(), 1);
    clear_change_marks();
    // Repeats the call on unchanged conditions: storing the same value again must not mark the
    // record.
    ai_choose_grand_strategy(kRussia);
    EXPECT_EQ(count_changed_nations(), 0) << "the mark stands as it was";
}

}  // namespace
}  // namespace ardensk
