/*
 * Sets up a small war between two majors and gives helpers that put units into one battle. The
 * constructor lays out nations, three areas and unit classes; battle() then opens the battle in
 * slot 0 of the field area and points the current-battle globals at it. The unit helpers each make
 * a unit and enter its id straight in that slot's side list, and field_armies() runs them in that
 * order to give a ready battle.
 */
#include "support/combat_fixture.h"

#include "model/session/map_selection.h"
#include "model/units/unit_classes.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

CombatTest::CombatTest()
{
    scenario.nation(kFrance, "France", NATION_KIND_MAJOR);
    scenario.nation(kAustria, "Austria", NATION_KIND_MAJOR);
    set_war(kFrance, kAustria);
    nation_info[kAustria].capital_area = kVienna;
    scenario.land_area(kField, "Moravia", kAustria, 1);
    scenario.land_area(kVienna, "Vienna", kAustria, 1);
    scenario.land_area(kBohemia, "Bohemia", kAustria, 2);
    scenario.connect(kField, kBohemia, 0);
    scenario.connect(kField, kVienna, 0);
    scenario.unit_class(kCorpsClass, "Corps", UNIT_KIND_CORPS, -1);
    scenario.unit_class(kLeaderClass, "Leader", UNIT_KIND_LEADER, -1);
    scenario.unit_class(kFleetClass, "Fleet", UNIT_KIND_FLEET, -1);
    game_state.turn = 10;
}

BATTLE& CombatTest::battle(int type)
{
    BATTLE& b = open_battle(kField, kFrance, kAustria, type);
    Edit_Area = kField;
    battle_slot = 0;
    return b;
}

int CombatTest::corps(int id, int nation, int side, std::initializer_list<std::pair<int, int>> factors, int area,
                      int box)
{
    COUNTER& u = scenario.unit(id, "Corps", nation, kCorpsClass, area, box);
    u.land_flag = 1;
    set_unit_factors(u, factors);
    // The side list is indexed by unit id, and the value tells the sort of entry: 2 here, 1 for a
    // leader, 3 for a fleet. A negative side leaves the corps on the map but out of the battle.
    if (side >= 0) battles[kField][0].units[side][id] = 2;
    retally();
    return id;
}

int CombatTest::leader(int id, int nation, int side, int commands, int seniority)
{
    COUNTER& l = scenario.unit(id, "General", nation, kLeaderClass, kField, 0);
    l.seniority = static_cast<std::int8_t>(seniority);
    l.tmr = 3;
    l.land_flag = 1;
    if (side >= 0) battles[kField][0].units[side][id] = 1;
    // The link is kept at both ends: the commanded unit stores the leader's id, while the leader
    // stores a marker instead of an id.
    if (commands != -1) {
        unit_info[commands].leader_link = id;
        l.leader_link = kLeaderLinkCommanding;
    }
    return id;
}

int CombatTest::fleet(int id, int nation, int side, std::initializer_list<std::pair<int, int>> factors)
{
    COUNTER& u = scenario.unit(id, "Squadron", nation, kFleetClass, kField, 4);
    u.naval_flag = 1;
    set_unit_factors(u, factors);
    // The side must be 0 or 1, as it is used as an index with no test for a negative value.
    battles[kField][0].units[side][id] = 3;
    retally();
    return id;
}

void CombatTest::retally() { tally_battle_side_factors(kField, 0); }

BATTLE& CombatTest::field_armies()
{
    BATTLE& b = battle(BATTLE_TYPE_FIELD);
    // The tallies come to 18 infantry, 4 cavalry and 2 artillery for France against 20 infantry
    // and 4 cavalry for Austria.
    corps(10, kFrance, 0, {{FACTOR_INFANTRY, 10}, {FACTOR_CAVALRY, 2}, {FACTOR_ARTILLERY, 2}});
    corps(11, kFrance, 0, {{FACTOR_INFANTRY, 8}, {FACTOR_CAVALRY, 2}});
    corps(12, kAustria, 1, {{FACTOR_INFANTRY, 20}, {FACTOR_CAVALRY, 4}});
    leader(20, kFrance, 0, 10);
    leader(21, kAustria, 1, 12);
    b.morale[0] = 5.0f;
    b.morale[1] = 3.5f;
    return b;
}

}  // namespace ardensk
