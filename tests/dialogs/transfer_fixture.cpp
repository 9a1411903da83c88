/*
 * Builds the small store that the transfer tests start from, all of it in the constructor, so each
 * test gets it fresh. Nations, areas and units come first, then the turn and phase, and last the
 * pools, costs and supply state. The pools are emptied once the nations and areas exist and before
 * anything is added to them. A test then adjusts the result with the three helpers before it sets
 * up a transfer.
 */
#include "transfer_fixture.h"

#include <cstdio>

#include "model/areas/force_pools.h"
#include "model/tables/game_definition_file.h"
#include "model/units/unit_classes.h"
#include "rules/nations/nation_codes.h"
#include "support/scenario_builder.h"

namespace ardensk::test {

namespace {

constexpr int kCorpsClass = 0;
constexpr int kFleetClass = 1;
constexpr int kGarrisonClass = 2;

// An entry is free when its type and turn are -1. Only indexes in use are visited, so nations and
// areas created after this call would not be emptied.
void empty_pools()
{
    for (int nation : nation_info.used_indices()) {
        for (int& entry : nation_info[nation].pool_type) entry = -1;
        for (int& entry : nation_info[nation].pool_turn) entry = -1;
    }
    for (int area : ainfo.used_indices()) {
        for (int& entry : ainfo[area].pool_type) entry = -1;
        for (int& entry : ainfo[area].pool_turn) entry = -1;
    }
}

}  // namespace

TransferTest::TransferTest()
{
    ScenarioBuilder& s = scenario;
    s.header("Test", "T", "tables");
    for (int major : {kXfFrance, kXfPrussia}) {
        NATION& n = s.nation(major, major == kXfFrance ? "France" : "Prussia", NATION_KIND_MAJOR);
        n.money = 40;
        n.manpower = 10;
        n.capital_area = -1;
    }
    s.nation(kXfBavaria, "Bavaria", NATION_KIND_MINOR).capital_area = -1;
    s.paying_province(kXfParis, "Paris", kXfFrance, kXfParis, 5, 2);
    s.paying_province(kXfBrest, "Brest", kXfFrance, kXfBrest, 2, 1);
    s.sea_area(kXfChannel, "English Channel");
    for (int area : {kXfParis, kXfBrest}) {
        AINFO& a = ainfo[area];
        a.city_controller = kXfFrance;
        a.city_size = area == kXfParis ? 2 : 1;
        std::snprintf(a.city_name, sizeof a.city_name, "%s", a.name);
    }
    ainfo[kXfBrest].port = 1;
    // Has to stay above the force_pool_add calls, whose entries it would wipe out.
    empty_pools();
    s.unit_class(kCorpsClass, "Corps", UNIT_KIND_CORPS, kXfFrance);
    s.unit_class(kFleetClass, "Fleet", UNIT_KIND_FLEET, kXfFrance);
    s.unit_class(kGarrisonClass, "Garrison", UNIT_KIND_GARRISON, kXfFrance);
    // The last argument is the box: 0 is the field, 4 for the fleet is Brest's port, and
    // add_garrison uses 1 for the first city box.
    s.unit(kXfCorps, "FR I", kXfFrance, kCorpsClass, kXfParis, 0);
    s.unit(kXfSecond, "FR II", kXfFrance, kCorpsClass, kXfParis, 0);
    s.unit(kXfFleet, "FR Brest", kXfFrance, kFleetClass, kXfBrest, 4);
    factors(kXfCorps, {{FACTOR_INFANTRY, 2, 10}, {FACTOR_MILITIA, 0, 10}, {FACTOR_CAVALRY, 1, 4}, {FACTOR_ARTILLERY, 0, 2}});
    factors(kXfSecond, {{FACTOR_INFANTRY, 5, 10}, {FACTOR_MILITIA, 0, 10}, {FACTOR_CAVALRY, 0, 4}, {FACTOR_ARTILLERY, 1, 2}});
    factors(kXfFleet, {{FACTOR_HEAVY_SHIPS, 1, 10}, {FACTOR_LIGHT_SHIPS, 0, 5}, {FACTOR_TRANSPORTS, 0, 4}});
    unit_info[kXfFleet].naval_flag = 1;
    game_state.current_nation = kXfFrance;
    game_state.play_mode = 0;
    game_state.year = 1810;
    game_state.month = 5;
    game_state.turn = kXfTurn;
    game_state.phase = 0;
    // Writes to the definition at game_state.phase, so the phase index must be set before it.
    play_phase(PHASE_BUILDS);
    // Turns 2, 3 and 1 are not later than kXfTurn, so 6 + 4 + 3 = 13 factors are available now.
    force_pool_add(kXfFrance, 2, FACTOR_INFANTRY, 6);
    force_pool_add(kXfFrance, 3, FACTOR_MILITIA, 4);
    force_pool_add(kXfFrance, 1, FACTOR_CAVALRY, 3);
    // Not yet available: due next turn.
    force_pool_add(kXfFrance, kXfTurn + 1, FACTOR_INFANTRY, 9);
    // The 3 is the build time in months that the build tests count on.
    unit_cost_table(3);
    reinforce_supply_state = 0;
}

// Each row must have three values, as they are read by position without a check, and they must fit
// in eight bits. Types without a row keep what they had.
void TransferTest::factors(int unit, std::initializer_list<std::initializer_list<int>> rows)
{
    for (const auto& row : rows) {
        const int* v = row.begin();
        unit_info[unit].factors[v[0]][COUNTER::factor_current] = static_cast<std::int8_t>(v[1]);
        unit_info[unit].factors[v[0]][COUNTER::factor_maximum] = static_cast<std::int8_t>(v[2]);
    }
}

int TransferTest::add_garrison(int id)
{
    scenario.unit(id, "Paris Garrison", kXfFrance, kGarrisonClass, kXfParis, 1);
    factors(id, {{FACTOR_INFANTRY, 0, 15}, {FACTOR_MILITIA, 0, 15}});
    return id;
}

// Changes the type of the current phase and leaves the phase index alone.
void TransferTest::play_phase(int phase_type) { phase_defs[game_state.phase].type = phase_type; }

}  // namespace ardensk::test
