// Where the loading bar's picture and bar box go, and how far the bar fills.
#pragma once

namespace ardensk {

struct LoadingBarLayout {
    int x = 0;  // picture position on the target window
    int y = 0;
    int bar_left = 0;  // bar box inside the picture
    int bar_top = 0;
    int bar_width = 0;
    int bar_height = 0;
};

// x or y of -1 centres the picture on the window in that direction; the bar
// box is centred in the picture (integer halves).
LoadingBarLayout loading_bar_layout(int x, int y, int bar_width, int bar_height, int window_width,
                                    int window_height, int picture_width, int picture_height);

// The filled part of the bar: trunc(percent x 0.01 x width), within 0..width.
int loading_bar_fill_width(double percent, int bar_width);

}  // namespace ardensk
