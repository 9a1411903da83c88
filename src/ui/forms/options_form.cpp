/*
 * Shows two grids side by side, game options and user preferences, and passes the player's clicks
 * to dialog_, which holds the rows, the hint and the state of the e-mail button. The form keeps no
 * option values itself: after a change it redraws both grids from dialog_. The constructor only
 * builds and wires the controls, so the grids get their rows from FormCreate or, on each modal
 * showing, from FormActivate.
 */
#include "ui/forms/options_form.h"

#include <QHeaderView>

#include "model/store/store.h"
#include "platform/gui/fonts.h"
#include "platform/gui/grid_utils.h"
#include "platform/gui/parchment_inks.h"
#include "ui/forms/dialog_frame.h"
#include "ui/forms/email_settings_form.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"

namespace ardensk {

namespace {

constexpr int kWidth = 900;
constexpr int kHeight = 600;
constexpr int kGridTop = 100;
constexpr int kGridHeight = 420;
constexpr int kNameColumn = 357;
constexpr int kStateColumn = 76;
constexpr int kGridWidth = kNameColumn + kStateColumn + 4;

// Gives a grid its fixed look and place. Qt's own headers are hidden because fill_grid writes the
// header as row 0, and editing is off so that values change only through the double-click
// handlers. The row count here is provisional, as fill_grid sets it anew.
void lay_grid(QTableWidget& grid, int left)
{
    grid.setColumnCount(2);
    grid.setRowCount(40);
    grid.setColumnWidth(0, kNameColumn);
    grid.setColumnWidth(1, kStateColumn);
    grid.horizontalHeader()->hide();
    grid.verticalHeader()->hide();
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    grid.setSelectionMode(QAbstractItemView::SingleSelection);
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid.setGeometry(left, kGridTop, kGridWidth, kGridHeight);
    grid.setFont(gui::game_font(kDialogFont, 10));
    grid.verticalHeader()->setDefaultSectionSize(24);
    // palette() gives a constant reference, so the colours are changed in a copy that must be set
    // back to take effect.
    QPalette colours = grid.palette();
    colours.setColor(QPalette::Base, kDialogListColour);
    colours.setColor(QPalette::Text, Qt::white);
    grid.setPalette(colours);
}

// The header row in the fixed cells' colour, then one row per entry.
void fill_grid(QTableWidget& grid, const std::vector<OptionRow>& rows)
{
    // One row more than the entries, for the header: 12 entries make 13 rows. Setting the count
    // each time also drops rows left over from a longer list.
    grid.setRowCount(static_cast<int>(rows.size()) + 1);
    gui::set_grid_cell(grid, 0, 0, "Option");
    gui::set_grid_cell(grid, 0, 1, "State");
    // The header texts are set first because item() returns null for a cell that has no item yet.
    for (int column = 0; column < 2; ++column) grid.item(0, column)->setBackground(kDialogFixedColour);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        gui::set_grid_cell(grid, row, 0, QString::fromStdString(rows[i].name));
        gui::set_grid_cell(grid, row, 1, QString::fromStdString(rows[i].state));
    }
}

}  // namespace

TOptions::TOptions() : Form("Options")
{
    Optionsbkgnd = gui::make_component<gui::ImageBox>(*this, this, "Optionsbkgnd");
    Label2 = gui::make_component<gui::Label>(*this, this, "Label2");
    Label1 = gui::make_component<gui::Label>(*this, this, "Label1");
    StringGrid1 = gui::make_component<QTableWidget>(*this, this, "StringGrid1");
    StringGrid2 = gui::make_component<QTableWidget>(*this, this, "StringGrid2");
    SpeedButton1 = gui::make_component<gui::SpeedButton>(*this, this, "SpeedButton1");
    SpeedButton2 = gui::make_component<gui::SpeedButton>(*this, this, "SpeedButton2");
    setWindowTitle("Options");
    lay_play_dialog(*this, *Optionsbkgnd, kWidth, kHeight, "optionsbkgnd");
    // The space left by the two grids is split into three gaps. Each grid is 357 + 76 + 4 = 437
    // wide, so left is (900 - 874) / 3 = 8 and right is 16 + 437 = 453, which ends the second grid
    // at 890.
    const int left = (kWidth - 2 * kGridWidth) / 3;
    const int right = 2 * left + kGridWidth;
    lay_grid(*StringGrid1, left);
    lay_grid(*StringGrid2, right);
    style_caption(*Label2, "Game Options", 16, gui::kParchmentTitleInk);
    Label2->move(left, kGridTop - Label2->height() - 4);
    style_caption(*Label1, "User Preferences", 16, gui::kParchmentTitleInk);
    Label1->move(right, kGridTop - Label1->height() - 4);
    place_bottom_button(*this, *SpeedButton1, "ok", (kWidth - 88) / 2);
    place_bottom_button(*this, *SpeedButton2, "emailsettingsbutton", right + kGridWidth - 112);
    // Hidden until show_grids sets its visibility from dialog_.
    SpeedButton2->hide();
    // Row 0 is the header: row r of a grid is row r - 1 of its rules.
    QObject::connect(StringGrid1, &QTableWidget::cellClicked, this, [this](int row, int) {
        // A click on row 3 reaches dialog_ as entry 2, and a click on the header as -1. The hint
        // is read after click_row, so the tooltip belongs to the row just clicked.
        dialog_.click_row(true, row - 1);
        StringGrid1->setToolTip(QString::fromStdString(dialog_.hint));
    });
    QObject::connect(StringGrid2, &QTableWidget::cellClicked, this, [this](int row, int) {
        dialog_.click_row(false, row - 1);
        StringGrid2->setToolTip(QString::fromStdString(dialog_.hint));
    });
    QObject::connect(StringGrid1, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        // Game options are redrawn only when the call returns true, whereas a double click on a
        // preference always redraws.
        if (dialog_.double_click_game_option(row - 1)) show_grids();
    });
    QObject::connect(StringGrid2, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        dialog_.double_click_preference(row - 1);
        show_grids();
    });
    SpeedButton1->on_click = [this] { SpeedButton1Click(); };
    SpeedButton2->on_click = [this] { SpeedButton2Click(); };
    on_show_modal = [this] { FormActivate(); };
}

void TOptions::FormCreate()
{
    dialog_.create();
    show_grids();
}

void TOptions::FormActivate()
{
    dialog_.activate();
    show_grids();
}

// Redraws everything that depends on dialog_, so it has to follow any call that may change the
// rows or the e-mail button.
void TOptions::show_grids()
{
    fill_grid(*StringGrid1, dialog_.grids.game);
    fill_grid(*StringGrid2, dialog_.grids.preferences);
    SpeedButton2->setVisible(dialog_.email_button_shown);
}

void TOptions::SpeedButton1Click()
{
    dialog_.ok();
    // The phase buttons are set again after ok() has run, but only if the map window exists and a
    // game is in progress. The dialog closes in either case.
    if (TMap* map = shell_windows().Map; map != nullptr && game_state.in_progress != 0)
        map->set_phase_buttons(game_state.phase, 1);
    close_modal(gui::MODAL_OK);
}

void TOptions::SpeedButton2Click()
{
    // The cast gives null when no window is found or it is of another type, and the click then
    // does nothing.
    if (auto* settings = dynamic_cast<Temailsettings*>(find_shell_window("emailsettings"))) settings->ask();
}

}  // namespace ardensk
