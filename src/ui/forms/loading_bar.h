// The loading bar: a caption and an optional progress bar drawn over a
// picture on a window while a long operation runs. One at a time.
#pragma once

#include <QColor>
#include <string>

#include "platform/gui/controls.h"

namespace ardensk {

// Prepares the bar on the paint box: x or y of -1 centres the picture; the
// bar box (width, height; 0 and 0 for a caption alone) is centred in it.
// The pixels under the picture are kept to be put back at the end.
void loading_bar_init(int x, int y, int width, int height, gui::PaintBox* window, const std::string& picture_file,
                      QColor bar_colour, QColor fill_colour);

// Mode 0 draws the bar at percent (0..100) with the caption; mode 1 puts
// back what was under it and releases the bar. Nothing happens without an
// initialised bar.
void loading_bar_update(int mode, double percent, const std::string& caption);

}  // namespace ardensk
