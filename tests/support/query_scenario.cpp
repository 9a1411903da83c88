/*
 * Builds a small fixed world in the shared nation, area and unit records, for tests that query it.
 * The build must come first, because it names the nations and sets the controllers that later
 * steps read. Units are then added one at a time, or as a whole crowd in Kent, through one helper
 * that names each unit after its nation.
 */
#include "support/query_scenario.h"

#include <cstdio>

#include "model/areas/area_record.h"
#include "model/areas/force_pools.h"
#include "model/units/unit_classes.h"
#include "rules/nations/nation_codes.h"

namespace ardensk::query_scenario {

namespace {

// Makes a city in an area whose controller is already set, because the city's holder is copied
// from it.
void city(AINFO& a, const char* name, int size, int fort)
{
    set_text(a.city_name, name);
    a.city_size = static_cast<std::int8_t>(size);
    a.fort = fort;
    a.city_controller = a.controller;
}

}  // namespace

void relate(int a, int b, int code)
{
    nation_info[a].relation[b] = static_cast<std::int8_t>(code);
    nation_info[b].relation[a] = static_cast<std::int8_t>(code);
}

void build(ScenarioBuilder& s)
{
    s.nation(kFrance, "France", NATION_KIND_MAJOR).capital_area = kParis;
    s.nation(kBritain, "Great Britain", NATION_KIND_MAJOR).capital_area = kLondon;
    s.nation(kPrussia, "Prussia", NATION_KIND_MAJOR).capital_area = kBerlin;
    s.nation(kBavaria, "Bavaria", NATION_KIND_MINOR).capital_area = kMunich;
    s.nation(kSaxony, "Saxony", NATION_KIND_MINOR).capital_area = kDresden;
    // Starts every relation at neutral. This must run before the war and the free state are set
    // below, or it would wipe them out.
    for (int n : {kFrance, kBritain, kPrussia, kBavaria, kSaxony}) {
        nation_info[n].second_capital_area = -1;
        for (int m = 0; m < kNationCount; ++m) nation_info[n].relation[m] = RELATION_NEUTRAL;
    }
    relate(kFrance, kBritain, RELATION_WAR);
    nation_info[kBavaria].relation[kFrance] = RELATION_FREE_STATE;
    nation_info[kFrance].relation[kBavaria] = RELATION_FREE_STATE;

    s.province(kProvinceFrance, "Ile de France", kFrance);
    s.province(kProvinceBavaria, "Bavaria", kBavaria);
    s.province(kProvincePrussia, "Brandenburg", kPrussia);
    s.province(kProvinceBritain, "England", kBritain);
    s.province(kProvinceSaxony, "Saxony", kSaxony);

    city(s.land_area(kParis, "Paris", kFrance, kProvinceFrance), "Paris", 3, 2);
    s.land_area(kBrest, "Brest", kFrance, kProvinceFrance).port = PORT_MEDIUM;
    s.land_area(kLorraine, "Lorraine", kFrance, kProvinceFrance);
    city(s.land_area(kMunich, "Munich", kBavaria, kProvinceBavaria), "Munich", 2, 1);
    city(s.land_area(kBerlin, "Berlin", kPrussia, kProvincePrussia), "Berlin", 3, 2);
    s.land_area(kKent, "Kent", kBritain, kProvinceBritain).port = PORT_LARGE;
    city(s.land_area(kLondon, "London", kBritain, kProvinceBritain), "London", 3, 3);
    s.land_area(kDresden, "Dresden", kSaxony, kProvinceSaxony);
    s.sea_area(kChannel, "Channel").weather_zone = WEATHER_ZONE_1;
    s.sea_area(kNorthSea, "North Sea").weather_zone = WEATHER_ZONE_3;
    // The land areas share the North Sea's zone, which leaves the Channel as the one area in a
    // zone of its own.
    for (int area : {kParis, kBrest, kLorraine, kMunich, kBerlin, kKent, kLondon, kDresden})
        ainfo[area].weather_zone = WEATHER_ZONE_3;

    // The last argument is the kind of link, as the map in the header draws it: 0 is plain, 1
    // rough, 2 the strait, 5 the coast and 6 a port link.
    s.connect(kParis, kLorraine, 0).connect(kParis, kBrest, 0).connect(kLorraine, kMunich, 1);
    s.connect(kMunich, kBerlin, 0).connect(kBerlin, kDresden, 0).connect(kBrest, kKent, 2);
    s.connect(kBrest, kChannel, 6).connect(kKent, kChannel, 6).connect(kChannel, kNorthSea, 0);
    s.connect(kBerlin, kNorthSea, 5).connect(kKent, kLondon, 0);

    s.unit_class(kCorpsClass, "Corps", UNIT_KIND_CORPS, kFrance);
    s.unit_class(kFleetClass, "Fleet", UNIT_KIND_FLEET, kFrance);
    s.unit_class(kGarrisonClass, "Garrison", UNIT_KIND_GARRISON, kFrance);
    s.unit_class(kLeaderClass, "Leader", UNIT_KIND_LEADER, kFrance);
    s.unit_class(kDepotClass, "Depot", UNIT_KIND_DEPOT, kFrance);
    s.unit_class(kGuardClass, "Guard Corps", UNIT_KIND_CORPS, kFrance);
}

void build_held_in_summer(ScenarioBuilder& s)
{
    build(s);
    game_state.month = 5;
    // The build gives a city holder only to Paris, Munich, Berlin and London; this fills in the
    // other areas, such as Brest and Kent. It has to follow the build, which sets the controllers.
    for (int a : ainfo.used_indices()) ainfo[a].city_controller = ainfo[a].controller;
}

COUNTER& place(ScenarioBuilder& s, int id, int nation, int class_index, int area, int box,
               std::initializer_list<std::pair<int, int>> factors)
{
    char name[64];
    // The name is the first two letters of the nation and the id, so British unit 20 becomes "Gr
    // 20". The nation must have its name by now.
    std::snprintf(name, sizeof name, "%.2s %d", nation_info[nation].name, id);
    COUNTER& u = s.unit(id, name, nation, class_index, area, box);
    set_unit_factors(u, factors);
    return u;
}

// Needs the nations, classes and areas of the build. Units join the end of their box list, so
// field box 0 holds 20, 21, 22 and 23 in that order, and box 2 holds 26 before 27. Tests that
// depend on stack order depend on the order of these calls.
void crowd_kent(ScenarioBuilder& s)
{
    place(s, 20, kBritain, kCorpsClass, kKent, 0, {{FACTOR_INFANTRY, 6}, {FACTOR_CAVALRY, 2}});
    place(s, 21, kBritain, kCorpsClass, kKent, 0, {{FACTOR_MILITIA, 3}});
    set_text(place(s, 22, kBritain, kCorpsClass, kKent, 0, {{FACTOR_CAVALRY, 2}}).type_code, kCossackCode);
    place(s, 23, kBritain, kCorpsClass, kKent, 0, {{FACTOR_INFANTRY, 4}}).lender = kPrussia;
    place(s, 24, kBritain, kGarrisonClass, kKent, 1, {{FACTOR_INFANTRY, 5}});
    place(s, 25, kBritain, kFleetClass, kKent, 4, {{FACTOR_HEAVY_SHIPS, 3}, {FACTOR_LIGHT_SHIPS, 2}});
    place(s, 26, kFrance, kCorpsClass, kKent, 2, {{FACTOR_INFANTRY, 7}});
    place(s, 27, kBavaria, kCorpsClass, kKent, 2, {{FACTOR_INFANTRY, 2}});
    place(s, 28, kFrance, kFleetClass, kKent, 5, {{FACTOR_HEAVY_SHIPS, 1}, {FACTOR_TRANSPORTS, 4}});
}

void free_force_pools()
{
    // Reaches just the nations in use at the time of the call, so it belongs after the build.
    for (int n : nation_info.used_indices()) (void)force_pool_clear_turn(n, -1);
}

}  // namespace ardensk::query_scenario
