// The text file of a window, ".\Data\programtext\<form name>.ini", that a
// translation or a mod edits to change the window's captions and hints.
#pragma once

#include "platform/gui/form.h"

namespace ardensk {

// Applies the form's text file when it is present; otherwise writes it from
// the form, so that the next translator finds every name to change.
void apply_form_text(gui::Form& form);

}  // namespace ardensk
