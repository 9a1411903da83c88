// The map's forage actions: the selected corps or garrison forages, or
// every eligible unit of the current nation forages at once. The forage
// itself (its roll and losses) is the supply rules'; these report it and
// leave each unit foraged (supply state 2) or failed (3).
#pragma once

#include "ui/map_click_window.h"

namespace ardensk {

/// "forage1": the selected unit of the current nation (or of its free
/// state) forages; error 71 for a depot, leader, fleet or special unit,
/// error 74 when it cannot forage; a beep without a selected unit.
void forage1_action(MapClickWindow& window);

/// "autoforage": every corps and garrison on the map of the current nation
/// and its free states that has not foraged: a forage value well above its
/// modifiers feeds it at once; otherwise it rolls when the supply rules find
/// a supply source for its area.
void autoforage_action(MapClickWindow& window);

}  // namespace ardensk
