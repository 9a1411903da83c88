// The application of a program that draws windows without a display (the
// window tests and benchmarks): Qt's offscreen platform on one screen of a
// chosen size at 96 dots per inch.
#pragma once

namespace ardensk::gui {

// Makes the process's application unless one exists. The screen is given
// to the platform through a file that each process writes for itself, as
// test programs run side by side.
void ensure_offscreen_application(int screen_width, int screen_height, const char* program_name);

}  // namespace ardensk::gui
