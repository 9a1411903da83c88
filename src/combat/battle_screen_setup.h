// Preparing the battle window for the battle in hand: the layout and its
// unit lists, the tallies and start values, and what the window shows
// around them (its captions, its field picture, the chit lists). The form
// reads the view; the preparation itself is headless.
#pragma once

#include <string>
#include <vector>

#include "combat/combat_state.h"

namespace ardensk {

/// What the battle window loads and lists for the battle prepared.
struct BattleWindowSetup {
    int form_tag = -1;                      ///< kind of battle shown; -1 none
    std::string layout;                     ///< "wqmlcombat" or "Scombat"
    std::string captions_file;              ///< game path of the step captions
    std::string field_picture;              ///< game path of the battle field's picture
    std::vector<std::string> attack_chits;  ///< the attack chit list, in chit order
    std::vector<std::string> defense_chits; ///< the defence chit list, in chit order
    std::string attack_prompt;              ///< text of the empty attack chit list ("Select Attack")
    std::string defense_prompt;             ///< text of the empty defence chit list ("Select Defense")
    std::string message;                    ///< a refusal of the preparation ("Unable To Add Unit To Aunits"); empty
};

/// Empties the chit lists and sets their prompts; for a field battle (5)
/// fills them with the non-empty keys among the first ten columns (attack)
/// and the first ten non-empty row keys (defence) of "wqmcombatops", in
/// table order, so that a chit's list index is its chit number.
void fill_chit_lists(int battle_type, BattleWindowSetup& view);

/// The view of the battle window for the battle [area][slot] as prepared.
BattleWindowSetup battle_window_setup(int area, int slot);

/// For the group "flank" (any other name does nothing): shows or hides the
/// outflank count labels ("AOgds" .. "AOart", "DOgds" .. "DOart") and
/// their pictures ("AOgdspic" ..) of side 0 or 1 on the named screen.
void show_outflank_fields(const std::string& screen_name, int side, const std::string& group, bool visible);

/// Adds the unit's current factors to the side's tallies of the battle:
/// ships in naval battles, land factors in land battles.
void tally_unit_into_battle(int side, int unit, int area, int slot);

/// The side's morale at the start of the battle: the units' morale weighed
/// by their land factors; 0 in naval battles or without land factors.
float compute_side_morale(int area, int slot, int side);

/// Empties the unit lists of the land and naval battle layouts (every
/// layer of every control), as a layout no battle was shown in holds them.
void empty_battle_screen_lists();

/// The shown flags of the land and naval battle layouts as they stand.
std::vector<BattleLayoutFlags> battle_layout_flags();

/// Puts the battle layouts' shown flags back as `kept` holds them.
void put_back_battle_layout_flags(const std::vector<BattleLayoutFlags>& kept);

/// Sets the battle up as `setup_battle_screen` does, for a battle no window
/// shows (the computer's): which labels and controls the battle layouts show
/// stays as it was. What a window shows is decided when it shows a battle;
/// between machines, a layout that only the machine playing the computer's
/// battle changed would part their games.
void setup_unshown_battle(int area, int slot);

/// The step a battle opens at in the window: 13 for sieges, garrison
/// attacks and trivial combat; a naval battle 1 for a computer or e-mail
/// attacker's seat, else 0; a field battle 0.
void set_opening_combat_step(int area, int slot);

}  // namespace ardensk

namespace ardensk {

/// The start of the battle in the window each time it is shown: new dice
/// for a new battle, the modifiers and tallies, a computer attacker's chit
/// of a field battle (on to step 1), a computer side's start of a siege,
/// and the wind gauge message of a naval battle.
void activate_battle_window(int area, int slot);

}  // namespace ardensk
