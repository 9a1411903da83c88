// The work of end_player_phase around the turns of the seats: before and
// after each turn the computer plays, when its loop hands over to a human
// nation, and when a human nation is to move with no computer turn before;
// the opening of a movement part that every machine of a game by e-mail
// does alike; and the opening of the part to play after this machine's
// person ended his.
#include "ai/moves/occupation_markers.h"
#include "combat/battle_lists.h"
#include "combat/phase_battles.h"
#include "model/areas/area_neighbours.h"
#include "model/areas/siege_contacts.h"
#include "model/headlines/headline_log.h"
#include "model/headlines/turn_headlines.h"
#include "model/queries/game_clock.h"
#include "model/queries/phase_codes.h"
#include "model/queries/play_mode_queries.h"
#include "model/session/load_counters.h"
#include "model/session/sounds.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/loans.h"
#include "rules/areas/siege_moves.h"
#include "rules/movement/unit_turn_operations.h"
#include "rules/nations/turn_housekeeping.h"
#include "rules/orders/phase_orders.h"
#include "rules/supply/supply_cost.h"
#include "rules/units/unit_resets.h"
#include "turns/phase_work.h"

namespace ardensk {

namespace {


}  // namespace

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

void open_part_after_person_end(int nation, int local)
{
    const int type = current_phase_type();
    reset_nation_turn_fields(nation);
    if (type == PHASE_DIPLOMACY) {
        drop_old_load_counts();
        reclaim_loaned_units(nation);
    }
    if (type == PHASE_BUILDS) {
        if (local == nation) replay_headlines();
        update_nation_supply(nation);
    }
    if (type == PHASE_NAVAL_MOVE || type == PHASE_LAND_MOVE) {
        play_sound(type == PHASE_NAVAL_MOVE ? SOUND_START_SEA : SOUND_START_LAND);
        // Between machines the part opens as the machine that reads this
        // part's file opens it, or the two would part.
        if (is_email_play()) {
            open_movement_part_between_machines(nation);
        } else {
            reset_units_for_turn(nation);
            if (type == PHASE_LAND_MOVE) update_nation_supply(nation);
            clear_all_contact_flags();
        }
    }
    run_scripted_1810_event();
    if (nation_info.valid_index(nation))
        nation_info[nation].log_mark = static_cast<std::int32_t>(headline_log().headlines.size());
    clear_change_marks();
}

}  // namespace ardensk
