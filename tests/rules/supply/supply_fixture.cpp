/*
 * Sets up the small game world that the supply tests run on and puts depots and corps into it. The
 * builder and the global tables are refilled together, first areas and nations, then unit classes,
 * phase and date. The unit helpers rely on that state and hand back the stored record, so a test
 * can alter single fields afterwards.
 */
#include "supply_fixture.h"

#include <cstdio>

#include "model/areas/area_record.h"
#include "model/context/game_context.h"
#include "model/tables/game_definition_file.h"
#include "model/units/unit_classes.h"
#include "rules/nations/nation_codes.h"
#include "support/query_scenario.h"

namespace ardensk::supply_fixture {

namespace {

// Takes the city's controller from the area, so the area needs its owner first; a later change of
// the area's controller leaves the city's as it was.
void city(AINFO& a, const char* name, int size)
{
    set_text(a.city_name, name);
    a.city_size = static_cast<std::int8_t>(size);
    a.city_controller = a.controller;
}

}  // namespace

void SupplyTest::build_road()
{
    reset_context();
    s = ScenarioBuilder{};
    s.nation(kFrance, "France", NATION_KIND_MAJOR).capital_area = kParis;
    s.nation(kAustria, "Austria", NATION_KIND_MAJOR).capital_area = kVienna;
    s.nation(kBavaria, "Bavaria", NATION_KIND_MINOR);
    s.nation(kSaxony, "Saxony", NATION_KIND_MINOR).capital_area = kDresden;
    // Fills whole rows, so it has to come before the relate calls, which it would otherwise
    // overwrite.
    for (int n : {kFrance, kAustria, kBavaria, kSaxony})
        for (int m = 0; m < kNationCount; ++m) nation_info[n].relation[m] = RELATION_NEUTRAL;
    query_scenario::relate(kFrance, kAustria, RELATION_WAR);
    query_scenario::relate(kFrance, kBavaria, RELATION_FREE_STATE);
    query_scenario::relate(kFrance, kSaxony, RELATION_CONQUERED);
    for (int seat_number = 0; seat_number < 10; ++seat_number) player_info[seat_number].type = 0;

    s.province(1, "France", kFrance);
    s.province(2, "Austria", kAustria);
    s.province(3, "Saxony", kSaxony);
    // Steps 0 to 7 give areas 30 to 37; each one is joined to the area made just before it, so
    // Paris at step 0 is skipped.
    for (int step = 0; step <= kRoadEnd - kParis; ++step) {
        char name[16];
        std::snprintf(name, sizeof name, "Road %d", step);
        AINFO& a = s.land_area(road(step), name, kFrance, 1);
        a.weather_zone = WEATHER_ZONE_3;
        a.forage = 8;
        if (step > 0) s.connect(road(step - 1), road(step), 0);
    }
    city(ainfo[kParis], "Paris", 3);
    city(s.land_area(kVienna, "Vienna", kAustria, 2), "Vienna", 3);
    ainfo[kVienna].weather_zone = WEATHER_ZONE_3;
    s.connect(kRoadEnd, kVienna, 0);
    // Dresden gets no border here, so no land route joins it to the road.
    city(s.land_area(kDresden, "Dresden", kSaxony, 3), "Dresden", 2);
    ainfo[kDresden].weather_zone = WEATHER_ZONE_3;

    s.unit_class(kCorpsClass, "Corps", UNIT_KIND_CORPS, kFrance);
    s.unit_class(kDepotClass, "Depot", UNIT_KIND_DEPOT, kFrance);
    s.unit_class(kGarrisonClass, "Garrison", UNIT_KIND_GARRISON, kFrance);
    s.unit_class(kFleetClass, "Fleet", UNIT_KIND_FLEET, kFrance);
    s.unit_class(kLeaderClass, "Leader", UNIT_KIND_LEADER, kFrance);

    // The current phase below is an index into this table, so both must name entry 4.
    phase_defs[4].type = PHASE_LAND_MOVE;
    game_state.phase = 4;
    game_state.month = 6;
    game_state.year = 1806;
    game_state.turn = 19;
    game_state.current_nation = kFrance;
}

COUNTER& SupplyTest::depot(int id, int area, int nation)
{
    COUNTER& d = s.unit(id, "Depot", nation, kDepotClass, area, 0);
    // A depot whose start area is the force pool counts as bought this turn; starting where it
    // stands makes it an older one.
    d.start_area = area;
    return d;
}

COUNTER& SupplyTest::corps(int id, int area, int nation, int infantry, int militia, int box)
{
    char name[16];
    std::snprintf(name, sizeof name, "Corps %d", id);
    COUNTER& u = s.unit(id, name, nation, kCorpsClass, area, box);
    // Maximum and current are equal, so the corps starts at full strength.
    u.factors[FACTOR_INFANTRY][COUNTER::factor_maximum] = static_cast<std::int8_t>(infantry);
    u.factors[FACTOR_INFANTRY][COUNTER::factor_current] = static_cast<std::int8_t>(infantry);
    u.factors[FACTOR_MILITIA][COUNTER::factor_maximum] = static_cast<std::int8_t>(militia);
    u.factors[FACTOR_MILITIA][COUNTER::factor_current] = static_cast<std::int8_t>(militia);
    u.land_flag = 1;
    u.start_area = area;
    // Clears the path before entry 0 is set; a moved corps is made by filling entries from 1 on.
    for (int& entry : u.move_path) entry = -1;
    u.move_path[0] = area;
    // A state of 2 or 3 would make the corps count as having foraged already.
    u.supply_state = 0;
    u.forage_status = 0;
    u.forage_flag = 0;
    return u;
}

}  // namespace ardensk::supply_fixture
