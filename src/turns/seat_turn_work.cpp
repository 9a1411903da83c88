// The work of end_player_phase around the turns of the seats: before and
// after each turn the computer plays, when its loop hands over to a human
// nation, and when a human nation is to move with no computer turn before;
// and the opening of a movement part that every machine of a game by
// e-mail does alike.
#include "ai/ai_occupation_markers.h"
#include "combat/battle_lists.h"
#include "combat/phase_battles.h"
#include "model/areas/area_neighbours.h"
#include "model/areas/siege_contacts.h"
#include "model/queries/play_mode_queries.h"
#include "rules/areas/siege_moves.h"
#include "rules/movement/unit_turn_operations.h"
#include "rules/phases/phase_codes.h"
#include "rules/supply/supply_cost.h"
#include "rules/units/unit_resets.h"
#include "turns/phase_work.h"

namespace ardensk {

void before_computer_turn(int nation, int type)
{
    if (is_movement(type)) reset_units_for_turn(nation);
}

void after_computer_turn(int nation, int type)
{
    if (!is_movement(type)) return;
    if (type == PHASE_LAND_MOVE) {
        clear_all_battles();
        update_occupation_markers(nation);
        release_sieges_of_nation(nation);
        mark_battle_areas(-1);
        // The seats' types are given back as the computer's combat ends,
        // as after a person's move: they must have been kept first.
        if (is_email_play()) keep_seat_player_types();
    }
    reset_combat_state();
    create_phase_battles(type, -1);
}

void after_computer_loop(int nation, int type)
{
    // Between machines the nation to play begins its part with its supply
    // reckoned as after a person's part, on the host whose computer seats
    // played as on the machine that read their files: both hold the same
    // units.
    const bool between_machines = is_email_play();
    if (between_machines && type == PHASE_BUILDS) update_nation_supply(nation);
    if (!is_movement(type)) return;
    show_supply_cost();
    reset_units_for_turn(nation);
    if (between_machines) update_nation_supply(nation);
}

void human_seat_work(int nation, int type)
{
    if (type == PHASE_BUILDS) update_nation_supply(nation);
    if (!is_movement(type)) return;
    show_supply_cost();
    reset_units_for_turn(nation);
    update_nation_supply(nation);
}

void open_movement_part_between_machines(int nation)
{
    reset_units_for_turn(nation);
    update_nation_supply(nation);
    clear_all_contact_flags();
    mark_contested_areas(nation);
}

}  // namespace ardensk
