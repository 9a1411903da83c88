// The entry rules of a city and of the special units, case by case on the
// small query map: each refusal and the passes next to it.
#include <gtest/gtest.h>

#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/tables/game_definition_record.h"
#include "model/units/unit_classes.h"
#include "rules/nations/nation_codes.h"
#include "rules/units/special_unit_areas.h"
#include "rules/units/unit_entry_checks.h"
#include "rules/units/unit_entry_rules.h"
#include "support/context_test.h"
#include "support/query_scenario.h"

namespace ardensk {
namespace {

using namespace query_scenario;

// One entry asked of a rule: the unit, the area and the answer expected.
struct EntryCase {
    const char* what;
    int unit;
    int area;
    int expected;
};

// A type code whose second digit names the special type.
const char* special_code(int special_type)
{
    static const char* const codes[] = {"1000000000000000", "1100000000000000", "1200000000000000",
                                        "1300000000000000", "1400000000000000", "1500000000000000"};
    return codes[special_type];
}

COUNTER& special(ScenarioBuilder& s, int id, int nation, int special_type, int area)
{
    COUNTER& u = place(s, id, nation, kCorpsClass, area, 0, {{FACTOR_INFANTRY, 2}});
    set_text(u.type_code, special_code(special_type));
    for (auto& p : u.home_provinces) p = -1;
    for (auto& a : u.home_areas) a = -1;
    return u;
}

class UnitEntryRules : public ContextTest {
protected:
    void SetUp() override
    {
        build(s);
        relate(kFrance, kPrussia, RELATION_WAR);
        // Munich: a Bavarian garrison of 5 fills half the city of size 2.
        place(s, 30, kBavaria, kGarrisonClass, kMunich, 1, {{FACTOR_INFANTRY, 5}});
        place(s, 31, kFrance, kCorpsClass, kMunich, 0, {{FACTOR_INFANTRY, 6}});
        // London: Britain's capital, where Prussia holds forced access.
        province_info[kProvinceBritain].capital_area = kLondon;
        nation_info[kBritain].access[kPrussia] = 2;
        place(s, 32, kPrussia, kCorpsClass, kKent, 0, {{FACTOR_INFANTRY, 2}});
        // Berlin: a Prussian garrison besieged by a French corps.
        place(s, 33, kPrussia, kGarrisonClass, kBerlin, 1, {{FACTOR_INFANTRY, 3}});
        place(s, 34, kFrance, kCorpsClass, kBerlin, 3, {{FACTOR_INFANTRY, 6}});
        ainfo[kBerlin].siege = 1;
        place(s, 35, kSaxony, kCorpsClass, kDresden, 0, {{FACTOR_INFANTRY, 2}});
        // Paris: a French garrison faces a British Cossack and a British corps.
        place(s, 36, kFrance, kGarrisonClass, kParis, 1, {{FACTOR_INFANTRY, 4}});
        set_text(place(s, 37, kBritain, kCorpsClass, kParis, 2, {{FACTOR_CAVALRY, 2}}).type_code, kCossackCode);
        place(s, 38, kBritain, kCorpsClass, kLorraine, 0, {{FACTOR_INFANTRY, 2}});
    }
    ScenarioBuilder s;
};

TEST_F(UnitEntryRules, CityEntryRefusals)
{
    const EntryCase cases[] = {
        {"an area without a city", 31, kLorraine, -2},
        {"a unit outside the table", 549, kMunich, -2},
        {"6 factors into a city of room 10 that holds 5", 31, kMunich, -3},
        {"forced access does not open a capital", 32, kLondon, -4},
        {"a neutral side takes no part in the siege", 35, kBerlin, -5},
        {"the besieger's side may enter", 34, kBerlin, 1},
        {"a Cossack that no friendly force backs", 37, kParis, -6},
        {"a regular corps may enter an enemy city", 38, kParis, 1},
    };
    for (const EntryCase& c : cases) EXPECT_EQ(check_area_entry_rules(c.unit, c.area), c.expected) << c.what;
}

TEST_F(UnitEntryRules, AUnitInTheCityLeavesItsOwnRoom)
{
    place(s, 40, kFrance, kCorpsClass, kMunich, 1, {{FACTOR_INFANTRY, 6}});
    unit_info[30].area = kLorraine;  // the garrison is gone: the corps stands alone
    ainfo[kMunich].loc_units[1][0] = -1;
    EXPECT_EQ(check_area_entry_rules(40, kMunich), 1);
}

TEST_F(UnitEntryRules, SpecialUnitAreas)
{
    special(s, 41, kPrussia, SPECIAL_FREIKORPS, kBerlin).home_areas[0] = kBerlin;
    special(s, 42, kPrussia, SPECIAL_INSURRECTION, kBerlin);
    special(s, 43, kPrussia, SPECIAL_FEUDAL, kBerlin).home_provinces[0] = kProvincePrussia;
    special(s, 44, kSaxony, SPECIAL_COSSACK, kDresden).home_provinces[0] = kProvinceSaxony;
    special(s, 45, kSaxony, SPECIAL_FEUDAL, kDresden).home_provinces[0] = kProvinceSaxony;
    const EntryCase cases[] = {
        {"Freikorps at home with a hostile corps in a city box", 41, kBerlin, kErrorFreikorpsCityHostile},
        {"Freikorps away from its home areas", 41, kDresden, 1},
        {"insurrection on its own held soil", 42, kBerlin, -1},
        {"insurrection on foreign soil", 42, kDresden, kErrorSpecialUnitHomeHeld},
        {"feudal unit in its home province held by an enemy", 43, kBerlin, kErrorSpecialUnitHomeHeld},
        {"feudal unit outside its home provinces", 43, kDresden, 1},
        {"Cossack in its quiet home province", 44, kDresden, -1},
        {"Cossack outside its home provinces", 44, kBerlin, 1},
        {"feudal unit in its quiet home province", 45, kDresden, -1},
        {"a regular corps goes anywhere", 35, kBerlin, -1},
    };
    for (const EntryCase& c : cases) EXPECT_EQ(check_special_unit_area(c.unit, c.area), c.expected) << c.what;
    EXPECT_EQ(special_unit_home_available(44), 1) << "Saxony holds the Cossack's quiet home";
    EXPECT_EQ(special_unit_home_available(43), 0) << "the feudal unit's home holds an enemy";
}

TEST_F(UnitEntryRules, PlacementFromTheMap)
{
    special(s, 41, kPrussia, SPECIAL_FREIKORPS, kBerlin).home_areas[0] = kBerlin;
    phase_defs[1].type = PHASE_LAND_MOVE;  // out of the setup the special unit's own rule speaks
    game_state.phase = 1;
    const EntryCase cases[] = {
        {"the special unit's refusal comes through", 41, kBerlin, kErrorFreikorpsCityHostile},
        {"a corps on its own soil", 33, kBerlin, -1},
        {"a corps on neutral soil", 38, kDresden, 1},
        {"a unit outside the table", 549, kBerlin, 1},
    };
    for (const EntryCase& c : cases) EXPECT_EQ(check_unit_entry(c.unit, c.area, 0), c.expected) << c.what;
    editor_mode = 1;
    EXPECT_EQ(check_unit_entry(38, kDresden, 0), -1) << "the editor places anything anywhere";
}

}  // namespace
}  // namespace ardensk
