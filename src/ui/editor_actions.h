// The scenario editor's actions on the map: the "editor" action that leaves
// the game for the editor, and the three items of the editor's area menu
// (garrison, province, kingdom) that act on the selected area.
#pragma once

#include "ui/map_click_window.h"

namespace ardensk {

/// "editor": after "This Will Quit Current Game." / "Proceed?" (asked while
/// a game runs; only no keeps it), ends the game and opens the game
/// definition's first scenario in the scenario editor, every unit unplaced
/// and unattached. Nothing more when the game definition names no scenario.
void editor_action(MapClickWindow& window);

/// "Add To/Create Garrison": the garrison command for the selected area.
void editor_add_to_garrison(MapClickWindow& window);

/// "Add Province": the selected area's province goes to the current nation
/// (a creatable state becomes a free state holding it; a major power takes
/// it by cession); a minor gets nothing. A beep without a land area.
void editor_add_province(MapClickWindow& window);

/// "Create Kingdom": creates the creatable state that lists the selected
/// area's province for the current nation; error 69 when there is none or
/// it cannot be made. A beep without a land area.
void editor_create_kingdom(MapClickWindow& window);

}  // namespace ardensk
