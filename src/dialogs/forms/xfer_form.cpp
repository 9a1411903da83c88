/*
 * Shows a transfer between two sides as columns, in which an arrow control stands between an upper
 * and a lower value. The state lives in view_, which FormActivate() fetches for the current Tag
 * when the window is shown modally. Clicks pass view_ to the xfer functions, which work out the
 * change, and show_model() then copies the outcome back into the controls. The two buttons end the
 * transfer through xfer_dialog_ok() or xfer_dialog_cancel() before the window closes.
 */
#include "dialogs/forms/xfer_form.h"

#include <algorithm>
#include <string>

#include "platform/gui/fonts.h"

namespace ardensk {

namespace {

constexpr int kWidth = 561;
constexpr int kHeight = 297;
constexpr int kColumnLeft = 222;
constexpr int kColumnStep = 72;
constexpr int kPictureSize = 32;
constexpr int kValueWidth = 56;
constexpr int kValueHeight = 18;
constexpr int kUpDownWidth = 17;
constexpr int kUpDownHeight = 25;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 30;
constexpr int kButtonMargin = 8;
constexpr int kRightMargin = 12;
// Dark ink on the light parchment of the background.
const QColor kTextColour(44, 30, 14);
const QColor kTitleColour(130, 24, 12);

QFont pixel_font(const char* name, int pixels, bool underline = false)
{
    QFont font = gui::game_font(name, 9);
    // A pixel size replaces the size game_font() was given, so the text keeps its height in the
    // fixed pixel layout whatever the screen's resolution in dots per inch.
    font.setPixelSize(pixels);
    font.setUnderline(underline);
    return font;
}

// The names the first five columns carry; the columns after them continue
// the numbering past the dialog's other labels.
std::string column_label(int column, bool lower)
{
    // Column 0 gets Label3 and Label4, column 4 gets Label11 and Label12. Label13 to Label21 are
    // taken by the dialog's own labels, so column 5 goes on with Label22 and Label23.
    const int number = column < 5 ? 3 + 2 * column + (lower ? 1 : 0) : 22 + 2 * (column - 5) + (lower ? 1 : 0);
    return "Label" + std::to_string(number);
}

std::string column_picture(int column, bool lower)
{
    // The lower picture doubles the digit: column 3 has "ui3" above and "ui33" below.
    const std::string digit = std::to_string(column);
    return "ui" + digit + (lower ? digit : "");
}

// Left edge of a column's pictures: 222 for column 0, 510 for column 4.
int column_x(int column) { return kColumnLeft + kColumnStep * column; }

}  // namespace

Txfer::Txfer(QWidget* parent) : gui::Form("xfer", parent)
{
    // A window of its own over the map, so that it holds the map's clicks
    // off while it waits.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    xferbkgnd = gui::make_component<gui::ImageBox>(*this, this, "xferbkgnd");
    // Lets the background fill the window when extra columns make it wider than the picture.
    xferbkgnd->stretch = true;
    toimage = gui::make_component<gui::ImageBox>(*this, this, "toimage");
    Label15 = gui::make_component<gui::Label>(*this, this, "Label15");
    Label1 = gui::make_component<gui::Label>(*this, this, "Label1");
    fromimage = gui::make_component<gui::ImageBox>(*this, this, "fromimage");
    Label16 = gui::make_component<gui::Label>(*this, this, "Label16");
    Label2 = gui::make_component<gui::Label>(*this, this, "Label2");
    Label19 = gui::make_component<gui::Label>(*this, this, "Label19");
    Label13 = gui::make_component<gui::Label>(*this, this, "Label13");
    Label14 = gui::make_component<gui::Label>(*this, this, "Label14");
    // The constructor makes the full set of kXferColumns columns; FormActivate() later shows as
    // many as the transfer needs.
    for (int k = 0; k < kXferColumns; ++k) {
        upper_picture[k] = gui::make_component<gui::ImageBox>(*this, this, column_picture(k, false).c_str());
        upper_value[k] = gui::make_component<gui::Label>(*this, this, column_label(k, false).c_str());
        UpDown[k] = gui::make_component<gui::UpDown>(*this, this, ("UpDown" + std::to_string(k + 1)).c_str());
        lower_value[k] = gui::make_component<gui::Label>(*this, this, column_label(k, true).c_str());
        lower_picture[k] = gui::make_component<gui::ImageBox>(*this, this, column_picture(k, true).c_str());
        // UpDownClick() counts columns from 1, like the control names, while the arrays count from
        // 0.
        UpDown[k]->on_click = [this, k] { UpDownClick(k + 1); };
    }
    Label17 = gui::make_component<gui::Label>(*this, this, "Label17");
    Label20 = gui::make_component<gui::Label>(*this, this, "Label20");
    Label18 = gui::make_component<gui::Label>(*this, this, "Label18");
    Label21 = gui::make_component<gui::Label>(*this, this, "Label21");
    SpeedButton1 = gui::make_component<gui::SpeedButton>(*this, this, "SpeedButton1");
    SpeedButton2 = gui::make_component<gui::SpeedButton>(*this, this, "SpeedButton2");
    // Of the column pictures just the first upper one reacts to a click, and only to a press that
    // is not the right button.
    upper_picture[0]->on_mouse_down = [this](int, int, bool right) {
        if (!right) ui0Click();
    };
    SpeedButton1->on_click = [this] { SpeedButton1Click(); };
    SpeedButton2->on_click = [this] { SpeedButton2Click(); };

    const QFont text_font = pixel_font("MS Sans Serif", 12);
    for (gui::Label* label : {Label1, Label2, Label13, Label14, Label15, Label16, Label17, Label18, Label20, Label21}) {
        label->setFont(text_font);
        label->set_colours(kTextColour, Qt::transparent, true);
    }
    Label19->setFont(pixel_font("Quixley LET", 18, true));
    Label19->set_colours(kTitleColour, Qt::transparent, true);
    Label15->set_caption("TO:");
    Label16->set_caption("FROM:");
    Label17->set_caption("Money:");
    Label18->set_caption("Manpower:");
    for (gui::Label* label : {Label15, Label16, Label17, Label18}) label->auto_size();
    Label13->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label14->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int k = 0; k < kXferColumns; ++k)
        for (gui::Label* value : {upper_value[k], lower_value[k]}) {
            value->setFont(text_font);
            value->set_colours(kTextColour, Qt::transparent, true);
            value->setAlignment(Qt::AlignCenter);
        }
    SpeedButton1->load_picture(".\\Graphics\\ui\\buttons\\ok.bmp");
    SpeedButton2->load_picture(".\\Graphics\\ui\\buttons\\cancel.bmp");
    SpeedButton1->setToolTip("OK");
    SpeedButton2->setToolTip("Cancel");
    xferbkgnd->load(".\\Graphics\\ui\\windows\\xferbkgnd.bmp");
    place_window();
    hide_xfer_columns();
    // The view is fetched on showing rather than here, because Tag tells which transfer to open
    // and may be set after construction.
    on_show_modal = [this] { FormActivate(); };
}

void Txfer::place_window()
{
    // Columns past the fifth widen the window beyond its background.
    const int columns = std::max(5, view_.column_count);
    // Five columns need 510 + 32 + 12 = 554 pixels, so the base width of 561 holds. A sixth starts
    // at 582 and widens the window to 626.
    const int width = std::max(kWidth, column_x(columns - 1) + kPictureSize + kRightMargin);
    resize(width, kHeight);
    xferbkgnd->setGeometry(0, 0, width, kHeight);
    // Puts the background beneath its sibling controls, which it would otherwise be able to cover.
    xferbkgnd->lower();
    // The window stands in the lower left corner of the screen, 2 pixels above its bottom edge.
    move(0, gui::screen_size().height() - kHeight - 2);
    Label15->move(8, 24);
    toimage->setGeometry(48, 24, kPictureSize, kPictureSize);
    // Starts at 8 and is 206 wide, so it ends at 214, 8 pixels short of the first column.
    Label1->setGeometry(8, 24 + kPictureSize + 2, column_x(0) - 16, kValueHeight);
    Label16->move(8, 160);
    fromimage->setGeometry(48, 160, kPictureSize, kPictureSize);
    Label2->setGeometry(8, 160 + kPictureSize + 2, column_x(0) - 16, kValueHeight);
    Label19->setGeometry(248, 1, width - 248 - kRightMargin, 23);
    Label13->setGeometry(8, 82, column_x(0) - 16, kValueHeight);
    Label14->setGeometry(8, 144, column_x(0) - 16, kValueHeight);
    for (int k = 0; k < kXferColumns; ++k) {
        const int x = column_x(k);
        // Value and arrows are centred on the picture's middle. For column 0 that is 238, so the
        // value spans 210 to 266 and the next column's value begins at 282.
        const int centre = x + kPictureSize / 2;
        upper_picture[k]->setGeometry(x, 24, kPictureSize, kPictureSize);
        upper_value[k]->setGeometry(centre - kValueWidth / 2, 82, kValueWidth, kValueHeight);
        UpDown[k]->setGeometry(centre - kUpDownWidth / 2, 104, kUpDownWidth, kUpDownHeight);
        lower_value[k]->setGeometry(centre - kValueWidth / 2, 144, kValueWidth, kValueHeight);
        lower_picture[k]->setGeometry(x, 160, kPictureSize, kPictureSize);
    }
    Label17->move(360, 224);
    Label20->setGeometry(416 + 40, 224, 80, kValueHeight);
    Label18->move(360, 248);
    Label21->setGeometry(416 + 40, 248, 80, kValueHeight);
    const int top = kHeight - kButtonHeight - kButtonMargin;
    SpeedButton1->setGeometry(60, top, kButtonWidth, kButtonHeight);
    SpeedButton2->setGeometry(60 + kButtonWidth + 16, top, kButtonWidth, kButtonHeight);
}

void Txfer::hide_xfer_columns()
{
    for (int k = 0; k < kXferColumns; ++k) {
        upper_picture[k]->hide();
        lower_picture[k]->hide();
        upper_value[k]->hide();
        lower_value[k]->hide();
        UpDown[k]->hide();
        // An empty range also drops the limits left from an earlier showing, so a column that is
        // not used again keeps no room to step.
        UpDown[k]->set_range(0, 0);
    }
    for (gui::Label* label : {Label17, Label18, Label20, Label21}) label->hide();
}

void Txfer::FormActivate()
{
    // Must come first: place_window() takes the window's width from the new column_count, and the
    // rest reads its texts and pictures from view_.
    view_ = open_xfer_dialog(Tag);
    place_window();
    hide_xfer_columns();
    Label19->set_caption(view_.title);
    Label13->set_caption(view_.upper_caption);
    Label14->set_caption(view_.lower_caption);
    toimage->load(view_.to_picture);
    // Set again after loading, so that the box is 32 by 32 whatever size the picture has.
    toimage->setGeometry(48, 24, kPictureSize, kPictureSize);
    Label1->set_caption(view_.to_name);
    // A transfer without a source side hides its picture, name and "FROM:" label together; the old
    // picture and name may then stay loaded, unseen.
    for (QWidget* source : {static_cast<QWidget*>(fromimage), static_cast<QWidget*>(Label2),
                            static_cast<QWidget*>(Label16)})
        source->setVisible(view_.source_shown);
    if (view_.source_shown) {
        fromimage->load(view_.from_picture);
        fromimage->setGeometry(48, 160, kPictureSize, kPictureSize);
        Label2->set_caption(view_.from_name);
    }
    for (gui::Label* label : {Label17, Label18, Label20, Label21}) label->setVisible(view_.budget_shown);
    // column_count must not exceed kXferColumns, since the controls beyond that were not made. The
    // columns past column_count remain hidden from the call above.
    for (int k = 0; k < view_.column_count; ++k) {
        const XferColumn& c = view_.columns[k];
        for (gui::ImageBox* picture : {upper_picture[k], lower_picture[k]}) {
            picture->load(c.picture);
            // Only x and the size are set anew; y is kept, so the same line serves the upper and
            // the lower row.
            picture->setGeometry(column_x(k), picture->y(), kPictureSize, kPictureSize);
            picture->setToolTip(QString::fromStdString(c.hint));
            picture->show();
        }
        // The range goes in before the position, so that the position is set against this column's
        // limits and not the 0 to 0 left by hide_xfer_columns().
        UpDown[k]->set_range(c.lowest, c.highest);
        UpDown[k]->set_position(0);
        upper_value[k]->show();
        lower_value[k]->show();
        UpDown[k]->show();
    }
    show_model();
}

void Txfer::show_model()
{
    for (int k = 0; k < view_.column_count; ++k) {
        upper_value[k]->set_caption(view_.columns[k].upper_value);
        lower_value[k]->set_caption(view_.columns[k].lower_value);
        // Brings the control back to the position view_ holds. A step that press_xfer_arrow() did
        // not take over is undone on screen this way, and other columns it changed are refreshed
        // too.
        UpDown[k]->set_position(view_.columns[k].position);
    }
    Label20->set_caption(view_.money);
    Label21->set_caption(view_.manpower);
}

void Txfer::UpDownClick(int column)
{
    gui::UpDown* control = UpDown[column - 1];
    // The control has stepped already: the twin decides from where it was.
    const int step = control->last_step();
    // No movement means there is nothing to pass on.
    if (step == 0) return;
    // The direction goes over as 0 for a step up and 1 for a step down.
    press_xfer_arrow(view_, column, step > 0 ? 0 : 1);
    show_model();
}

void Txfer::ui0Click()
{
    // The fill works on view_ alone, so the controls show its effect only after show_model().
    fill_xfer_column(view_);
    show_model();
}

void Txfer::SpeedButton1Click()
{
    // The outcome is taken before the columns are hidden. The window closes whatever it is, and a
    // result other than kXferResultOk reaches the caller as a cancel.
    const int result = xfer_dialog_ok(view_);
    hide_xfer_columns();
    close_modal(result == kXferResultOk ? gui::MODAL_OK : gui::MODAL_CANCEL);
}

void Txfer::SpeedButton2Click()
{
    // Tells the xfer rules of the cancel while view_ still describes the open transfer.
    xfer_dialog_cancel(view_);
    hide_xfer_columns();
    close_modal(gui::MODAL_CANCEL);
}

}  // namespace ardensk
