// The window steps of a human's setup, as a player takes them on the demo
// game: the "Builds" screen opened and a unit placed from it, and a unit
// filled from the force pool in the builds and transfers dialog. Each step
// clicks where the control is drawn and tells whether it came off.
#pragma once

#include <QImage>

#include "windows/map_steps.h"

namespace ardensk {
class TMap;
}

namespace ardensk::test {

/// Opens the "Builds" screen with the tool bar, clicks the unit's box on
/// it, closes the screen with a right click and clicks the area on the
/// map: true when the unit then stands in the area. `screen` receives the
/// view with the screen open and the unit marked.
bool place_from_builds_screen(TMap& map, int unit, int area, QImage& screen);

/// Selects the unit by its counter and clicks the "addtounit" phase button;
/// in the builds and transfers dialog every column's up arrow is clicked
/// until it takes no more, and OK. True when the dialog came and closed
/// with OK; `dialog` receives its picture before OK.
bool fill_unit_from_pool(TMap& map, int unit, QImage& dialog);

}  // namespace ardensk::test
