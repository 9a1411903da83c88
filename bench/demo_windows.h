// The program's windows made over a copy of the demo game folder on the
// offscreen screen, for the window benchmarks that start from the main
// menu's windows and use the map window.
#pragma once

#include "gui_bench_support.h"
#include "model/store/store.h"
#include "platform/scripted_seam.h"
#include "ui/forms/map_drawing.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"
#include "ui/map_view.h"

namespace ardensk::bench {

/// Makes the windows on a fresh store while it lives (`made` false when
/// they could not be made) and takes them down when it goes.
class DemoWindows {
public:
    DemoWindows()
    {
        ensure_offscreen_application();
        reset_store();
        made = create_shell_windows();
    }
    ~DemoWindows()
    {
        if (made) destroy_shell_windows();
    }
    DemoWindows(const DemoWindows&) = delete;
    DemoWindows& operator=(const DemoWindows&) = delete;

    /// The map window; only while `made`.
    TMap& map() const { return *shell_windows().Map; }

    DemoGameFolder folder;
    ScriptedSeam seam;
    bool made = false;
};

/// The area the map views of the window benchmarks are centred on.
inline constexpr int kParisArea = 107;

/// Shows the map in a 1920 x 1080 view on Paris as a player sees it: a full
/// redraw, a scroll of 400 pixels and its redraw.
inline void show_view_on_paris(TMap& map)
{
    map.map_surface->resize(1920, 1080);
    map.center_map_on_area(kParisArea);
    redraw_map_overlays();
    map.refresh_map();
    map_scroll_x += 400;
    map.refresh_map();
}

}  // namespace ardensk::bench
