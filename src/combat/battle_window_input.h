// What the player's clicks in the battle window do, without the window:
// clicks and double clicks on the battle field (leader, outflank and
// casualty picks with their undo, the leader swap, a fleet's pursuit order,
// list pages, the map shown inside the field) and the guard and
// reinforcement buttons. Each takes the battle the window shows,
// battles[area][slot], on the current layout; the form redraws what each
// operation says.
#pragma once

#include <string>
#include <vector>

namespace ardensk {

/// What the window shows again after a click on the field.
enum BattleFieldRedraw : int {
    FIELD_UNCHANGED = 0,   ///< nothing changed (a click on nothing, or only the picked unit of an outflank step)
    FIELD_REDRAWN = 1,     ///< the fields, the troop-type buttons and the field are shown again
    FIELD_MAP_SHOWN = 2,   ///< the field now shows the map (combat_map_view 1)
    FIELD_MAP_LEFT = 3,    ///< the field shows the battle again after showing the map
};

/// The caption drawn over the map while the battle field shows it.
inline constexpr const char* kViewingMapText = "Viewing Map, Click Map To Return To Combat.";

/// A press on the battle field at field pixels (x, y): button 1 left, 2
/// right. A right click in a loss step takes back the acting side's last
/// casualty pick, elsewhere clears the layout's selections.
BattleFieldRedraw battle_field_press(int area, int slot, int button, int x, int y);

/// A double click on the battle field, on the picked unit: in the outflank
/// steps 2 and 3 it joins or leaves its side's outflanking group; in the
/// side's chit and loss steps a leader swaps with the side's commander of
/// the same seniority ("Leaders Swapped"); at sea a winning fleet's pursuit
/// order is switched. True when anything changed.
bool battle_field_double_click(int area, int slot);

/// The guard buttons: commits the guard (2 all in, 1 in support) of the
/// attacker in steps 0, 5 and 11 and of the defender in the other steps;
/// the text of the side's label, empty when nothing was committed.
/// `side` receives the side.
std::string press_guard_button(int area, int slot, int commitment, int& side);

/// The reinforcement button in the loss steps 5 (attacker) and 6
/// (defender): refused with a warning while losses are owed; otherwise the
/// picks are made final, the side rolls once a round, and the units that
/// may join are returned (empty, with "No Reinforcements Available!", when
/// none may). Nothing in other steps.
std::vector<int> press_reinforcement_button(int area, int slot);

/// A unit offered by the reinforcement button (unit_marks 1) joins the side
/// of the loss step (5 attacker, 6 defender): it goes into the side's main
/// list on the layout, moves into the battle's area and is listed with the
/// side; the log, its list and the headlines tell it. A leader attached to
/// it comes too while the list has room, and takes the side's command when
/// it is chosen and the commander was none or of its nation. The ratings,
/// corps counts, tallies and modifiers are recounted. False, with a beep,
/// for a unit not offered, outside those steps, or when the list or the
/// move refuses it (the unit is then taken off the list again).
bool join_battle_reinforcement(int area, int slot, int unit);

}  // namespace ardensk
