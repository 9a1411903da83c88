// The map's actions for moving units within an area and for battles:
// cancelling, undoing a move, entering and leaving a city, the port attack
// test and the assault of a besieged city. Each reads the selection and
// the current nation, calls its order and reports on the status line.
#pragma once

#include "ui/map_click_window.h"

namespace ardensk {

/// "cancelaction": opens the current nation's pending interaction; in a
/// diplomacy phase withdraws the peace talks (after a question) or the
/// declaration of war toward the selected area's nation; otherwise drops
/// the selection ("Action Canceled!").
void cancel_action(MapClickWindow& window);

/// "undomove": takes back this turn's move of the selected unit, or of
/// every member of the formed move stack. Error 0 without a selection; a
/// fleet in land movement is left alone.
void undo_move_action(MapClickWindow& window);

/// "movetocity": moves the selected unit out of its city box into the
/// field, or from the field into the city box (starting a siege against a
/// warring holder, taking an empty city of an enemy). Error 0 without a
/// unit or area.
void move_to_city_action(MapClickWindow& window);

/// "movefromcity": moves the selected unit out of the city box into the
/// selected area's field box. Error 0 without a unit or area.
void move_from_city_action(MapClickWindow& window);

/// "stackmove": forms the move stack of the selected unit's box and shows
/// how far its slowest member can go; the next click moves it. A beep when
/// nothing joins it.
void stack_move_action(MapClickWindow& window);

/// "attackport": the legality test of a port attack with the selected
/// unit; redraws the area. Error 0 without a unit or area.
void attack_port_test_action(MapClickWindow& window);

/// "attack": a port attack from the blockade box (after a question), or,
/// outside a port, the attack on a stack armed for the next click (mode
/// 18). "Select Stack To Attack From!" without a selection.
void attack_action(MapClickWindow& window);

/// "nextbattle": opens the current nation's next pending battle in the
/// battle window (a siege after the assault question); error 44 when it
/// has none.
void next_battle_action(MapClickWindow& window);

/// "assaultcity": the besiegers of the selected area assault its city. In
/// a land combat phase a breach (or the developer switch "Auto Breach")
/// opens the assault battle in the battle window, or the city surrenders
/// when its garrison's orders say so. Nothing without a selected area.
void assault_city_action(MapClickWindow& window);

}  // namespace ardensk
