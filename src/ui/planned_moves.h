// The planned-move display's logic: whose moves the map shows as arrows
// (the "aarmodes" menu's choice), and for each shown unit the arrows of
// its move path up to where it stands now, with their ends and colours.
#pragma once

#include <vector>

#include "model/context/game_context.h"
#include "model/util/arrow_geometry.h"

namespace ardensk {

/// Whose moves the map shows.
enum AAR_MODE : int {
    AAR_MODE_NONE = 0,              ///< no arrows
    AAR_MODE_ALL_UNITS = 1,         ///< every unit's
    AAR_MODE_SELECTED_UNIT = 2,     ///< the selected unit's
    AAR_MODE_SELECTED_NATION = 3,   ///< the units of the selected unit's major power
    AAR_MODE_CURRENT_NATION = 4,    ///< the units of the current nation and the nations it controls
};
inline constexpr int kAarModeCount = 5;

inline int& aar_mode = game_context.map_view.aar_mode;

/// The menu caption of a mode ("AAR Mode (OFF)" ...); empty outside 0..4.
const char* aar_mode_caption(int mode);

/// Shaft width, head length and head width of the map's arrows, pixels.
inline constexpr int kArrowShaftWidth = 10;
inline constexpr int kArrowHeadLength = 20;
inline constexpr int kArrowHeadWidth = 20;

/// One arrow of the display, in map pixels.
struct PlannedMoveArrow {
    int unit = -1;
    ArrowPoint from;
    ArrowPoint to;
    ArrowPolygon corners;
    int fill_colour = 0;       ///< NATION.color (0x00BBGGRR) of the unit's major power
    bool selected = false;     ///< the selected unit's: drawn with a red pen, others black
};

/// True when the mode shows the unit's moves. Mode 3 with no unit selected
/// shows nothing, as mode 2 does.
bool aar_mode_shows_unit(int mode, int unit);

/// The arrows of one unit: one per step of its move path, from the start
/// up to the last entry that equals the unit's area, whose two ends are
/// both areas. A fleet's arrows run between the boxes it used, any other
/// unit's between the areas' centres. None for a unit that stands only at
/// entry 0 or not on its path.
std::vector<PlannedMoveArrow> unit_move_arrows(int unit);

/// Every arrow the current mode shows, unit by unit in number order.
std::vector<PlannedMoveArrow> planned_move_arrows();

}  // namespace ardensk
