// The help window: the game's HTML help book in a browser that fills it,
// with a close button at its top right and Escape to close it, so that it
// closes without a window manager's frame.
#pragma once

#include <string>

#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "platform/gui/help_viewer.h"

namespace ardensk {

class THelp : public gui::Form {
public:
    THelp();
    void FormCreate();
    void FormActivate();

    gui::HelpViewer* help_browser = nullptr;  ///< "kvlbrowser"
    gui::SpeedButton* close_button = nullptr; ///< "closebutton": hides the window

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The browser over the whole window and the close button at its top right.
    void lay_out();
};

// Points the help browser at the help book (the first Data\helpfiles\*.htm),
// at the anchor when one is given; nothing when there is no help book.
void show_help_topic(const std::string& anchor);

// Shows the help window, not modally, on top of the others at the anchor
// (the top of the book for an empty one).
void show_help_window(const std::string& anchor);

}  // namespace ardensk
