// Handing a link to the desktop: a "mailto:" link opens the user's mail
// program on a new mail, the way the desktop is set up to open it.
#pragma once

#include <string>

namespace ardensk::gui {

// Opens the link (an already encoded URL) with the desktop's program for
// its scheme; false when the link is not a valid URL or the desktop has no
// program for it.
bool open_desktop_link(const std::string& link);

}  // namespace ardensk::gui
