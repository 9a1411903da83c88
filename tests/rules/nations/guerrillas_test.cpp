// Guerrillas: the check that raises them in a nation's occupied provinces,
// their strength and placing, the occupiers' hunt and the idle ones' leaving.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/headlines/headline_log.h"
#include "model/queries/dice.h"
#include "model/store/store.h"
#include "model/units/unit_record.h"
#include "rules/nations/guerrillas.h"
#include "rules/nations/nation_codes.h"
#include "support/context_snapshot.h"
#include "support/context_test.h"
#include "support/query_scenario.h"
#include "support/sequencing_fixture.h"

namespace ardensk {
namespace {

using namespace query_scenario;

constexpr int kPotsdam = 18;   ///< a second Prussian area of Brandenburg
constexpr int kGuerrilla = 60; ///< Prussia's guerrilla unit
constexpr int kInvader = 61;   ///< a French corps in Berlin
constexpr const char* kGuerrillaCode = "1300000000000000";

// Prussia and France are at war and Prussia's one guerrilla unit waits in the force pool. Tests
// either bring French corps in and let a check raise the unit, or put it on the map first and let
// the French hunt it.
class Guerrillas : public ContextTest {
protected:
    void SetUp() override
    {
        build_held_in_summer(s);
        s.land_area(kPotsdam, "Potsdam", kPrussia, kProvincePrussia);
        // The war is what turns French corps in Prussian provinces into enemies, both for the
        // raising check and for the hunt.
        relate(kFrance, kPrussia, RELATION_WAR);
        set_text(nation_info[kPrussia].special_rules, "1100000000000000");
        province_info[kProvincePrussia].controller = kPrussia;
        make_guerrilla(s.unit_off_map(kGuerrilla, "PR Landwehr", kPrussia, kCorpsClass, LOCATION_FORCE_POOL));
        clear_headlines();
    }
    // Gives a unit the type code and the militia maximum of 6 that these tests rely on. The record
    // is returned so that a caller can go on to set its current strength.
    static COUNTER& make_guerrilla(COUNTER& g)
    {
        set_text(g.type_code, kGuerrillaCode);
        g.factors[FACTOR_MILITIA][COUNTER::factor_maximum] = 6;
        return g;
    }
    // Puts an enemy in the province without touching Potsdam, which stays free for the guerrillas
    // to appear in.
    void invade_berlin() { place(s, kInvader, kFrance, kCorpsClass, kBerlin, AREALOC_FIELD_OPPOSING, {{FACTOR_INFANTRY, 5}}); }
    // Writes unit 60 again, this time on the map, so it replaces the record SetUp left in the
    // force pool. There is still just one guerrilla unit.
    void guerrilla_in_potsdam(int militia)
    {
        make_guerrilla(s.unit(kGuerrilla, "PR Landwehr", kPrussia, kCorpsClass, kPotsdam, AREALOC_FIELD_FIRST))
            .factors[FACTOR_MILITIA][COUNTER::factor_current] = static_cast<std::int8_t>(militia);
    }
    ScenarioBuilder s;
};

// One row of the raising table. The strength raised is the value less the roll, capped at the
// unit's maximum of 6.
struct CheckCase {
    const char* name;
    const char* rules;  ///< Prussia's special rules
    int value;          ///< the province's guerrilla value
    int roll;
    // Also the number of check headlines expected, since a province that is rolled for is reported
    // once.
    int checked;        ///< provinces rolled for
    int area;           ///< where the guerrilla unit ends
    int militia;        ///< its current militia then
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class GuerrillaChecks : public Guerrillas, public ::testing::WithParamInterface<CheckCase> {};

// The French corps in Berlin makes the province one with enemies, so the special rules, the value
// and the roll decide the outcome.
TEST_P(GuerrillaChecks, AProvinceWithEnemiesRaisesTheValueLessTheRoll)
{
    const CheckCase& c = GetParam();
    set_text(nation_info[kPrussia].special_rules, c.rules);
    province_info[kProvincePrussia].guerrilla = c.value;
    invade_berlin();
    // The die is scripted from zero, so a roll of 3 is entered as 2. The second number is the draw
    // for the area, here Potsdam, and is needed only when something is raised.
    script_dice({c.roll - 1, kPotsdam});
    const ContextSnapshot snapshot;
    EXPECT_EQ(guerrilla_check(kPrussia), c.checked);
    EXPECT_EQ(nation_info[kPrussia].guerrilla_checked, c.checked);
    EXPECT_EQ(unit_info[kGuerrilla].area, c.area);
    EXPECT_EQ(unit_info[kGuerrilla].factors[FACTOR_MILITIA][COUNTER::factor_current], c.militia);
    const std::string check_line = "Guerrilla Check Brandenburg Roll:" + std::to_string(c.roll) +
                                   " Guerrilla:" + std::to_string(c.value);
    EXPECT_EQ(count_headlines(check_line), c.checked);
    // Expected only when the unit reached the map; a failed roll still leaves its check line but
    // no line about forces appearing.
    EXPECT_EQ(count_headlines("Guerrilla Forces Appearing In Brandenburg"), c.area == kPotsdam ? 1 : 0);
    EXPECT_EQ(snapshot.unmarked_changes(), std::vector<std::string>{});
}

// Worked through: 3 - 3 = 0 raises nothing, 5 - 2 = 3 raises three militia, and 9 - 1 = 8 is cut
// to the maximum of 6. The last row would raise 3, but its rules string stops the check before the
// roll.
INSTANTIATE_TEST_SUITE_P(
    Cases, GuerrillaChecks,
    ::testing::Values(CheckCase{"RollEqualToTheValueRaisesNothing", "1100000000000000", 3, 3, 1, LOCATION_FORCE_POOL, 0},
                      CheckCase{"RollBelowTheValueRaisesTheDifference", "1100000000000000", 5, 2, 1, kPotsdam, 3},
                      CheckCase{"RaisedBeyondTheMaximumIsCapped", "1100000000000000", 9, 1, 1, kPotsdam, 6},
                      CheckCase{"NoGuerrillaRuleNoCheck", "1000000000000000", 5, 2, 0, LOCATION_FORCE_POOL, 0}),
    [](const ::testing::TestParamInfo<CheckCase>& param_info) { return std::string(param_info.param.name); });

// A unit already in the province is strengthened where it stands: 3 + 5 = 8 is cut to 6. The
// search answers for the unit's own nation only and returns -1 for France or for a province number
// past the table.
TEST_F(Guerrillas, AGuerrillaUnitInTheProvinceGrowsUpToItsMaximum)
{
    province_info[kProvincePrussia].guerrilla = 4;
    guerrilla_in_potsdam(3);
    EXPECT_EQ(find_guerrilla_unit_in_province(kPrussia, kProvincePrussia), kGuerrilla);
    raise_guerrillas(kPrussia, kProvincePrussia, 5);
    EXPECT_EQ(unit_info[kGuerrilla].factors[FACTOR_MILITIA][COUNTER::factor_current], 6);
    EXPECT_EQ(find_guerrilla_unit_in_province(kFrance, kProvincePrussia), -1);
    EXPECT_EQ(find_guerrilla_unit_in_province(kPrussia, kProvinceCount), -1);
}

TEST_F(Guerrillas, WithNoGuerrillaUnitInThePoolNothingIsRaised)
{
    province_info[kProvincePrussia].guerrilla = 4;
    // Out of the game is a different place from the force pool, so the unit must not be drawn on
    // as a reserve.
    unit_info[kGuerrilla].area = LOCATION_OUT_OF_GAME;
    script_dice({kPotsdam});
    const ContextSnapshot snapshot;
    raise_guerrillas(kPrussia, kProvincePrussia, 3);
    EXPECT_EQ(snapshot.unmarked_changes(), std::vector<std::string>{});
    EXPECT_EQ(unit_info[kGuerrilla].area, LOCATION_OUT_OF_GAME);
    // These two calls have no expectation of their own; they have to return without reading
    // outside the province and nation tables.
    raise_guerrillas(kPrussia, -1, 3);
    raise_guerrillas(-1, kProvincePrussia, 3);
}

// One row of the hunting table: where the French corps are, and whether the guerrillas are driven
// off.
struct HuntCase {
    const char* name;
    int corps;        ///< French corps in the field of Potsdam
    int city_corps;   ///< French corps in Berlin's city box
    int engaged;      ///< French corps in Potsdam engaged in a battle
    bool removed;
};

void PrintTo(const HuntCase& c, std::ostream* os) { *os << c.name; }

class GuerrillaHunts : public Guerrillas, public ::testing::WithParamInterface<HuntCase> {};

// The value and the roll are both 4, a tie that a single corps does not win. A second corps tips
// it, but only if it stands in the field and is not engaged, which the other rows test one at a
// time.
TEST_P(GuerrillaHunts, ARollOfFourBeatsAValueOfFourOnlyWithTwoCorps)
{
    const HuntCase& c = GetParam();
    province_info[kProvincePrussia].guerrilla = 4;
    guerrilla_in_potsdam(3);
    // Numbers from 70 upwards are clear of the guerrilla unit 60, and one running counter keeps
    // the three groups of corps from overwriting each other.
    int id = 70;
    for (int i = 0; i < c.corps; ++i) place(s, id++, kFrance, kCorpsClass, kPotsdam, AREALOC_FIELD_OPPOSING);
    for (int i = 0; i < c.city_corps; ++i) place(s, id++, kFrance, kCorpsClass, kBerlin, AREALOC_CITY_OPPOSING);
    for (int i = 0; i < c.engaged; ++i) place(s, id++, kFrance, kCorpsClass, kPotsdam, AREALOC_FIELD_OPPOSING).battle_state = 1;
    script_dice({3});
    const ContextSnapshot snapshot;
    // The result counts the corps that take part in the hunt. Those in the city box or in battle
    // are left out, so it equals the first column in every row.
    EXPECT_EQ(anti_guerrilla_check(kFrance), c.corps);
    EXPECT_EQ(unit_info[kGuerrilla].area, c.removed ? LOCATION_FORCE_POOL : kPotsdam);
    EXPECT_EQ(count_headlines("ALL Guerrilla Forces Removed From Brandenburg"), c.removed ? 1 : 0);
    // Removing the forces leaves the province's guerrilla value alone, so a later check can raise
    // them again.
    EXPECT_EQ(province_info[kProvincePrussia].guerrilla, 4);
    EXPECT_EQ(snapshot.unmarked_changes(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, GuerrillaHunts,
                         ::testing::Values(HuntCase{"TwoCorpsInTheField", 2, 0, 0, true},
                                           HuntCase{"OneCorpsInTheField", 1, 0, 0, false},
                                           HuntCase{"OneInTheFieldOneInACity", 1, 1, 0, false},
                                           HuntCase{"OneInTheFieldOneEngaged", 1, 0, 1, false}),
                         [](const ::testing::TestParamInfo<HuntCase>& param_info) {
                             return std::string(param_info.param.name);
                         });

// The roll of 6 beats the value of 2 and the removal is announced, but the unit shut up in Berlin
// is passed over with a headline of its own and stays.
TEST_F(Guerrillas, ABesiegedGuerrillaUnitSurvivesTheHunt)
{
    province_info[kProvincePrussia].guerrilla = 2;
    make_guerrilla(s.unit(kGuerrilla, "PR Landwehr", kPrussia, kCorpsClass, kBerlin, AREALOC_CITY_FIRST));
    place(s, 71, kFrance, kCorpsClass, kBerlin, AREALOC_CITY_OPPOSING, {{FACTOR_INFANTRY, 4}});
    place(s, 72, kFrance, kCorpsClass, kPotsdam, AREALOC_FIELD_OPPOSING, {{FACTOR_INFANTRY, 4}});
    // The siege mark is what protects the unit. The corps of 72 in Potsdam's field is there to do
    // the hunting.
    ainfo[kBerlin].siege = 1;
    script_dice({5});
    (void)anti_guerrilla_check(kFrance);
    EXPECT_EQ(count_headlines("ALL Guerrilla Forces Removed From Brandenburg"), 1);
    EXPECT_EQ(count_headlines("Landwehr Is Besieged. Cannot Remove!"), 1);
    EXPECT_EQ(unit_info[kGuerrilla].area, kBerlin);
}

// No French corps is placed, so the check takes its other path: it rolls for nothing, returns 0,
// sends the unit to the force pool and clears its militia. A second call finds no guerrillas and
// stays silent.
TEST_F(Guerrillas, GuerrillasWithNoEnemyLeftLeaveTheMap)
{
    province_info[kProvincePrussia].guerrilla = 4;
    guerrilla_in_potsdam(3);
    EXPECT_EQ(guerrilla_check(kPrussia), 0);
    EXPECT_EQ(unit_info[kGuerrilla].area, LOCATION_FORCE_POOL);
    EXPECT_EQ(unit_info[kGuerrilla].factors[FACTOR_MILITIA][COUNTER::factor_current], 0);
    EXPECT_EQ(count_headlines("No Prussia Enemies Present In Provinces!"), 1);
    EXPECT_EQ(count_headlines("Removing ALL Prussia Guerrilla Forces"), 1);
    clear_headlines();
    EXPECT_EQ(guerrilla_check(kPrussia), 0);  // none left: no headlines
    EXPECT_EQ(count_headlines("No Prussia Enemies Present In Provinces!"), 0);
}

// Owner 150 is no nation, so the province has nobody whose guerrillas could be hunted, and the
// corps in Potsdam is not counted either.
TEST_F(Guerrillas, AProvinceOwnerOutsideTheTableHuntsNobody)
{
    province_info[kProvincePrussia].guerrilla = 4;
    province_info[kProvincePrussia].owner = 150;
    guerrilla_in_potsdam(3);
    place(s, 70, kFrance, kCorpsClass, kPotsdam, AREALOC_FIELD_OPPOSING);
    EXPECT_EQ(anti_guerrilla_check(kFrance), 0);
    EXPECT_EQ(unit_info[kGuerrilla].area, kPotsdam);
    EXPECT_EQ(anti_guerrilla_check(-1), 0);
}

}  // namespace
}  // namespace ardensk
