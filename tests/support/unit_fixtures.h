// Small helpers the unit tests share: the nations they set up beside the
// majors, France's classes of each kind, class maxima, unit factors
// written by factor type and a small map to place units on.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <utility>

#include "model/headlines/debug_log.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_record.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"

namespace ardensk::unit_fixtures {

// The minor country and the creatable state the unit tests set up beside
// the major powers.
inline constexpr int kBavaria = 40;
inline constexpr int kWestphalia = 63;

// Indices of France's classes, one of each kind.
enum ClassIndex : int { kCorpsClass = 0, kFleetClass = 1, kGarrisonClass = 2, kLeaderClass = 3, kDepotClass = 4 };

// Gives France a corps, fleet, garrison, leader and depot class at the
// ClassIndex indices.
inline void add_french_classes(ScenarioBuilder& s)
{
    s.unit_class(kCorpsClass, "Corps", UNIT_KIND_CORPS, MAJOR_FRANCE);
    s.unit_class(kFleetClass, "Fleet", UNIT_KIND_FLEET, MAJOR_FRANCE);
    s.unit_class(kGarrisonClass, "Garrison", UNIT_KIND_GARRISON, MAJOR_FRANCE);
    s.unit_class(kLeaderClass, "Leader", UNIT_KIND_LEADER, MAJOR_FRANCE);
    s.unit_class(kDepotClass, "Depot", UNIT_KIND_DEPOT, MAJOR_FRANCE);
}

// France and Prussia as major powers, with France's classes.
inline void add_france_and_prussia(ScenarioBuilder& s)
{
    s.nation(MAJOR_FRANCE, "France", NATION_KIND_MAJOR);
    s.nation(MAJOR_PRUSSIA, "Prussia", NATION_KIND_MAJOR);
    add_french_classes(s);
}

// Two nations at war with each other, both ways.
inline void set_at_war(int a, int b)
{
    nation_info[a].relation[b] = RELATION_WAR;
    nation_info[b].relation[a] = RELATION_WAR;
}

// Sets the class's maxima, {factor type, maximum} pairs.
inline UNIT_CLASS& with_maxima(UNIT_CLASS& c, std::initializer_list<std::pair<int, int>> maxima)
{
    for (const auto& [type, maximum] : maxima) c.max_factors[type] = static_cast<std::int8_t>(maximum);
    return c;
}

inline void set_factor(COUNTER& u, int type, int maximum, int current)
{
    u.factors[type][COUNTER::factor_maximum] = static_cast<std::int8_t>(maximum);
    u.factors[type][COUNTER::factor_current] = static_cast<std::int8_t>(current);
}

inline int current(int unit, int type)
{
    return unit_info[unit].factors[type][COUNTER::factor_current];
}

inline int maximum(int unit, int type)
{
    return unit_info[unit].factors[type][COUNTER::factor_maximum];
}

// Puts a nation's force pool entry straight into its record.
inline void pool_entry(int nation, int entry, int type, int quantity, int turn)
{
    nation_info[nation].pool_type[entry] = type;
    nation_info[nation].pool_qty[entry] = quantity;
    nation_info[nation].pool_turn[entry] = turn;
}

// Gives the area a city of its own name, of the size, held by the area's
// nation.
inline AINFO& give_city(int area, int size)
{
    AINFO& a = ainfo[area];
    std::strcpy(a.city_name, a.name);
    a.city_size = static_cast<decltype(a.city_size)>(size);
    a.city_controller = a.nation;
    return a;
}

// A corps of France's corps class in field box 0 of the area, with the
// infantry (current and maximum) and 3 movement points.
inline COUNTER& mobile_corps(ScenarioBuilder& s, int id, int nation, int area, int infantry)
{
    COUNTER& u = s.unit(id, "Corps", nation, kCorpsClass, area, AREALOC_FIELD_FIRST);
    set_factor(u, FACTOR_INFANTRY, infantry, infantry);
    u.movement = u.movement_points = 3;
    return u;
}

// A fleet of France's fleet class in the area's port box, with the heavy
// ships (current and maximum) and 6 movement points.
inline COUNTER& mobile_fleet(ScenarioBuilder& s, int id, int nation, int area, int heavy)
{
    COUNTER& u = s.unit(id, "Fleet", nation, kFleetClass, area, AREALOC_PORT);
    set_factor(u, FACTOR_HEAVY_SHIPS, heavy, heavy);
    u.movement = u.movement_points = 6;
    return u;
}

inline void empty_pool(int nation)
{
    for (int i = 0; i < kNationPoolEntries; ++i) pool_entry(nation, i, -1, 0, -1);
}

// France and Bavaria, France's classes, two French land areas (10 Paris,
// 11 Champagne) and a sea area (20 Channel), with France's pool empty: the
// ground the placement, movement and pool tests put units on.
class PlacementScenario : public ContextTest {
protected:
    void SetUp() override
    {
        s.nation(MAJOR_FRANCE, "France", NATION_KIND_MAJOR);
        s.nation(kBavaria, "Bavaria", NATION_KIND_MINOR);
        add_french_classes(s);
        s.land_area(10, "Paris", MAJOR_FRANCE, 3);
        s.land_area(11, "Champagne", MAJOR_FRANCE, 3);
        s.sea_area(20, "Channel");
        empty_pool(MAJOR_FRANCE);
    }
    ScenarioBuilder s;
};

// The placement ground with Paris (France's capital) and Champagne as
// French cities of size 3, in April 1806 at turn 6, the developer log
// empty: where the computer's garrison, builds and leader tests play.
class FrenchCitiesScenario : public PlacementScenario {
protected:
    static constexpr int kParis = 10;
    static constexpr int kChampagne = 11;
    static constexpr int kTurn = 6;

    void SetUp() override
    {
        PlacementScenario::SetUp();
        game_state.turn = kTurn;
        game_state.year = 1806;
        game_state.month = 3;
        for (int area : {kParis, kChampagne}) give_city(area, 3);
        nation_info[MAJOR_FRANCE].capital_area = kParis;
        clear_debug_log();
    }
};

}  // namespace ardensk::unit_fixtures
