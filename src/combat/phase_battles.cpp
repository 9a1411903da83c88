#include "combat/phase_battles.h"

#include "combat/battle_record.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "rules/phases/game_clock.h"

namespace ardensk {

namespace {

bool is_naval_battle(int type)
{
    return type == BATTLE_TYPE_NAVAL || type == BATTLE_TYPE_INTERCEPTION || type == BATTLE_TYPE_PORT_ATTACK ||
           type == BATTLE_TYPE_FLEET_ENTRY;
}

bool battle_fits_phase(int battle_type, int phase_type)
{
    if (phase_type == PHASE_NAVAL_MOVE || phase_type == PHASE_NAVAL_COMBAT) return is_naval_battle(battle_type);
    if (phase_type == PHASE_LAND_MOVE || phase_type == PHASE_LAND_COMBAT) return !is_naval_battle(battle_type);
    return true;
}

}  // namespace

// Least form until battle creation is built: no contact is paired.
void mark_battle_areas(int /*area*/) {}

// Least form until battle creation is built: no battle is created.
void create_phase_battles(int /*phase_type*/, int /*area*/) {}

int find_attacker_battle_slot(int nation, int area)
{
    if (!battles.valid_index(area)) return -1;
    for (int slot = 0; slot < kBattleSlots; ++slot) {
        if (battles[area].used(slot) && battles[area][slot].attacker == nation) return slot;
    }
    return -1;
}

int find_next_battle_area(int nation, int phase_index)
{
    const int phase_type = phase_type_at(phase_index);
    for (int area = 0; area < kAreaCount; ++area) {
        if (ainfo[area].battle_pending == 0) continue;
        if (!battle_fits_phase(battles[area][0].type, phase_type)) continue;
        if (find_attacker_battle_slot(nation, area) != -1) return area;
    }
    return -1;
}

}  // namespace ardensk
