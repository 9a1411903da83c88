// Fills the screen layouts (`screens`) from data/sources/screens: one file
// per screen, records "screen", "control", "controls", "label" and "scroll"
// (the format is described at the top of each source file).
#pragma once

#include <vector>

#include "source_records.h"

namespace ardensk::data {

// Fills `screens` from the records of the screens folder, one screen per
// "screen" record in order. A fault (unknown key, a name or caption too
// long, an element outside the screen's canvas, two elements over each
// other, a page button for a list no control bears, more than 100 controls
// or labels, more than the store's screens) fails with its file and line.
void fill_screens(const std::vector<SourceRecord>& records);

}  // namespace ardensk::data
