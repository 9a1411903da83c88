// The rules that pass a corps over in the searches for an operation, one
// case or more for each kind of rule: the corps' kind and orders, its
// place, its nation, the scenario's fronts and years, the target's
// strength and supply, and France's road into Russia.
#include <gtest/gtest.h>

#include <cstdio>

#include "ai/land/corps_operation_terms.h"
#include "ai/land/corps_search_rules.h"
#include "games/player_record.h"
#include "model/areas/area_record.h"
#include "model/areas/geography.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;

// Areas 300 .. 311 in a row, 120 apart: France's 300 (Paris) .. 302,
// Prussia's 303 .. 310 (Berlin), and 311 at the end of the road; 272 lies
// a row above, near Paris. The candidate is a Bavarian corps at 303 and the
// target is 305.
constexpr int kParis = 300;
constexpr int kStart = 303;
constexpr int kTarget = 305;
constexpr int kBerlin = 310;
constexpr int kCandidate = 1;
constexpr int kSaxony = 45;
// Used as an owner index only: the two Denmark cases write it into the target area, and it decides
// nothing else.
constexpr int kDenmark = 33;

// One row changes the standing world through change, then asks for the number of the first rule
// that passes the candidate over. A rule of 0 means the corps is not passed over. The change is a
// plain function pointer, so the lambdas in the table cannot capture and must reach the world
// through the builder, the candidate or the global stores.
struct RuleCase {
    const char* what;
    void (*change)(ScenarioBuilder& s, COUNTER& candidate);
    CorpsSearch search;
    int goal;
    int rule;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RuleCase. Without it a failing case would be shown as raw bytes instead of its description.
void PrintTo(const RuleCase& c, std::ostream* out) { *out << c.what; }

// The parameter comes in through WithParamInterface because the fixture's base is ContextTest and
// not testing::TestWithParam.
class CorpsSearchRules : public ContextTest, public ::testing::WithParamInterface<RuleCase> {
protected:
    void SetUp() override
    {
        add_france_and_prussia(s);
        s.nation(MAJOR_RUSSIA, "Russia", NATION_KIND_MAJOR);
        s.nation(MAJOR_AUSTRIA, "Austria", NATION_KIND_MAJOR);
        s.nation(kBavaria, "Bavaria", NATION_KIND_MINOR);
        s.nation(kSaxony, "Saxony", NATION_KIND_MINOR);
        // This ties Bavaria to France, so the candidate can be taken for a French operation
        // although its own nation is not France.
        nation_info[kBavaria].relation[MAJOR_FRANCE] = RELATION_CONQUERED;
        set_at_war(MAJOR_FRANCE, kSaxony);
        for (int a = kParis; a <= 311; ++a) {
            // Areas up to 302 are French and those from 303 on are Prussian, 311 included. Forage
            // starts at 5 everywhere on the road; the supply cases lower it to 3 at the target.
            s.land_area(a, "Area", a < kStart ? MAJOR_FRANCE : MAJOR_PRUSSIA, a < kStart ? 1 : 2).forage = 5;
            // The first area has no neighbour before it, so the links start with 300 to 301 and
            // end with 310 to 311.
            if (a > kParis) s.connect(a - 1, a, BORDER_PLAIN);
        }
        s.land_area(272, "North", MAJOR_RUSSIA, 3);
        nation_info[MAJOR_FRANCE].capital_area = kParis;
        nation_info[MAJOR_PRUSSIA].capital_area = kBerlin;
        nation_info[MAJOR_RUSSIA].capital_area = 272;
        set_at_war(MAJOR_FRANCE, MAJOR_PRUSSIA);
        // The difficulty matters to the supply rule: with forage 3 at the target this level is
        // refused by rule 16, while the Hard level is let through.
        player_info[MAJOR_FRANCE].type = PLAYER_TYPE_MED_AI;
        // An early year keeps the rules for the fronts after 1812 quiet. The cases that want them
        // set 1813 themselves.
        game_state.year = 1806;
        game_state.month = 5;
        COUNTER& u = s.unit(kCandidate, "Corps", kBavaria, kCorpsClass, kStart, AREALOC_FIELD_FIRST);
        // The last number is the one a case lowers to take a factor away: the lone cavalry case
        // passes 4 and 0 for infantry.
        set_factor(u, FACTOR_INFANTRY, 4, 4);
        u.land_flag = 1;
        u.movement = u.movement_points = 6;
    }

    ScenarioBuilder s;
};

// Every row runs as a test of its own on a fresh SetUp, so the changes of one row cannot reach the
// next.
TEST_P(CorpsSearchRules, TheFirstRuleThatPassesTheCorpsOverIsNamed)
{
    const RuleCase& c = GetParam();
    // The change has to come before the operation is built, since its terms depend on the state of
    // the target, such as the troops standing there.
    c.change(s, unit_info[kCandidate]);
    // The enemy named here stays Prussia and the request stays 5 factors in every row, also where
    // the change hands the target to Austria, Russia, Saxony or another nation.
    const CorpsOperation op = start_corps_operation(MAJOR_FRANCE, MAJOR_PRUSSIA, kTarget, 5, c.goal);
    EXPECT_EQ(corps_rejection_rule(op, c.search, kCandidate), c.rule);
}

// Being French is refused by rule 1 in the first search and accepted in the second, which is why
// the Russian road cases also use the second.
void make_french(ScenarioBuilder&, COUNTER& u) { u.nation = MAJOR_FRANCE; }

// France at peace with Prussia and Austria, with forced passage through
// both, at war with Russia; the target a Russian area on the road.
void russian_road(ScenarioBuilder& s, COUNTER& u, int route)
{
    u.nation = MAJOR_FRANCE;
    for (int n : {MAJOR_PRUSSIA, MAJOR_AUSTRIA}) {
        // SetUp has put France at war with Prussia, so peace must be written on both sides of the
        // relation.
        nation_info[MAJOR_FRANCE].relation[n] = RELATION_NEUTRAL;
        nation_info[n].relation[MAJOR_FRANCE] = RELATION_NEUTRAL;
        // Passage is kept in the record of the nation passed through, under the index of the
        // nation passing. Lowering Austria's entry alone to 1 is enough to bring up rule 8.
        nation_info[n].access[MAJOR_FRANCE] = 2;
    }
    set_at_war(MAJOR_FRANCE, MAJOR_RUSSIA);
    // The capital moves from 272 to the far end of the road, so that the target at 305 lies
    // between Paris and it.
    nation_info[MAJOR_RUSSIA].capital_area = 311;
    // Just the target becomes Russian; its neighbours on the road stay Prussian.
    ainfo[kTarget].nation = MAJOR_RUSSIA;
    u.area = kParis;
    set_factor(s.unit(20, "Corps", MAJOR_RUSSIA, kCorpsClass, kTarget, AREALOC_FIELD_FIRST), FACTOR_INFANTRY, 1, 1);
    // The route picks the road the corps has to keep to. Route 0 accepts this target, route 1
    // refuses it with rule 12, and 7 gives the same answer as 0.
    nation_info[MAJOR_FRANCE].ai_campaign_target = route;
}

// Rows that expect 0 are often twins of a refused row and differ from it in one point, such as the
// search or the difficulty. When a rule changes, check both twins, because together they show what
// the rule depends on.
const RuleCase kCases[] = {
    {"a free Bavarian corps", [](ScenarioBuilder&, COUNTER&) {}, CORPS_SEARCH_FIRST, 5, 0},
    {"a French corps in the first search", make_french, CORPS_SEARCH_FIRST, 5, 1},
    {"a French corps in the second search", make_french, CORPS_SEARCH_SECOND, 5, 0},
    {"Prussia beyond Berlin after 1812",
     [](ScenarioBuilder&, COUNTER&) {
         // The year is what separates this row from the next one. With the capital at 303 in both,
         // 1813 gives rule 3 and 1806 gives rule 25, so rule 3 is met before rule 25.
         game_state.year = 1813;
         nation_info[MAJOR_PRUSSIA].capital_area = 303;
     },
     CORPS_SEARCH_FIRST, 5, 3},
    {"beside the enemy's capital with the target beyond it",
     [](ScenarioBuilder&, COUNTER&) { nation_info[MAJOR_PRUSSIA].capital_area = 303; },
     CORPS_SEARCH_FIRST, 5, 25},
    {"Austria beyond Vienna after 1812",
     [](ScenarioBuilder&, COUNTER&) {
         game_state.year = 1813;
         set_at_war(MAJOR_FRANCE, MAJOR_AUSTRIA);
         // The target must change hands as well, because the front rule for Austria concerns
         // Austrian land while the operation itself still names Prussia.
         ainfo[kTarget].nation = MAJOR_AUSTRIA;
         nation_info[MAJOR_AUSTRIA].capital_area = 303;
     },
     CORPS_SEARCH_FIRST, 5, 5},
    {"alone in a minor at war", [](ScenarioBuilder&, COUNTER&) { ainfo[kStart].nation = kSaxony; }, CORPS_SEARCH_FIRST, 5, 9},
    {"France's side into Denmark in the second search",
     [](ScenarioBuilder&, COUNTER&) { ainfo[kTarget].nation = kDenmark; },
     CORPS_SEARCH_SECOND, 5, 21},
    {"France's side into Denmark in the first search",
     [](ScenarioBuilder&, COUNTER&) { ainfo[kTarget].nation = kDenmark; },
     CORPS_SEARCH_FIRST, 5, 0},
    {"in the capital of a falling minor",
     [](ScenarioBuilder&, COUNTER&) {
         ainfo[kTarget].nation = kSaxony;
         // The candidate's own area is named as the Saxon capital, although the area record still
         // has Prussia as its owner.
         nation_info[kSaxony].capital_area = kStart;
         nation_info[kSaxony].status = NATION_STATUS_CAPITAL_FALLING_1;
     },
     CORPS_SEARCH_FIRST, 5, 23},
    {"an order already given", [](ScenarioBuilder&, COUNTER& u) { u.order_kind = 7; }, CORPS_SEARCH_FIRST, 5, 10},
    {"guard for goal 12", [](ScenarioBuilder&, COUNTER& u) { set_factor(u, FACTOR_GUARD, 1, 1); }, CORPS_SEARCH_FIRST, 12, 11},
    {"guard in the second search", [](ScenarioBuilder&, COUNTER& u) { set_factor(u, FACTOR_GUARD, 1, 1); }, CORPS_SEARCH_SECOND, 5, 22},
    {"guard in the first search", [](ScenarioBuilder&, COUNTER& u) { set_factor(u, FACTOR_GUARD, 1, 1); }, CORPS_SEARCH_FIRST, 5, 0},
    {"lone cavalry for an attack",
     [](ScenarioBuilder&, COUNTER& u) {
         // The current infantry drops to 0 while its other count stays 4, so the two cavalry
         // factors are all that the corps has left.
         set_factor(u, FACTOR_INFANTRY, 4, 0);
         set_factor(u, FACTOR_CAVALRY, 2, 2);
     },
     CORPS_SEARCH_FIRST, 7, 17},
    {"a target too poor to live in",
     [](ScenarioBuilder&, COUNTER&) { ainfo[kTarget].forage = 3; },
     CORPS_SEARCH_FIRST, 7, 16},
    {"a target rich enough at Hard",
     [](ScenarioBuilder&, COUNTER&) {
         // Same forage of 3 and same goal 7 as the row above; the player type alone turns rule 16
         // into an acceptance.
         ainfo[kTarget].forage = 3;
         player_info[MAJOR_FRANCE].type = PLAYER_TYPE_HARD_AI;
     },
     CORPS_SEARCH_FIRST, 7, 0},
    {"too many Prussians at the target",
     [](ScenarioBuilder& s, COUNTER&) {
         set_factor(s.unit(20, "Corps", MAJOR_PRUSSIA, kCorpsClass, kTarget, AREALOC_FIELD_FIRST), FACTOR_INFANTRY, 31, 31);
     },
     CORPS_SEARCH_SECOND, 7, 13},
    {"lent by a nation at peace with the target's owner", [](ScenarioBuilder&, COUNTER& u) { u.lender = MAJOR_AUSTRIA; }, CORPS_SEARCH_FIRST, 5, 18},
    {"a minor whose capital is besieged",
     [](ScenarioBuilder&, COUNTER&) {
         // The besieged capital is 301, while the corps stands at 303: the siege holds it back
         // even though it is not in the city.
         nation_info[kBavaria].capital_area = 301;
         ainfo[301].siege = 1;
     },
     CORPS_SEARCH_FIRST, 6, 19},
    {"standing in a nation that holds forced access into France",
     [](ScenarioBuilder&, COUNTER&) { nation_info[MAJOR_FRANCE].access[MAJOR_PRUSSIA] = 2; },
     CORPS_SEARCH_FIRST, 5, 24},
    {"off the map", [](ScenarioBuilder&, COUNTER& u) { u.area = -1; }, CORPS_SEARCH_FIRST, 5, 27},
    {"a Prussian corps", [](ScenarioBuilder&, COUNTER& u) { u.nation = MAJOR_PRUSSIA; }, CORPS_SEARCH_FIRST, 5, 27},
    {"standing in Britain", [](ScenarioBuilder&, COUNTER&) { ainfo[kStart].nation = MAJOR_GREAT_BRITAIN; }, CORPS_SEARCH_FIRST, 5, 28},
    {"a Balkan minor from outside", [](ScenarioBuilder&, COUNTER&) { ainfo[kTarget].nation = 38; }, CORPS_SEARCH_FIRST, 5, 29},
    {"a Baltic minor from outside", [](ScenarioBuilder&, COUNTER&) { ainfo[kTarget].nation = 35; }, CORPS_SEARCH_FIRST, 5, 30},
    {"Russia without passage",
     [](ScenarioBuilder& s, COUNTER& u) {
         // The road is set up first because it gives France passage 2 through Austria; the next
         // line would be overwritten in the other order.
         russian_road(s, u, 0);
         nation_info[MAJOR_AUSTRIA].access[MAJOR_FRANCE] = 1;
     },
     CORPS_SEARCH_SECOND, 5, 8},
    {"on the first road into Russia", [](ScenarioBuilder& s, COUNTER& u) { russian_road(s, u, 0); }, CORPS_SEARCH_SECOND, 5, 0},
    {"off the second road into Russia", [](ScenarioBuilder& s, COUNTER& u) { russian_road(s, u, 1); }, CORPS_SEARCH_SECOND, 5, 12},
    {"a road no draw stores keeps to the first", [](ScenarioBuilder& s, COUNTER& u) { russian_road(s, u, 7); }, CORPS_SEARCH_SECOND, 5, 0},
};

// The generated test names carry the row's position, so inserting a row in the middle renumbers
// the tests after it.
INSTANTIATE_TEST_SUITE_P(Cases, CorpsSearchRules, ::testing::ValuesIn(kCases));

}  // namespace
}  // namespace ardensk
