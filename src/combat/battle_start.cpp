#include "combat/battle_start.h"

#include <string>

#include "combat/battle_lists.h"
#include "combat/battle_record_leaders.h"
#include "combat/battle_screen_setup.h"
#include "combat/battle_setup.h"
#include "combat/battle_window_steps.h"
#include "combat/city_assault.h"
#include "combat/combat_step_machine.h"
#include "combat/external_combat_run.h"
#include "combat/wind_gauge.h"
#include "games/player_record.h"
#include "model/areas/sieges.h"
#include "model/context/developer_dice_switches.h"
#include "model/context/game_context.h"
#include "model/headlines/headline_log.h"
#include "model/queries/battle_records.h"
#include "model/queries/battle_record_sides.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/play_mode_queries.h"
#include "model/session/bounded_text.h"
#include "model/session/diplomatic_labels.h"
#include "model/session/game_host.h"
#include "model/session/option_queries.h"
#include "model/session/sounds.h"
#include "model/store/store.h"
#include "model/units/unit_queries.h"
#include "platform/window_seam.h"
#include "rules/diplomacy/cessions.h"
#include "rules/questions/questions.h"
#include "rules/questions/question_codes.h"

namespace ardensk {

namespace {

// The label line said when a side has nothing able to fight.
constexpr int kLostWithoutFightLine = 125;
// Garrison orders that give the city up when its walls are breached.
constexpr int kSurrenderOrders[] = {7, 12};

// The seat that plays the nation: its own, or its controlling power's.
int seat_of(int nation)
{
    if (!nation_info.valid_index(nation)) return -1;
    const int kind = nation_info[nation].kind;
    return (kind == NATION_KIND_MINOR || kind == NATION_KIND_CREATABLE) ? controlling_power(nation) : nation;
}

bool garrison_gives_up(int area)
{
    const int orders = get_garrison_orders(area);
    return orders == kSurrenderOrders[0] || orders == kSurrenderOrders[1];
}

// The answer of a question that may end the start: ANSWER_NO also takes the
// battle off the area's list of this phase.
bool question_ends_start(int area, int answer)
{
    if (answer == ANSWER_NO) ainfo[area].battle_pending = 0;
    return answer == ANSWER_NO || answer == ANSWER_CANCEL;
}

// The side that had nothing able to fight loses without a battle.
void settle_without_fight(int area, int slot, int side)
{
    BATTLE& b = battles[area][slot];
    ainfo[area].battle_pending = 0;
    if (is_naval_battle_type(b.type)) {
        // The side that had only transports is the one that loses them.
        const int loser = battle_side_nation(b, side);
        resolve_unescorted_transports(area, slot, side);
        add_headline(bounded_text("%s Loses Transports", nation_name_of(loser)));
        return;
    }
    const std::string text = bounded_text("%s %s", ainfo[area].name, label_line(kLostWithoutFightLine));
    show_status(text);
    add_headline(text);
}

// After a naval battle against a computer defender the attacker's machine
// finishes the defender's part.
void finish_naval_for_computer(int area, int slot)
{
    const BATTLE& b = battles[area][slot];
    const int phase = current_phase_type();
    if (is_computer_player(b.attacker) == 1 || is_computer_player(b.defender) != 1) return;
    if (phase != PHASE_NAVAL_MOVE && phase != PHASE_NAVAL_COMBAT) return;
    if (b.winner == b.attacker && b.type != BATTLE_TYPE_PORT_ATTACK) {
        if (!(ainfo[area].portblockade == 1 && ainfo[area].city_controller == b.defender)) post_battle_retreats(area, slot, 1);
    } else if (b.winner == b.defender || b.winner == kBattleNoWinner) {
        post_battle_retreats(area, slot, 0);
    }
    clear_battle(area, slot);
}

// The questions before the fight; true when an answer or a surrender ended
// the start.
bool asked_off(int nation, int area, int slot)
{
    BATTLE& b = battles[area][slot];
    if (battle_attacker_has_special3(area, slot) == 1) {
        const int answer = is_computer_player(nation) == 1 ? ANSWER_YES : ask_player(area, nation, QUESTION_USE_GUERRILLAS);
        if (question_ends_start(area, answer)) return true;
    }
    if (is_option_on("Third Party Combat System") && run_external_combat(area, slot) != EXTERNAL_COMBAT_IN_WINDOW) return true;
    if (b.type == BATTLE_TYPE_GARRISON_ATTACK) {
        // The besieger's own attack on the garrison is its siege.
        const int besieger = city_besieger(area);
        if (besieger >= 0 && (besieger == nation || controlling_power(besieger) == nation)) {
            b.type = BATTLE_TYPE_SIEGE;
        } else {
            if (question_ends_start(area, ask_player(area, nation, QUESTION_ATTACK_GARRISON))) return true;
            add_headline(bounded_text("%s ATTACKING The Besiegers Of %s", nation_name_of(b.attacker), ainfo[area].name));
        }
    }
    if (b.type != BATTLE_TYPE_SIEGE) return false;
    if (siege_assault_prompt(nation, area) == 1) {
        if (!garrison_gives_up(area)) return false;
        area_surrenders(area, nation);
    }
    if (battles[area][slot].in_use()) battles[area][slot].undecided = 0;
    ainfo[area].battle_pending = 0;
    return true;
}

}  // namespace

bool defender_seat_lent_for_battle(int area, int slot)
{
    if (!ainfo.valid_index(area) || slot < 0 || slot > 1) return false;
    const BATTLE& b = battles[area][slot];
    const bool email = is_email_play();
    const int seat = player_info.valid_index(b.defender) ? player_info[b.defender].type : -1;
    const bool email_seat = seat == PLAYER_TYPE_EMAIL_HOST || seat == PLAYER_TYPE_EMAIL_CLIENT;
    if (!email && !email_seat) return false;
    return is_option_on("PBEM Quick Combat") || battle_needs_no_defender_input(area, slot) == 1;
}

SeatLoan::SeatLoan(int nation)
{
    const int seat = seat_of(nation);
    if (!player_info.valid_index(seat) || game_context.combat.seat_on_loan != -1) return;
    game_context.combat.seat_on_loan = seat;
    lent_ = true;
}

SeatLoan::~SeatLoan()
{
    if (lent_) game_context.combat.seat_on_loan = -1;
}

int siege_assault_prompt(int nation, int area)
{
    if (!ainfo.valid_index(area)) return ANSWER_CANCEL;
    const int answer = ask_player(area, nation, QUESTION_ASSAULT_CITY);
    if (answer == ANSWER_YES) {
        const int result = assault_city(nation, area);
        if (result == ASSAULT_BREACHED || (developer_switches_active() && developer_dice_switches().auto_breach)) return 1;
        ainfo[area].siege_battle_done = 1;
        ainfo[area].battle_pending = 0;
        return ANSWER_NO;
    }
    if (answer == ANSWER_NO) {
        ainfo[area].siege_battle_done = 1;
        ainfo[area].battle_pending = 0;
        clear_battle(area, 0);
        return ANSWER_NO;
    }
    return ANSWER_CANCEL;
}

void fight_prepared_battle(int area, int slot)
{
    // What the window shows is decided at each step; when it closes, the
    // layouts show again what they showed before it opened.
    std::vector<BattleLayoutFlags>& kept = game_context.combat.layout_flags_at_open;
    if (kept.empty()) kept = battle_layout_flags();
    setup_battle_screen(area, slot);
    activate_battle_window(area, slot);
    game_host().show_battle_window(area, slot);
}

int start_battle(int nation, int area, int slot)
{
    if (!ainfo.valid_index(area) || slot < 0 || slot > 1) return BATTLE_START_NO_BATTLE;
    BATTLE& b = battles[area][slot];
    if (!b.in_use() || b.attacker != nation) return BATTLE_START_NO_BATTLE;
    // The defender's decisions are the computer's for this battle.
    const SeatLoan loan(defender_seat_lent_for_battle(area, slot) ? b.defender : -1);
    if (asked_off(nation, area, slot)) return BATTLE_START_ENDED;

    const bool naval = b.type == BATTLE_TYPE_NAVAL || b.type == BATTLE_TYPE_INTERCEPTION ||
                       b.type == BATTLE_TYPE_PORT_ATTACK;
    play_sound(naval ? SOUND_NAVAL_BATTLE_INTRO : SOUND_LAND_BATTLE_INTRO);
    roll_wind_gauge(area, slot);
    const int captured = pre_battle_captures(area, slot);
    if (captured == -1) {
        if ((combat_block.resumed & 0xff) == 0) {
            b.day = 1;
            b.round = 0;
        }
        fight_prepared_battle(area, slot);
    } else if (captured == 0 || captured == 1) {
        settle_without_fight(area, slot, captured);
    } else if (captured == 2) {
        show_status("Cossacks/Freikorps Retreated!");
        add_headline("Cossacks/Freikorps Retreated!");
    }
    if (naval) finish_naval_for_computer(area, slot);
    if (battles[area][slot].in_use()) battles[area][slot].undecided = 0;
    ainfo[area].battle_pending = 0;
    return BATTLE_START_DONE;
}

}  // namespace ardensk
