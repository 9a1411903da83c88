/*
 * Runs the screen where the seats, bids and scenario of a new game are set, and from which it is
 * started, hosted or joined. FormCreate loads the pictures and places the controls, and
 * FormActivate fills them from the shared seat and scenario records. An edit changes the selected
 * seat and renews its grid row, while loading a scenario or bids rebuilds the grid and then the
 * edits. The ways to start a game each give a StartOutcome to follow_outcome, which reports it
 * and, on success, makes way for the map. selected_player_row counts from 1.
 */
#include "games/forms/players_form.h"

#include <QApplication>
#include <QHeaderView>
#include <QIntValidator>
#include <QMouseEvent>

#include "dialogs/forms/text_entry_form.h"
#include "games/bid_selection.h"
#include "games/bidding.h"
#include "games/comm_file_writer.h"
#include "games/players_screen_view.h"
#include "games/seats.h"
#include "model/queries/game_clock.h"
#include "model/session/game_messages.h"
#include "model/store/store.h"
#include "platform/gui/file_dialogs.h"
#include "platform/window_seam.h"
#include "rules/questions/questions.h"
#include "ui/forms/main_menu_form.h"
#include "ui/forms/map_drawing.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"
#include "ui/password_violation.h"
#include "ui/remote_game_start.h"

namespace ardensk {

namespace {

const char* const kBackground = ".\\Graphics\\ui\\windows\\playersbk.bmp";
const QColor kFieldColour(148, 129, 86);  // the colour of grids, edits and lists
const QColor kFixedColour(122, 93, 45);   // the grid's fixed cells
constexpr int kRowHeight = 36;
// The widths add up to 646, the width layout_controls gives the description under the grid; the
// grid itself is 2 pixels wider.
constexpr int kColumnWidths[6] = {107, 108, 123, 82, 162, 64};
// Measured from the top of the background picture, in the order nation, name, type, email, bid.
// The arrays in layout_controls follow the same order.
constexpr int kEditTops[5] = {192, 232, 275, 312, 352};
constexpr int kEditWidth = 150;

void colour_field(QWidget* field)
{
    QPalette p = field->palette();
    p.setColor(QPalette::Base, kFieldColour);
    p.setColor(QPalette::Button, kFieldColour);
    p.setColor(QPalette::Window, kFieldColour);
    p.setColor(QPalette::Text, Qt::black);
    field->setPalette(p);
    field->setAutoFillBackground(true);
}

}  // namespace

TPlayers::TPlayers() : Form("Players")
{
    using gui::component_row;
    create_components({
        component_row<gui::ImageBox>("", "playersbk", &background),
        component_row<QTableWidget>("", "StringGrid1", &seat_grid),
        component_row<QLineEdit>("", "Edit4", &nation_edit),
        component_row<QLineEdit>("", "Edit1", &name_edit),
        component_row<QComboBox>("", "ComboBox2", &type_list),
        component_row<QLineEdit>("", "Edit3", &email_edit),
        component_row<QLineEdit>("", "MaskEdit1", &bid_edit),
        component_row<QComboBox>("", "ComboBox3", &scenario_list),
        component_row<gui::Memo>("", "Memo1", &description_memo),
        component_row<gui::Label>("", "Label9", &status_label),
        component_row<gui::Label>("", "Label1", &name_label),
        component_row<gui::Label>("", "Label3", &type_label),
        component_row<gui::Label>("", "Label2", &nation_caption),
        component_row<gui::Label>("", "Label8", &email_label),
        component_row<gui::Label>("", "Label11", &bid_label),
        component_row<gui::Label>("", "Label10", &scenario_label),
        component_row<gui::SpeedButton>("", "pb1", &start_button),
        component_row<gui::SpeedButton>("", "bidsimport", &bid_import_button),
        component_row<gui::SpeedButton>("", "SpeedButton1", &host_email_button),
        component_row<gui::SpeedButton>("", "SpeedButton2", &join_email_button),
        component_row<gui::SpeedButton>("", "SpeedButton3", &join_ip_button),
        component_row<gui::SpeedButton>("", "SpeedButton4", &host_ip_button),
        component_row<gui::SpeedButton>("", "bids", &bids_button),
        component_row<gui::SpeedButton>("", "SpeedButton5", &options_button),
        component_row<gui::SpeedButton>("", "pb2", &back_button),
    });
    const std::pair<gui::Label*, const char*> captions[] = {{name_label, "Name"},    {type_label, "Type"},
                                                            {nation_caption, "Nation"}, {email_label, "Email"},
                                                            {bid_label, "VP Bid"},   {scenario_label, "Scenario"}};
    for (const auto& [label, caption] : captions) {
        label->set_caption(caption);
        label->set_colours(Qt::black, Qt::transparent, true);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        label->auto_size();
    }
    status_label->set_colours(Qt::red, Qt::transparent, true);
    status_label->hide();
    join_ip_button->hide();
    host_ip_button->hide();
    nation_edit->setReadOnly(true);
    name_edit->setMaxLength(24);
    bid_edit->setMaxLength(3);
    // The edit is the validator's parent and deletes it. QIntValidator takes an empty text as
    // unfinished, not as wrong, so the field can be cleared and set_seat_bid may receive an empty
    // text.
    bid_edit->setValidator(new QIntValidator(0, 999, bid_edit));
    description_memo->setReadOnly(true);
    // Of the ten item slots, those with an empty text get no entry, so the list can be shorter
    // than ten.
    for (int item = 0; item < 10; ++item)
        if (player_type_item(item)[0] != '\0') type_list->addItem(QString::fromLatin1(player_type_item(item)));
    for (QWidget* field : std::initializer_list<QWidget*>{seat_grid, nation_edit, name_edit, type_list, email_edit,
                                                          bid_edit, scenario_list, description_memo})
        colour_field(field);

    seat_grid->setColumnCount(6);
    seat_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    seat_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    seat_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    seat_grid->verticalHeader()->hide();
    seat_grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    seat_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    seat_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    seat_grid->horizontalHeader()->setStyleSheet(
        QString("QHeaderView::section { background-color: %1; color: white; font-weight: bold; }")
            .arg(kFixedColour.name()));
    for (int c = 0; c < 6; ++c) {
        seat_grid->setColumnWidth(c, kColumnWidths[c]);
        seat_grid->setHorizontalHeaderItem(c, new QTableWidgetItem(QString::fromLatin1(kPlayerGridHeaders[c])));
    }
    seat_grid->horizontalHeader()->setFixedHeight(kRowHeight);

    // The grid counts its rows from 0 and the seat code counts from 1, so each row is passed on
    // one higher.
    QObject::connect(seat_grid, &QTableWidget::currentCellChanged,
                     [this](int row, int, int, int) { StringGrid1SelectCell(row + 1); });
    QObject::connect(seat_grid, &QTableWidget::cellDoubleClicked, [this](int, int) { StringGrid1DblClick(); });
    // These signals are sent for the user's own typing and choosing only, so show_player_row can
    // fill the same controls without changing a seat.
    QObject::connect(name_edit, &QLineEdit::textEdited, [this] { Edit1Change(); });
    QObject::connect(email_edit, &QLineEdit::textEdited, [this] { Edit3Change(); });
    QObject::connect(bid_edit, &QLineEdit::textEdited, [this] { MaskEdit1Change(); });
    QObject::connect(type_list, &QComboBox::activated, [this](int) { ComboBox2Change(); });
    QObject::connect(scenario_list, &QComboBox::activated, [this](int) { ComboBox3Change(); });
    start_button->on_click = [this] { pb1Click(); };
    host_email_button->on_click = [this] { SpeedButton1Click(); };
    join_email_button->on_click = [this] { SpeedButton2Click(); };
    join_ip_button->on_click = [this] { SpeedButton3Click(); };
    host_ip_button->on_click = [this] { SpeedButton4Click(); };
    // A double click on the background reaches the screen itself, so that
    // the picture is no control lying under the others.
    background->setAttribute(Qt::WA_TransparentForMouseEvents);
    back_button->on_click = [this] { pb2Click(); };
    bids_button->on_click = [this] { bidsClick(); };
    bid_import_button->on_click = [this] { bidsimportClick(); };
    options_button->on_click = [] {
        // The window is looked up at each click, and the button does nothing if there is none of
        // that name.
        if (gui::Form* options = find_shell_window("Options")) options->show_modal();
    };
}

// The constructor does not run this step, so whoever creates the screen must call it before
// showing it; until then there are no pictures and the controls have no places.
void TPlayers::FormCreate()
{
    setWindowFlag(Qt::FramelessWindowHint);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    background->load(kBackground);
    const std::pair<gui::SpeedButton*, const char*> pictures[] = {
        {start_button, "pb1"},           {back_button, "pb2"},           {host_email_button, "hostemailbutton"},
        {join_email_button, "loademailbutton"}, {join_ip_button, "joinip"}, {host_ip_button, "hostip"},
        {bids_button, "bids"},           {bid_import_button, "bidsimport"}, {options_button, "mmb5"}};
    for (const auto& [button, picture] : pictures)
        button->load_picture(std::string(".\\Graphics\\ui\\buttons\\") + picture + ".bmp", true);
    scan_scenarios();
    // Comes after the pictures are loaded, because the layout is reckoned from the sizes of the
    // background and the buttons.
    layout_controls();
}

void TPlayers::layout_controls()
{
    fill_screen();
    const QSize screen = gui::screen_size();
    // Centres the picture. One 1024 wide on a screen of 1280 starts at 128; on a narrower screen
    // than the picture, 0 keeps its left edge visible. The other controls are placed from this
    // corner and move with it.
    const int left = std::max(0, (screen.width() - background->width()) / 2);
    const int top = std::max(0, (screen.height() - background->height()) / 2);
    background->move(left, top);
    seat_grid->move(left + 277, top + 188);
    description_memo->move(left + 277, top + 512);
    description_memo->resize(646, 120);
    QWidget* const edits[] = {nation_edit, name_edit, type_list, email_edit, bid_edit};
    gui::Label* const labels[] = {nation_caption, name_label, type_label, email_label, bid_label};
    for (int i = 0; i < 5; ++i) {
        edits[i]->move(left + 97, top + kEditTops[i]);
        edits[i]->resize(kEditWidth, edits[i]->sizeHint().height());
        // Labels are aligned on their right edge, half a margin left of the edits. The first pass
        // has already moved edits[0], so its x holds for all five.
        labels[i]->move(edits[0]->x() - labels[i]->width() - layout_margin_x / 2, top + kEditTops[i]);
    }
    scenario_label->move(left + 31, top + 488);
    scenario_list->move(left + 24, top + 520);
    scenario_list->resize(230, scenario_list->sizeHint().height());
    status_label->move(left + 24, top + 666);
    // The start button's height sets the line for the whole row, so the buttons share a top edge.
    const int button_top = top + background->height() - start_button->height() - layout_margin_y;
    int x = left + layout_margin_x;
    gui::SpeedButton* previous = nullptr;
    // One step apart; a shown button wider than the step moves the next one
    // on, so that no two overlap, and the hidden ones take no place.
    for (gui::SpeedButton* button : {start_button, bid_import_button, host_email_button, join_email_button,
                                     join_ip_button, host_ip_button, bids_button, options_button, back_button}) {
        // isHidden() tells whether the button itself was hidden, not whether it is on screen. The
        // layout can therefore run before the form is first shown, when isVisible() would be false
        // for every button.
        if (button->isHidden()) continue;
        // Taking a step of 100 and a margin of 20, a button 80 wide moves the next by 100, since
        // 80 + 10 is less, while one 130 wide moves it by 140.
        if (previous) x += std::max(layout_button_step, previous->width() + layout_margin_x / 2);
        button->move(x, button_top);
        previous = button;
    }
    background->lower();
}

void TPlayers::FormActivate()
{
    fill_screen();
    fill_scenario_list();
    fill_scenario_combo();
    // An empty text means the seats were set up. Item 0 is the entry fill_scenario_combo has just
    // chosen, so the list and the loaded scenario agree.
    const std::string problem = init_player_grid(0);
    if (!problem.empty()) {
        // Without a scenario nothing can start; the player can go back.
        window_seam().show_message(kNoScenarioTitle, problem, false);
        start_button->setEnabled(false);
    } else {
        // The screen is used again, so a button disabled by an earlier showing has to be enabled
        // once a scenario is there.
        start_button->setEnabled(true);
    }
    status_label->hide();
    fill_player_grid();
    // The grid selects its row with filling_ set, which silences StringGrid1SelectCell, so the
    // edits have to be filled by a call of their own.
    show_player_row(selected_player_row);
}

void TPlayers::fill_scenario_combo()
{
    scenario_list->clear();
    for (const ScenarioItem& item : scenario_items) scenario_list->addItem(QString::fromLocal8Bit(item.name.c_str()));
    // Setting the index does not run ComboBox3Change, so the description is set here by hand and
    // the scenario itself is left for FormActivate to load.
    scenario_list->setCurrentIndex(scenario_items.empty() ? -1 : 0);
    description_memo->setPlainText(
        scenario_items.empty() ? QString() : QString::fromLocal8Bit(scenario_items.front().description.c_str()));
}

void TPlayers::fill_player_grid()
{
    const std::vector<PlayerGridRow> rows = player_grid_rows();
    // Building and selecting rows moves the current cell; the flag keeps that from being taken for
    // the user's choice of a seat.
    filling_ = true;
    seat_grid->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < 6; ++c) seat_grid->setItem(r, c, new QTableWidgetItem(QString::fromLocal8Bit(rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)].c_str())));
    int width = 0;
    for (int w : kColumnWidths) width += w;
    // There are no scroll bars, so the height covers the header and every row: seven rows, for
    // example, take 8 * 36 + 2 = 290 pixels.
    seat_grid->resize(width + 2, (static_cast<int>(rows.size()) + 1) * kRowHeight + 2);
    // Brings the remembered row into the grid: of seven rows, 0 becomes 1 and 9 becomes 7, and the
    // subtraction then gives Qt's row. The test for rows comes first because std::clamp needs its
    // upper bound not to be below the lower.
    if (!rows.empty()) seat_grid->selectRow(std::clamp(selected_player_row, 1, static_cast<int>(rows.size())) - 1);
    filling_ = false;
}

void TPlayers::update_player_grid_row(int row)
{
    const PlayerGridRow cells = player_grid_row(row);
    // Cells exist only for the rows fill_player_grid made; beyond them item() returns null.
    if (row < 1 || row > seat_grid->rowCount()) return;
    for (int c = 0; c < 6; ++c)
        seat_grid->item(row - 1, c)->setText(QString::fromLocal8Bit(cells[static_cast<std::size_t>(c)].c_str()));
}

void TPlayers::show_player_row(int row)
{
    // The clicked row reaches the seat code only through this call, while the edit handlers
    // afterwards renew the row named by selected_player_row.
    const SeatFields fields = select_player_row(row);
    filling_ = true;
    nation_edit->setText(QString::fromLocal8Bit(fields.nation.c_str()));
    name_edit->setText(QString::fromLocal8Bit(fields.name.c_str()));
    // A negative item leaves the type list with no entry chosen.
    type_list->setCurrentIndex(fields.type_item);
    email_edit->setText(QString::fromLocal8Bit(fields.email.c_str()));
    bid_edit->setText(QString::fromStdString(fields.bid));
    seat_grid->setToolTip(QString::fromLocal8Bit(fields.hint.c_str()));
    filling_ = false;
}

void TPlayers::StringGrid1SelectCell(int row)
{
    if (!filling_) show_player_row(row);
}

void TPlayers::StringGrid1DblClick()
{
    fill_other_seats();
    // More than the selected seat may have changed, so each row's texts are renewed. The cells are
    // kept, which leaves the selection where it was.
    for (int row = 1; row <= seat_grid->rowCount(); ++row) update_player_grid_row(row);
}

void TPlayers::Edit1Change()
{
    // Runs at each keystroke and renews only the selected row's texts, so the cursor stays in the
    // edit.
    set_seat_name(name_edit->text().toStdString());
    update_player_grid_row(selected_player_row);
}

void TPlayers::Edit3Change()
{
    set_seat_email(email_edit->text().toStdString());
    update_player_grid_row(selected_player_row);
}

void TPlayers::ComboBox2Change()
{
    // The type goes over as the text of the entry, not as its position in the list.
    set_seat_type(type_list->currentText().toStdString());
    update_player_grid_row(selected_player_row);
}

void TPlayers::MaskEdit1Change()
{
    // The field holds up to three digits or nothing at all, and either is passed on at each
    // keystroke.
    set_seat_bid(bid_edit->text().toStdString());
    update_player_grid_row(selected_player_row);
}

void TPlayers::ComboBox3Change()
{
    const int item = scenario_list->currentIndex();
    // The list and scenario_items share one order, so a list index is an item number. An empty
    // list gives -1 and stops here.
    if (item < 0 || item >= static_cast<int>(scenario_items.size())) return;
    description_memo->setPlainText(QString::fromLocal8Bit(scenario_items[static_cast<std::size_t>(item)].description.c_str()));
    const std::string problem = load_setup_scenario(item);
    if (!problem.empty()) window_seam().show_message(kNoScenarioTitle, problem, false);
    // Done after a failed load too, so the grid and the edits show the seats as the load left
    // them.
    fill_player_grid();
    show_player_row(selected_player_row);
}

void TPlayers::show_status(const std::string& text)
{
    status_label->set_caption(text);
    // The label takes its size from its caption, so the caption has to be set first. An empty text
    // hides the label altogether.
    status_label->auto_size();
    status_label->setVisible(!text.empty());
}

// Makes the function a start calls when it wants its scenario loaded. The flag is held by
// reference, so the caller's variable must outlive the loader. If the loader is never called the
// flag keeps the caller's false, which tells a start refused beforehand from a load that failed.
ScenarioLoader TPlayers::scenario_loader(bool& load_failed)
{
    return [&load_failed](int slot) {
        // With a map window the load goes through it, so that it can follow the game; otherwise
        // the scenario is loaded without one.
        const int loaded = shell_windows().Map ? shell_windows().Map->load_scenario(slot) : load_scenario_headless(slot);
        // Only 1 counts as loaded. The value is still returned, so the start that called the
        // loader can react to it as well.
        load_failed = loaded != 1;
        return loaded;
    };
}

// The common end of each way to start, host or join. It reports first and moves on afterwards, so
// the status and the message appear while this screen is still up. The result is true only when
// the game started and no load failed.
bool TPlayers::follow_outcome(const StartOutcome& outcome, bool load_failed)
{
    show_status(outcome.status);
    // A message takes the beep along with it; a beep of its own is sounded only when there is no
    // message.
    if (!outcome.message.empty()) show_game_message(-1, outcome.message, outcome.beep);
    else if (outcome.beep) window_seam().beep();
    // Tested before outcome.started, so a failed load can never lead on to the map.
    if (load_failed) {
        // The map window has taken the player back to the main menu.
        hide();
        return false;
    }
    if (outcome.started) show_started_game();
    return outcome.started;
}

// No value means the entry was given up; the callers then return without starting anything or
// changing the status line.
std::optional<std::string> TPlayers::ask_text(const std::string& title, const std::string& prompt)
{
    Ttextentry entry(0, "", prompt, title);
    std::string typed;
    if (!entry.ask(typed)) return std::nullopt;
    return typed;
}

void TPlayers::pb1Click()
{
    show_status(kInitializingGameText);
    // The start runs before control returns to the event loop, so the status text would not be
    // seen in time without painting it now.
    repaint();
    bool load_failed = false;
    const StartOutcome outcome = local_start(scenario_list->currentIndex(), scenario_loader(load_failed));
    // A statement of its own, so that the loader has run and set load_failed before its value is
    // passed on.
    follow_outcome(outcome, load_failed);
}

void TPlayers::host_click(const StartOutcome& check, const char* title, const char* prompt, HostStart host)
{
    // The check is made before the name is asked for. A status text in it means hosting is
    // refused, and the player is told without having to type a name first.
    if (!check.status.empty()) {
        follow_outcome(check, false);
        return;
    }
    const std::optional<std::string> name = ask_text(title, prompt);
    if (!name) return;
    show_status(kInitializingGameText);
    repaint();
    bool load_failed = false;
    follow_outcome(host(scenario_list->currentIndex(), *name, scenario_loader(load_failed)), load_failed);
}

void TPlayers::SpeedButton1Click()
{
    host_click(check_pbem_host(scenario_list->currentIndex()), "Game Name", "Please Enter Game Name", host_pbem_game);
}

void TPlayers::SpeedButton2Click()
{
    const std::optional<std::string> email = ask_text("Your Email Address", "Please Enter Your Email Address");
    if (!email) return;
    const std::optional<std::string> file = gui::open_file_dialog(
        this, {"Open", "Game Start Files|*gamestart.pbm", "pbm", kCommInFolder});
    // Giving up at either question leaves the seats, the scenario and the status as they were.
    if (!file) return;
    show_status(kMatchingScenarioText);
    repaint();
    bool load_failed = false;
    const StartOutcome outcome = join_pbem_game(*email, *file, scenario_loader(load_failed));
    // The start file decides the scenario, so the list is moved to match. Setting the index does
    // not run ComboBox3Change, which would load the scenario again over the joined game. An item
    // outside the list changes nothing.
    if (outcome.scenario_item >= 0 && outcome.scenario_item < scenario_list->count())
        scenario_list->setCurrentIndex(outcome.scenario_item);
    follow_outcome(outcome, load_failed);
}

void TPlayers::SpeedButton3Click()
{
    const std::optional<std::string> address = ask_text("Host Information", "Please Enter Host IP Address");
    if (!address) return;
    show_status(kJoiningGameText);
    // No scenario loader is handed over on this path, so there is no failed load to report.
    follow_outcome(join_ip_game(*address), false);
}

void TPlayers::SpeedButton4Click()
{
    host_click(check_ip_host(), "Game Name.", "Please Enter Game Name.", host_ip_game);
}

void TPlayers::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Both the click and the picture's geometry are in the form's own coordinates and can be
    // compared directly. Clicks on the black border outside the picture are ignored.
    if (event->button() == Qt::LeftButton && background->geometry().contains(event->position().toPoint()))
        playersbkDblClick();
}

void TPlayers::playersbkDblClick()
{
    set_developer_test_seats();
    // The seats have been changed behind the controls, so the grid is rebuilt and the edits are
    // then read again for the selected row.
    fill_player_grid();
    show_player_row(selected_player_row);
}

void TPlayers::bidsClick()
{
    const std::optional<std::string> master =
        gui::open_file_dialog(this, {"Load Master Bid File", kBidMasterFilter, "bidmaster", kBidFolder});
    // A chosen file settles the bids. Giving up the dialog leads to the offer of average bids, and
    // only declining that as well leaves everything unchanged, with nothing to redraw.
    if (master) {
        load_master_and_resolve(*master);
    } else if (ask_yes_no(-1, "Load Average Player Bids?\n(These May Be Edited.)", "Proceed?") == ANSWER_YES) {
        apply_average_bids();
    } else {
        return;
    }
    fill_player_grid();
    show_player_row(selected_player_row);
}

void TPlayers::bidsimportClick()
{
    // Runs before a file is chosen, so the table is cleared even when the dialog is then given up.
    clear_start_war_table();
    const std::optional<std::string> file = gui::open_file_dialog(this, {"Open", kBidSelectionFilter, "sel", kBidFolder});
    // The file is read only if one was chosen; the grid is redrawn only after an import that
    // succeeded.
    if (!file || !import_bid_selection(*file)) return;
    fill_player_grid();
    show_player_row(selected_player_row);
}

void TPlayers::show_started_game()
{
    TMap* map = shell_windows().Map;
    // Cleared before hiding, so the text about starting a game is gone when the screen is next
    // shown.
    show_status("");
    hide();
    // Without a map window there is nothing to bring forward, and hiding this screen is all that
    // remains to do.
    if (map == nullptr) return;
    // Six wrong passwords on the way to the first human seat: the game is
    // saved and left, and the player is back at the main menu.
    if (leave_game_after_last_password_step()) {
        map->back_to_main_menu();
        return;
    }
    map->show_running_game();
}

void TPlayers::pb2Click()
{
    hide();
    // The main menu may not exist, and then the screen is just hidden. Otherwise its buttons are
    // renewed, as what they offer may have changed in the meantime.
    if (TMainmenu* menu = shell_windows().Mainmenu) {
        menu->show();
        menu->activateWindow();
        menu->update_menu_buttons();
    }
}

}  // namespace ardensk
