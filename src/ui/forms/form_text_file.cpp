/*
 * Matches a form's texts with a text file named after the form: each call either exports or
 * applies, and a file that exists but cannot be read changes nothing.
 */
#include "ui/forms/form_text_file.h"

#include <string>
#include <vector>

#include "model/session/program_texts.h"
#include "platform/gui/bitmap.h"
#include "platform/gui/form_texts.h"

namespace ardensk {

void apply_form_text(gui::Form& form)
{
    const std::string path = ".\\Data\\programtext\\" + form.form_name() + ".ini";
    if (!gui::game_file_exists(path)) {
        gui::export_form_texts(form, path);
        return;
    }
    std::vector<std::string> lines;
    if (read_text_lines(path, lines)) gui::apply_form_texts(form, lines);
}

}  // namespace ardensk
