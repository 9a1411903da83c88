// The opening of a computer battle's pass: the siege's sortie check, breach
// and surrender, the captures that decide a battle before any round, and
// the battle window for a person who defends against the computer.
#include "combat/battle_lists.h"
#include "combat/battle_record.h"
#include "combat/battle_setup.h"
#include "combat/battle_start.h"
#include "combat/battle_window_steps.h"
#include "combat/city_assault.h"
#include "combat/computer_battle_steps.h"
#include "combat/wind_gauge.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_record.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/box_queries.h"
#include "model/areas/port_blockades.h"
#include "model/areas/sieges.h"
#include "model/context/developer_dice_switches.h"
#include "model/headlines/headline_log.h"
#include "model/queries/battle_records.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/session/game_host.h"
#include "model/session/sounds.h"
#include "model/store/store.h"
#include "model/units/unit_queries.h"
#include "rules/diplomacy/cessions.h"

namespace ardensk {

namespace {

// Garrison orders that give the city up when its walls are breached.
constexpr int kSurrenderOrders[] = {7, 12};
// The blockade box of a port, where an interception is fought.
constexpr int kBlockadeBox = 4;

// The besieged side attacks only with more land factors than the enemy's
// in the area.
bool sortie_too_weak(int attacker, int area)
{
    const int besieger = city_besieger(area);
    if (is_computer_player(attacker) != 1 || besieger == attacker) return false;
    const int own = sum_own_field_land_factors(attacker, area) + sum_own_city_land_factors(attacker, area);
    const int enemy = sum_enemy_land_factors_in_area(attacker, area) + sum_enemy_city_factors(attacker, area);
    return own < enemy;
}

bool walls_breached(int nation, int area)
{
    const int result = assault_city(nation, area);
    return result == ASSAULT_BREACHED || (developer_switches_active() && developer_dice_switches().auto_breach);
}

bool garrison_gives_up(int area)
{
    const int orders = get_garrison_orders(area);
    return orders == kSurrenderOrders[0] || orders == kSurrenderOrders[1];
}

// The record of a siege that is not fought this phase leaves the area.
bool siege_not_fought(const ComputerBattle& fight)
{
    ainfo[fight.area].battle_pending = 0;
    ainfo[fight.area].siege_battle_done = 1;
    if (battles[fight.area][fight.slot].in_use()) clear_battle(fight.area, fight.slot);
    return false;
}

}  // namespace

bool open_siege(ComputerBattle& fight)
{
    BATTLE& b = battles[fight.area][fight.slot];
    if (sortie_too_weak(b.attacker, fight.area)) return siege_not_fought(fight);
    if (!walls_breached(fight.acting, fight.area)) return siege_not_fought(fight);
    if (current_phase_type() != PHASE_LAND_COMBAT) return true;
    if (garrison_gives_up(fight.area)) {
        area_surrenders(fight.area, fight.acting);
        return siege_not_fought(fight);
    }
    b.type = BATTLE_TYPE_GARRISON_ATTACK;
    return true;
}

bool battle_decided_by_captures(const ComputerBattle& fight)
{
    BATTLE& b = battles[fight.area][fight.slot];
    const int captured = pre_battle_captures(fight.area, fight.slot);
    if (captured == -1) return false;
    b.undecided = 0;
    b.winner = captured == 0 ? b.defender : b.attacker;
    if (captured == 1 && is_naval_battle_type(b.type))
        add_headline(bounded_text("%s Eliminated %s Transports!", nation_name_of(b.attacker), nation_name_of(b.defender)));
    return true;
}

bool defender_fights_in_window(const ComputerBattle& fight)
{
    const BATTLE& b = battles[fight.area][fight.slot];
    // A defender no person plays is fought out by the computer as well.
    return is_computer_player(b.attacker) == 1 && is_played_by_person(b.defender) == 1;
}

void fight_human_defence(ComputerBattle& fight)
{
    const int area = fight.area;
    const int slot = fight.slot;
    BATTLE& b = battles[area][slot];
    if (b.type == BATTLE_TYPE_GARRISON_ATTACK || b.type == BATTLE_TYPE_TRIVIAL) {
        play_sound(SOUND_LAND_BATTLE_INTRO);
        b.round = 0;
        fight_prepared_battle(area, slot);
    }
    if (b.in_use() && b.undecided != 0) {
        const bool naval = is_naval_battle_type(b.type) || b.type == 0 || b.type == 11;
        if (naval) {
            if (port_blockader(area) != -1 && enemy_faces_box(b.attacker, area, kBlockadeBox, 0) == 1)
                b.type = BATTLE_TYPE_INTERCEPTION;
            roll_wind_gauge(area, slot);
            play_sound(SOUND_NAVAL_BATTLE_INTRO);
        } else {
            play_sound(SOUND_LAND_BATTLE_INTRO);
        }
        fight_prepared_battle(area, slot);
    }
    game_host().redraw_map();
    if (b.in_use()) {
        const int type = b.type;
        if (b.winner == b.attacker) {
            if (combat_block.land_strength[1] != 0) post_battle_retreats(area, slot, 1);
        } else if (b.winner == b.defender) {
            const bool stays = type == BATTLE_TYPE_SIEGE || type == BATTLE_TYPE_INTERCEPTION ||
                               type == BATTLE_TYPE_GARRISON_ATTACK || type == 11;
            if (!stays && combat_block.land_strength[0] != 0) post_battle_retreats(area, slot, 0);
        } else {
            post_battle_retreats(area, slot, 0);
        }
        fight.winner = b.winner;
        conclude_battle(area, slot);
    } else {
        // The window concluded it already.
        fight.winner = last_battle.winner;
    }
    clear_battle(area, slot);
}

}  // namespace ardensk
