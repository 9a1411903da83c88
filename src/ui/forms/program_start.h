// The program's run: the application, its windows and the message loop.
// This header carries no Qt, so that the entry point stays free of it.
#pragma once

namespace ardensk {

// Initialises the application, creates the program's windows in order and
// runs the message loop until the main menu closes. An exception that
// escapes is shown in a message box. Returns the program's exit code.
int run_program(int argc, char** argv);

}  // namespace ardensk
