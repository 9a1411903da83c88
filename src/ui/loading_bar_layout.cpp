/*
 * Works out where the loading picture and its bar go, and how much of the bar is filled.
 */
#include "ui/loading_bar_layout.h"

#include <algorithm>

namespace ardensk {

LoadingBarLayout loading_bar_layout(int x, int y, int bar_width, int bar_height, int window_width,
                                    int window_height, int picture_width, int picture_height)
{
    LoadingBarLayout layout;
    // A window 800 wide and a picture 300 wide give 400 - 150 = 250.
    layout.x = x == -1 ? window_width / 2 - picture_width / 2 : x;
    layout.y = y == -1 ? window_height / 2 - picture_height / 2 : y;
    layout.bar_left = picture_width / 2 - bar_width / 2;
    layout.bar_top = picture_height / 2 - bar_height / 2;
    layout.bar_width = bar_width;
    layout.bar_height = bar_height;
    return layout;
}

int loading_bar_fill_width(double percent, int bar_width)
{
    const int fill = static_cast<int>(percent * 0.01 * bar_width);
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    return std::clamp(fill, 0, std::max(0, bar_width));
}

}  // namespace ardensk
