// The peace conditions one by one: what each term of the "Surrender" table
// does to the loser, and the headlines that report a term that cannot be
// met.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/units/unit_record.h"
#include "peace_fixture.h"
#include "rules/nations/nation_codes.h"
#include "rules/peace/peace_conditions.h"
#include "rules/peace/peace_terms.h"
#include "support/case_print.h"

namespace ardensk {
namespace {

using namespace peace_test;

class PeaceConditions : public PeaceTest {
protected:
    // Every test starts with this one war, so Prussia has exactly one enemy unless a test adds
    // another. The reparation cases depend on that count.
    PeaceConditions() { at_war(kFrance, kPrussia); }
};

TEST_F(PeaceConditions, TermLettersAndExclusionsComeFromTheTable)
{
    // The letter comes from the Kind column, not from the row key: "Remove 3 Corps" has the key C1
    // but the letter U. A longer cell gives its first character, so the "CL" of "Keep The Army"
    // reads as C.
    EXPECT_EQ(get_surrender_term_letter("Peace 24 Months"), 'B');
    EXPECT_EQ(get_surrender_term_letter("Remove 3 Corps"), 'U');
    EXPECT_EQ(get_surrender_term_letter("Keep The Army"), 'C');
    // The lookup is case-sensitive, and a text that matches no row gives 0 instead of a letter.
    EXPECT_EQ(get_surrender_term_letter("peace 24 months"), 0);
    // A result of 0 means the two rows clash: the Excludes cells of the first row name the key of
    // the second. B2 and C4 name each other, so both orders give 0, while B5 excludes nothing and
    // gives 1.
    EXPECT_EQ(term_differs_from_row(TERM_PEACE_36_MONTHS, TERM_PEACE_24_MONTHS), 0);
    EXPECT_EQ(term_differs_from_row(TERM_PEACE_24_MONTHS, TERM_PEACE_36_MONTHS), 0);
    EXPECT_EQ(term_differs_from_row(TERM_ROYAL_MARRIAGE, TERM_PEACE_24_MONTHS), 1);
    EXPECT_EQ(term_differs_from_row(2, TERM_PEACE_24_MONTHS), 0);  // "No Enforced Peace" rules out "B2"
}

TEST_F(PeaceConditions, NoRowOutsideTheTableIsRead)
{
    // The demo table has 21 rows, so 0 to 20 are valid and these four lie below or above it. Such
    // a row clashes with nothing in either argument position, has an empty key and applies as no
    // term at all.
    for (int row : {-1, -2, 60, 1000}) {
        EXPECT_EQ(term_differs_from_row(row, TERM_PEACE_24_MONTHS), 1) << row;
        EXPECT_EQ(term_differs_from_row(TERM_PEACE_24_MONTHS, row), 1) << row;
        EXPECT_EQ(surrender_row_key(row), "") << row;
        apply_surrender_condition(kFrance, kPrussia, row);
    }
    // A winner or loser outside the nations must be turned away just as quietly, since the check
    // below expects no headline from any of these calls.
    apply_surrender_condition(-1, kPrussia, TERM_PEACE_24_MONTHS);
    apply_surrender_condition(kFrance, 40, TERM_PEACE_24_MONTHS);
    EXPECT_TRUE(headlines().empty());
}

// One term applied once. Mode 0 leaves the terms with C keys without effect and mode 1 lets them
// work; reparations under a B key work in both, as the test of British trade further down shows.
struct ConditionCase {
    const char* name;
    int row;
    int mode;     ///< France's surrender mode toward the loser
    int loser;
    std::vector<std::string> expected;      ///< the headlines, in order
    std::function<void(PeaceTest&)> setup;  ///< before the term is applied (may be empty)
    std::function<void()> check;            ///< after it (may be empty)
};

// GoogleTest finds this overload through the namespace of the argument, so it has to stay beside
// the struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const ConditionCase& c, std::ostream* os) { *os << c.name; }

class EachCondition : public PeaceConditions, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(EachCondition, DoesWhatItsKeySays)
{
    const ConditionCase& c = GetParam();
    // The fixture's war covers Prussia only, so the British cases need this call. For Prussia it
    // writes the same relation again and changes nothing.
    at_war(kFrance, c.loser);
    mode(kFrance, c.loser) = c.mode;
    // A case that passes nullptr holds an empty std::function, and calling one throws
    // std::bad_function_call; hence the test here and before the check.
    if (c.setup) c.setup(*this);
    apply_surrender_condition(kFrance, c.loser, c.row);
    // The whole list is compared, so an extra headline or a different order fails the case as
    // surely as a missing one.
    EXPECT_EQ(headlines(), c.expected);
    if (c.check) c.check();
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores. B2AfterC4 starts with 36 months and ends with 24, which shows that a later
// peace replaces the earlier length even when it is shorter.
INSTANTIATE_TEST_SUITE_P(
    Terms, EachCondition,
    ::testing::Values(
        ConditionCase{"B2", TERM_PEACE_24_MONTHS, 0, kPrussia, {"Prussia Enforced Peace With France For 24 Months"},
                      nullptr, [] { EXPECT_EQ(nation_info[kPrussia].enforced_peace[kFrance], 24); }},
        ConditionCase{"B2AfterC4", TERM_PEACE_24_MONTHS, 0, kPrussia,
                      {"Prussia Enforced Peace With France For 24 Months"},
                      [](PeaceTest&) { nation_info[kPrussia].enforced_peace[kFrance] = 36; },
                      [] { EXPECT_EQ(nation_info[kPrussia].enforced_peace[kFrance], 24); }},
        ConditionCase{"C4", TERM_PEACE_36_MONTHS, 1, kPrussia, {"Prussia Enforced Peace With France For 36 Months"},
                      nullptr, [] { EXPECT_EQ(nation_info[kPrussia].enforced_peace[kFrance], 36); }},
        ConditionCase{"CKeysNeedAnUnconditionalSurrender", TERM_PEACE_36_MONTHS, 0, kPrussia, {}, nullptr,
                      [] { EXPECT_EQ(nation_info[kPrussia].enforced_peace[kFrance], 0); }},
        ConditionCase{"B3OneEnemy", TERM_REPARATIONS, 0, kPrussia, {"Prussia Pays 1/2 Of Next Quarter's Income To France"},
                      nullptr,
                      [] {
                          // Prussia's income is 30 and France is its only enemy, so half of it,
                          // 15, is due in a single payment.
                          EXPECT_EQ(nation_info[kPrussia].debt_instalment[kFrance], 15);
                          EXPECT_EQ(nation_info[kPrussia].debt_months[kFrance], 1);
                      }},
        ConditionCase{"B3TwoEnemies", TERM_REPARATIONS, 0, kPrussia,
                      {"Prussia Pays 1/3 Of Next Two Quarter's Income To France"},
                      [](PeaceTest& war) { war.at_war(kRussia, kPrussia); },
                      [] {
                          // With Russia as a second enemy the share falls to a third, 30 / 3 = 10,
                          // but it is paid twice, so France gets 20 in all instead of 15.
                          EXPECT_EQ(nation_info[kPrussia].debt_instalment[kFrance], 10);
                          EXPECT_EQ(nation_info[kPrussia].debt_months[kFrance], 2);
                      }},
        ConditionCase{"C5OneEnemy", TERM_FULL_REPARATIONS, 1, kPrussia,
                      {"Prussia Pays ALL Of Next Quarter's Income To France"}, nullptr,
                      [] { EXPECT_EQ(nation_info[kPrussia].debt_instalment[kFrance], 30); }},
        ConditionCase{"C5TwoEnemies", TERM_FULL_REPARATIONS, 1, kPrussia,
                      {"Prussia Pays 2/3 Of Next Two Quarter's Income To France"},
                      [](PeaceTest& war) { war.at_war(kRussia, kPrussia); },
                      [] {
                          // Full reparations follow the same pattern: one enemy takes all 30 once,
                          // while with two the share is 2/3, or 20, paid twice for a total of 40.
                          EXPECT_EQ(nation_info[kPrussia].debt_instalment[kFrance], 20);
                          EXPECT_EQ(nation_info[kPrussia].debt_months[kFrance], 2);
                      }},
        ConditionCase{"B5", TERM_ROYAL_MARRIAGE, 0, kPrussia,
                      {"Royal Marriage Between Prussia And France", "Royal Marriage France +2 PP"}, nullptr,
                      [] {
                          // Every major power starts with 10 points, so the +2 of the headline
                          // gives 12. The marriage is recorded on both nations, the points on the
                          // winner.
                          EXPECT_EQ(nation_info[kFrance].pp, 12);
                          EXPECT_EQ(nation_info[kFrance].royal_marriage[kPrussia], 1);
                          EXPECT_EQ(nation_info[kPrussia].royal_marriage[kFrance], 1);
                      }},
        ConditionCase{"B6", TERM_NO_TRADING, 0, kPrussia, {"Prussia Not Allowed To Trade!"}, nullptr,
                      [] { EXPECT_EQ(nation_info[kPrussia].trade[kFrance], 6); }},
        ConditionCase{"B6ExemptsBritain", TERM_NO_TRADING, 0, kBritain,
                      {"France Selected 40 Corps But Great Britain Is Exempt!"},
                      [](PeaceTest& war) {
                          // The expected headline quotes the listed corps by name, so the setup
                          // has to create one and put it on France's list. The refusal leaves the
                          // trade entry at 0, where Prussia's went to 6.
                          war.corps(40, kBritain);
                          war.corps_list(kFrance, kBritain, {40});
                      },
                      [] { EXPECT_EQ(nation_info[kBritain].trade[kFrance], 0); }},
        ConditionCase{"C2", TERM_REMOVE_GARRISONS, 1, kPrussia,
                      {"France Forcing Prussia To Remove Home Garrison Factors"},
                      [](PeaceTest& war) { war.garrison(41, kPrussia); }, [] { EXPECT_FALSE(unit_info.used(41)); }},
        ConditionCase{"C7", TERM_ENFORCED_ACCESS, 1, kPrussia, {"France Has Enforced Access To Prussia"}, nullptr,
                      [] {
                          // The two halves of the term are kept on different records: the winner's
                          // relation, which was war until now, and the loser's access entry for
                          // the winner.
                          EXPECT_EQ(nation_info[kFrance].relation[kPrussia], RELATION_ENFORCED_ACCESS);
                          EXPECT_EQ(nation_info[kPrussia].access[kFrance], 2);
                      }},
        ConditionCase{"C9NamesItsOwnKeyWhenRefused", TERM_HALF_BRITISH_TRADE, 1, kPrussia,
                      {"France Selected C9 Half Trade But Only Great Britain Is Eligible!"}, nullptr,
                      [] { EXPECT_EQ(nation_info[kPrussia].debt_months[kFrance], 0); }},
        ConditionCase{"C9AddsToWhatBritainOwes", TERM_HALF_BRITISH_TRADE, 1, kBritain,
                      {"Great Britain Will Owe 1/2 Of Its Trade Revenue To France (15$) For 1 Year!"},
                      [](PeaceTest&) {
                          // Britain already owes 40 when the term comes, so the check can tell
                          // adding from replacing: 40 + 15 = 55, owed over four quarters for the
                          // one year.
                          nation_info[kBritain].us_trade = 1;
                          nation_info[kBritain].debt_instalment[kFrance] = 40;
                      },
                      [] {
                          EXPECT_EQ(nation_info[kBritain].debt_instalment[kFrance], 55);
                          EXPECT_EQ(nation_info[kBritain].debt_months[kFrance], 4);
                      }},
        ConditionCase{"B1WithoutCorps", TERM_REMOVE_CORPS, 0, kPrussia,
                      {"France Selected  But There Are No Corps To Remove!"}, nullptr, nullptr},
        ConditionCase{"C3WithoutFleets", TERM_REMOVE_TWO_FLEETS, 1, kPrussia,
                      {"France Selected  But There Are No Fleets To Remove!"}, nullptr, nullptr},
        ConditionCase{"C8WithoutLeaders", TERM_LEADER_TO_EXILE, 1, kPrussia,
                      {"France Selected  But There Are No Leaders To Remove!"}, nullptr, nullptr},
        ConditionCase{"AnOfferDoesNothing", 0, 1, kPrussia, {}, nullptr, nullptr}),
    [](const ::testing::TestParamInfo<ConditionCase>& param) { return std::string(param.param.name); });

TEST_F(PeaceConditions, ReparationsAfterBritishTradeOverwriteTheInstalment)
{
    at_war(kFrance, kBritain);
    mode(kFrance, kBritain) = 1;
    nation_info[kBritain].us_trade = 1;
    apply_surrender_condition(kFrance, kBritain, TERM_HALF_BRITISH_TRADE);
    EXPECT_EQ(nation_info[kBritain].debt_instalment[kFrance], 15);
    apply_surrender_condition(kFrance, kBritain, TERM_REPARATIONS);
    EXPECT_EQ(nation_info[kBritain].debt_instalment[kFrance], 15);  // half of its 30, set anew
    // The instalment is 15 before and after, so it proves little alone. Had reparations been added
    // it would be 30, and the months fall from the four of the trade term to one.
    EXPECT_EQ(nation_info[kBritain].debt_months[kFrance], 1);
}

struct CorpsCountCase {
    int corps_on_land;
    int announced;  ///< the number the headline demands
    // Never more than the list can supply: a single corps still meets a demand for 3, and only
    // that one goes.
    int removed;
};

void PrintTo(const CorpsCountCase& c, std::ostream* os) { print_fields(os, "corps_on_land", c.corps_on_land); }

class ThreeCorps : public PeaceConditions, public ::testing::WithParamInterface<CorpsCountCase> {};

TEST_P(ThreeCorps, RemovesFewerFromASmallArmy)
{
    mode(kFrance, kPrussia) = 1;
    std::vector<int> ids;
    for (int i = 0; i < GetParam().corps_on_land; ++i) {
        corps(50 + i, kPrussia);
        ids.push_back(50 + i);
    }
    // The arrays are filled by hand because corps_list takes an initializer_list, whose length is
    // fixed where it is written, while the number of corps here comes from the case.
    SURRENDER_TERMS& t = nation_info[kFrance].surrender_terms;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        t.corps_to_remove[kPrussia][i] = ids[i];
        t.corps_ticks[kPrussia][i] = 1;
    }
    apply_surrender_condition(kFrance, kPrussia, TERM_REMOVE_THREE_CORPS);
    int in_pool = 0;
    for (int id : ids) in_pool += unit_info[id].area == LOCATION_FORCE_POOL ? 1 : 0;
    EXPECT_EQ(in_pool, GetParam().removed);
    // The demand is announced before any unit is handled, so it is the oldest headline and stands
    // at the front.
    EXPECT_EQ(headlines().front(), "France Forcing Prussia To Remove " + std::to_string(GetParam().announced) + " Corps");
}

// An army of two or three must give up one corps fewer than it has, so it keeps one: 2 gives 1 and
// 3 gives 2. From four on the full 3 is asked, and 5 keeps two.
INSTANTIATE_TEST_SUITE_P(Counts, ThreeCorps,
                         ::testing::Values(CorpsCountCase{1, 3, 1}, CorpsCountCase{2, 1, 1}, CorpsCountCase{3, 2, 2},
                                           CorpsCountCase{4, 3, 3}, CorpsCountCase{5, 3, 3}));

TEST_F(PeaceConditions, ARemovedCorpsLosesItsFactorsAndItsLeaderGoesBackToThePool)
{
    COUNTER& c = corps(50, kPrussia);
    COUNTER& l = leader(51, kPrussia);
    // The leader is tied to corps 50, and this link is what sends him to the pool when the corps
    // goes, with a headline of his own.
    c.leader_link = 51;
    l.leader_link = -128;
    corps(52, kPrussia);
    // Only one corps is due. The first 50 meets the demand and the walk stops, so the second 50
    // brings no headline and 52 stays at home.
    corps_list(kFrance, kPrussia, {50, 50, 52});
    apply_surrender_condition(kFrance, kPrussia, TERM_REMOVE_CORPS);
    EXPECT_EQ(headlines(), (std::vector<std::string>{"France Forcing Prussia To Remove 1 Corps",
                                                     "France Selected 50 Corps To Be Removed!",
                                                     "General 51 Sent Back To Prussia (Counter Pool)"}));
    EXPECT_EQ(c.area, LOCATION_FORCE_POOL);
    EXPECT_EQ(c.factors[1][1], 0);
    EXPECT_EQ(l.area, LOCATION_FORCE_POOL);
    EXPECT_EQ(unit_info[52].area, home_area(kPrussia));
}

TEST_F(PeaceConditions, ACorpsListedTwiceIsRemovedOnceAndStillCountsAsAChoice)
{
    mode(kFrance, kPrussia) = 1;
    for (int id : {50, 51, 52}) corps(id, kPrussia);
    // Three corps on land make the demand 2. The repeated 50 is reported but uses up none of it,
    // so 51 still goes; 52 was not listed and stays.
    corps_list(kFrance, kPrussia, {50, 50, 51});
    apply_surrender_condition(kFrance, kPrussia, TERM_REMOVE_THREE_CORPS);
    EXPECT_EQ(headlines(), (std::vector<std::string>{"France Forcing Prussia To Remove 2 Corps",
                                                     "France Selected 50 Corps To Be Removed!",
                                                     "France Selected 50 Corps But Unit Is Already Removed!",
                                                     "France Selected 51 Corps To Be Removed!"}));
    EXPECT_EQ(unit_info[52].area, home_area(kPrussia));
}

TEST_F(PeaceConditions, UntickedListsChooseNothing)
{
    // Prussia needs a corps and a fleet on the map, or the terms would report that there is
    // nothing to remove before they looked at the lists.
    corps(50, kPrussia);
    fleet(60, kPrussia);
    // The entry names a real corps but its tick is 0, and the tick decides: the corps stays where
    // it is.
    corps_list(kFrance, kPrussia, {50}, 0);
    apply_surrender_condition(kFrance, kPrussia, TERM_REMOVE_CORPS);
    apply_surrender_condition(kFrance, kPrussia, TERM_REMOVE_FLEET);
    apply_surrender_condition(kFrance, kPrussia, TERM_CEDE_PROVINCE);
    EXPECT_EQ(headlines(), (std::vector<std::string>{"France Forcing Prussia To Remove 1 Corps",
                                                     "France Did Not Choose Any Units To Remove!",
                                                     "France Forcing Prussia To Remove 1 Fleet(s)",
                                                     "France Did Not Choose Any Fleet(s) To Remove!",
                                                     "France Forcing Prussia To Cede 1 Province",
                                                     "France Did Not Choose Any Province(s) To Annex!"}));
    EXPECT_EQ(unit_info[50].area, home_area(kPrussia));
}

TEST_F(PeaceConditions, ATickedEmptyEntryIsPassedOver)
{
    corps(50, kPrussia);
    // Neither -1 nor 700 names a unit created here. Both are skipped without using up the demand
    // for one corps, so 50 is still taken.
    corps_list(kFrance, kPrussia, {-1, 700, 50});
    apply_surrender_condition(kFrance, kPrussia, TERM_REMOVE_CORPS);
    EXPECT_EQ(unit_info[50].area, LOCATION_FORCE_POOL);
    // Here no entry names a real province, so the term ends as if nothing had been ticked.
    province_list(kFrance, kPrussia, {-1, 150});
    apply_surrender_condition(kFrance, kPrussia, TERM_CEDE_PROVINCE);
    EXPECT_TRUE(has_headline("France Did Not Choose Any Province(s) To Annex!"));
}

TEST_F(PeaceConditions, TwoFleetsGoToThePool)
{
    // The key of this term is C3, so it needs mode 1; under mode 0 nothing would happen.
    mode(kFrance, kPrussia) = 1;
    fleet(60, kPrussia);
    fleet(61, kPrussia);
    fleet_list(kFrance, kPrussia, {60, 61});
    apply_surrender_condition(kFrance, kPrussia, TERM_REMOVE_TWO_FLEETS);
    EXPECT_EQ(unit_info[60].area, LOCATION_FORCE_POOL);
    EXPECT_EQ(unit_info[61].area, LOCATION_FORCE_POOL);
    EXPECT_EQ(unit_info[61].factors[5][1], 0);
    EXPECT_TRUE(has_headline("France Forcing Prussia To Remove 2 Fleet(s)"));
}

TEST_F(PeaceConditions, ALeaderHeldByTheWinnerGoesIntoExileOneHeldByAnotherDoesNot)
{
    mode(kFrance, kPrussia) = 1;
    leader(70, kPrussia);  // on the map, so the loser has a leader to give
    COUNTER& held_by_russia = s.unit_off_map(71, "Pr General 71", kPrussia, kLeaderClass, LOCATION_CAPTURED);
    // For a captured leader the slot holds the nation that keeps him prisoner, which is all that
    // sets 71 apart from 72.
    held_by_russia.slot = kRussia;
    COUNTER& held_by_france = s.unit_off_map(72, "Pr General 72", kPrussia, kLeaderClass, LOCATION_CAPTURED);
    held_by_france.slot = kFrance;
    // The order matters. 71 is refused and does not count, 72 meets the demand for one leader, and
    // 70 is never reached although he could have been taken.
    leader_list(kFrance, kPrussia, {71, 72, 70});
    apply_surrender_condition(kFrance, kPrussia, TERM_LEADER_TO_EXILE);
    EXPECT_EQ(headlines(), (std::vector<std::string>{"France Forcing Prussia To Remove 1 Leader",
                                                     "France Selected General 71 But Is Already Removed Or Held Prisoner!",
                                                     "France Selected General 72 To Be Removed!"}));
    EXPECT_EQ(held_by_russia.area, LOCATION_CAPTURED);
    EXPECT_EQ(held_by_france.area, LOCATION_EXILE);
    EXPECT_EQ(unit_info[70].area, home_area(kPrussia));
    EXPECT_EQ(nation_info[kPrussia].exiles[kFrance], 1);
}

TEST_F(PeaceConditions, AProvinceTheLoserCannotCedeIsReportedAndTheWalkGoesOn)
{
    mode(kFrance, kPrussia) = 1;
    // Prussia owns neither province, so both are refused in turn. A refused province still counts
    // as a choice, which is why no headline says that France chose none.
    province_list(kFrance, kPrussia, {home_province(kRussia), home_province(kAustria)});
    apply_surrender_condition(kFrance, kPrussia, TERM_CEDE_THREE_PROVINCES);
    EXPECT_EQ(headlines(), (std::vector<std::string>{"France Forcing Prussia To Cede 3 Provinces",
                                                     "France Selected Russia But Is Not Eligible!",
                                                     "France Selected Austria But Is Not Eligible!"}));
    EXPECT_EQ(province_info[home_province(kRussia)].owner, kRussia);
}

}  // namespace
}  // namespace ardensk
