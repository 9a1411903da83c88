// The run-time state around the twenty screen layouts of the store: which
// one is current and the draw style of each control index.
#pragma once

namespace ardensk {

inline constexpr int kScreenNameSize = 255;
inline constexpr int kScreenDrawStyles = 100;

struct ScreenLayoutState {
    int active_screen = -1;                       ///< the current layout 0..19, -1 none yet
    char active_screen_name[kScreenNameSize] = {};  ///< the name last given to `screen_select`
    int screen_draw_styles[kScreenDrawStyles] = {};  ///< [control index] style the unit of that control is drawn with
};

}  // namespace ardensk
