// Where the computer's redeployment sends a nation's army against another
// power and how much of its pool goes there: the rule tables on a map of
// the seven majors' capitals, each far from the others, with 40 factors in
// the acting nation's pool unless a case says otherwise.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "ai/land/redeploy_rules.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_record.h"
#include "support/case_print.h"
#include "support/context_test.h"
#include "support/major_powers.h"
#include "support/scenario_builder.h"
#include "support/table_fixture.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace major_powers;

// Capitals 600 apart across and 240 down, so that no army threatens
// another nation's capital; the area beside each capital (one above it in
// number) is that nation's land too.
constexpr int kCapital[] = {0, 65, 130, 195, 260, 325, 390};
// Minor nations have no entry in kCapital, so their capitals are named by constants of their own
// and must not be looked up there.
constexpr int kPortugal = 7;
constexpr int kLisbon = 455;
constexpr int kWestphalia = 63;
constexpr int kKassel = 520;
constexpr int kFrontier = 763;
// The order matters: when France holds both 425 and 417, the rule is expected to pick 425, which
// comes first here although its number is higher.
constexpr int kFrontierCities[] = {419, 409, 425, 417};

// Valid just for the seven majors, as it reads kCapital by nation number.
int beside(int nation) { return kCapital[nation] + 1; }

// A corps of the nation with the infantry, under the next free number.
void corps(ScenarioBuilder& s, int nation, int area, int infantry)
{
    // Taking the lowest free number lets a case add corps in several steps, after the one at the
    // capital, without keeping track of numbers.
    int id = 1;
    while (unit_info.used(id)) ++id;
    unit_fixtures::mobile_corps(s, id, nation, area, infantry);
}

void war(int a, int b) { unit_fixtures::set_at_war(a, b); }

// Each nation holds its own view of the other, so an alliance has to be written on both sides.
void allied(int a, int b)
{
    nation_info[a].relation[b] = RELATION_ALLIED;
    nation_info[b].relation[a] = RELATION_ALLIED;
}

// Builds the same world before each test: seven majors with a capital and a second area each, two
// minors and the Russian frontier, with no corps and no wars. Whatever a test expects therefore
// follows from the wars and corps it adds itself.
class RedeployRules : public ContextTest {
protected:
    void SetUp() override
    {
        for (int n = kFrance; n <= kAustria; ++n) {
            s.nation(n, kMajorPowerNames[n], NATION_KIND_MAJOR);
            unit_fixtures::give_city(s.land_area(kCapital[n], kMajorPowerNames[n], n, n).id, 3);
            s.land_area(beside(n), "Province", n, n);
            nation_info[n].capital_area = kCapital[n];
        }
        s.nation(kPortugal, "Portugal", NATION_KIND_MINOR);
        s.land_area(kLisbon, "Lisbon", kPortugal, 10);
        nation_info[kPortugal].capital_area = kLisbon;
        s.nation(kWestphalia, "Westphalia", NATION_KIND_MINOR);
        unit_fixtures::give_city(s.land_area(kKassel, "Kassel", kWestphalia, 11).id, 2);
        nation_info[kWestphalia].capital_area = kKassel;
        // The frontier and its four cities share the number 12, while Moscow and the area beside
        // it carry kRussia, so the frontier stands apart from the capital's land.
        s.land_area(kFrontier, "Frontier", kRussia, 12);
        for (int area : kFrontierCities) unit_fixtures::give_city(s.land_area(area, "City", kRussia, 12).id, 1);
        unit_fixtures::add_french_classes(s);
        // The plain year for tests that set none. It avoids the special amounts checked for 1805
        // (nine tenths against Prussia alone) and for 1814 (a third of the usual march).
        game_state.year = 1806;
    }

    ScenarioBuilder s;
};

using Wars = std::vector<std::pair<int, int>>;

// One row of the rule table: first the world to build, then the three fields of the request
// expected back. The pool is the corps at the capital plus those that more adds for the nation or
// its free states, which is why at_capital is often below 40.
struct RuleCase {
    const char* what;
    int nation;
    int target;
    Wars wars;                         ///< pairs at war with each other
    int year;
    int at_capital;                    ///< the acting nation's factors at its capital
    void (*more)(ScenarioBuilder& s);  ///< the rest of the world; nullptr none
    // The area the army is sent to, or -1 with an amount of 0 when the rules send nothing.
    int destination;
    int amount;
    // Differs from target when a rule turns the army on another nation, as when Russia, asked
    // about France, marches to Berlin and gets Prussia back.
    int target_after;
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.what; }

class RedeployRule : public RedeployRules, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(RedeployRule, TheNationsRulesChooseTheDestinationAndTheFactorsSentThere)
{
    const RuleCase& c = GetParam();
    for (auto [a, b] : c.wars) war(a, b);
    game_state.year = c.year;
    // The test for a positive count also guards the array: the Westphalia case passes 0, and its
    // nation number 63 would read far past the seven entries of kCapital.
    if (c.at_capital > 0) corps(s, c.nation, kCapital[c.nation], c.at_capital);
    // Runs last, so a case can build on the wars and the capital's corps already in place.
    if (c.more != nullptr) c.more(s);
    const AiRedeployRequest r = ai_redeploy_request(c.nation, c.target);
    EXPECT_EQ(r.destination, c.destination);
    EXPECT_EQ(r.amount, c.amount);
    EXPECT_EQ(r.target, c.target_after);
}

// Passage is recorded on the nation being crossed, under France's number, not on France.
void forced_passage(int nation) { nation_info[nation].access[kFrance] = ACCESS_FORCED; }

// The unnamed parameter is there so that the function fits RuleCase::more.
void passage_through_both(ScenarioBuilder&)
{
    forced_passage(kPrussia);
    forced_passage(kAustria);
}

const Wars kFranceRussia{{kFrance, kRussia}};
const Wars kFrancePrussia{{kFrance, kPrussia}};
const Wars kFrancePrussiaRussia{{kFrance, kPrussia}, {kFrance, kRussia}};
// Austria is at war with Russia but not with France, which leaves the cases using this list free
// to ally the two.
const Wars kRussiaAustria{{kFrance, kRussia}, {kRussia, kAustria}};

// With a pool of 40, three quarters is 30, nine tenths 36, a quarter 10 and a tenth 4. Half the
// enemy at the frontier is held between the last two: 14 Russians give 7, while 30 would give 15
// and are cut to 10.
INSTANTIATE_TEST_SUITE_P(
    France, RedeployRule,
    ::testing::Values(
        RuleCase{"forced passage through Prussia and Austria sends three quarters to Moscow", kFrance, kRussia,
                 kFranceRussia, 1806, 40, passage_through_both, kCapital[kRussia], 30, kRussia},
        RuleCase{"forced passage through Prussia alone sends a quarter to the frontier", kFrance, kRussia,
                 kFranceRussia, 1806, 40, [](ScenarioBuilder&) { forced_passage(kPrussia); }, kFrontier, 10,
                 kRussia},
        RuleCase{"without passage a tenth goes to the first frontier city France holds", kFrance, kRussia,
                 kFranceRussia, 1806, 40,
                 [](ScenarioBuilder&) {
                     ainfo[425].city_controller = kFrance;
                     ainfo[417].city_controller = kFrance;
                 },
                 425, 4, kRussia},
        RuleCase{"half the enemy at the frontier counts when it lies between a tenth and a quarter", kFrance,
                 kRussia, kFranceRussia, 1806, 40, [](ScenarioBuilder& s) { corps(s, kRussia, kFrontier, 14); },
                 kFrontier, 7, kRussia},
        RuleCase{"never more than a quarter goes to the frontier", kFrance, kRussia, kFranceRussia, 1806, 40,
                 [](ScenarioBuilder& s) { corps(s, kRussia, kFrontier, 30); }, kFrontier, 10, kRussia},
        RuleCase{"the corps France already has in Russia count against the march", kFrance, kRussia,
                 kFranceRussia, 1806, 40,
                 [](ScenarioBuilder& s) {
                     passage_through_both(s);
                     // These 6 raise the pool to 46. Three quarters of that is 34 after rounding
                     // down, and the 6 already in Russia come off again, leaving 28.
                     corps(s, kFrance, beside(kRussia), 6);
                 },
                 kCapital[kRussia], 28, kRussia},
        RuleCase{"Russia's free state Westphalia draws three quarters to its capital", kFrance, kRussia,
                 kFranceRussia, 1806, 40,
                 [](ScenarioBuilder&) { nation_info[kRussia].relation[kWestphalia] = RELATION_FREE_STATE; },
                 kKassel, 30, kWestphalia},
        RuleCase{"in 1813 the march on Moscow keeps its amount", kFrance, kRussia, kFranceRussia, 1813, 40,
                 passage_through_both, kCapital[kRussia], 30, kRussia},
        RuleCase{"in 1814 the march on Moscow is divided by three", kFrance, kRussia, kFranceRussia, 1814, 40,
                 passage_through_both, kCapital[kRussia], 10, kRussia},
        RuleCase{"in 1814 the war on Prussia is divided by three", kFrance, kPrussia, kFrancePrussia, 1814, 40,
                 nullptr, kCapital[kPrussia], 10, kPrussia},
        RuleCase{"in 1805 the war on Prussia alone takes nine tenths", kFrance, kPrussia, kFrancePrussia, 1805, 40,
                 nullptr, kCapital[kPrussia], 36, kPrussia},
        RuleCase{"a free state's corps join the pool", kFrance, kPrussia, kFrancePrussia, 1806, 32,
                 [](ScenarioBuilder& s) {
                     nation_info[kFrance].relation[kWestphalia] = RELATION_FREE_STATE;
                     // The 8 Westphalians bring France's 32 up to the usual pool of 40, so the
                     // answer is 30; without them it would be 24.
                     corps(s, kWestphalia, kKassel, 8);
                 },
                 kCapital[kPrussia], 30, kPrussia},
        RuleCase{"a front France withdrew from gets nothing", kFrance, kPrussia, kFrancePrussia, 1806, 40,
                 [](ScenarioBuilder&) { nation_info[kPrussia].withdrawal_mark = 1; }, -1, 0, kPrussia},
        RuleCase{"help for Austria against Russia weighs what France already has in Austria", kFrance, kRussia,
                 kRussiaAustria, 1806, 28,
                 [](ScenarioBuilder& s) {
                     allied(kFrance, kAustria);
                     corps(s, kRussia, beside(kAustria), 5);
                     corps(s, kFrance, beside(kAustria), 5);
                     // With 28 at Paris and 5 in Austria, these 7 complete the pool of 40.
                     corps(s, kFrance, beside(kRussia), 7);
                 },
                 kCapital[kAustria], 15, kRussia},
        RuleCase{"with no Russian in Austria France brings its corps there home", kFrance, kRussia, kRussiaAustria,
                 1806, 35,
                 [](ScenarioBuilder& s) {
                     allied(kFrance, kAustria);
                     // The amount expected is exactly these 5, with Paris as the destination,
                     // although the whole pool is 40.
                     corps(s, kFrance, beside(kAustria), 5);
                 },
                 kCapital[kFrance], 5, kRussia}));

// Russia with 34 factors at Moscow and 6 in Prussia.
void russians_in_prussia(ScenarioBuilder& s) { corps(s, kRussia, beside(kPrussia), 6); }

// The pool is 34 + 6 = 40. Three quarters less half the corps in Prussia is 30 - 3 = 27; once
// Russia is at war with Prussia too, it is a third less all of them, 13 - 6 = 7. The two Turkish
// cases share their wars and differ just in the enforced peace with France, which lifts the share
// from a third to three quarters.
INSTANTIATE_TEST_SUITE_P(
    Russia, RedeployRule,
    ::testing::Values(
        RuleCase{"France's war on Prussia draws Russia to Berlin, less half its corps there", kRussia, kFrance,
                 kFrancePrussiaRussia, 1806, 34, russians_in_prussia, kCapital[kPrussia], 27, kPrussia},
        RuleCase{"at war with Prussia itself Russia then sends a third less all its corps there", kRussia, kFrance,
                 Wars{{kFrance, kPrussia}, {kFrance, kRussia}, {kRussia, kPrussia}}, 1806, 34, russians_in_prussia,
                 kCapital[kPrussia], 7, kPrussia},
        RuleCase{"France's free state Westphalia takes the place of Prussia", kRussia, kFrance, kFrancePrussiaRussia,
                 1806, 34,
                 [](ScenarioBuilder& s) {
                     russians_in_prussia(s);
                     // No Russian stands in Westphalia, so nothing is taken off the 30; the 6 in
                     // Prussia merely count in the pool.
                     nation_info[kFrance].relation[kWestphalia] = RELATION_FREE_STATE;
                 },
                 kKassel, 30, kWestphalia},
        RuleCase{"a besieged Westphalia with Russians before it does not", kRussia, kFrance, kFrancePrussiaRussia,
                 1806, 34,
                 [](ScenarioBuilder& s) {
                     russians_in_prussia(s);
                     nation_info[kFrance].relation[kWestphalia] = RELATION_FREE_STATE;
                     ainfo[kKassel].siege = 1;
                     // These 2 make the pool 42. Berlin is the goal again, and three quarters, 31
                     // after rounding down, less half of the 6 in Prussia gives 28.
                     corps(s, kRussia, kKassel, 2);
                 },
                 kCapital[kPrussia], 28, kPrussia},
        RuleCase{"after 1813 Russia marches on Paris with nine tenths", kRussia, kFrance, kFranceRussia, 1814, 40,
                 nullptr, kCapital[kFrance], 36, kFrance},
        RuleCase{"against Turkey with France bound to peace three quarters", kRussia, kTurkey,
                 Wars{{kRussia, kTurkey}, {kRussia, kAustria}}, 1806, 40,
                 [](ScenarioBuilder&) { nation_info[kRussia].enforced_peace[kFrance] = 6; }, kCapital[kTurkey], 30,
                 kTurkey},
        RuleCase{"against Turkey in a western war a third", kRussia, kTurkey,
                 Wars{{kRussia, kTurkey}, {kRussia, kAustria}}, 1806, 40, nullptr, kCapital[kTurkey], 13, kTurkey}));

// Shares are again taken from a pool of 40. The last case gives Westphalia 40 factors at Kassel,
// so its empty request comes from the lack of rules for a minor and not from an empty pool.
INSTANTIATE_TEST_SUITE_P(
    Coalition, RedeployRule,
    ::testing::Values(
        RuleCase{"Spain in the great coalition weighs its own corps in France", kSpain, kFrance,
                 Wars{{kFrance, kSpain}, {kFrance, kPrussia}, {kFrance, kRussia}, {kFrance, kAustria}}, 1806, 36,
                 [](ScenarioBuilder& s) {
                     corps(s, kSpain, beside(kFrance), 4);
                     // The British corps must leave the answer alone: half of 40 less Spain's own
                     // 4 is 16, whereas counting these 6 as well would give 10.
                     corps(s, kBritain, beside(kFrance), 6);
                 },
                 kCapital[kFrance], 16, kFrance},
        RuleCase{"Britain with the French ahead in Spain subtracts its corps in France once more", kBritain, kFrance,
                 Wars{{kFrance, kBritain}, {kFrance, kSpain}}, 1806, 34,
                 [](ScenarioBuilder& s) {
                     ainfo[kCapital[kSpain]].city_controller = kFrance;
                     // The 6 bring the pool to 40 and are then taken off twice: 20 - 6 - 6 = 8.
                     corps(s, kBritain, beside(kFrance), 6);
                     corps(s, kSpain, kCapital[kSpain], 10);
                     // Outnumbers the 10 Spaniards by two to one, which with Madrid in French
                     // hands puts the French ahead in Spain.
                     corps(s, kFrance, beside(kSpain), 20);
                 },
                 kCapital[kFrance], 8, kFrance},
        RuleCase{"Prussia after 1812 beside Russia sends nine tenths", kPrussia, kFrance, kFrancePrussiaRussia, 1813,
                 40, nullptr, kCapital[kFrance], 36, kFrance},
        RuleCase{"Turkey against Russia alone sends three quarters", kTurkey, kRussia, Wars{{kTurkey, kRussia}}, 1806,
                 40, nullptr, kCapital[kRussia], 30, kRussia},
        RuleCase{"Turkey against Russia and Austria sends half", kTurkey, kRussia,
                 Wars{{kTurkey, kRussia}, {kTurkey, kAustria}}, 1806, 40, nullptr, kCapital[kRussia], 20, kRussia},
        RuleCase{"Austria beside Prussia and Russia sends nine tenths", kAustria, kFrance,
                 Wars{{kFrance, kPrussia}, {kFrance, kRussia}, {kFrance, kAustria}}, 1806, 40, nullptr,
                 kCapital[kFrance], 36, kFrance},
        RuleCase{"Austria alone against France sends three quarters", kAustria, kFrance, Wars{{kFrance, kAustria}},
                 1806, 40, nullptr, kCapital[kFrance], 30, kFrance},
        RuleCase{"a third of the pool against any other power at war", kBritain, kPrussia, Wars{{kBritain, kPrussia}},
                 1806, 40, nullptr, kCapital[kPrussia], 13, kPrussia},
        RuleCase{"a minor has no rules", kWestphalia, kFrance, Wars{{kWestphalia, kFrance}}, 1806, 0,
                 [](ScenarioBuilder& s) { corps(s, kWestphalia, kKassel, 40); }, -1, 0, kFrance}));

// Prussia's corps of 12 beside Paris threaten France's capital.
TEST_F(RedeployRules, TheArmyStaysAtACapitalWhoseThreatItDoesNotOutweigh)
{
    war(kFrance, kPrussia);
    corps(s, kPrussia, beside(kFrance), 12);
    // Two short of the 12 Prussians beside Paris, so the army is held although 30 more French
    // stand in Spain.
    corps(s, kFrance, kCapital[kFrance], 10);
    corps(s, kFrance, beside(kSpain), 30);
    // The pool counts corps wherever they stand and then loses the threat: 10 + 30 - 12 = 28. A
    // positive pool is thus not enough for a march.
    EXPECT_EQ(ai_redeploy_pool(kFrance), 28);
    const AiRedeployRequest held = ai_redeploy_request(kFrance, kPrussia);
    EXPECT_EQ(held.destination, -1);
    EXPECT_EQ(held.amount, 0);

    // Brings Paris to 13 against 12, just enough to release the army.
    corps(s, kFrance, kCapital[kFrance], 3);
    // Now 13 + 30 - 12 = 31, of which three quarters is 23 after rounding down.
    EXPECT_EQ(ai_redeploy_pool(kFrance), 31);
    const AiRedeployRequest sent = ai_redeploy_request(kFrance, kPrussia);
    EXPECT_EQ(sent.destination, kCapital[kPrussia]);
    EXPECT_EQ(sent.amount, 23) << "three quarters of the pool, the threat already taken from it";
}

// An army at Paris just as strong as the threat leaves a pool of nothing.
TEST_F(RedeployRules, APoolOfNothingSendsNothing)
{
    war(kFrance, kPrussia);
    corps(s, kPrussia, beside(kFrance), 12);
    corps(s, kFrance, kCapital[kFrance], 12);
    EXPECT_EQ(ai_redeploy_pool(kFrance), 0);
    EXPECT_EQ(ai_redeploy_request(kFrance, kPrussia).destination, -1);
}

// The political zone as the text of a table cell, and the factors France should then send.
struct ZoneCase {
    const char* zone;
    int amount;
};

void PrintTo(const ZoneCase& c, std::ostream* os) { print_fields(os, "zone", c.zone, "amount", c.amount); }

class RedeployZone : public RedeployRules, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(RedeployZone, ANationInPoliticalZoneOneSendsHalf)
{
    nation_info[kFrance].pp = 10;
    // A table with a single cell: its column "10" matches the 10 points given to France above, so
    // the zone under test is the one looked up.
    RulesTableBuilder(0, "Politicalstatus").rows({"zone"}).columns({"10"}).cell(0, 0, GetParam().zone);
    war(kFrance, kPrussia);
    // Three quarters of 41 rounds down to 30. Zone 1 halves that to 15, so the half is of the
    // usual share and not of the pool, which would give 20.
    corps(s, kFrance, kCapital[kFrance], 41);
    EXPECT_EQ(ai_redeploy_request(kFrance, kPrussia).amount, GetParam().amount);
}

// Zones 2 and 3 both keep the full 30, which shows that zone 1 alone of the three cuts the amount.
INSTANTIATE_TEST_SUITE_P(Zones, RedeployZone,
                         ::testing::Values(ZoneCase{"1", 15}, ZoneCase{"2", 30}, ZoneCase{"3", 30}));

}  // namespace
}  // namespace ardensk
