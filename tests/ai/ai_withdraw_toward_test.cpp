// A withdrawal's orders on the road from Paris to Berlin: how many corps a
// seat orders back, which it passes over, how far each walks and how it
// leaves a city; and the garrison a retreating corps leaves behind.
#include <gtest/gtest.h>

#include <string>

#include "ai/land/withdrawal.h"
#include "games/player_record.h"
#include "model/areas/area_record.h"
#include "model/areas/area_scan.h"
#include "model/areas/geography.h"
#include "model/headlines/debug_log.h"
#include "model/layout/record_layout.h"
#include "model/store/store.h"
#include "model/areas/box_queries.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/road_fixture.h"
#include "support/scenario_builder.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;
using namespace road_fixture;

// The goal is only carried through to the order, where the tests read it back from order_kind.
constexpr int kGoal = 3;
constexpr int kAnyFront = -1;
constexpr int kPrussianGarrison = 11;

// The road's areas are numbered in a row, with 301 as Paris, so a corps at 306 is five steps away
// and each step toward Paris lowers the number by one. The tests work out distances and
// destinations from this.
class AiWithdrawToward : public ContextTest {
protected:
    void SetUp() override
    {
        build_road(s, PLAYER_TYPE_HARD_AI);
        s.unit_class(kPrussianGarrison, "Garrison", UNIT_KIND_GARRISON, MAJOR_PRUSSIA);
        std::snprintf(ainfo[kParis].name, sizeof ainfo[kParis].name, "Paris");
        game_state.year = 1813;
    }

    COUNTER& corps(int id, int nation, int area, int infantry, int box = AREALOC_FIELD_FIRST)
    {
        return road_corps(s, id, nation, area, {{FACTOR_INFANTRY, infantry}}, box);
    }

    // A value of -1 in intercept_mode means that the corps has no order; otherwise it holds the
    // destination area. The count covers units 1 to last, so the tests number their corps from 1.
    int ordered_corps(int last)
    {
        int n = 0;
        for (int id = 1; id <= last; ++id) n += unit_info[id].intercept_mode != -1 ? 1 : 0;
        return n;
    }

    ScenarioBuilder s;
};

// Both asked and sent are in factors, not corps. With 2 factors to a corps, the number of corps
// ordered is half of sent.
struct ShareCase {
    const char* what;
    int seat;
    int asked;
    int sent;
};

void PrintTo(const ShareCase& c, std::ostream* os) { *os << c.what; }

class WithdrawalShare : public AiWithdrawToward, public ::testing::WithParamInterface<ShareCase> {};

// Four corps of 2 factors, nearest to Paris first: the walk stops as soon
// as the seat's share of what was asked is ordered.
TEST_P(WithdrawalShare, CorpsAreOrderedBackUntilTheSeatsShareOfTheFactorsAskedIsReached)
{
    const ShareCase& c = GetParam();
    player_info[MAJOR_FRANCE].type = static_cast<std::int8_t>(c.seat);
    // Corps 1 to 4 stand at 303 to 306, so their numbers also give their order of distance from
    // Paris.
    for (int id = 1; id <= 4; ++id) corps(id, MAJOR_FRANCE, 302 + id, 2);
    EXPECT_EQ(ai_withdraw_toward(MAJOR_FRANCE, kAnyFront, kParis, c.asked, kGoal), c.sent);
    EXPECT_EQ(ordered_corps(4), c.sent / 2);
    for (int id = 1; id <= c.sent / 2; ++id) EXPECT_EQ(unit_info[id].order_kind, kGoal) << "nearest first: " << id;
}

// Whole corps are sent, so the sum can pass what was asked: a hard seat asked for 5 has 4 after
// two corps and goes on to 6. Medium and easy seats have a smaller share, which 4 already covers.
// A human seat gets no orders at all.
INSTANTIATE_TEST_SUITE_P(Levels, WithdrawalShare,
                         ::testing::Values(ShareCase{"Hard, 4 asked", PLAYER_TYPE_HARD_AI, 4, 4},
                                           ShareCase{"Hard, 5 asked", PLAYER_TYPE_HARD_AI, 5, 6},
                                           ShareCase{"Medium, 5 asked", PLAYER_TYPE_MED_AI, 5, 4},
                                           ShareCase{"Easy, 5 asked", PLAYER_TYPE_EASY_AI, 5, 4},
                                           ShareCase{"Human, 5 asked", PLAYER_TYPE_HUMAN, 5, 0}));

TEST_F(AiWithdrawToward, NoMoreThanFifteenCorpsAreOrderedBack)
{
    // Twenty corps of 1 factor could give 20 of the 30 asked, so it is the limit on corps and not
    // the request that stops the walk at 15.
    for (int id = 1; id <= 20; ++id) corps(id, MAJOR_FRANCE, 303, 1);
    EXPECT_EQ(ai_withdraw_toward(MAJOR_FRANCE, kAnyFront, kParis, 30, kGoal), 15);
    EXPECT_EQ(ordered_corps(20), 15);
    // All twenty stand in one area, so the distance can't separate them and corps 16 is the first
    // left out.
    EXPECT_EQ(unit_info[16].intercept_mode, -1) << "the lowest numbers come first on a tie";
}

// The change is applied to corps 1 or to the world around it, just before the withdrawal is
// ordered.
struct PassCase {
    const char* what;
    int front;
    void (*change)(COUNTER& u);
};

void PrintTo(const PassCase& c, std::ostream* os) { *os << c.what; }

class PassedOver : public AiWithdrawToward, public ::testing::WithParamInterface<PassCase> {};

// Corps 1 stands nearest to Paris; corps 2 farther, at 306.
TEST_P(PassedOver, OnlyTheNationsOwnFreeCorpsOnTheFrontAreOrderedBack)
{
    const PassCase& c = GetParam();
    s.nation(kBavaria, "Bavaria", NATION_KIND_MINOR);
    // Bavaria is France's free state in every case, so the satellite's corps is passed over
    // although its nation is tied to France.
    nation_info[kBavaria].relation[MAJOR_FRANCE] = RELATION_FREE_STATE;
    COUNTER& nearest = corps(1, MAJOR_FRANCE, 303, 2);
    corps(2, MAJOR_FRANCE, 306, 2);
    c.change(nearest);
    // The value is read after the change, because the first case gives corps 1 an order to 308
    // that the withdrawal must leave alone.
    const int order_before = nearest.intercept_mode;
    // Passing over corps 1 must not end the search: corps 2 still supplies the 2 factors. Only the
    // Spanish front, out of reach for both corps, gives 0.
    EXPECT_EQ(ai_withdraw_toward(MAJOR_FRANCE, c.front, kParis, 2, kGoal), c.front == MAJOR_SPAIN ? 0 : 2);
    EXPECT_EQ(unit_info[1].intercept_mode, order_before);
    // Corps 2 walks three steps from 306, which ends at 303.
    EXPECT_EQ(unit_info[2].intercept_mode, c.front == MAJOR_SPAIN ? -1 : 303);
}

// The siege case marks area 302, the next step of corps 1 at 303. Corps 2 stops at 303, so the
// same siege doesn't hold it up.
INSTANTIATE_TEST_SUITE_P(
    Rules, PassedOver,
    ::testing::Values(PassCase{"a corps with an order", kAnyFront, [](COUNTER& u) { u.intercept_mode = 308; }},
                      PassCase{"a satellite's corps", kAnyFront, [](COUNTER& u) { u.nation = kBavaria; }},
                      PassCase{"a garrison", kAnyFront, [](COUNTER& u) { u.class_index = kGarrisonClass; }},
                      PassCase{"a corps off the map", kAnyFront, [](COUNTER& u) { u.area = LOCATION_UNPLACED; }},
                      PassCase{"a corps without a step toward the gathering area", kAnyFront,
                               [](COUNTER& u) { ainfo[u.area - 1].siege = 1; }},
                      PassCase{"no corps within reach of the front", MAJOR_SPAIN, [](COUNTER&) {}}));

struct WalkCase {
    const char* what;
    int mountains;  ///< an area of Mountains on the way, -1 none
    bool winter;
    int destination;
};

void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.what; }

class WithdrawalWalk : public AiWithdrawToward, public ::testing::WithParamInterface<WalkCase> {};

// From 306 toward Paris: three steps of 1, a step into Mountains costs 2,
// three points in all; winter adds nothing.
TEST_P(WithdrawalWalk, TheOrderGoesUpToThreeStepsWithinThreePoints)
{
    const WalkCase& c = GetParam();
    // The option is switched on in all the cases, so the winter case shows that even with it the
    // steps cost no more.
    s.option(0, "Winter Land Movement", true);
    if (c.winter) game_state.month = 0;
    if (c.mountains != -1) ainfo[c.mountains].terrain = TERRAIN_MOUNTAINS;
    corps(1, MAJOR_FRANCE, 306, 4);
    ASSERT_EQ(ai_withdraw_toward(MAJOR_FRANCE, kAnyFront, kParis, 4, kGoal), 4);
    EXPECT_EQ(unit_info[1].intercept_mode, c.destination);
    // The order also takes over the nation of the area it ends in, as its target.
    EXPECT_EQ(unit_info[1].order_target, ainfo[c.destination].nation);
    EXPECT_EQ(unit_info[1].order_kind, kGoal);
}

// Mountains at 305 cost 2 and 304 one more, so the 3 points end there. Mountains at 304 cost 1 +
// 2, again 3. With Mountains at 303 two steps have used 2 points, and the third would bring the
// sum to 4, so the corps stops at 304 with a point left.
INSTANTIATE_TEST_SUITE_P(Steps, WithdrawalWalk,
                         ::testing::Values(WalkCase{"plain road", -1, false, 303},
                                           WalkCase{"plain road in winter", -1, true, 303},
                                           WalkCase{"Mountains first", 305, false, 304},
                                           WalkCase{"Mountains second", 304, false, 304},
                                           WalkCase{"Mountains third", 303, false, 304}));

struct AreaZeroCase {
    const char* what;
    bool road_beyond;
    int sent;
};

void PrintTo(const AreaZeroCase& c, std::ostream* os) { *os << c.what; }

class AreaZero : public AiWithdrawToward, public ::testing::WithParamInterface<AreaZeroCase> {};

// Area 1 leads only into area 0 on the way to area 30.
TEST_P(AreaZero, AWithdrawalNeverEndsInAreaZero)
{
    const AreaZeroCase& c = GetParam();
    // Three areas away from the road are used here, because 0 is a real area number and must be
    // kept apart from having no destination.
    for (int a : {0, 1, 30}) s.land_area(a, "Area", MAJOR_FRANCE, kFrenchProvince);
    s.connect(0, 1, BORDER_PLAIN);
    if (c.road_beyond) s.connect(0, 30, BORDER_PLAIN);
    corps(1, MAJOR_FRANCE, 1, 2);
    EXPECT_EQ(ai_withdraw_toward(MAJOR_FRANCE, kAnyFront, 30, 2, kGoal), c.sent);
    EXPECT_EQ(unit_info[1].intercept_mode, c.sent > 0 ? 30 : -1);
}

// Without the further border the only step ends in area 0, so no order is given and nothing is
// counted. With it the walk goes from 1 through 0 to 30, and the corps' 2 factors count.
INSTANTIATE_TEST_SUITE_P(Roads, AreaZero,
                         ::testing::Values(AreaZeroCase{"the walk ends in area 0", false, 0},
                                           AreaZeroCase{"the walk passes through area 0", true, 2}));

// The box is where the corps starts. A corps already in the field has steps_out false, as there is
// nothing to step out of.
struct CityCase {
    const char* what;
    int box;
    bool besieged_by_enemy;
    bool steps_out;
};

void PrintTo(const CityCase& c, std::ostream* os) { *os << c.what; }

class LeavingTheCity : public AiWithdrawToward, public ::testing::WithParamInterface<CityCase> {};

// A city at 304: Prussia's garrison holds it against a French corps in box
// 3, or a French garrison holds it with the corps in box 1.
TEST_P(LeavingTheCity, ACorpsStepsOutOfACityBoxUnlessItIsBesiegedThere)
{
    const CityCase& c = GetParam();
    give_city(304, 2);
    // A corps in the city's first box must be on the side that holds the city, so the controller
    // is set to France for those cases.
    const bool french_city = c.box == AREALOC_CITY_FIRST;
    if (french_city) ainfo[304].city_controller = MAJOR_FRANCE;
    if (c.box == AREALOC_CITY_OPPOSING) {
        // Unit 20 is used for either side's garrison. The two blocks don't meet, since the
        // besieged case starts in the other box.
        s.unit(20, "Berlin", MAJOR_PRUSSIA, kPrussianGarrison, 304, AREALOC_CITY_FIRST);
        ainfo[304].siege = 1;
    }
    if (c.besieged_by_enemy) {
        s.unit(20, "Berlin", MAJOR_FRANCE, kGarrisonClass, 304, AREALOC_CITY_FIRST);
        // The siege needs an enemy corps in the opposing box as well as the area's siege flag.
        corps(21, MAJOR_PRUSSIA, 304, 6, AREALOC_CITY_OPPOSING);
        ainfo[304].siege = 1;
    }
    corps(1, MAJOR_FRANCE, 304, 4, c.box);
    ASSERT_EQ(ai_withdraw_toward(MAJOR_FRANCE, kAnyFront, kParis, 4, kGoal), 4);
    // The field box is expected either because the corps stepped out or because it stood there
    // from the start. Only the besieged corps must still be in its city box.
    EXPECT_EQ(area_scan::in_field_box(unit_info[1]), c.steps_out || c.box == AREALOC_FIELD_FIRST);
    // From 304 the three steps reach Paris itself at 301.
    EXPECT_EQ(unit_info[1].intercept_mode, 301) << "ordered all the same";
    EXPECT_EQ(unit_info[1].area, 304) << "the walk itself comes later";
}

INSTANTIATE_TEST_SUITE_P(Boxes, LeavingTheCity,
                         ::testing::Values(CityCase{"inside a city nobody besieges", AREALOC_CITY_FIRST, false, true},
                                           CityCase{"besieging the city", AREALOC_CITY_OPPOSING, false, true},
                                           CityCase{"besieged inside it", AREALOC_CITY_FIRST, true, false},
                                           CityCase{"in the field", AREALOC_FIELD_FIRST, false, false}));

// Area 776, the heart of the Prussian front, lies where 305 lies.
TEST_F(AiWithdrawToward, EachOrderIsLoggedWithItsFront)
{
    s.land_area(776, "Front", MAJOR_PRUSSIA, kPrussianProvince);
    // The outline gives an area its position, so copying the four values puts the heart of the
    // front right where the corps stands and within its reach.
    for (int i = 0; i < 4; ++i) ainfo[776].outline[i] = ainfo[305].outline[i];
    // The corps walks from 305 to 302, the border area, so this is the name the log line must
    // show.
    std::snprintf(ainfo[kBorder].name, sizeof ainfo[kBorder].name, "Lorraine");
    // The log gives the corps as I Corps, without the nation's letters at the front of its name.
    set_text(corps(1, MAJOR_FRANCE, 305, 4).name, "FR I");
    ASSERT_EQ(ai_withdraw_toward(MAJOR_FRANCE, MAJOR_PRUSSIA, kParis, 4, kGoal), 4);
    ASSERT_EQ(debug_log_lines().size(), 1u);
    EXPECT_EQ(debug_log_lines()[0], "<WITHDRAW> I Corps Is Withdrawing To Lorraine For Prussia");
}

// The factor fields give what is left to the leaving corps, so a case in which nothing is created
// repeats the starting 3 and 2, or whatever the change made of them.
struct GarrisonCase {
    const char* what;
    void (*change)(COUNTER& leaving);
    int infantry_after;   ///< of the leaving corps
    int militia_after;
    bool garrison_there;  ///< France's garrison 7 holds the city already
    // An existing garrison comes back as its unit number plus one, so garrison 7 gives 8. A caller
    // must not use the result directly as a unit number.
    int result;           ///< 1 created, 8 for garrison 7, -1 nothing done
};

void PrintTo(const GarrisonCase& c, std::ostream* os) { *os << c.what; }

class RetreatGarrison : public AiWithdrawToward, public ::testing::WithParamInterface<GarrisonCase> {};

// Paris, a French city of size 2; the leaving corps has 3 infantry and 2
// militia.
TEST_P(RetreatGarrison, ALeavingCorpsGivesOneFootFactorToANewGarrisonOfItsCity)
{
    const GarrisonCase& c = GetParam();
    give_city(kParis, 2);
    COUNTER& leaving = road_corps(s, 1, MAJOR_FRANCE, kParis, {{FACTOR_INFANTRY, 3}, {FACTOR_MILITIA, 2}});
    set_text(leaving.name, "FR I");
    // The change runs after the city and the corps are set up, so it can undo parts of either,
    // such as the city's controller or its name.
    c.change(leaving);
    if (c.garrison_there) s.unit(7, "Paris", MAJOR_FRANCE, kGarrisonClass, kParis, AREALOC_CITY_FIRST);
    clear_debug_log();
    EXPECT_EQ(ai_create_retreat_garrison(MAJOR_FRANCE, kParis, 1), c.result);
    EXPECT_EQ(current(1, FACTOR_INFANTRY), c.infantry_after);
    EXPECT_EQ(current(1, FACTOR_MILITIA), c.militia_after);
    // Finding a garrison or refusing to make one writes no log line. The checks that follow need a
    // new garrison, so these cases end here.
    if (c.result != 1) {
        EXPECT_TRUE(debug_log_lines().empty());
        return;
    }
    const int garrison = find_nation_garrison_in_area(MAJOR_FRANCE, kParis);
    ASSERT_NE(garrison, -1);
    // Size 2 gives a ceiling of 10 in each foot factor, although the new garrison starts with a
    // single one.
    EXPECT_EQ(maximum(garrison, FACTOR_INFANTRY), 10) << "5 x the city's size";
    EXPECT_EQ(maximum(garrison, FACTOR_MILITIA), 10);
    EXPECT_EQ(current(garrison, FACTOR_INFANTRY) + current(garrison, FACTOR_MILITIA), 1);
    // The factor is moved, not added. If the corps' militia fell from 2 to 1 the garrison has that
    // 1, and if it stayed at 2 the garrison's factor is infantry.
    EXPECT_EQ(current(garrison, FACTOR_MILITIA), 2 - c.militia_after);
    ASSERT_EQ(debug_log_lines().size(), 1u);
    EXPECT_EQ(debug_log_lines()[0], "<RETREAT> I Corps Created Garrison In Paris");
}

// Infantry is used before militia, so 3 and 2 become 2 and 2, and with no infantry 0 and 1. In the
// last case France has no class of garrison kind left. Prussia's own class still exists from SetUp
// and doesn't stand in for it.
INSTANTIATE_TEST_SUITE_P(
    Results, RetreatGarrison,
    ::testing::Values(
        GarrisonCase{"infantry goes first", [](COUNTER&) {}, 2, 2, false, 1},
        GarrisonCase{"militia when no infantry is left",
                     [](COUNTER& u) { u.factors[FACTOR_INFANTRY][COUNTER::factor_current] = 0; }, 0, 1, false, 1},
        GarrisonCase{"a garrison already there", [](COUNTER&) {}, 3, 2, true, 8},
        GarrisonCase{"a city France does not hold", [](COUNTER&) { ainfo[kParis].city_controller = MAJOR_PRUSSIA; }, 3,
                     2, false, -1},
        GarrisonCase{"no city", [](COUNTER&) { set_text(ainfo[kParis].city_name, "None"); }, 3, 2, false, -1},
        GarrisonCase{"cavalry only",
                     [](COUNTER& u) {
                         u.factors[FACTOR_INFANTRY][COUNTER::factor_current] = 0;
                         u.factors[FACTOR_MILITIA][COUNTER::factor_current] = 0;
                         // The corps still has 2 factors, but cavalry can't hold the city, so the
                         // result is -1 and not a garrison of horse.
                         u.factors[FACTOR_CAVALRY][COUNTER::factor_current] = 2;
                     },
                     0, 0, false, -1},
        GarrisonCase{"a feudal corps", [](COUNTER& u) { set_text(u.type_code, "14000"); }, 3, 2, false, -1},
        GarrisonCase{"an insurrection", [](COUNTER& u) { set_text(u.type_code, "15000"); }, 3, 2, false, -1},
        GarrisonCase{"no garrison class", [](COUNTER&) { unit_classes[kGarrisonClass].kind = UNIT_KIND_CORPS; }, 3, 2,
                     false, -1}));

}  // namespace
}  // namespace ardensk
