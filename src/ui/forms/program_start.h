// The program's run: the application, its windows and the message loop.
// This header carries no Qt, so that the entry point stays free of it.
#pragma once

namespace ardensk {

// Without a display it says so in one line and returns 1. Otherwise
// initialises the application, creates the program's windows in order and
// runs the message loop until the main menu closes. An exception that
// escapes is shown in a message box. Returns the program's exit code.
int run_program(int argc, char** argv);

}  // namespace ardensk
