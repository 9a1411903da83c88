// Whether the window system has a display to show the program's windows on,
// asked before the window system starts (it would otherwise abort with its
// own error).
#pragma once

namespace ardensk {

/// The one line the program prints when it finds no display.
inline constexpr const char* kNoDisplayText =
    "Ardensk needs a display to show its windows; to run it without one, start it with "
    "QT_QPA_PLATFORM=offscreen.";

/// True when a window platform is chosen (QT_QPA_PLATFORM) or an X or
/// Wayland display is named; a null or empty value names nothing.
bool display_available(const char* qpa_platform, const char* x_display, const char* wayland_display);

/// The same, from this process's environment.
bool display_available();

}  // namespace ardensk
