#include "ai/economy/setup_garrisons.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/strength_sums.h"
#include "model/headlines/debug_log.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "rules/areas/ai_reach_factors.h"
#include "rules/areas/area_placement.h"
#include "rules/nations/nation_codes.h"
#include "rules/units/factor_shifts.h"
#include "rules/units/special_unit_areas.h"
#include "rules/units/unit_counters.h"

namespace ardensk {

namespace {
constexpr int kBrestCorps = 9;
constexpr int kToulonCorps = 10;
constexpr int kLondonCorps = 49;
constexpr int kPortCorpsInfantry = 10;
constexpr int kFewestFrenchFieldFactors = 20;
constexpr int kTurkishMusterArea = kGaza;
constexpr int kTurkishRival = kEgypt;
constexpr int kGarrisonSizePerCity = 5;

// Adds `amount` current infantry to the garrison (a negative amount takes
// some away, never below none) and logs it.
void top_up_garrison(int garrison, int amount, int area)
{
    set_current_factor(garrison, FACTOR_INFANTRY, unit_info[garrison].factors[FACTOR_INFANTRY][COUNTER::factor_current] + amount);
    debug_log(bounded_text("Adding %d Garrison Factors At %s", amount, ainfo[area].name));
}

// Every garrison in the first city box of the area that belongs to the
// nation or to a nation it controls gets `amount` more infantry.
void top_up_garrisons(int nation, int area, int amount)
{
    for (int unit : ainfo[area].loc_units[AREALOC_CITY_FIRST]) {
        if (!unit_info.used(unit) || unit_kind(unit) != UNIT_KIND_GARRISON) continue;
        const int owner = unit_info[unit].nation;
        if (owner == nation || controlling_power(owner) == nation) top_up_garrison(unit, amount, area);
    }
}

// A new garrison of the home nation in the area, with five infantry in the
// city counted together; logged with the creator's name.
void create_home_garrison(int creator, int home, int area)
{
    if (!nation_info.used(home)) return;
    const int size = kGarrisonSizePerCity * ainfo[area].city_size;
    const int garrison = create_garrison(find_garrison_class(home), home, area, size, size);
    if (garrison <= 0) return;
    debug_log(bounded_text("%s Creating Garrison In %s", nation_info[creator].name, ainfo[area].name));
    top_up_garrison(garrison, kGarrisonSizePerCity - sum_own_city_land_factors(home, area), area);
}

// Puts the waiting unit into the field box of the area with the infantry
// given (none changed for -1). The placement's result: -1 when placed; 1
// when the unit is not one waiting off the map.
int place_land_unit(int unit, int area, int infantry)
{
    if (!unit_info.used(unit) || unit_info[unit].area >= 0 || !ainfo.used(area)) return kPlacementRefused;
    const int result = add_to_area(unit, area, AREALOC_FIELD_FIRST);
    if (result != kPlacementDone) return result;
    // The placement has marked the unit.
    if (infantry >= 0) set_current_factor(unit, FACTOR_INFANTRY, infantry);
    debug_log(bounded_text("<Place Land Unit> %s At %s", get_unit_display_name(unit), ainfo[area].name));
    return result;
}

bool waiting_feudal_corps(int unit)
{
    const COUNTER& u = unit_info[unit];
    if (unit == 151 || unit == 154 || unit == 157) return false;
    if (u.nation != MAJOR_TURKEY || u.factors[FACTOR_CAVALRY][COUNTER::factor_current] > 0) return false;
    if (u.area != LOCATION_UNPLACED && u.area != LOCATION_FORCE_POOL) return false;
    return unit_has_special_type(unit, SPECIAL_FEUDAL) == 1 && special_unit_home_available(unit) == 0;
}

// Turkey's feudal corps muster at its frontier while its rival's army
// outweighs what Turkey can bring against it.
void turkish_feudal_muster()
{
    for (int unit : unit_info.used_indices()) {
        if (!waiting_feudal_corps(unit)) continue;
        if (1.5 * reinforcements_due(kTurkishRival) > ai_count_reach_factors(MAJOR_TURKEY, kTurkishRival, 1, -1))
            place_land_unit(unit, kTurkishMusterArea, -1);
    }
}

// France guards every port its fleets lie in: a small garrison is brought
// up to 5 (10 when a person plays Great Britain), Brest and Toulon get a
// corps of their own against a human Britain, and a port without French
// troops gets a garrison of its home nation.
void french_port_garrisons()
{
    const bool britain_computer = is_computer_player(MAJOR_GREAT_BRITAIN) == 1;
    for (int area : ainfo.used_indices()) {
        if (nation_naval_strength(MAJOR_FRANCE, area) == 0) continue;
        int held = sum_own_city_land_factors(MAJOR_FRANCE, area);
        if (held > 0 && held < kGarrisonSizePerCity)
            top_up_garrisons(MAJOR_FRANCE, area, (britain_computer ? 5 : 10) - held);
        for (const auto& [port, corps] : {std::pair{kBrest, kBrestCorps}, std::pair{kToulon, kToulonCorps}}) {
            if (area != port || held == 0 || britain_computer ||
                sum_own_field_land_factors(MAJOR_FRANCE, port) >= kFewestFrenchFieldFactors)
                continue;
            held = place_land_unit(corps, port, kPortCorpsInfantry);
        }
        if (held == 0) create_home_garrison(MAJOR_FRANCE, ainfo[area].nation, area);
    }
}

void british_london_garrison()
{
    const int held = sum_own_city_land_factors(MAJOR_GREAT_BRITAIN, kLondon);
    top_up_garrisons(MAJOR_GREAT_BRITAIN, kLondon, 10 - held);
    place_land_unit(kLondonCorps, kLondon, kPortCorpsInfantry);
}

void british_lisbon_garrison()
{
    if (!ainfo.used(kLisbon)) return;
    const int held = sum_own_city_land_factors(MAJOR_GREAT_BRITAIN, kLisbon);
    if (held > 0 && held < kGarrisonSizePerCity)
        top_up_garrisons(MAJOR_GREAT_BRITAIN, kLisbon, kGarrisonSizePerCity - held);
    else if (held == 0)
        create_home_garrison(MAJOR_GREAT_BRITAIN, kPortugal, kLisbon);
}

}  // namespace

void add_setup_garrisons(int nation)
{
    if (!nation_info.used(nation) || is_computer_player(nation) != 1) return;
    if (nation == MAJOR_TURKEY && game_state.year == 1805) turkish_feudal_muster();
    if (nation == MAJOR_FRANCE) french_port_garrisons();
    if (nation == MAJOR_GREAT_BRITAIN) {
        if (is_computer_player(MAJOR_FRANCE) != 1 && ainfo.used(kLondon)) british_london_garrison();
        if (controlling_power(kPortugal) == MAJOR_GREAT_BRITAIN) british_lisbon_garrison();
    }
}

}  // namespace ardensk
