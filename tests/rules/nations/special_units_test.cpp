// Special units: the insurrection slots, the Cossack levy, and the return of
// Freikorps and feudal units when an economic phase begins or a game starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/store/store.h"
#include "model/units/unit_record.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/special_units.h"
#include "support/context_snapshot.h"
#include "support/context_test.h"
#include "support/query_scenario.h"

namespace ardensk {
namespace {

using namespace query_scenario;

// Checks the special unit rules: toggling a nation's three insurrection slots, levying Cossacks,
// and bringing back Freikorps and feudal units. SpecialUnits gives Russia, Austria and Prussia
// their rule flags and the first two their home provinces, and its helpers put units on the map or
// at a negative location code. A test then calls release_special_units() or return_special_units()
// and checks where the units went: LOCATION_UNPLACED means ready to be placed, LOCATION_FORCE_POOL
// held back. The number released counts Cossack and feudal moves but leaves out the Freikorps.
constexpr int kUkraine = 70;      ///< Russian area of the province Ukraine
constexpr int kDon = 71;          ///< Russian area of the province Don
constexpr int kBohemia = 72;      ///< Austrian area of the province Bohemia
constexpr int kProvinceUkraine = 6;
constexpr int kProvinceDon = 7;
constexpr int kProvinceBohemia = 8;
constexpr int kFirstCossack = 80;  ///< Cossacks 80..84
constexpr int kFeudal = 90;
constexpr int kFreikorps = 91;

struct ToggleCase {
    const char* name;
    int before[3];  ///< the three slots
    int area;       ///< the area toggled
    int result;     ///< slot code changed, -1 none
    int after[3];
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ToggleCase; without it a failure would print the raw bytes of the case.
void PrintTo(const ToggleCase& c, std::ostream* os) { *os << c.name; }

class InsurrectionSlots : public ContextTest, public ::testing::WithParamInterface<ToggleCase> {
protected:
    void SetUp() override { build_held_in_summer(s); }
    ScenarioBuilder s;
};

TEST_P(InsurrectionSlots, ToggleFreesTheSlotOfASetAreaOrFillsTheLastFreeSlot)
{
    const ToggleCase& c = GetParam();
    for (int i = 0; i < 3; ++i) nation_info[MAJOR_AUSTRIA].insurrection_areas[i] = c.before[i];
    EXPECT_EQ(toggle_insurrection_area(MAJOR_AUSTRIA, c.area), c.result);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(nation_info[MAJOR_AUSTRIA].insurrection_areas[i], c.after[i]) << i;
}

// The result is 33 plus the index of the changed slot: freeing index 1 gives 34, filling index 2
// gives 35. A new area takes the free slot with the highest index, so {12, -1, -1} becomes {12,
// -1, 14}, and the other entries never shift.
INSTANTIATE_TEST_SUITE_P(
    Cases, InsurrectionSlots,
    ::testing::Values(ToggleCase{"ASetAreaIsFreed", {12, 13, -1}, 13, 34, {12, -1, -1}},
                      ToggleCase{"TheLastFreeSlotIsFilled", {12, -1, -1}, 14, 35, {12, -1, 14}},
                      ToggleCase{"AZeroFromTheDataIsAFreeSlot", {0, 12, 13}, 14, 33, {14, 12, 13}},
                      ToggleCase{"AFourthAreaIsRefused", {12, 13, 14}, 15, -1, {12, 13, 14}},
                      ToggleCase{"NoAreaNumberIsRefused", {12, -1, -1}, -1, -1, {12, -1, -1}}),
    [](const ::testing::TestParamInfo<ToggleCase>& param_info) { return std::string(param_info.param.name); });

// A plain test on a parameterised fixture: it runs once and must not call GetParam(), which has no
// value here.
TEST_F(InsurrectionSlots, AZeroSlotIsCountedFreeAndRewritten)
{
    int* slots = nation_info[MAJOR_AUSTRIA].insurrection_areas;
    slots[0] = 0;
    slots[1] = 12;
    slots[2] = -1;
    // Counting also writes: the 0 in the first slot is not counted and becomes -1, the usual mark
    // of a free slot.
    EXPECT_EQ(count_insurrection_areas(MAJOR_AUSTRIA), 1);
    EXPECT_EQ(slots[0], -1);
}

class SpecialUnits : public ContextTest {
protected:
    void SetUp() override
    {
        build_held_in_summer(s);
        for (int n : {MAJOR_RUSSIA, MAJOR_AUSTRIA}) {
            s.nation(n, n == MAJOR_RUSSIA ? "Russia" : "Austria", NATION_KIND_MAJOR).capital_area = -1;
            for (int m = 0; m < kNationCount; ++m) nation_info[n].relation[m] = RELATION_NEUTRAL;
        }
        // Flags go by position from 0. Beyond the shared index 0, Russia has index 3 and Austria
        // index 5.
        set_text(nation_info[MAJOR_RUSSIA].special_rules, "1001000000000000");
        set_text(nation_info[MAJOR_AUSTRIA].special_rules, "1000010000000000");
        set_text(nation_info[kPrussia].special_rules, "1000000000000000");
        s.paying_province(kProvinceUkraine, "Ukraine", MAJOR_RUSSIA, kUkraine, 2, 1);
        s.paying_province(kProvinceDon, "Don", MAJOR_RUSSIA, kDon, 1, 1);
        s.paying_province(kProvinceBohemia, "Bohemia", MAJOR_AUSTRIA, kBohemia, 3, 2);
        for (int a : {kUkraine, kDon, kBohemia}) ainfo[a].city_controller = ainfo[a].controller;
        // Month 5 is June, counted from 0, so a test of the December refill has to set month 11
        // itself.
        game_state.month = 5;
    }
    // Cossack 80 + i, at the place given, from Ukraine or the Don.
    COUNTER& cossack(int i, int area)
    {
        COUNTER& u = area >= 0 ? place(s, kFirstCossack + i, MAJOR_RUSSIA, kCorpsClass, area, AREALOC_FIELD_FIRST,
                                       {{FACTOR_CAVALRY, 2}})
                               : s.unit_off_map(kFirstCossack + i, "RU Cossacks", MAJOR_RUSSIA, kCorpsClass, area);
        set_text(u.type_code, kCossackCode);
        u.home_provinces[0] = i % 2 == 0 ? kProvinceUkraine : kProvinceDon;
        return u;
    }
    COUNTER& feudal(int area, int infantry)
    {
        COUNTER& u = area >= 0 ? s.unit(kFeudal, "AU Feudal", MAJOR_AUSTRIA, kCorpsClass, area, AREALOC_FIELD_FIRST)
                               : s.unit_off_map(kFeudal, "AU Feudal", MAJOR_AUSTRIA, kCorpsClass, area);
        set_text(u.type_code, kFeudalCode);
        u.home_provinces[0] = kProvinceBohemia;
        u.factors[FACTOR_INFANTRY][COUNTER::factor_maximum] = 4;
        u.factors[FACTOR_INFANTRY][COUNTER::factor_current] = static_cast<std::int8_t>(infantry);
        return u;
    }
    void invade_ukraine()
    {
        relate(kFrance, MAJOR_RUSSIA, RELATION_WAR);
        place(s, 89, kFrance, kCorpsClass, kUkraine, AREALOC_FIELD_OPPOSING, {{FACTOR_INFANTRY, 5}});
    }
    ScenarioBuilder s;
};

TEST_F(SpecialUnits, TwoHomeProvincesAndAnInvaderAllowFourCossacksSoOneMoreBecomesReady)
{
    for (int i = 0; i < 3; ++i) cossack(i, kDon);
    cossack(3, LOCATION_FORCE_POOL);
    cossack(4, LOCATION_FORCE_POOL);
    // Two home provinces allow 2 Cossacks and 3 are on the map, so 2 - 3 = -1; those in the force
    // pool are not counted. The invader below raises the allowance to 4, and 4 - 3 = 1 lets out
    // the lower numbered of the two waiting units.
    EXPECT_EQ(cossack_levy_available(MAJOR_RUSSIA), -1);
    EXPECT_EQ(release_special_units(MAJOR_RUSSIA), 0);  // more out than allowed: nothing changes
    EXPECT_EQ(unit_info[kFirstCossack + 3].area, LOCATION_FORCE_POOL);

    invade_ukraine();
    EXPECT_EQ(cossack_levy_available(MAJOR_RUSSIA), 1);
    const ContextSnapshot snapshot;
    EXPECT_EQ(release_special_units(MAJOR_RUSSIA), 1);
    EXPECT_EQ(unit_info[kFirstCossack + 3].area, LOCATION_UNPLACED);
    EXPECT_EQ(unit_info[kFirstCossack + 3].standing_orders, 10);
    EXPECT_EQ(unit_info[kFirstCossack + 4].area, LOCATION_FORCE_POOL);
    EXPECT_EQ(snapshot.unmarked_changes(), std::vector<std::string>{});
}

TEST_F(SpecialUnits, ReadyCossacksBeyondTheLevyGoBackToThePool)
{
    invade_ukraine();
    cossack(0, kDon);
    cossack(1, LOCATION_UNPLACED);
    cossack(2, LOCATION_UNPLACED);
    cossack(3, LOCATION_UNPLACED);
    cossack(4, LOCATION_UNPLACED);  // levy 4 - 1 on the map = 3
    // The 1 returned is the unit sent back to the pool. Ready units keep their place in order of
    // number, so 84, the last, loses it.
    EXPECT_EQ(release_special_units(MAJOR_RUSSIA), 1);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(unit_info[kFirstCossack + i].area, LOCATION_UNPLACED) << i;
    EXPECT_EQ(unit_info[kFirstCossack + 4].area, LOCATION_FORCE_POOL);
}

struct FeudalCase {
    const char* name;
    int month;
    int infantry;  ///< current infantry while off the map
    bool back;
    int infantry_after;
};

void PrintTo(const FeudalCase& c, std::ostream* os) { *os << c.name; }

// A class of its own keeps the parameter away from the plain SpecialUnits tests, which run without
// one.
class FeudalReturns : public SpecialUnits, public ::testing::WithParamInterface<FeudalCase> {};

TEST_P(FeudalReturns, AFeudalUnitComesBackRefilledInDecemberAndOnlyWithFactorsOtherwise)
{
    const FeudalCase& c = GetParam();
    game_state.month = c.month;
    feudal(LOCATION_OFF_MAP, c.infantry);
    const ContextSnapshot snapshot;
    EXPECT_EQ(release_special_units(MAJOR_AUSTRIA), c.back ? 1 : 0);
    EXPECT_EQ(unit_info[kFeudal].area, c.back ? LOCATION_UNPLACED : LOCATION_OFF_MAP);
    EXPECT_EQ(unit_info[kFeudal].factors[FACTOR_INFANTRY][COUNTER::factor_current], c.infantry_after);
    EXPECT_EQ(snapshot.unmarked_changes(), std::vector<std::string>{});
}

// In December an empty unit is filled to its maximum of 4. In June nothing is refilled: with 0
// factors it stays off the map, with 2 it returns with 2.
INSTANTIATE_TEST_SUITE_P(Cases, FeudalReturns,
                         ::testing::Values(FeudalCase{"EmptyInDecember", 11, 0, true, 4},
                                           FeudalCase{"EmptyInJune", 5, 0, false, 0},
                                           FeudalCase{"WithFactorsInJune", 5, 2, true, 2}),
                         [](const ::testing::TestParamInfo<FeudalCase>& param_info) {
                             return std::string(param_info.param.name);
                         });

TEST_F(SpecialUnits, AtTheStartAFeudalUnitOnTheMapLeavesItsBoxListWhenMadeReady)
{
    feudal(kBohemia, 2);
    // It is June, when release_special_units() would not refill, yet here the infantry goes from 2
    // to 4.
    return_special_units(MAJOR_AUSTRIA);
    EXPECT_EQ(unit_info[kFeudal].area, LOCATION_UNPLACED);
    EXPECT_EQ(unit_info[kFeudal].factors[FACTOR_INFANTRY][COUNTER::factor_current], 4);
    // The first entry of the box list is empty again; if the unit stayed linked, the box would
    // name a unit that no longer stands there.
    EXPECT_EQ(ainfo[kBohemia].loc_units[AREALOC_FIELD_FIRST][0], -1);
    return_special_units(MAJOR_RUSSIA);  // no feudal rule
    return_special_units(-1);
}

TEST_F(SpecialUnits, FreikorpsComeBackWhileNoEnemyStandsInTheCapital)
{
    COUNTER& f = s.unit_off_map(kFreikorps, "PR Freikorps", kPrussia, kCorpsClass, LOCATION_FORCE_POOL);
    set_text(f.type_code, kFreikorpsCode);
    relate(kFrance, kPrussia, RELATION_WAR);
    place(s, 92, kFrance, kCorpsClass, kBerlin, AREALOC_FIELD_OPPOSING, {{FACTOR_INFANTRY, 5}});
    EXPECT_EQ(release_special_units(kPrussia), 0);
    EXPECT_EQ(unit_info[kFreikorps].area, LOCATION_FORCE_POOL);

    // The French corps still stands in Berlin. Peace alone stops it from being an enemy, and that
    // is enough to bring the Freikorps back.
    relate(kFrance, kPrussia, RELATION_NEUTRAL);
    EXPECT_EQ(release_special_units(kPrussia), 0);  // the Freikorps do not count
    EXPECT_EQ(unit_info[kFreikorps].area, LOCATION_UNPLACED);
    EXPECT_EQ(unit_info[kFreikorps].standing_orders, 10);
    // kNationCount is one past the last nation, so it is refused with 0.
    EXPECT_EQ(release_special_units(kNationCount), 0);
}

}  // namespace
}  // namespace ardensk
