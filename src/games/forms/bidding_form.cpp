/*
 * Lets a player enter a name, an address, a password and one bid per major power, and moves these
 * between the widgets and bid files. The constructor creates the components, lays them out and
 * then connects the buttons; each showing empties the form again. form_fields and show_fields
 * carry the values between the widgets and a BidForm, which the bid functions check, save and
 * load. master_path_ links the two master buttons: it names the file that player bids are added
 * to, and while it is empty the next addition starts a new one.
 */
#include "games/forms/bidding_form.h"

#include <QHeaderView>
#include <QShowEvent>

#include "model/session/game_messages.h"
#include "platform/gui/file_dialogs.h"
#include "platform/gui/fonts.h"
#include "platform/gui/parchment_inks.h"
#include "ui/forms/dialog_frame.h"

namespace ardensk {

namespace {

// The layout in pixels, from top to bottom. The grid ends at 96 + 64 = 160, the five edits start
// at 184 and step by 36 so that the last ends at 328 + 26 = 354, and the status lines begin at
// 370. Changing one value means checking the blocks below it.
constexpr int kWidth = 698;
constexpr int kHeight = 536;
constexpr int kGridLeft = 34;
constexpr int kGridTop = 96;
constexpr int kGridWidth = kWidth - 2 * kGridLeft;
constexpr int kRowHeight = 30;
constexpr int kCaptionLeft = 60;
constexpr int kEditLeft = 230;
constexpr int kEditWidth = 320;
constexpr int kEditTop = 184;
constexpr int kEditStep = 36;
constexpr int kLinesTop = 370;
constexpr int kButtonGap = 16;

// Changes two roles on a copy of the widget's own palette, so its other colours stay as they were.
void colour_field(QWidget& field)
{
    QPalette colours = field.palette();
    colours.setColor(QPalette::Base, kDialogListColour);
    colours.setColor(QPalette::Text, Qt::white);
    field.setPalette(colours);
}

}  // namespace

Tbidding::Tbidding() : Form("bidding")
{
    using gui::component_row;
    // This has to come before FormCreate and the click handlers, since the member pointers are
    // null until the components exist.
    create_components({
        component_row<gui::ImageBox>("", "Image1", &Image1),
        component_row<QTableWidget>("", "StringGrid1", &StringGrid1),
        component_row<gui::Label>("", "Label1", &Label1),
        component_row<gui::Label>("", "Label2", &Label2),
        component_row<gui::Label>("", "Label3", &Label3),
        component_row<gui::Label>("", "Label4", &Label4),
        component_row<gui::Label>("", "Label7", &Label7),
        component_row<QLineEdit>("", "Edit1", &Edit1),
        component_row<QLineEdit>("", "Edit2", &Edit2),
        component_row<QLineEdit>("", "Edit3", &Edit3),
        component_row<QLineEdit>("", "Edit4", &Edit4),
        component_row<QLineEdit>("", "Edit5", &Edit5),
        component_row<gui::Label>("", "Label5", &Label5),
        component_row<gui::Label>("", "Label6", &Label6),
        component_row<gui::Label>("", "Label9", &Label9),
        component_row<gui::SpeedButton>("", "ok", &ok),
        component_row<gui::SpeedButton>("", "createbidfile", &createbidfile),
        component_row<gui::SpeedButton>("", "loadbidfile", &loadbidfile),
        component_row<gui::SpeedButton>("", "loadmasterbid", &loadmasterbid),
        component_row<gui::SpeedButton>("", "loadbid", &loadbid),
    });
    FormCreate();
    ok->on_click = [this] { okClick(); };
    createbidfile->on_click = [this] { createbidfileClick(); };
    loadbidfile->on_click = [this] { loadbidfileClick(); };
    loadmasterbid->on_click = [this] { loadmasterbidClick(); };
    loadbid->on_click = [this] { loadbidClick(); };
}

void Tbidding::FormCreate()
{
    lay_play_dialog(*this, *Image1, kWidth, kHeight, "biddingbkgnd");
    setWindowTitle("bidding");
    // Two rows of 30 and 4 spare pixels. Both scroll bars are off, so rows and columns must fit
    // into this rectangle to be reached.
    StringGrid1->setGeometry(kGridLeft, kGridTop, kGridWidth, 2 * kRowHeight + 4);
    StringGrid1->setRowCount(2);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(kRowHeight);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Makes a single click enough to start typing a bid. The names in row 0 stay fixed because
    // FormActivate gives their items no editable flag.
    StringGrid1->setEditTriggers(QAbstractItemView::AllEditTriggers);
    colour_field(*StringGrid1);
    // Captions and edits are paired by position, so both arrays must keep the same order; the
    // fifth edit goes with Label7.
    const std::pair<gui::Label*, const char*> captions[] = {{Label1, "Name"},
                                                            {Label2, "Email"},
                                                            {Label3, "Email Again"},
                                                            {Label4, "Password"},
                                                            {Label7, "Password Again"}};
    QLineEdit* const edits[] = {Edit1, Edit2, Edit3, Edit4, Edit5};
    for (int i = 0; i < 5; ++i) {
        const int top = kEditTop + i * kEditStep;
        style_caption(*captions[i].first, captions[i].second, 12, gui::kParchmentInk);
        captions[i].first->move(kCaptionLeft, top + 2);
        edits[i]->setGeometry(kEditLeft, top, kEditWidth, 26);
        colour_field(*edits[i]);
    }
    for (QLineEdit* secret : {Edit4, Edit5}) secret->setEchoMode(QLineEdit::Password);
    gui::SpeedButton* const row[] = {createbidfile, loadbidfile, loadmasterbid, loadbid};
    const char* const pictures[] = {"createbidfile", "loadbidfile", "loadmasterbid", "loadbid"};
    int left = kGridLeft;
    for (int i = 0; i < 4; ++i) {
        place_bottom_button(*this, *row[i], pictures[i], left);
        // Each button starts where the one before it ended, so the row follows the widths the
        // buttons have once they are placed.
        left += row[i]->width() + kButtonGap;
    }
    // Placed at 0 first to get its size and height on the form, then moved so that its right edge
    // meets that of the grid, at 698 - 34 = 664.
    place_bottom_button(*this, *ok, "ok", 0);
    ok->move(kWidth - kGridLeft - ok->width(), ok->y());
}

void Tbidding::FormActivate()
{
    const std::vector<std::string> names = bid_column_names();
    StringGrid1->clear();
    StringGrid1->setColumnCount(static_cast<int>(names.size()));
    for (int c = 0; c < static_cast<int>(names.size()); ++c) {
        // Whole pixels only: seven names get 630 / 7 = 90 each, while eight get 78 and leave 6
        // unused at the right.
        StringGrid1->setColumnWidth(c, kGridWidth / std::max<int>(1, static_cast<int>(names.size())));
        auto* header = new QTableWidgetItem(QString::fromLocal8Bit(names[static_cast<std::size_t>(c)].c_str()));
        header->setFlags(Qt::ItemIsEnabled);
        StringGrid1->setItem(0, c, header);
        // The empty item is needed, because show_fields writes only into cells that already have
        // one. The table owns the items, and clear() deletes them at the next showing.
        StringGrid1->setItem(1, c, new QTableWidgetItem());
    }
    for (QLineEdit* edit : {Edit1, Edit2, Edit3, Edit4, Edit5}) edit->clear();
    master_path_.clear();
    for (gui::Label* line : {Label5, Label6, Label9}) show_line(*line, "");
}

void Tbidding::showEvent(QShowEvent* event)
{
    FormActivate();
    Form::showEvent(event);
}

// Bids are collected in column order, the order of bid_column_names. A cell without an item gives
// an empty string, so there is one entry per column.
BidForm Tbidding::form_fields() const
{
    BidForm fields{Edit1->text().toStdString(), Edit2->text().toStdString(), Edit3->text().toStdString(),
                   Edit4->text().toStdString(), Edit5->text().toStdString(), {}};
    for (int c = 0; c < StringGrid1->columnCount(); ++c) {
        const QTableWidgetItem* cell = StringGrid1->item(1, c);
        fields.bids.push_back(cell != nullptr ? cell->text().toStdString() : std::string());
    }
    return fields;
}

void Tbidding::show_fields(const BidForm& fields)
{
    Edit1->setText(QString::fromLocal8Bit(fields.name.c_str()));
    Edit2->setText(QString::fromLocal8Bit(fields.email.c_str()));
    Edit3->setText(QString::fromLocal8Bit(fields.email_again.c_str()));
    Edit4->setText(QString::fromStdString(fields.password));
    Edit5->setText(QString::fromStdString(fields.password_again));
    // Stops at the shorter of the two: surplus bids are ignored, and columns without a bid keep
    // their text.
    for (int c = 0; c < StringGrid1->columnCount() && c < static_cast<int>(fields.bids.size()); ++c)
        if (QTableWidgetItem* cell = StringGrid1->item(1, c))
            cell->setText(QString::fromStdString(fields.bids[static_cast<std::size_t>(c)]));
}

void Tbidding::show_line(gui::Label& line, const std::string& text)
{
    style_caption(line, text, 11, gui::kParchmentInk);
    // The label itself picks its row: Label5 at 370, Label6 at 394 and Label9 at 418. An empty
    // text hides the label.
    const int index = &line == Label5 ? 0 : &line == Label6 ? 1 : 2;
    line.move(kCaptionLeft, kLinesTop + index * 24);
    line.setVisible(!text.empty());
}

// Saves nothing: entries not yet written to a file are gone once FormActivate empties the form at
// the next showing.
void Tbidding::okClick()
{
    close_modal(gui::MODAL_OK);
    hide();
}

void Tbidding::createbidfileClick()
{
    const BidForm fields = form_fields();
    // Checked before the dialog opens, so no file name is asked for while the form does not pass.
    if (validate_bid_form(fields) != 1) return;
    const auto chosen = gui::save_file_dialog(this, {"Create/Save Player Bids", kPlayerBidFilter, "bids", kBidFolder});
    if (chosen) create_bid_file(fields, *chosen);
}

void Tbidding::loadbidfileClick()
{
    const auto chosen = gui::open_file_dialog(this, {"Load Player Bids", kPlayerBidFilter, "bids", kBidFolder});
    if (!chosen) return;
    // Loading works on a copy of the current entries, and the widgets change only on kBidDone.
    BidForm fields = form_fields();
    if (load_player_bid(*chosen, fields) == kBidDone) show_fields(fields);
    show_line(*Label9, bid_file_name(*chosen));
}

void Tbidding::loadmasterbidClick()
{
    const auto chosen =
        gui::open_file_dialog(this, {"Load Master Bid File", kBidMasterFilter, "bidmaster", kBidFolder});
    if (!chosen) return;
    // A negative result means the file was not accepted, and an earlier master_path_ then stays
    // current. A count of 0 is still a valid master file.
    const int read = load_bid_master(*chosen);
    show_line(*Label6, bids_loaded_text(read));
    if (read < 0) {
        // A file that is no master file never becomes the one bids are added to.
        show_game_message(-1, kBidMasterProblemText, true);
        return;
    }
    master_path_ = *chosen;
    show_line(*Label5, bid_file_name(*chosen));
}

void Tbidding::loadbidClick()
{
    // Remembered here because master_path_ is filled in below, after which it no longer tells a
    // new file from an existing one. The first press creates the file; later presses find the path
    // set and add to it.
    const bool create = master_path_.empty();
    if (create) {
        const auto master =
            gui::save_file_dialog(this, {"Save/Create Master Bid File", kBidMasterFilter, "bidmaster", kBidFolder});
        // Cancelling here leaves master_path_ empty, so the next press asks for a master file
        // again.
        if (!master) return;
        master_path_ = with_bid_extension(*master, "bidmaster");
        show_line(*Label5, bid_file_name(master_path_));
    }
    const auto player = gui::open_file_dialog(this, {"Add Player Bids", kPlayerBidFilter, "bids", kBidFolder});
    if (!player) {
        // The new master file is made even when no player file is added.
        if (create) show_line(*Label6, add_bids_to_master_file(master_path_, true, ""));
        return;
    }
    show_line(*Label6, add_bids_to_master_file(master_path_, create, *player));
}

}  // namespace ardensk
