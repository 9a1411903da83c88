/*
 * Moves captions, hints and pictures between lines of text and a form's labels and speed buttons.
 * Applying turns the lines into a map once, then walks the form's components and looks up each
 * object name with a suffix; exporting walks the same components and builds the lines from their
 * current state. Both directions use one filter on the component's type, so they agree on which
 * components take part.
 */
#include "platform/gui/form_texts.h"

#include <map>

#include "platform/atomic_file.h"
#include "platform/gui/bitmap.h"
#include "platform/gui/controls.h"
#include "platform/paths.h"
#include "platform/text_lines.h"

namespace ardensk::gui {

namespace {

// Null tells a missing key from one with an empty text. The pointer leads into the map and holds
// only while that map lives.
const std::string* value_of(const std::map<std::string, std::string>& values, const std::string& key)
{
    const auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
}

CaptionedControl* captioned(QWidget* component)
{
    if (auto* label = dynamic_cast<Label*>(component)) return label;
    if (auto* button = dynamic_cast<SpeedButton*>(component)) return button;
    return nullptr;
}

}  // namespace

void apply_form_texts(Form& form, const std::vector<std::string>& lines)
{
    const auto values = first_name_values(lines);
    for (QWidget* component : form.components()) {
        CaptionedControl* control = captioned(component);
        if (control == nullptr) continue;
        const std::string name = component->objectName().toStdString();
        if (const std::string* text = value_of(values, name + "Text")) control->set_caption(*text);
        if (const std::string* hint = value_of(values, name + "Hint")) control->set_hint(*hint, true);
        auto* button = dynamic_cast<SpeedButton*>(component);
        const std::string* picture = value_of(values, name + "Picture");
        if (button != nullptr && picture != nullptr && game_file_exists(*picture)) button->load_picture(*picture);
    }
}

bool export_form_texts(const Form& form, std::string_view game_path)
{
    std::string out;
    for (QWidget* component : form.components()) {
        const CaptionedControl* control = captioned(component);
        if (control == nullptr) continue;
        const std::string name = component->objectName().toStdString();
        const bool is_label = dynamic_cast<Label*>(component) != nullptr;
        if (is_label || !control->caption().empty()) out += name + "Text=" + control->caption() + "\n";
        if (!control->hint().empty() && control->show_hint()) out += name + "Hint=" + control->hint() + "\n";
    }
    AtomicFile file;
    // The chain stops at the first failure, so commit is reached only when the whole text has been
    // written.
    return file.open(resolve_game_path(game_path)) && file.write(out.data(), out.size()) && file.commit();
}

}  // namespace ardensk::gui
