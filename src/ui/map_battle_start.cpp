#include "ui/map_battle_start.h"

#include <memory>
#include <string>

#include "combat/battle_lists.h"
#include "combat/battle_record_leaders.h"
#include "combat/battle_record_sides.h"
#include "combat/battle_records.h"
#include "combat/battle_screen_setup.h"
#include "combat/battle_setup.h"
#include "combat/battle_window_steps.h"
#include "combat/city_assault.h"
#include "combat/combat_step_machine.h"
#include "dialogs/option_queries.h"
#include "dialogs/questions.h"
#include "dialogs/sounds.h"
#include "games/battle_files.h"
#include "games/player_record.h"
#include "model/areas/sieges.h"
#include "model/headlines/headline_log.h"
#include "model/store/store.h"
#include "model/units/unit_queries.h"
#include "model/session/game_host.h"
#include "platform/window_seam.h"
#include "rules/diplomacy/cessions.h"
#include "rules/nations/diplomatic_texts.h"
#include "model/queries/nation_queries.h"
#include "rules/phases/phase_text.h"
#include "ui/map_click_modes.h"
#include "ui/map_click_window.h"
#include "model/session/map_selection.h"

namespace ardensk {

namespace {

bool email_play() { return game_state.play_mode == 3 || game_state.play_mode == 4; }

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

int side_power(int nation)
{
    if (!nation_info.valid_index(nation)) return nation;
    const int kind = nation_info[nation].kind;
    return (kind == NATION_KIND_MINOR || kind == NATION_KIND_CREATABLE) ? controlling_power(nation) : nation;
}

// A garrison ordered to give up surrenders instead of fighting.
bool garrison_surrenders(MapClickWindow& window, int area, int nation)
{
    const int orders = get_garrison_orders(area);
    if (orders != 7 && orders != 12) return false;
    area_surrenders(area, nation);
    redraw(window);
    return true;
}

// The battle window fights the prepared battle; the map shows the result.
void fight_in_window(int area, int slot)
{
    setup_battle_screen(area, slot);
    battle_slot = slot;
    activate_battle_window(area, slot);
    game_host().show_battle_window(area, slot);
}

// After a naval battle against a computer defender the map finishes the
// defender's part.
void finish_naval_for_computer(int area, int slot)
{
    const BATTLE& b = battles[area][slot];
    const int phase = click_phase_type();
    if (is_computer_player(b.attacker) == 1 || is_computer_player(b.defender) != 1) return;
    if (phase != 3 && phase != 5) return;
    if (b.winner == b.attacker && b.type != BATTLE_TYPE_PORT_ATTACK) {
        if (!(ainfo[area].portblockade == 1 && ainfo[area].city_controller == b.defender)) post_battle_retreats(1);
    } else if (b.winner == b.defender || b.winner == kBattleNoWinner) {
        post_battle_retreats(0);
    }
    clear_battle(area, slot);
}

// The start of a battle between two humans of an e-mail game at this
// machine; true when it ended the click.
bool email_battle_between_humans(MapClickWindow& window, int area, int slot, int att, int def)
{
    const int local = get_local_nation();
    const int current = game_state.current_nation;
    BATTLE& b = battles[area][slot];
    if (local != att && local != b.defender) return false;
    if (local == att && combat_step == STEP_ATTACKER) {
        if (b.type == BATTLE_TYPE_SIEGE) {
            if (siege_assault_prompt(current, area) != 1) return true;
            if (garrison_surrenders(window, area, att)) return true;
        }
        if (b.type == BATTLE_TYPE_GARRISON_ATTACK) {
            const int answer = ask_player(area, current, 50);
            if (answer == ANSWER_NO) ainfo[area].battle_pending = 0;
            if (answer == ANSWER_NO || answer == ANSWER_CANCEL) return true;
            add_headline(bounded_text("%s ATTACKING The Besiegers Of %s", nation_name_of(b.attacker), ainfo[area].name));
        }
        combat_block.resumed = 0;
    } else {
        combat_block.resumed = 1;
    }
    (void)def;
    fight_in_window(area, slot);
    return true;
}

// The other side's hand-over of the battle, when its file is here: false
// when the click ends (not this seat's move, or a file refused with the
// reason in the game's words). Without a file only the current nation may
// start the battle, and only while no other battle's result is awaited.
bool take_battle_file(int area, int slot, const std::string& folder)
{
    const int local = get_local_nation();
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
            show_game_message(local, bounded_text("Could Not Load Battle!\n%s", battle_file_refusal_text(loaded)), true);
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
    combat_step = STEP_ATTACKER;
    return true;
}

}  // namespace

SeatLoan::SeatLoan(int nation)
{
    if (!player_info.valid_index(nation) || game_context.combat.seat_on_loan != -1) return;
    seat_ = nation;
    former_type_ = player_info[nation].type;
    player_info[nation].type = PLAYER_TYPE_HARD_AI;
    game_context.combat.seat_on_loan = nation;
}

SeatLoan::~SeatLoan()
{
    if (seat_ == -1) return;
    player_info[seat_].type = static_cast<decltype(player_info[seat_].type)>(former_type_);
    game_context.combat.seat_on_loan = -1;
}

int siege_assault_prompt(int nation, int area)
{
    if (!ainfo.valid_index(area)) return 2;
    const int answer = ask_player(area, nation, 45);
    if (answer == ANSWER_YES) {
        if (assault_city(nation, area) == 2) return 1;
        ainfo[area].siege_battle_done = 1;
        ainfo[area].battle_pending = 0;
        return 7;
    }
    if (answer == ANSWER_NO) {
        ainfo[area].siege_battle_done = 1;
        ainfo[area].battle_pending = 0;
        clear_battle(area, 0);
        return 7;
    }
    return 2;
}

bool start_battle_from_map(MapClickWindow& window, int area)
{
    if (!ainfo.valid_index(area)) return false;
    combat_block.resumed = 0;
    int slot = battle_slot < 0 ? 0 : battle_slot;
    const BATTLE& first = battles[area][slot];
    const bool quick = is_option_on("PBEM Quick Combat");
    const bool no_input = battle_needs_no_defender_input(area, slot) == 1;
    const bool exchange = email_play() || email_seat(first.defender);
    const std::string folder = battles_folder();
    if (email_play() && (quick || no_input)) purge_battle_files(area, slot, folder);
    if (exchange && !quick && !no_input) {
        if (is_option_on("Third Party Combat System"))
            show_status("The external combat system is not available: the battle is fought in the window.");
        if (!take_battle_file(area, slot, folder)) return true;
        const int att = side_power(first.attacker);
        const int def = side_power(first.defender);
        if (is_computer_player(att) != 1 && is_computer_player(def) != 1 &&
            email_battle_between_humans(window, area, slot, att, def))
            return true;
    }
    // The defender's decisions are the computer's for this battle.
    std::unique_ptr<SeatLoan> loan;
    if (exchange && (quick || no_input)) loan = std::make_unique<SeatLoan>(first.defender);
    slot = find_attacker_battle_slot(game_state.current_nation, area);
    if (slot == -1) return false;
    battle_slot = slot;
    BATTLE& b = battles[area][slot];
    const int current = game_state.current_nation;
    if (battle_attacker_has_special3(area, slot) == 1) {
        const int answer = is_computer_player(current) == 1 ? ANSWER_YES : ask_player(area, current, 59);
        if (answer == ANSWER_NO) ainfo[area].battle_pending = 0;
        if (answer == ANSWER_NO || answer == ANSWER_CANCEL) return true;
    }
    if (is_option_on("Third Party Combat System"))
        show_status("The external combat system is not available: the battle is fought in the window.");
    if (b.type == BATTLE_TYPE_GARRISON_ATTACK) {
        const int besieger = city_besieger(area);
        if (besieger >= 0 && (besieger == current || controlling_power(besieger) == current)) {
            b.type = BATTLE_TYPE_SIEGE;
        } else {
            const int answer = ask_player(area, current, 50);
            if (answer == ANSWER_NO) ainfo[area].battle_pending = 0;
            if (answer == ANSWER_NO || answer == ANSWER_CANCEL) return true;
            add_headline(bounded_text("%s ATTACKING The Besiegers Of %s", nation_name_of(b.attacker), ainfo[area].name));
        }
    }
    if (b.type == BATTLE_TYPE_SIEGE) {
        if (siege_assault_prompt(current, area) != 1 || garrison_surrenders(window, area, current)) {
            b.undecided = 0;
            ainfo[area].battle_pending = 0;
            return true;
        }
    }
    const bool naval = b.type == BATTLE_TYPE_NAVAL || b.type == BATTLE_TYPE_INTERCEPTION ||
                       b.type == BATTLE_TYPE_PORT_ATTACK;
    play_sound(naval ? SOUND_NAVAL_BATTLE_INTRO : SOUND_LAND_BATTLE_INTRO);
    roll_wind_gauge(area, 0);
    const int r = pre_battle_captures(area, slot);
    if (r == -1) {
        if ((combat_block.resumed & 0xff) == 0) {
            b.day = 1;
            b.round = 0;
        }
        fight_in_window(area, slot);
    } else if (r == 0 || r == 1) {
        ainfo[area].battle_pending = 0;
        if (naval) {
            // The side that had only transports is the one that loses them.
            const int loser = battle_side_nation(b, r);
            resolve_unescorted_transports(area, slot, r);
            add_headline(bounded_text("%s Loses Transports", nation_name_of(loser)));
        } else {
            const std::string text = bounded_text("%s %s", ainfo[area].name, label_line(125));
            show_status(text);
            add_headline(text);
        }
    } else if (r == 2) {
        show_status("Cossacks/Freikorps Retreated!");
        add_headline("Cossacks/Freikorps Retreated!");
    }
    if (naval) finish_naval_for_computer(area, slot);
    if (battles[area][slot].in_use()) battles[area][slot].undecided = 0;
    ainfo[area].battle_pending = 0;
    loan.reset();
    redraw(window);
    return false;
}

}  // namespace ardensk
