/*
 * Registers the panel's controls, lays them out, and then copies each AreaPanelView onto them,
 * finding every control by its component name. The grid's cell size is kept as two properties on
 * the paint box, written when a view is applied and read back when the grid is drawn, so the grid
 * can be drawn again with no view at hand. The global area_zoom decides what it draws: the map
 * around Edit_Area when it is 1, otherwise the unit counters. The components must exist before the
 * layout runs.
 */
#include "ui/forms/area_panel.h"

#include <algorithm>
#include <string>

#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "platform/gui/canvas.h"
#include "platform/gui/controls.h"
#include "ui/forms/map_graphics.h"
#include "ui/forms/unit_drawing.h"
#include "ui/map_view.h"

namespace ardensk {

namespace {

constexpr const char* kPanel = "Panel3";
constexpr const char* kGrid = "DrawGrid1";
constexpr const char* kShipsList = "ListBox4";
// The counter look of the stack grid's cells.
constexpr int kGridDrawStyle = 3;

// A caption of the form's design and the label that carries it.
struct Caption {
    const char* label;
    const char* text;
};
// Both add_area_panel_rows and lay_out_area_panel walk this table, so an entry gives a label its
// component, text, colour and font. Its position still has to be set by a place call in the
// layout.
const Caption kCaptions[] = {
    {"Label8", "Selcted Area"}, {"Label23", "Area :"},         {"Label7", "Nation :"},   {"Label9", "Control :"},
    {"Label10", "City / Size :"}, {"Label11", "Control :"},   {"Label29", "Fort :"},    {"Label12", "Province :"},
    {"Label13", "$ / Men :"},   {"Label20", "Move :"},        {"Label86", "Port Info"}, {"Label88", "Harbor Defense :"},
    {"Label92", "Trade :"},
};
// These labels get their component, colour and font the same way, but their text comes later from
// the view.
const char* const kValues[] = {"Label14", "Label15", "Label16", "Label17", "Label19", "Label85", "Label30",
                               "Label18", "Label21", "Label87", "Label95", "Label136", "Label89", "Label28"};

gui::Label* label(const gui::Form& map, const char* name) { return map.named<gui::Label>(name); }

void show_text(const gui::Form& map, const char* name, const std::string& text, bool shown)
{
    gui::Label* l = label(map, name);
    // The text is set even when the label is hidden, so it does not keep the text of the area
    // shown before.
    l->set_caption(text);
    l->setVisible(shown);
}

void show_labels(const gui::Form& map, std::initializer_list<const char*> names, bool shown)
{
    for (const char* name : names) label(map, name)->setVisible(shown);
}

void place(const gui::Form& map, const char* name, int x, int y, int width)
{
    // The height of 12 equals the row step of the left column, so its rows touch without
    // overlapping.
    label(map, name)->setGeometry(x, y, width, 12);
}

void show_ships(const gui::Form& map, const AreaPanelView& view)
{
    gui::ListBox* list = map.named<gui::ListBox>(kShipsList);
    list->setVisible(view.port);
    std::vector<std::string> lines;
    for (const PortShipLine& ship : view.ships) lines.push_back(ship.text);
    list->set_lines(lines);
    // Rows are selected by index, which works because the lines were added in the order of
    // view.ships. Several can be selected at once only because the layout puts the list in
    // MultiSelection mode.
    list->clearSelection();
    for (std::size_t row = 0; row < view.ships.size(); ++row)
        if (view.ships[row].selected) list->item(static_cast<int>(row))->setSelected(true);
}

void show_side_panels(const gui::Form& map, const AreaPanelView& view)
{
    // The nation panels' own contents come with the nation panels; here
    // they are shown beside the area they belong to.
    if (view.empty) return;
    // An index of -1 hides the panel. An empty view has already returned and leaves both panels as
    // they were.
    map.named<gui::Panel>("Panel4")->setVisible(view.selected_nation_panel != -1);
    map.named<gui::Panel>("Panel8")->setVisible(view.free_state_panel != -1);
}

// The grid's cells at their own size, two rows of fifteen.
QImage grid_picture(int cell_width, int cell_height)
{
    QImage picture(cell_width * kStackGridColumns, cell_height * kStackGridRows, QImage::Format_RGB32);
    picture.fill(Qt::black);
    gui::Canvas canvas(picture);
    for (int row = 0; row < kStackGridRows; ++row)
        for (int column = 0; column < kStackGridColumns; ++column) {
            // Cells with no unit give -1 and stay black from the fill above.
            const int unit = stack_grid_unit(column, row);
            if (unit != -1) draw_unit_info(unit, kGridDrawStyle, column * cell_width, row * cell_height, canvas);
        }
    return picture;
}

// The area's bounding box on the working map tiles, grown by one pixel.
QRect area_box(int area)
{
    if (!ainfo.used(area)) return {};
    const AINFO& a = ainfo[area];
    QRect box;
    // Each point joins as a rectangle of one pixel, since a rectangle without size would add
    // nothing to the union. The count is capped at the array's length. Points (10,20) and (14,25)
    // give a box of 5 by 6 at (10,20), which grows to 7 by 8 at (9,19).
    for (int p = 0; p < std::min<int>(a.outline_count, std::size(a.outline)); ++p)
        box |= QRect(a.outline[p].x, a.outline[p].y, 1, 1);
    return box.isEmpty() ? QRect() : box.adjusted(-1, -1, 1, 1);
}

// The area's box, moved by the offsets of a drag, composed from the working
// tiles and stretched over the canvas.
void draw_area_zoom(int area, int x_offset, gui::Canvas& canvas, int height, int width, int y_offset)
{
    // Moving an empty box leaves it empty, so an unused area draws nothing and the canvas keeps
    // what the caller put there.
    const QRect box = area_box(area).translated(x_offset, y_offset);
    if (box.isEmpty()) return;
    QImage zoom(box.size(), QImage::Format_RGB32);
    zoom.fill(Qt::black);
    // The arguments go top before left and height before width, unlike the blit below, which takes
    // left first.
    split_map_rect(box.top(), box.left(), box.height(), box.width());
    {
        // The inner scope ends this canvas before zoom is read as the source of the stretch.
        gui::Canvas on_zoom(zoom);
        blit_map_overlays(on_zoom, box.left(), box.top());
    }
    // The box fills the whole target whatever its proportions: a box of 40 by 20 on a surface of
    // 288 by 46 is stretched 7.2 times across and 2.3 times down.
    canvas.copy_rect(QRect(0, 0, width, height), zoom, zoom.rect());
}

int grid_cell_size(const gui::PaintBox* grid, const char* which)
{
    // A property that was not set yet reads as 0, which draw_stack_grid takes as having no cells
    // to draw.
    return grid->property(which).toInt();
}

// The box buttons' size and spacing; the demo's box pictures are drawn at
// this size.
constexpr int kBoxButtonWidth = 46;
constexpr int kBoxButtonHeight = 18;
// The step leaves 2 pixels between buttons. Six of them starting at x 6 end at 6 + 5 * 48 + 46 =
// 292, just inside the grid's right edge at 294.
constexpr int kBoxButtonStep = 48;

}  // namespace

void add_area_panel_rows(std::vector<gui::ComponentRow>& rows)
{
    using gui::component_row;
    for (const Caption& c : kCaptions) rows.push_back(component_row<gui::Label>(kPanel, c.label));
    for (const char* name : kValues) rows.push_back(component_row<gui::Label>(kPanel, name));
    rows.push_back(component_row<gui::ListBox>(kPanel, kShipsList));
    rows.push_back(component_row<gui::PaintBox>(kPanel, kGrid));
}

void lay_out_area_panel(const gui::Form& map)
{
    for (const Caption& c : kCaptions) label(map, c.label)->set_caption(c.text);
    for (const Caption& c : kCaptions) label(map, c.label)->set_colours(QColor(90, 50, 20), Qt::transparent, true);
    for (const char* name : kValues) label(map, name)->set_colours(Qt::black, Qt::transparent, true);
    for (const Caption& c : kCaptions) label(map, c.label)->setFont(QFont("Small Fonts", 7));
    for (const char* name : kValues) label(map, name)->setFont(QFont("Small Fonts", 7));
    // Left: the area and its city; right: its port; below: the stack grid.
    struct Row {
        const char* caption;
        const char* value;
    };
    const Row left[] = {{"Label23", "Label14"},  {"Label7", "Label15"},  {"Label9", "Label16"},
                        {"Label10", "Label17"}, {"Label11", "Label19"}, {"Label29", "Label85"},
                        {"Label12", "Label30"}, {"Label13", "Label18"}, {"Label20", "Label21"}};
    place(map, "Label8", 6, 4, 90);
    place(map, "Label89", 100, 4, 60);
    // Nine rows from y 18 in steps of 12 put the last at 114, ending at 126 where the grid's
    // caption, Label28, begins.
    for (int i = 0; i < static_cast<int>(std::size(left)); ++i) {
        place(map, left[i].caption, 6, 18 + 12 * i, 62);
        place(map, left[i].value, 68, 18 + 12 * i, 96);
    }
    place(map, "Label86", 168, 4, 120);
    place(map, "Label136", 168, 18, 126);
    place(map, "Label88", 168, 30, 80);
    place(map, "Label87", 250, 30, 44);
    place(map, "Label92", 168, 42, 40);
    place(map, "Label95", 210, 42, 84);
    gui::ListBox* ships = map.named<gui::ListBox>(kShipsList);
    ships->setGeometry(168, 56, 126, 64);
    ships->setSelectionMode(QAbstractItemView::MultiSelection);
    ships->setFont(QFont("Small Fonts", 7));
    place(map, "Label28", 6, 126, 288);
    // The grid's box buttons stand in a row under its caption, each as wide
    // as its picture's caption needs to be read.
    for (int i = 14; i <= 19; ++i)
        map.named<gui::SpeedButton>("SpeedButton" + std::to_string(i))
            ->setGeometry(6 + kBoxButtonStep * (i - 14), 140, kBoxButtonWidth, kBoxButtonHeight);
    gui::PaintBox* grid = map.named<gui::PaintBox>(kGrid);
    grid->setGeometry(6, 160, 288, 46);
    // The handler holds the form by reference, so the form has to outlive the paint box.
    grid->on_paint = [&map] { draw_stack_grid(map); };
}

void apply_area_panel_view(const gui::Form& map, const AreaPanelView& view)
{
    // Three conditions narrow step by step: land needs an area that is not sea, city needs land,
    // and port needs city. A group of labels is therefore hidden whenever the one it depends on
    // is.
    const bool land = !view.empty && !view.sea;
    show_text(map, "Label14", view.name, true);
    show_text(map, "Label89", view.winter, !view.winter.empty());
    show_labels(map, {"Label7", "Label9", "Label12", "Label13", "Label20"}, land);
    show_text(map, "Label15", view.nation, land);
    show_text(map, "Label16", view.controller, land);
    show_text(map, "Label30", view.province, land);
    show_text(map, "Label18", view.money_and_men, land);
    show_text(map, "Label21", view.move_cost, land);
    const bool city = land && view.city;
    show_labels(map, {"Label10", "Label11", "Label29"}, city);
    show_text(map, "Label17", view.city_text, city);
    show_text(map, "Label19", view.city_controller, city);
    show_text(map, "Label85", view.fort, city);
    const bool port = city && view.port;
    show_labels(map, {"Label86", "Label88", "Label92"}, port);
    show_text(map, "Label87", view.harbor_defense, port);
    show_text(map, "Label95", view.trade, port);
    show_text(map, "Label136", view.port_size, port);
    show_ships(map, view);
    // show_ships set the list's visibility from view.port alone; this call corrects it to the
    // narrower condition used for the other port controls.
    map.named<gui::ListBox>(kShipsList)->setVisible(port);
    // An empty caption in the view leaves the old one standing; only an empty view clears it.
    if (!view.grid.caption.empty()) label(map, "Label28")->set_caption(view.grid.caption);
    if (view.empty) label(map, "Label28")->set_caption("");
    gui::PaintBox* grid = map.named<gui::PaintBox>(kGrid);
    // A width of 0 means the view brings no cell size, and the grid keeps the one stored earlier.
    if (view.grid.cell_width > 0) {
        grid->setProperty("cell_width", view.grid.cell_width);
        grid->setProperty("cell_height", view.grid.cell_height);
    }
    if (view.sea) {
        map.named<gui::Panel>("Panel4")->hide();
        map.named<gui::Panel>("Panel8")->hide();
    }
    // Comes after the hiding above, so for a view that is not empty the two panel indices have the
    // last word.
    show_side_panels(map, view);
    draw_stack_grid(map);
}

void draw_stack_grid(const gui::Form& map, int pan_x, int pan_y)
{
    gui::PaintBox* grid = map.named<gui::PaintBox>(kGrid);
    QImage& surface = grid->surface();
    surface.fill(Qt::black);
    gui::Canvas canvas(surface);
    if (area_zoom == 1) {
        draw_area_zoom(Edit_Area, pan_x, canvas, surface.height(), surface.width(), pan_y);
    } else {
        const int cell_width = grid_cell_size(grid, "cell_width");
        const int cell_height = grid_cell_size(grid, "cell_height");
        if (cell_width > 0 && cell_height > 0) {
            // Two rows of counters fill the grid's height; what lies beyond
            // its width is paged to with the grid's buttons.
            const QImage cells = grid_picture(cell_width, cell_height);
            // One factor serves both directions, so the counters keep their proportions. Cells of
            // 30 by 20 make a picture of 450 by 40; on a surface 46 high the factor is 1.15 and
            // the target is 517 wide, of which a surface 288 wide shows the left part.
            const double scale = static_cast<double>(surface.height()) / cells.height();
            const QRect target(0, 0, static_cast<int>(cells.width() * scale), surface.height());
            canvas.copy_rect(target, cells, cells.rect());
        }
    }
    grid->update();
}

void show_map_panel(const gui::Form& map, int kind, int mode)
{
    static const char* const kPanels[] = {"Panel1", "Panel5", "Panel7", nullptr, "Panel3", "Panel4", "Panel8"};
    // Kind 3 has no panel here, so it is ignored just like a number outside the table.
    if (kind < 0 || kind >= static_cast<int>(std::size(kPanels)) || kPanels[kind] == nullptr) return;
    gui::Panel* panel = map.named<gui::Panel>(kPanels[kind]);
    // The present visibility is passed along because a toggle depends on it. Qt also reports false
    // for a panel whose window is hidden.
    panel->setVisible(map_panel_visibility(kind, mode, panel->isVisible()));
}

}  // namespace ardensk
