// The computer's choice of corps for an operation on a road of areas from
// Paris to Berlin: the factors it asks for against what stands at the
// target, the passes over corps already there, the searches and their
// limits, and the line it logs for each order.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ai/land/corps_operation_terms.h"
#include "ai/land/corps_to_operation.h"
#include "games/player_record.h"
#include "model/areas/area_record.h"
#include "model/areas/geography.h"
#include "model/headlines/debug_log.h"
#include "model/store/store.h"
#include "model/units/unit_names.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;

// Areas 300 .. 310 in a row, 120 apart: France's 300 (Paris) .. 302, then
// Prussia's 303 .. 310 (Berlin). Bavaria is France's, Saxony fights it.
constexpr int kParis = 300;
constexpr int kTarget = 305;
constexpr int kBerlin = 310;
constexpr int kSaxony = 45;
// A minor allied with France on both sides of the relation. Its corps at the target lower the
// factors France needs.
constexpr int kAlly = 46;

// The members are public because the case lambdas reach them through a reference to this class,
// and a derived test class may not use protected members that way.
class AiCorpsToOperation : public ContextTest {
public:
    // The table tests call this again by hand before each case, so whatever a case relies on has
    // to be set here and not in a constructor.
    void SetUp() override
    {
        add_france_and_prussia(s);
        s.nation(kBavaria, "Bavaria", NATION_KIND_MINOR);
        s.nation(kSaxony, "Saxony", NATION_KIND_MINOR);
        s.nation(kAlly, "Ally", NATION_KIND_MINOR);
        nation_info[kBavaria].relation[MAJOR_FRANCE] = RELATION_CONQUERED;
        for (int a = kParis; a <= kBerlin; ++a) {
            s.land_area(a, "Area", a < 303 ? MAJOR_FRANCE : MAJOR_PRUSSIA, a < 303 ? 1 : 2).forage = 5;
            if (a > kParis) s.connect(a - 1, a, BORDER_PLAIN);
        }
        // The log lines end with the area's name. A name of its own tells the target apart from
        // the other areas, which are all called Area.
        std::snprintf(ainfo[kTarget].name, sizeof ainfo[kTarget].name, "Target");
        nation_info[MAJOR_FRANCE].capital_area = kParis;
        nation_info[MAJOR_PRUSSIA].capital_area = kBerlin;
        set_at_war(MAJOR_FRANCE, MAJOR_PRUSSIA);
        set_at_war(MAJOR_FRANCE, kSaxony);
        nation_info[MAJOR_FRANCE].relation[kAlly] = RELATION_ALLIED;
        nation_info[kAlly].relation[MAJOR_FRANCE] = RELATION_ALLIED;
        player_info[MAJOR_FRANCE].type = PLAYER_TYPE_MED_AI;
        game_state.year = 1806;
        game_state.month = 5;
        // Some tests compare the whole log, so it has to be empty once the world is built.
        clear_debug_log();
    }

    // Puts a corps on the map with its factors at full strength, the same count being stored
    // twice. The record is returned by reference so that a test can override a field afterwards,
    // as with the movement or the class.
    COUNTER& corps(int id, int nation, int area, std::initializer_list<std::pair<int, int>> factors,
                   int box = AREALOC_FIELD_FIRST)
    {
        COUNTER& u = s.unit(id, "Corps", nation, kCorpsClass, area, box);
        for (auto [type, count] : factors) set_factor(u, type, count, count);
        u.land_flag = 1;
        // Six points in both fields are enough for a corps at 301 to reach the target four areas
        // on in one turn. A test that wants a slow corps must lower both.
        u.movement = u.movement_points = 6;
        return u;
    }

    // Builds the terms of the operation and reads the factors it asks for, without giving orders
    // to any corps.
    static int need(int factors, int goal = 5)
    {
        return start_corps_operation(MAJOR_FRANCE, MAJOR_PRUSSIA, kTarget, factors, goal).need;
    }

    // Whatever its name suggests, intercept_mode holds the area a corps has been ordered to. The
    // tests compare the result with lists in ascending unit number, which is not the sequence in
    // which the orders were given.
    static std::vector<int> ordered_units()
    {
        std::vector<int> units;
        for (int unit : unit_info.used_indices())
            if (unit_info[unit].intercept_mode == kTarget) units.push_back(unit);
        return units;
    }

    ScenarioBuilder s;
};

// The request grows by who stands at the target and where. Four infantry turn a request of 6 into
// 18 when they are a Prussian field force, but into 12 when they are Saxons in the field or
// Prussians in a city.
TEST_F(AiCorpsToOperation, TheNeedGrowsWithWhatStandsAtTheTarget)
{
    struct Case {
        const char* what;
        // The fixture is passed in because a lambda without captures cannot use this.
        void (*place)(AiCorpsToOperation&);
        int factors;
        int goal;
        int need;
    };
    const Case cases[] = {
        {"nobody there", [](AiCorpsToOperation&) {}, 6, 5, 6},
        {"a Prussian field force", [](AiCorpsToOperation& t) { t.corps(1, MAJOR_PRUSSIA, kTarget, {{FACTOR_INFANTRY, 4}}); }, 6, 5, 18},
        {"a Saxon field force", [](AiCorpsToOperation& t) { t.corps(1, kSaxony, kTarget, {{FACTOR_INFANTRY, 4}}); }, 6, 5, 12},
        {"Prussians in a city", [](AiCorpsToOperation& t) { t.corps(1, MAJOR_PRUSSIA, kTarget, {{FACTOR_INFANTRY, 4}}, AREALOC_CITY_FIRST); }, 6, 5, 12},
        {"Saxons in a city", [](AiCorpsToOperation& t) { t.corps(1, kSaxony, kTarget, {{FACTOR_INFANTRY, 4}}, AREALOC_CITY_FIRST); }, 5, 5, 7},
        {"Prussia's capital",
         [](AiCorpsToOperation& t) {
             // The owner's capital weighs more than the troops in it: the four Saxons in the city
             // are the same as in the row above, yet 6 becomes 18 here.
             nation_info[MAJOR_PRUSSIA].capital_area = kTarget;
             t.corps(1, kSaxony, kTarget, {{FACTOR_INFANTRY, 4}}, AREALOC_CITY_FIRST);
         },
         6, 5, 18},
        {"allies in the city beside the enemy",
         [](AiCorpsToOperation& t) {
             // The numbers fit a request of 6 raised by half to 9 for the Saxons in the city, less
             // the 4 allied factors already there, which gives 5.
             t.corps(1, kSaxony, kTarget, {{FACTOR_INFANTRY, 3}}, AREALOC_CITY_FIRST);
             t.corps(2, kAlly, kTarget, {{FACTOR_INFANTRY, 4}}, AREALOC_CITY_OPPOSING);
         },
         6, 5, 5},
        {"allies three times the enemy",
         [](AiCorpsToOperation& t) {
             t.corps(1, kSaxony, kTarget, {{FACTOR_INFANTRY, 3}}, AREALOC_CITY_FIRST);
             // Twelve allied factors are four times the three Saxon ones, beyond the threefold
             // strength at which nothing more is asked for.
             t.corps(2, kAlly, kTarget, {{FACTOR_INFANTRY, 12}}, AREALOC_CITY_OPPOSING);
         },
         6, 5, 0},
        {"a port nobody threatens, for goal 4",
         [](AiCorpsToOperation& t) {
             // With the port and goal 4 the request stays at 6, although there are four Saxon
             // infantry in the city.
             ainfo[kTarget].port = 1;
             t.corps(1, kSaxony, kTarget, {{FACTOR_INFANTRY, 4}}, AREALOC_CITY_FIRST);
         },
         6, 4, 6},
        {"as many as can come", [](AiCorpsToOperation&) {}, -1, 11, kCorpsNeedUnlimited},
    };
    for (const Case& c : cases) {
        // The cases reuse unit numbers 1 and 2 and change the target area, so the world is built
        // anew before each.
        SetUp();
        c.place(*this);
        EXPECT_EQ(need(c.factors, c.goal), c.need) << c.what;
    }
}

// Corps are taken in the sequence of their numbers and not by distance. Corps 2 and 3 bring 3 + 3
// = 6 factors for the 5 asked, so corps 4 gets no order although it stands nearest to the target.
TEST_F(AiCorpsToOperation, TheSearchOrdersTheFirstCorpsThatCanArriveAndLogsEachOrder)
{
    corps(1, kBavaria, kParis, {{FACTOR_INFANTRY, 2}}).movement = 2;  // too far to arrive this turn
    // The helper filled both movement fields with 6, so both are lowered; from Paris the target is
    // five areas away.
    unit_info[1].movement_points = 2;
    corps(2, kBavaria, 301, {{FACTOR_INFANTRY, 3}});
    corps(3, kBavaria, 302, {{FACTOR_INFANTRY, 3}});
    corps(4, kBavaria, 303, {{FACTOR_INFANTRY, 3}});
    // The result is the sum of the factors ordered, which may exceed the need because corps are
    // taken whole.
    EXPECT_EQ(ai_assign_corps_to_operation(MAJOR_FRANCE, MAJOR_PRUSSIA, kTarget, 5, 5), 6);
    EXPECT_EQ(ordered_units(), (std::vector<int>{2, 3}));
    EXPECT_EQ(unit_info[2].order_target, MAJOR_PRUSSIA);
    EXPECT_EQ(unit_info[2].order_kind, 5);
    // A corps without an order has -1 here, so corps 1 was passed over and not merely sent
    // elsewhere.
    EXPECT_EQ(unit_info[1].order_kind, -1);
    const std::vector<std::string> expected = {
        std::string("5. ") + get_unit_display_name(2) + " Assigned To Target",
        std::string("5. ") + get_unit_display_name(3) + " Assigned To Target",
    };
    EXPECT_EQ(debug_log_lines(), expected);
}

// Search one takes minors only and stops at 12 orders; search two takes
// France's own corps too and stops at 20 orders in all, those of the
// passes over the target included.
TEST_F(AiCorpsToOperation, TheSearchesStopAtTwelveAndAtTwentyOrders)
{
    // Both requests are more than the corps present can fill, with one factor each, so it is the
    // limit on orders that ends each search.
    struct Case {
        int own_in_target;
        int factors;  // below 0: as many as may come
        int french_taken;
    };
    // With none in the target, 12 Bavarians and 8 French make 20. With 3 French corps already
    // there, these use up part of the first limit: 3 + 9 Bavarians = 12, and 8 more French again
    // make 20.
    for (const Case c : {Case{0, 100, 8}, Case{3, -1, 8}}) {
        SetUp();
        for (int i = 1; i <= 10; ++i) corps(i, MAJOR_FRANCE, 302, {{FACTOR_INFANTRY, 1}});
        for (int i = 11; i <= 25; ++i) corps(i, kBavaria, 303, {{FACTOR_INFANTRY, 1}});
        for (int i = 0; i < c.own_in_target; ++i) corps(30 + i, MAJOR_FRANCE, kTarget, {{FACTOR_INFANTRY, 1}});
        // Since each corps has one factor, the returned sum of factors is also the number of
        // orders.
        EXPECT_EQ(ai_assign_corps_to_operation(MAJOR_FRANCE, MAJOR_PRUSSIA, kTarget, c.factors, 5), 20);
        std::vector<int> expected;
        for (int i = 1; i <= c.french_taken; ++i) expected.push_back(i);
        // The Bavarians run from 11 to 22 in the first case and from 11 to 19 in the second.
        for (int i = 11; i < 11 + 12 - c.own_in_target; ++i) expected.push_back(i);
        for (int i = 0; i < c.own_in_target; ++i) expected.push_back(30 + i);
        EXPECT_EQ(ordered_units(), expected) << c.own_in_target << " already in the target";
    }
}

// The guard corps comes first and its 4 factors would meet the need alone, so the order for corps
// 3 shows that it was passed over by kind and not for want of need.
TEST_F(AiCorpsToOperation, OwnLineCorpsInTheTargetAreReassignedButNotGuardOrLoneCavalry)
{
    corps(1, MAJOR_FRANCE, kTarget, {{FACTOR_GUARD, 4}});
    corps(2, MAJOR_FRANCE, kTarget, {{FACTOR_CAVALRY, 3}});
    corps(3, MAJOR_FRANCE, kTarget, {{FACTOR_INFANTRY, 5}});
    EXPECT_EQ(ai_assign_corps_to_operation(MAJOR_FRANCE, MAJOR_PRUSSIA, kTarget, 4, 5), 5);
    EXPECT_EQ(ordered_units(), std::vector<int>{3});
    // A corps that already stands in the target is logged as Re-Assigned, while one brought in by
    // a search is logged as Assigned.
    EXPECT_EQ(debug_log_lines().front(), std::string("5. ") + get_unit_display_name(3) + " Re-Assigned To Target");
}

// Besiegers of Berlin count toward an operation elsewhere in Prussia; one
// stays ordered to the siege when the rest there would hold less than
// three times Berlin's defenders.
TEST_F(AiCorpsToOperation, BesiegersOfTheOwnersCapitalAddTheirFactors)
{
    // Berlin holds 2 factors, so the siege must keep at least 6. A lone besieger of 10 has to
    // stay, as 0 would be left. Of two, the first may go because 10 remain, and then the second is
    // held.
    struct Case {
        int besiegers;
        std::vector<int> held;
    };
    for (const Case& c : {Case{1, {1}}, Case{2, {2}}}) {
        SetUp();
        ainfo[kBerlin].siege = 1;
        // Defenders stand in the city's first box and besiegers in the opposing one; together with
        // the siege flag this is what makes it a siege.
        corps(20, MAJOR_PRUSSIA, kBerlin, {{FACTOR_INFANTRY, 2}}, AREALOC_CITY_FIRST);
        for (int i = 1; i <= c.besiegers; ++i) corps(i, MAJOR_FRANCE, kBerlin, {{FACTOR_INFANTRY, 10}}, AREALOC_CITY_OPPOSING);
        // The held besieger is counted too: the result is 10 for one besieger and 20 for two.
        EXPECT_EQ(ai_assign_corps_to_operation(MAJOR_FRANCE, MAJOR_PRUSSIA, kTarget, 5, 5), 10 * c.besiegers);
        std::vector<int> held;
        for (int i = 1; i <= c.besiegers; ++i)
            if (unit_info[i].intercept_mode == kBerlin) held.push_back(i);
        EXPECT_EQ(held, c.held) << c.besiegers << " besiegers";
        // The order to stay at the siege names the owner of the capital as its enemy, just as an
        // order to the target does.
        EXPECT_EQ(unit_info[c.held.front()].order_target, MAJOR_PRUSSIA);
    }
}

// Here the nation named as the target's owner is the minor itself. Corps 1 brings 2 of the 3
// factors needed, corps 2 makes it 4, and corps 3 is no longer wanted.
TEST_F(AiCorpsToOperation, AMinorDefendingItsCapitalSendsItsCorpsUntilTheNeedIsMetAndFreesTheRest)
{
    // The area was French, and must belong to Bavaria before it can serve as the capital being
    // defended.
    ainfo[301].nation = kBavaria;
    std::snprintf(ainfo[301].name, sizeof ainfo[301].name, "Munich");
    nation_info[kBavaria].capital_area = 301;
    corps(1, kBavaria, kParis, {{FACTOR_INFANTRY, 2}});
    corps(2, kBavaria, 303, {{FACTOR_INFANTRY, 2}});
    // The old order kind of 9 is there to be cleared; without it the check for -1 would pass on a
    // corps that had been left untouched.
    corps(3, kBavaria, 304, {{FACTOR_INFANTRY, 2}}).order_kind = 9;
    EXPECT_EQ(ai_assign_corps_to_operation(MAJOR_FRANCE, kBavaria, 301, 3, 2), 4);
    EXPECT_EQ(unit_info[1].intercept_mode, 301);
    EXPECT_EQ(unit_info[2].intercept_mode, 301);
    EXPECT_EQ(unit_info[2].order_kind, 2);
    EXPECT_EQ(unit_info[3].order_kind, -1) << "its earlier goal is cleared";
    EXPECT_EQ(debug_log_lines().front(), std::string("2. ") + get_unit_display_name(1) + " Assigned To Munich");
}

// France's Bavarians besieging the target stay on for the operation; when
// nothing is needed they leave the siege for the field.
TEST_F(AiCorpsToOperation, ControlledBesiegersInTheTargetAreReassignedOrPutIntoTheField)
{
    // With 4 factors asked the Bavarians keep their box in the siege and their 3 factors are
    // returned, although that is short of the request. With 0 asked they get no order and return
    // 0, and change their box instead.
    struct Case {
        int factors;
        int order_area;
        bool in_field;
    };
    for (const Case c : {Case{4, kTarget, false}, Case{0, -1, true}}) {
        SetUp();
        ainfo[kTarget].siege = 1;
        // The helper makes ordinary corps, so the defender is turned into a garrison after it has
        // been placed.
        corps(1, kSaxony, kTarget, {{FACTOR_INFANTRY, 2}}, AREALOC_CITY_FIRST).class_index = kGarrisonClass;
        corps(2, kBavaria, kTarget, {{FACTOR_INFANTRY, 3}}, AREALOC_CITY_OPPOSING);
        EXPECT_EQ(ai_assign_corps_to_operation(MAJOR_FRANCE, MAJOR_PRUSSIA, kTarget, c.factors, 5), c.order_area < 0 ? 0 : 3);
        EXPECT_EQ(unit_info[2].intercept_mode, c.order_area) << c.factors << " factors asked";
        const int box = unit_info[2].slot;
        // Either field box will do, since the test does not fix which one is chosen.
        EXPECT_EQ(box == AREALOC_FIELD_FIRST || box == AREALOC_FIELD_OPPOSING, c.in_field) << c.factors << " factors asked";
    }
}

// The Saxons and allies are those of the case above whose need is 0. That ends the work before the
// searches and before the passes over the target, so neither the Bavarians nearby nor the French
// corps on the spot get an order.
TEST_F(AiCorpsToOperation, WithNoNeedNothingIsOrdered)
{
    corps(1, kSaxony, kTarget, {{FACTOR_INFANTRY, 3}}, AREALOC_CITY_FIRST);
    corps(2, kAlly, kTarget, {{FACTOR_INFANTRY, 12}}, AREALOC_CITY_OPPOSING);
    corps(3, kBavaria, 303, {{FACTOR_INFANTRY, 3}});
    corps(4, MAJOR_FRANCE, kTarget, {{FACTOR_INFANTRY, 3}});
    EXPECT_EQ(ai_assign_corps_to_operation(MAJOR_FRANCE, MAJOR_PRUSSIA, kTarget, 6, 5), 0);
    EXPECT_TRUE(ordered_units().empty());
    EXPECT_TRUE(debug_log_lines().empty());
}

}  // namespace
}  // namespace ardensk
