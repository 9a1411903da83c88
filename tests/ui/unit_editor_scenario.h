// The small scenario of the unit editor's tests: France (current nation),
// Spain and a hidden "*Rebels"; Paris with a city of size 3 (selected) and
// a field area without a city; a French corps with infantry 4 of 6, cavalry
// 2 and artillery 1 in Paris, and a French fleet not yet placed.
#pragma once

#include <cstdio>

#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/nations/nation_codes.h"
#include "support/scenario_builder.h"

namespace ardensk::unit_editor_scenario {

inline constexpr int kParis = 31;
inline constexpr int kFields = 32;
inline constexpr int kCorps = 10;
inline constexpr int kFleet = 12;

/// Builds the scenario into the store.
inline void build(ScenarioBuilder& b)
{
    b.nation(0, "France", NATION_KIND_MAJOR);
    b.nation(2, "Spain", NATION_KIND_MAJOR);
    b.nation(5, "*Rebels", NATION_KIND_MINOR);
    b.province(0, "Ile", 0);
    AINFO& paris = b.land_area(kParis, "Paris", 0, 0);
    paris.city_size = 3;
    std::snprintf(paris.city_name, sizeof paris.city_name, "Paris");
    AINFO& fields = b.land_area(kFields, "Beauce", 0, 0);
    fields.city_size = 0;
    std::snprintf(fields.city_name, sizeof fields.city_name, "None");
    b.unit_class(1, "Corps", UNIT_KIND_CORPS, 0);
    b.unit_class(2, "Garrison", UNIT_KIND_GARRISON, 0);
    b.unit_class(3, "Fleet", UNIT_KIND_FLEET, 0);
    COUNTER& corps = b.unit(kCorps, "FR I Corps", 0, 1, kParis, 0);
    set_unit_factors(corps, {{FACTOR_INFANTRY, 6}, {FACTOR_CAVALRY, 2}, {FACTOR_ARTILLERY, 1}});
    corps.factors[FACTOR_INFANTRY][COUNTER::factor_current] = 4;
    set_unit_factors(b.unit_off_map(kFleet, "FR Fleet", 0, 3, -1), {{FACTOR_HEAVY_SHIPS, 3}});
    game_state.current_nation = 0;
    Edit_Area = kParis;
}

}  // namespace ardensk::unit_editor_scenario
