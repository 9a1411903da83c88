// The battle window's set-up around the layout: which captions and field
// picture it loads, what its chit lists hold, and the start of a battle
// each time the window is shown.
#include <algorithm>
#include <cstring>
#include <string>

#include "combat/battle_screen_setup.h"
#include "combat/battle_window_pictures.h"
#include "combat/combat_round.h"
#include "combat/combat_step_machine.h"
#include "combat/round_chit_pick.h"
#include "model/areas/sieges.h"
#include "model/queries/battle_records.h"
#include "model/queries/dice.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/tables/rules_tables.h"
#include "rules/nations/diplomatic_texts.h"
#include "rules/questions/questions.h"

namespace ardensk {

// A blank key is skipped, so a list index equals the chit number only while no blank stands before
// a used key. Other battle types get the prompts and empty lists.
void fill_chit_lists(int battle_type, BattleWindowSetup& view)
{
    view.attack_chits.clear();
    view.defense_chits.clear();
    view.attack_prompt = "Select Attack";
    view.defense_prompt = "Select Defense";
    if (battle_type != BATTLE_TYPE_FIELD) return;
    TableKeyList keys{};
    const int columns = list_table_columns(kCombatOptionsTable, keys);
    for (int c = 0; c < columns && c < 10; ++c)
        if (keys[c][0] != '\0') view.attack_chits.emplace_back(keys[c]);
    // The buffer is shared with the column keys, and the row loop looks at ten entries however
    // many rows there are. Uncleared, column keys left past the last row would be listed as
    // defence chits.
    std::memset(keys, 0, sizeof keys);
    list_table_rows(kCombatOptionsTable, keys);
    for (int r = 0; r < 10; ++r)
        if (keys[r][0] != '\0') view.defense_chits.emplace_back(keys[r]);
}

namespace {

// Sets the gauge itself for an interception (defender) and a port attack (attacker). For other
// types b.wind_gauge must already hold the outcome, since the dice are only reported here. Slots 6
// and 7 of wind_dice mark an automatic gauge.
void wind_gauge_message(BATTLE& b)
{
    if (b.type == BATTLE_TYPE_INTERCEPTION) {
        b.wind_gauge = 1;
        combat_block.wind_dice[7] = 1;
    } else if (b.type == BATTLE_TYPE_PORT_ATTACK) {
        b.wind_gauge = 0;
        combat_block.wind_dice[6] = 1;
    }
    const char* holder = b.wind_gauge == 0   ? nation_name_of(b.attacker)
                         : b.wind_gauge == 1 ? nation_name_of(b.defender)
                                             : "None";
    const int* w = combat_block.wind_dice;
    std::string text;
    if (w[6] == 1 || w[7] == 1) {
        text = bounded_text("Wind Guage Automatic (%s!)", holder);
    } else {
        // Die plus two modifiers, capped at 6 for the text: a die of 5 with modifiers 1 and 1
        // reads "5(2) Net:6".
        const int attacker_net = std::min(w[0] + w[2] + w[4], 6);
        const int defender_net = std::min(w[1] + w[3] + w[5], 6);
        text = bounded_text("Wind Guage\n%s(1d6):%d(%d) Net:%d Vs %s(1d6):%d(%d) Net:%d\n(%s Has Wind Guage!)",
                            nation_name_of(b.attacker), w[0], w[2] + w[4], attacker_net, nation_name_of(b.defender),
                            w[1], w[3] + w[5], defender_net, holder);
    }
    show_game_message(-1, text, false);
}

}  // namespace

// An unknown or unused battle gives the default view, with form_tag -1 and empty texts. The layout
// follows the battle's own type but the picture follows form_tag, so who is looking can change the
// picture, not the layout.
BattleWindowSetup battle_window_setup(int area, int slot)
{
    BattleWindowSetup view;
    const BATTLE* b = find_battle_const(area, slot);
    if (b == nullptr || !b->in_use()) return view;
    view.form_tag = b->type;
    if (b->type == BATTLE_TYPE_GARRISON_ATTACK) {
        // A garrison attack is shown as a siege when the current nation is the besieger or the
        // power controlling it; b->type stays as it was.
        const int besieger = city_besieger(area);
        const int current = game_state.current_nation;
        if (besieger >= 0 && (besieger == current || controlling_power(besieger) == current))
            view.form_tag = BATTLE_TYPE_SIEGE;
    }
    view.layout = is_land_battle_type(b->type) ? "wqmlcombat" : "Scombat";
    const bool besieger_attacks = is_computer_player(b->attacker) == 1 || city_besieger(area) == b->attacker;
    const int captions = b->type == BATTLE_TYPE_GARRISON_ATTACK && besieger_attacks ? 10 : b->type;
    view.captions_file = bounded_text(".\\Data\\programtext\\kvlcombatlabels%d.txt", captions);
    const BattleBackground background = draw_battle_background(view.form_tag);
    view.field_picture = field_picture_path(background.field_picture);
    // Every land battle lists the field battle's chits.
    if (background.land) fill_chit_lists(BATTLE_TYPE_FIELD, view);
    return view;
}

void activate_battle_window(int area, int slot)
{
    BATTLE* found = find_battle(area, slot);
    if (found == nullptr || !found->in_use()) return;
    BATTLE& b = *found;
    // The low byte alone tells a resumed battle. Such a battle gets its saved chits back and no
    // new dice are rolled for it here.
    if ((combat_block.resumed & 0xff) == 0) {
        preroll_battle_dice();
    } else {
        select_battle_chit(area, slot, 0, combat_block.attack_chit);
        select_battle_chit(area, slot, 1, combat_block.defense_chit);
    }
    compute_battle_modifiers(area, slot);
    tally_battle_side_factors(area, slot);
    const bool computer_attacker = is_computer_player(b.attacker) == 1;
    // Needs an attack chit still unselected. Moving on to STEP_DEFENDER keeps a second showing of
    // the window from picking again.
    if (combat_step == STEP_ATTACKER && selected_battle_chit(0) == -1 && b.type == BATTLE_TYPE_FIELD &&
        computer_attacker) {
        if (b.start_counts[5] < 1) b.start_counts[5] = 1;
        select_battle_chit(area, slot, 0, computer_pick_chit(area, slot, 0));
        combat_step = STEP_DEFENDER;
        combat_block.chit_chosen[0] = 0;
        combat_block.chit_chosen[1] = 1;
    }
    const bool siege_like =
        b.type == BATTLE_TYPE_SIEGE || b.type == BATTLE_TYPE_GARRISON_ATTACK || b.type == BATTLE_TYPE_TRIVIAL;
    if (siege_like && combat_step == STEP_ATTACKER && selected_battle_chit(0) == -1 && computer_attacker) {
        combat_step = STEP_SIEGE_START;
        combat_block.chit_chosen[0] = 0;
        combat_block.chit_chosen[1] = 1;
    }
    // Tested after the block above, so a computer attacker just moved to STEP_SIEGE_START can
    // match here too: against a computer defender the chit_chosen flags then go from 0, 1 to 1, 1.
    if (siege_like && combat_step == STEP_SIEGE_START && selected_battle_chit(0) == -1 &&
        is_computer_player(b.defender) == 1)
        combat_block.chit_chosen[0] = combat_block.chit_chosen[1] = 1;
    if (is_naval_battle_type(b.type)) wind_gauge_message(b);
}

}  // namespace ardensk
