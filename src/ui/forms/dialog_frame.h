// What the dialogs of play share in their look: a borderless window over
// its background picture, a title in the parchment's ink, buttons standing
// 8 pixels above the bottom edge, and the lists' brown with white text.
#pragma once

#include <QColor>
#include <string>

#include "platform/gui/controls.h"
#include "platform/gui/form.h"

namespace ardensk {

/// The lists' and grids' colour (the game's colour value 5669268).
inline const QColor kDialogListColour(148, 129, 86);
/// The grids' fixed cells.
inline const QColor kDialogFixedColour(122, 93, 45);
/// The font of the dialogs' titles and lists.
inline constexpr const char* kDialogFont = "Quixley LET";

/// Lays the dialog out at `width` x `height` over the background picture of
/// ".\Graphics\ui\windows\<picture>.bmp", stretched to it.
void lay_play_dialog(gui::Form& form, gui::ImageBox& background, int width, int height, const char* picture);

/// Loads the button picture ".\Graphics\ui\buttons\<picture>.bmp" (taking
/// its size) and stands the button at `left`, 8 pixels above the form's
/// bottom edge.
void place_bottom_button(gui::Form& form, gui::SpeedButton& button, const char* picture, int left);

/// A caption in the dialogs' font at `point_size`, sized to its text, in
/// `colour` over the background.
void style_caption(gui::Label& label, const std::string& text, int point_size, QColor colour);

/// Where a title stands below the heading and the line that every dialog's
/// background picture draws across its top.
inline constexpr int kTitleBelowHeading = 58;

/// The title centred across the form at `top`, in `point_size` or the
/// largest smaller size at which it fits the form.
void centre_title(gui::Form& form, gui::Label& title, const std::string& text, int top, int point_size);

}  // namespace ardensk
