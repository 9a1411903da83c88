// The computer's step toward an area and its advance on an enemy capital,
// on a road of areas from Paris to Berlin: which neighbour a force steps
// into, which corps advance, how far and by which draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ai/land/advance.h"
#include "ai/moves/advance_support.h"
#include "ai/moves/step_toward.h"
#include "games/player_record.h"
#include "model/areas/area_record.h"
#include "model/areas/geography.h"
#include "model/headlines/debug_log.h"
#include "model/queries/dice.h"
#include "model/store/store.h"
#include "model/units/unit_names.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"
#include "support/road_fixture.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;

using namespace road_fixture;

constexpr int kPrussianReserve = 336;  // far from the road, so no area beside Berlin is held against

// Each test starts from the road plus one Prussian corps of 10 infantry in the reserve area, which
// gives Prussia a strength to weigh against without defending anything on the road itself.
class AiAdvance : public ContextTest {
protected:
    void SetUp() override
    {
        build_road(s, PLAYER_TYPE_MED_AI);
        s.land_area(kPrussianReserve, "Reserve", MAJOR_PRUSSIA, kPrussianProvince);
        corps(20, MAJOR_PRUSSIA, kPrussianReserve, {{FACTOR_INFANTRY, 10}});
        // Emptied last, so that the tests which compare log lines see just those of their own
        // calls.
        clear_debug_log();
    }

    // Returns the counter so that a test can go on to set its orders. The corps stands in the
    // field unless another box is given.
    COUNTER& corps(int id, int nation, int area, std::initializer_list<std::pair<int, int>> factors,
                   int box = AREALOC_FIELD_FIRST)
    {
        return road_corps(s, id, nation, area, factors, box);
    }

    ScenarioBuilder s;
};

// The arguments are the nation, the target and the area the force stands in. From 305 the target
// 306 is a neighbour and is entered at once; a force already at its target gets -1, which means no
// step.
TEST_F(AiAdvance, AStepGoesToTheNearestNeighbourStrictlyNearerAndTheTargetItselfComesFirst)
{
    EXPECT_EQ(ai_step_toward_area(MAJOR_FRANCE, kBerlin, kBorder), 303);
    EXPECT_EQ(ai_step_toward_area(MAJOR_FRANCE, 306, 305), 306);
    EXPECT_EQ(ai_step_toward_area(MAJOR_FRANCE, kParis, 301), kParis) << "the way back west";
    EXPECT_EQ(ai_step_toward_area(MAJOR_FRANCE, kBerlin, kBerlin), -1) << "never the area itself";
}

// The road offers no way round 303, so whatever closes that area turns the expected step from 303
// into -1. Relations and access are kept per direction: France's relation makes Prussia neutral,
// while the access is read from Prussia's record.
TEST_F(AiAdvance, AStepNeverEntersForeignMarshAStraitOutsideRussiaOrTheDefendedTargetsNeighbours)
{
    struct Case {
        const char* what;
        void (*change)();
        int step;
    };
    const Case cases[] = {
        {"plain ground", [] {}, 303},
        {"Prussian marsh", [] { ainfo[303].terrain = TERRAIN_MARSH; }, -1},
        {"a strait into Prussia", [] { ainfo[kBorder].border_types[1] = BORDER_STRAIT; }, -1},
        {"a battle there", [] { ainfo[303].battle_pending = 1; }, -1},
        {"a siege there", [] { ainfo[303].siege = 1; }, -1},
        {"a neutral's land", [] { nation_info[MAJOR_FRANCE].relation[MAJOR_PRUSSIA] = RELATION_NEUTRAL; }, -1},
        {"a neutral that granted access",
         [] {
             nation_info[MAJOR_FRANCE].relation[MAJOR_PRUSSIA] = RELATION_NEUTRAL;
             nation_info[MAJOR_PRUSSIA].access[MAJOR_FRANCE] = 1;
         },
         303},
    };
    for (const Case& c : cases) {
        // Builds the world afresh, or the marsh, battle or siege of one case would still close 303
        // in the next.
        SetUp();
        // The strait case changes border_types[1], which belongs to the neighbour at index 1. If
        // 303 stood at another index, that case would alter a different border and prove nothing.
        ASSERT_EQ(ainfo[kBorder].neighbours[1], 303);
        c.change();
        EXPECT_EQ(ai_step_toward_area(MAJOR_FRANCE, 304, kBorder), c.step) << c.what;
    }
    SetUp();
    // The corps stands in the target 304, not in 303: the step is refused because 303 lies beside
    // the defended area, though 303 itself is empty.
    corps(21, MAJOR_PRUSSIA, 304, {{FACTOR_INFANTRY, 4}});
    EXPECT_EQ(ai_step_toward_area(MAJOR_FRANCE, 304, kBorder), -1) << "beside a defended target";
}

// q = 75 takes the third step, 76 the second; in winter the line is 25.
TEST_F(AiAdvance, TheDrawSendsACorpsThreeStepsOrTwo)
{
    struct Case {
        int month;
        int draw;
        int destination;
    };
    // A scripted draw counts from 0, so 74 is q = 75 and still takes the third step (303, 304,
    // 305), while 75 is q = 76 and stops at 304. Month 0 turns at 24 and 25 in the same way.
    for (const Case c : {Case{5, 74, 305}, Case{5, 75, 304}, Case{0, 24, 305}, Case{0, 25, 304}}) {
        SetUp();
        game_state.month = c.month;
        corps(1, MAJOR_FRANCE, kBorder, {{FACTOR_INFANTRY, 10}});
        script_dice({c.draw});
        EXPECT_EQ(ai_advance(MAJOR_FRANCE, MAJOR_PRUSSIA), 1) << "month " << c.month << " draw " << c.draw;
        // The destination area of the order is kept in intercept_mode, and the enemy nation in
        // order_target.
        EXPECT_EQ(unit_info[1].intercept_mode, c.destination) << "month " << c.month << " draw " << c.draw;
        EXPECT_EQ(unit_info[1].order_kind, kAiGoalAdvance);
        EXPECT_EQ(unit_info[1].order_target, MAJOR_PRUSSIA);
    }
}

// With winter movement each plain step costs 2: France's budget of 4 pays
// two steps, any other nation's budget of 3 only one, so that its second
// and third steps repeat the first.
TEST_F(AiAdvance, InAWinterOfWinterMovementFranceStepsTwice)
{
    s.option(0, "Winter Land Movement", true);
    game_state.month = 0;
    corps(1, MAJOR_FRANCE, kBorder, {{FACTOR_INFANTRY, 10}});
    // A draw of 0 is within the winter line for a third step, so stopping at 304 comes from the
    // movement budget and not from the dice.
    script_dice({0});
    ASSERT_EQ(ai_advance(MAJOR_FRANCE, MAJOR_PRUSSIA), 1);
    EXPECT_EQ(unit_info[1].intercept_mode, 304);
}

TEST_F(AiAdvance, InAWinterOfWinterMovementPrussiaStepsOnce)
{
    s.option(0, "Winter Land Movement", true);
    game_state.month = 0;
    // Prussia walks the road the other way: its budget of 3 pays one step of 2 from 303 to the
    // border, and the 1 left over buys no second.
    corps(2, MAJOR_PRUSSIA, 303, {{FACTOR_INFANTRY, 10}});
    script_dice({0});
    ASSERT_EQ(ai_advance(MAJOR_PRUSSIA, MAJOR_FRANCE), 1);
    EXPECT_EQ(unit_info[2].intercept_mode, kBorder);
}

// Each corps is offered to both passes, and exactly one of them must take it: ai_advance the plain
// corps, ai_advance_special the others. A little cavalry beside infantry keeps a corps plain;
// guard or artillery does not.
TEST_F(AiAdvance, InfantryAdvancesGuardArtilleryAndLoneCavalryFollowAsSpecialCorps)
{
    struct Case {
        const char* what;
        std::initializer_list<std::pair<int, int>> factors;
        bool plain;
    };
    const Case cases[] = {
        {"infantry", {{FACTOR_INFANTRY, 8}}, true},
        {"infantry and cavalry", {{FACTOR_INFANTRY, 8}, {FACTOR_CAVALRY, 2}}, true},
        {"guard", {{FACTOR_GUARD, 4}, {FACTOR_INFANTRY, 4}}, false},
        {"artillery", {{FACTOR_INFANTRY, 6}, {FACTOR_ARTILLERY, 2}}, false},
        {"cavalry alone", {{FACTOR_CAVALRY, 4}}, false},
    };
    for (const Case& c : cases) {
        SetUp();
        corps(1, MAJOR_FRANCE, kBorder, c.factors);
        // Needed for the special cases, because a special corps with no plain corps ahead stays
        // where it is. It already has its order.
        corps(2, MAJOR_FRANCE, 303, {{FACTOR_INFANTRY, 8}}).order_kind = kAiGoalAdvance;  // a plain corps ahead, ordered
        script_dice({0});
        ai_advance(MAJOR_FRANCE, MAJOR_PRUSSIA);
        EXPECT_EQ(unit_info[1].order_kind == kAiGoalAdvance, c.plain) << c.what;
        // Takes back the order given by the first pass, so that the special pass decides by the
        // corps's factors and not by an order it already holds.
        unit_info[1].order_kind = -1;
        EXPECT_EQ(ai_advance_special(MAJOR_FRANCE, MAJOR_PRUSSIA) == 1, !c.plain) << c.what;
    }
}

TEST_F(AiAdvance, ASpecialCorpsJoinsThePlainCorpsAheadAndGoesNowhereWithoutThem)
{
    corps(1, MAJOR_FRANCE, kBorder, {{FACTOR_GUARD, 6}});
    EXPECT_EQ(ai_advance_special(MAJOR_FRANCE, MAJOR_PRUSSIA), 0) << "no plain corps at the first two steps";
    corps(2, MAJOR_FRANCE, 304, {{FACTOR_INFANTRY, 8}});
    corps(3, MAJOR_FRANCE, 304, {{FACTOR_INFANTRY, 8}});
    // The guard corps at the border now finds two plain corps at 304, two steps along the road,
    // and none at 303, so it goes on to 304.
    ASSERT_EQ(ai_advance_special(MAJOR_FRANCE, MAJOR_PRUSSIA), 1);
    EXPECT_EQ(unit_info[1].intercept_mode, 304) << "two plain corps at the second step draw it there";
    unit_info[1].movement_points = 2;  // on its way: a whole order that has begun stays
    EXPECT_EQ(ai_advance_special(MAJOR_FRANCE, MAJOR_PRUSSIA), 0);
    // The first call moved no corps and logged nothing, so the log opens with the line of the
    // second call.
    EXPECT_EQ(debug_log_lines().front(), std::string("15. ADVANCE SPECIAL. ") + get_unit_display_name(1) + " Is Advancing To Area [Prussia]");
}

TEST_F(AiAdvance, FranceAtWarWithPrussiaDoesNotAdvanceOnRussiaAndAStrongEnemyHoldsEveryAdvanceBack)
{
    s.nation(MAJOR_RUSSIA, "Russia", NATION_KIND_MAJOR);
    set_at_war(MAJOR_FRANCE, MAJOR_RUSSIA);
    corps(1, MAJOR_FRANCE, kBorder, {{FACTOR_INFANTRY, 10}});
    EXPECT_EQ(ai_advance(MAJOR_FRANCE, MAJOR_RUSSIA), 0);

    // The new 18 join the 10 of the reserve that SetUp placed: 28 x 1.15 = 32.2, far above
    // France's 10, and both kinds of advance stay at 0.
    corps(21, MAJOR_PRUSSIA, kPrussianReserve, {{FACTOR_INFANTRY, 18}});  // 28 x 1.15 against 10
    EXPECT_EQ(ai_advance(MAJOR_FRANCE, MAJOR_PRUSSIA), 0);
    EXPECT_EQ(ai_advance_special(MAJOR_FRANCE, MAJOR_PRUSSIA), 0);
    // Three calls leave two lines: ai_advance announces its scan even when no corps goes, while
    // the special advance adds none.
    EXPECT_EQ(debug_log_lines(), (std::vector<std::string>{"Scanning Advance Available Units...",
                                                          "Scanning Advance Available Units..."}));
}

TEST_F(AiAdvance, AnAdvanceIsLoggedAndBringsTheCorpsOutOfTheCity)
{
    give_city(kBorder, 2);
    corps(1, MAJOR_FRANCE, kBorder, {{FACTOR_INFANTRY, 10}}, AREALOC_CITY_FIRST);
    // France's one corps is in the city, so its 10 factors count for nothing and no advance
    // starts.
    EXPECT_EQ(ai_advance(MAJOR_FRANCE, MAJOR_PRUSSIA), 0) << "city factors do not weigh against the enemy";
    // Its 10 field factors give France the strength to advance, while its own order keeps it in
    // place. The corps that goes is therefore the first one, which could not start alone.
    COUNTER& held = corps(2, MAJOR_FRANCE, kBorder, {{FACTOR_INFANTRY, 10}});
    held.order_target = MAJOR_FRANCE;  // a whole order of its own keeps it back
    held.intercept_mode = kBorder;
    held.order_kind = 1;
    clear_debug_log();
    script_dice({0});
    ASSERT_EQ(ai_advance(MAJOR_FRANCE, MAJOR_PRUSSIA), 1);
    // The order also moves the corps from its city box to the first field box.
    EXPECT_EQ(unit_info[1].slot, AREALOC_FIELD_FIRST);
    EXPECT_EQ(debug_log_lines(),
              (std::vector<std::string>{"Scanning Advance Available Units...",
                                        std::string("15. ADVANCE. ") + get_unit_display_name(1) + " Is Advancing To Area [Prussia]"}));
}

}  // namespace
}  // namespace ardensk
