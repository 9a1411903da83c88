// The per-form text files: Name=Value lines that replace the captions,
// hints and pictures of a window's labels and speed buttons, so that a
// translation or a mod can change a window without rebuilding the game.
#pragma once

#include <string>
#include <string_view>

#include "platform/gui/form.h"

namespace ardensk::gui {

// Applies the file (a game path) to the form's labels and speed buttons in
// component order: "<name>Text" replaces the caption, "<name>Hint" the hint
// (and shows it), "<name>Picture" loads a button's picture when that file
// exists. Other lines are ignored. False when the file cannot be read.
bool apply_form_texts(Form& form, std::string_view game_path);

// Writes the file from the form's current state: for each label its Text
// line, for each speed button with a caption its Text line, each followed
// by its Hint line when the hint is set and shown. False when it cannot be
// written.
bool export_form_texts(const Form& form, std::string_view game_path);

// ".\Data\programtext\<form name>.ini": applied when present, otherwise
// written from the form.
void apply_form_text(Form& form);

}  // namespace ardensk::gui
