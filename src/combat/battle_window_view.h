// What the battle window shows, without the window: for each combat step
// which chit lists and buttons are visible and where, which side is seen,
// the step caption, the texts of the layout's fields ("T:%d(%d)", "M:(%d)",
// the owed losses, the round fields of the day) and the troop-type buttons.
// The form applies these views to its controls and its screen layout.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace ardensk {

/// The window's controls whose visibility and place change by step.
enum BattleControl : int {
    BATTLE_ATTACK_CHITS = 0,    ///< ComboBox1, the attacker's chit list
    BATTLE_DEFENSE_CHITS = 1,   ///< ComboBox2, the defender's chit list
    BATTLE_LOG_LIST = 2,        ///< ListBox1, the battle log
    BATTLE_GUARD_ALL_IN = 3,    ///< combatbutton1, commit the guard all in
    BATTLE_PURSUIT = 4,         ///< combatbutton2, pursuit
    BATTLE_CONTINUE = 5,        ///< combatbutton3, continue
    BATTLE_GUARD_SUPPORT = 6,   ///< combatbutton4, commit the guard in support
    BATTLE_REINFORCE = 7,       ///< combatbutton5, ask for reinforcements
    kBattleControlCount = 8,
};

/// A control's visibility (1 shown, 0 hidden) and left edge in pixels
/// within the panel; -1 leaves either as it was.
struct BattleControlShow {
    int visible = -1;  ///< 1 shown, 0 hidden, -1 unchanged
    int left = -1;     ///< left in pixels, -1 unchanged
};

/// Result pictures of the chit diagrams once a battle is decided.
inline constexpr int kBattleWinnerPicture = 6;  ///< battle_field_pictures index of the winner picture
inline constexpr int kBattleLoserPicture = 7;   ///< battle_field_pictures index of the loser picture

/// What the window shows in one combat step.
struct BattleStepView {
    BattleControlShow controls[kBattleControlCount];  ///< by BattleControl
    std::string caption;             ///< text of the layout's "Message" label
    bool outflank_group_shown[2]{};  ///< [side] "AOunits" / "DOunits" with their labels and pictures shown
    int diagram_picture[2]{-1, -1};  ///< [side] result picture (6 winner, 7 loser) for the diagram, -1 none
    bool attack_diagram_reset = false;  ///< the attack diagram shows the empty chit picture again
    bool chit_diagrams_drawn = false;   ///< the chosen chits' pictures are drawn into the diagrams
    std::array<std::string, 2> side_labels{};  ///< [side] new text of the side's label (Label1, Label2); empty: as it stands
};

/// The step's view: caption (line `step` of `captions`, or "%s, Remove
/// Factors" with the acting side's nation in the loss steps), the controls
/// of the step's row and the side buttons. Sets the combat block's seen
/// flags (chit_chosen) and, in steps 11 and 12, the outflank made by a side
/// that chose one; takes the side labels' texts the last steps gave. An
/// empty view for a battle outside.
BattleStepView show_combat_step_view(int area, int slot, int step, const std::vector<std::string>& captions);

/// The reinforcement and guard buttons of the step into `view`.
void show_side_buttons_view(int area, int slot, int step, BattleStepView& view);

/// True when the side's forces are shown (COMBAT_BLOCK.chit_chosen 1).
bool battle_side_seen(int side);

/// "T:%d(%d)" of the rating and the command penalty, "T:%d" without one.
std::string tactical_field_text(int tactical, int penalty);

/// The modifier field of a side: the attacker "M:%d" when not 0; the
/// defender "M:%d" above 0 and "M:(%d)" below; an empty text at 0.
std::string modifier_field_text(int side, int modifier);

/// "%d/%d/%d" of v, 3v and 6v in the pursuit steps, "%d" of v otherwise.
std::string owed_losses_text(int owed, bool pursuit);

/// The owed-loss field ("ATE" side 0, "DTE" side 1) of a battle at a step:
/// empty when hidden. A land side without strength first owes nothing.
std::string owed_losses_field(int area, int slot, int side, int step);

/// "%2.2f" of the side's morale, or of its start morale while either side
/// is not seen.
std::string morale_field_text(int area, int slot, int side);

/// The round fields "ASd1" .. "DSt3" of the current day to write, as
/// (name, text) pairs; fields left as they were are not in the list.
std::vector<std::pair<std::string, std::string>> show_day_fields(int area, int slot);

/// The battle field's title: "Battle Of %s [Click Here For Map]" and the
/// like by battle type; an empty text for a naval battle.
std::string battle_title_text(int area, int slot);

/// Which count labels and troop pictures are shown: [side][group][type]
/// with group 0 the main and 1 the outflanking group, types 0..7.
struct TroopPictureView {
    bool shown[2][2][8]{};  ///< [side][group][troop type]
};

/// The troop pictures of the battle at the current step.
TroopPictureView troop_picture_view(int area, int slot);

/// The troop-type buttons for a unit.
struct CasualtyButtonsView {
    bool shown[8]{};     ///< [troop type] button shown (transports never)
    int pressed = -1;    ///< troop type pressed down, -1 none
    int left[8]{};       ///< [troop type] left edge in pixels
};

/// The troop-type buttons for the unit at the step, placed on the acting
/// side; sets COMBAT_BLOCK.loss_troop_type to the pressed type.
CasualtyButtonsView casualty_buttons_view(int area, int slot, int step, int unit);

}  // namespace ardensk
