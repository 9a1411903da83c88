/*
 * Takes a click on an area and decides whether its battle is fought now, waits for the other
 * seat's file, or lets the click go on. When battle files are exchanged, take_battle_file first
 * loads the opponent's file or clears this seat to begin, and a battle between two humans is then
 * prompted for and fought. Other battles go through start_battle with the slot in which the
 * current nation attacks. The steps communicate through globals, chiefly battle_slot, combat_step
 * and the resumed flag, so their order matters.
 */
#include "ui/map_battle_start.h"

#include <string>
#include <utility>

#include "combat/battle_files.h"
#include "combat/external_combat_run.h"
#include "combat/battle_setup.h"
#include "combat/battle_start.h"
#include "combat/combat_step_machine.h"
#include "games/player_record.h"
#include "model/context/game_context.h"
#include "model/areas/sieges.h"
#include "model/headlines/headline_log.h"
#include "model/queries/battle_records.h"
#include "model/queries/battle_record_sides.h"
#include "model/queries/nation_queries.h"
#include "model/queries/play_mode_queries.h"
#include "model/session/bounded_text.h"
#include "model/session/map_selection.h"
#include "model/session/option_queries.h"
#include "model/session/sounds.h"
#include "model/store/store.h"
#include "model/units/unit_queries.h"
#include "platform/window_seam.h"
#include "rules/orders/battle_orders.h"
#include "rules/questions/question_codes.h"
#include "rules/questions/questions.h"
#include "ui/map_action_mode_codes.h"
#include "ui/map_click_modes.h"
#include "ui/map_click_window.h"

namespace ardensk {

namespace {

bool email_seat(int nation)
{
    const int type = player_info[nation].type;
    return type == PLAYER_TYPE_EMAIL_HOST || type == PLAYER_TYPE_EMAIL_CLIENT;
}

void redraw(MapClickWindow& window)
{
    window.redraw_map_overlays();
    window.refresh_map();
}

// Gives the power that answers for a side: a minor or creatable nation is replaced by its
// controlling power, any other stands for itself. A number outside the nation table comes back
// unchanged instead of being used as an index.
int side_power(int nation)
{
    if (!nation_info.valid_index(nation)) return nation;
    const int kind = nation_info[nation].kind;
    return (kind == NATION_KIND_MINOR || kind == NATION_KIND_CREATABLE) ? controlling_power(nation) : nation;
}

// A garrison ordered to give up surrenders instead of fighting.
bool garrison_surrenders(MapClickWindow& window, int area, int nation)
{
    if (!surrender_by_garrison_orders(area, nation)) return false;
    // Drawn here because the caller ends the click at once and does no redraw of its own.
    redraw(window);
    return true;
}

// The start of a battle between two humans of an e-mail game at this
// machine; true when it ended the click.
bool email_battle_between_humans(MapClickWindow& window, int area, int slot, int att, int def)
{
    const int local = get_local_nation();
    const int current = game_state.current_nation;
    BATTLE& b = battles[area][slot];
    if (local != att && local != b.defender) return false;
    // Only the attacker's seat at the attacker's step opens the battle and gets the prompts. In
    // the other cases that pass the test above, such as the defender's seat, the battle is marked
    // as resumed.
    if (local == att && combat_step == STEP_ATTACKER) {
        if (b.type == BATTLE_TYPE_SIEGE) {
            // Returning true means that the click is finished, not that a fight took place.
            if (siege_assault_prompt(current, area) != 1) return true;
            if (garrison_surrenders(window, area, att)) return true;
        }
        if (b.type == BATTLE_TYPE_GARRISON_ATTACK) {
            const int answer = ask_player(area, current, QUESTION_ATTACK_GARRISON);
            // No clears the area's pending mark, while cancel leaves it set; both end the click
            // without a fight.
            if (answer == ANSWER_NO) ainfo[area].battle_pending = 0;
            if (answer == ANSWER_NO || answer == ANSWER_CANCEL) return true;
            add_headline(bounded_text("%s ATTACKING The Besiegers Of %s", nation_name_of(b.attacker), ainfo[area].name));
        }
        combat_block.resumed = 0;
    } else {
        combat_block.resumed = 1;
    }
    (void)def;
    battle_slot = slot;
    fight_prepared_battle(area, slot);
    return true;
}

// The other side's hand-over of the battle, when its file is here: false
// when the click ends (not this seat's move, or a file refused with the
// reason in the game's words). Without a file only the current nation may
// start the battle, and only while no other battle's result is awaited.
bool take_battle_file(int area, int slot, const std::string& folder)
{
    const int local = get_local_nation();
    // A file that is here settles the matter alone: once it is loaded, the tests further down on
    // who may start are skipped.
    if (battle_file_exists(area, slot, folder) == 1) {
        const int check = check_battle_file(local, area, slot, folder);
        if (check != 1) {
            show_game_message(local,
                              check == -2 ? "You Are Not In A Combat Phase!\nThere Should Be More Turn Files To Load?"
                                          : "Awaiting Battle File From Opponent!",
                              true);
            return false;
        }
        const int loaded = load_battle_file(area, slot, folder, 1);
        if (loaded != BATTLE_FILE_READ) {
            const std::string why = battle_file_refusal_message(loaded, battle_file_path(area, slot, folder));
            show_game_message(local, bounded_text("Could Not Load Battle!\n%s", why.c_str()), true);
            return false;
        }
        return true;
    }
    if (local != game_state.current_nation) {
        show_game_message(local, "You Are Not Involved In This Battle Or Battle Has Not Been Started Yet!", true);
        return false;
    }
    const int awaited = get_awaited_battle_area();
    if (ainfo.valid_index(awaited)) {
        show_game_message(local, bounded_text("Please Finish Battle Of %s", ainfo[awaited].name), true);
        return false;
    }
    // No file is here and no result is awaited, so this seat opens the battle.
    // email_battle_between_humans tests this step to choose the prompts over a resumed fight.
    combat_step = STEP_ATTACKER;
    return true;
}

}  // namespace

bool start_battle_from_map(MapClickWindow& window, int area)
{
    if (!ainfo.valid_index(area)) return false;
    combat_block.resumed = 0;
    // A negative battle_slot means that none is chosen, and slot 0 serves for the file exchange. A
    // battle that gets past the exchange has its slot looked up again below.
    int slot = battle_slot < 0 ? 0 : battle_slot;
    // A reference, not a copy: the sides are read again after take_battle_file, so a change that
    // the load makes to the record is seen.
    const BATTLE& first = battles[area][slot];
    const bool quick = is_option_on("PBEM Quick Combat");
    const bool no_input = battle_needs_no_defender_input(area, slot) == 1;
    const bool exchange = is_email_play() || email_seat(first.defender);
    const std::string folder = battles_folder();
    if (is_email_play() && (quick || no_input)) purge_battle_files(area, slot, folder);
    // Quick combat, or a defender with nothing to decide, needs no exchange; the battle then goes
    // straight to the slot search below.
    if (exchange && !quick && !no_input) {
        if (is_option_on("Third Party Combat System")) {
            const int chosen = run_external_combat(area, slot);
            redraw(window);
            // The one result that does not end the click falls through to the exchange of battle
            // files.
            if (chosen != EXTERNAL_COMBAT_IN_WINDOW) return true;
        }
        if (!take_battle_file(area, slot, folder)) return true;
        const int att = side_power(first.attacker);
        const int def = side_power(first.defender);
        // With a computer player on either side the battle takes the ordinary start below, even
        // after a file was loaded.
        if (is_computer_player(att) != 1 && is_computer_player(def) != 1 &&
            email_battle_between_humans(window, area, slot, att, def))
            return true;
    }
    slot = find_attacker_battle_slot(game_state.current_nation, area);
    if (slot == -1) return false;
    // Noted before the fight, which can change the mode; comparing afterwards shows whether the
    // move cursor has to go.
    const bool moving = map_action_mode == MAP_MODE_MOVE;
    // Cleared first, so that a set flag after start_battle comes from this battle and not an
    // earlier one.
    game_context.combat.move_broken_off = false;
    battle_slot = slot;
    const int result = start_battle(game_state.current_nation, area, slot);
    // A lost sea fight that ended the move it broke into takes the move's
    // mode and cursor off the map.
    if (std::exchange(game_context.combat.move_broken_off, false)) map_action_mode = 0;
    if (moving && map_action_mode != MAP_MODE_MOVE) window.set_map_cursor(MapCursor::normal);
    redraw(window);
    return result == BATTLE_START_ENDED;
}

std::vector<int> scan_received_battles()
{
    std::vector<int> areas;
    if (is_email_play() && game_state.in_progress != 0) scan_battle_files(&areas);
    return areas;
}

}  // namespace ardensk
