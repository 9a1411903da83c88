/*
 * Builds, places and fills the controls of the selected-unit panel, finding each by its component
 * name on the map form. The three entry points work in sequence: add_unit_panel_rows lists the
 * controls for the component table, lay_out_unit_panel sets positions, fonts and fixed captions
 * once they exist, and apply_unit_panel_view shows one view on them. No state is kept here, but
 * what a control last showed can remain where a view leaves it alone.
 */
#include "ui/forms/unit_panel.h"

#include <QColor>
#include <QFont>
#include <string>

#include "platform/gui/controls.h"
#include "platform/gui/parchment_inks.h"

namespace ardensk {

namespace {

constexpr const char* kPanel = "Panel2";

// The value label beside each troop picture, in the order of the pictures.
const char* const kTroopValues[kTroopLines] = {"Label38", "Label40", "Label43", "Label39", "Label42"};
// Every label the panel uses, the troop values included. The rows and the common font and colours
// both come from this list, so a label missing here would be neither made nor styled.
const char* const kLabels[] = {"Label35", "Label31", "Label96", "Label38", "Label40", "Label43", "Label39",
                               "Label42", "Label26", "Label36", "Label27", "Label37", "Label22"};

std::string troop_picture_name(int line)
{
    return "trooptype" + std::to_string(line);
}

// Callers use the result without a test, so the named label must already exist on the form.
gui::Label* label(const gui::Form& map, const char* name)
{
    return map.named<gui::Label>(name);
}

// The caption is set even when the label is hidden, so no older text is left in it.
void show_text(const gui::Form& map, const char* name, const std::string& text, bool shown)
{
    gui::Label* l = label(map, name);
    l->set_caption(text);
    l->setVisible(shown);
}

// An empty path loads nothing: the box is shown with the picture it already had.
void show_picture(gui::ImageBox* box, const std::string& game_path)
{
    if (!game_path.empty()) box->load(game_path);
    box->show();
}

}  // namespace

void add_unit_panel_rows(std::vector<gui::ComponentRow>& rows)
{
    using gui::component_row;
    for (const char* name : kLabels) rows.push_back(component_row<gui::Label>(kPanel, name));
    rows.push_back(component_row<gui::ImageBox>(kPanel, "Image2"));
    rows.push_back(component_row<gui::ImageBox>(kPanel, "Image3"));
    for (int line = 0; line < kTroopLines; ++line)
        rows.push_back(component_row<gui::ImageBox>(kPanel, troop_picture_name(line)));
    rows.push_back(component_row<gui::SpeedButton>(kPanel, "ordersbutton"));
}

void lay_out_unit_panel(const gui::Form& map)
{
    struct Place {
        const char* name;
        int x, y, width, height;
    };
    const Place places[] = {
        {"Label35", 6, 4, 228, 14},  {"Label31", 6, 18, 150, 14}, {"Label96", 2, 149, 66, 30},
        {"Label26", 164, 34, 42, 14}, {"Label36", 206, 34, 32, 14}, {"Label27", 164, 52, 42, 14},
        {"Label37", 206, 52, 32, 14}, {"Label22", 6, 190, 140, 14},
    };
    for (const Place& p : places) label(map, p.name)->setGeometry(p.x, p.y, p.width, p.height);
    // Dark ink on the panel's light parchment; the small font of the
    // panels, so that names and captions are not cut.
    for (const char* name : kLabels) {
        gui::Label* l = label(map, name);
        l->set_colours(gui::kParchmentInk, Qt::transparent, true);
        l->setFont(QFont("Small Fonts", 7));
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    // This must follow the loop above, which gives every label the small font and left alignment
    // and would undo these exceptions.
    QFont name_font("Small Fonts", 8);
    name_font.setBold(true);
    label(map, "Label35")->setFont(name_font);
    // The leader's line under his picture may take two lines.
    label(map, "Label96")->setWordWrap(true);
    label(map, "Label96")->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    for (const char* name : {"Image2", "Image3"}) {
        gui::ImageBox* box = map.named<gui::ImageBox>(name);
        box->stretch = true;
        // The sixth character of the name tells the boxes apart: "Image2", the unit, stands at 34
        // and "Image3", the leader, at 94.
        box->setGeometry(6, name[5] == '2' ? 34 : 94, 50, 54);
    }
    for (int line = 0; line < kTroopLines; ++line) {
        const int top = 34 + 28 * line;
        gui::ImageBox* picture = map.named<gui::ImageBox>(troop_picture_name(line));
        picture->stretch = true;
        picture->setGeometry(70, top, 32, 26);
        label(map, kTroopValues[line])->setGeometry(106, top + 6, 58, 14);
    }
    gui::SpeedButton* orders = map.named<gui::SpeedButton>("ordersbutton");
    // The caption is drawn in the button's picture when it has one.
    orders->setGeometry(150, 180, 88, 28);
    orders->set_caption("Orders");
    label(map, "Label26")->set_caption("Move:");
    label(map, "Label27")->set_caption("Morale:");
}

void apply_unit_panel_view(const gui::Form& map, const UnitPanelView& view)
{
    // The empty layout hides the city line and the unit and leader pictures. The troop lines,
    // movement, morale and orders button follow their own flags in the view.
    const bool empty = view.layout == UnitPanelLayout::kEmpty;
    gui::Label* name = label(map, "Label35");
    name->set_caption(view.name);
    name->set_hint(view.name, true);
    show_text(map, "Label31", view.in_city, !empty && !view.in_city.empty());

    gui::ImageBox* unit_picture = map.named<gui::ImageBox>("Image2");
    if (empty)
        unit_picture->hide();
    else
        show_picture(unit_picture, view.unit_picture);
    gui::ImageBox* leader_picture = map.named<gui::ImageBox>("Image3");
    // The load comes last in the test, so it is tried only for a leader with a picture path. If it
    // fails, both the box and the caption below it are hidden.
    const bool leader_shown = !empty && !view.leader_picture.empty() && leader_picture->load(view.leader_picture);
    leader_picture->setVisible(leader_shown);
    show_text(map, "Label96", view.leader_caption, leader_shown);

    for (int line = 0; line < kTroopLines; ++line) {
        const TroopLine& troop = view.troops[line];
        gui::ImageBox* picture = map.named<gui::ImageBox>(troop_picture_name(line));
        // A hidden line keeps its old picture, which is replaced when the line is next shown.
        if (troop.shown) picture->load(troop.picture);
        picture->setVisible(troop.shown);
        picture->setToolTip(QString::fromStdString(troop.hint));
        show_text(map, kTroopValues[line], troop.value, troop.shown);
    }
    for (const char* caption : {"Label26", "Label27"}) label(map, caption)->setVisible(view.move_and_morale_shown);
    show_text(map, "Label36", view.movement, view.move_and_morale_shown);
    show_text(map, "Label37", view.morale, view.move_and_morale_shown);
    gui::Label* supply = label(map, "Label22");
    supply->set_caption(view.supply);
    // Without a value the label stays shown or hidden as it was; only its text has changed.
    if (view.supply_shown.has_value()) supply->setVisible(*view.supply_shown);
    map.named<gui::SpeedButton>("ordersbutton")->setVisible(view.orders_button_shown);
}

}  // namespace ardensk
