// The map's diplomacy actions: a player's declarations of war and their
// recall, alliance requests and breaks, informal peace, and trade with the
// United States. Each acts on the nation of the selected area, asks where
// the rules want an answer and reports on the status line, in the headlines
// and in message boxes; the window redraws and refreshes its panels.
#pragma once

#include "ui/map_click_window.h"

namespace ardensk {

/// "declarewar": the local nation declares war on the selected area's
/// nation (code 12, or 14 on an ally), or pre-declares on a major in setup.
void declarewar_action(MapClickWindow& window);

/// "recalldow": a pending declaration on the selected area's nation is
/// recalled (12 to 0, 14 back to 2); the points are not given back.
void recalldow_action(MapClickWindow& window);

/// "tryalliance": requests an alliance with the selected major, or withdraws
/// a request already made (2 points of political-point adjustment).
void tryalliance_action(MapClickWindow& window);

/// "breakally": the current nation breaks its alliance with the selected major.
void breakally_action(MapClickWindow& window);

/// "truce": an informal peace request toward the selected area's nation,
/// or its cancellation.
void truce_action(MapClickWindow& window);

/// "startstopusatrade": the local major starts or stops trade with the
/// United States; both trade entries follow.
void startstopusatrade_action(MapClickWindow& window);

/// "denyusatrade": Great Britain blocks the American trade of the selected
/// major it is at war with.
void denyusatrade_action(MapClickWindow& window);

/// "usapeace": the local nation makes peace with the United States (-5 PP).
void usapeace_action(MapClickWindow& window);

}  // namespace ardensk
