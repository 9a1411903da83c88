// The fonts the game's windows name, mapped to fonts installed here.
#pragma once

#include <QFont>
#include <string_view>

namespace ardensk::gui {

// The installed font that stands in for a font of the game's windows
// ("Quixley LET", "Small Fonts", "MS Sans Serif" ...), at the point size.
QFont game_font(std::string_view name, int point_size);

// The same font as resolved once for the whole run; the reference stays
// valid until the program ends, so it can tell one font from another.
const QFont& resolved_game_font(std::string_view name, int point_size);

}  // namespace ardensk::gui
