// The per-form text files: Name=Value lines that replace the captions,
// hints and pictures of a window's labels and speed buttons, so that a
// translation or a mod can change a window without rebuilding the game.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/form.h"

namespace ardensk::gui {

// Applies the lines of a form's text file to the form's labels and speed
// buttons in component order: "<name>Text" replaces the caption,
// "<name>Hint" the hint (and shows it), "<name>Picture" loads a button's
// picture when that file exists. The first line of a name counts; other
// lines are ignored.
void apply_form_texts(Form& form, const std::vector<std::string>& lines);

// Writes the file from the form's current state: for each label its Text
// line, for each speed button with a caption its Text line, each followed
// by its Hint line when the hint is set and shown. False when it cannot be
// written.
bool export_form_texts(const Form& form, std::string_view game_path);

}  // namespace ardensk::gui
