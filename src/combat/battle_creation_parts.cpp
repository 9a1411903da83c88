/*
 * Small building blocks for filling a naval battle record. The tests pick units by kind and by the
 * nation they fight for, the listing functions enter them in a side's list, and open_battle sets
 * the record's state and its two nations. All of them work on the caller's BATTLE, whose lists are
 * indexed by unit number, with -1 for a unit that is not listed.
 */
#include "combat/battle_creation_parts.h"

#include "model/queries/nation_queries.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_queries.h"

namespace ardensk {

bool is_naval_unit(int unit)
{
    return unit_is_kind(unit, UNIT_KIND_FLEET) ||
           (unit_is_kind(unit, UNIT_KIND_LEADER) && unit_info[unit].naval_flag != 0);
}

bool is_fleet_or_leader(int unit)
{
    return unit_is_kind(unit, UNIT_KIND_FLEET) || unit_is_kind(unit, UNIT_KIND_LEADER);
}

bool unit_serves(int unit, int nation)
{
    if (!unit_info.used(unit) || nation < 0) return false;
    const int owner = unit_info[unit].nation;
    // A major power's unit serves its owner alone; control counts only for other owners.
    return owner == nation || (!is_major_power(owner) && controlling_power(owner) == nation);
}

void list_battle_unit(BATTLE& b, int side, int unit)
{
    if ((side != 0 && side != 1) || !unit_info.used(unit)) return;
    b.units[side][unit] = get_unit_size_class(unit);
}

void list_with_attached_leader(BATTLE& b, int side, int unit)
{
    list_battle_unit(b, side, unit);
    if (!unit_info.used(unit)) return;
    const int leader = unit_info[unit].leader_link;
    if (leader >= 0) list_battle_unit(b, side, leader);
}

bool side_has_units(const BATTLE& b, int side)
{
    for (std::int32_t entry : b.units[side])
        if (entry != -1) return true;
    return false;
}

int resolve_minor(int nation)
{
    if (!nation_info.used(nation) || nation_info[nation].kind != NATION_KIND_MINOR) return nation;
    // Without a controlling power the minor fights under its own number.
    const int power = controlling_power(nation);
    return power >= 0 ? power : nation;
}

void open_battle(BATTLE& b, int area, int attacker, int defender, int type)
{
    // Unit lists and other fields stay as they are, so the caller must hand in a cleared record.
    ainfo[area].battle_pending = 1;
    mark_area_changed(area);
    b.in_use_flag = 1;
    b.undecided = 1;
    b.area = area;
    b.slot = 0;
    b.day = 1;
    b.attacker = resolve_minor(attacker);
    b.defender = resolve_minor(defender);
    b.winner = kBattleNoWinner;
    b.type = type;
}

}  // namespace ardensk
