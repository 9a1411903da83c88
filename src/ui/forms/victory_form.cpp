/*
 * Drives two modal windows that read their texts afresh at each showing. The victory screen covers
 * the whole screen in black, centres its picture and lines up three buttons on it; when it opens,
 * it passes its Tag to open_victory_screen and shows the returned text as the title. Its outer
 * buttons settle whether the game ends or goes on and then close it, while the middle one leaves
 * it open. The turn information window sets its captions once, in the constructor, and refills the
 * values beside them whenever it is shown.
 */
#include "ui/forms/victory_form.h"

#include <QPalette>
#include <string>

#include "platform/gui/parchment_inks.h"
#include "ui/forms/dialog_frame.h"
#include "ui/forms/main_menu_form.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"

namespace ardensk {

namespace {

constexpr int kButtonMargin = 8;
constexpr int kButtonSpacing = 112;
constexpr int kTitleAboveButtons = 82;
constexpr int kTitleSize = 22;

void paint_black(gui::Form& form)
{
    QPalette black = form.palette();
    black.setColor(QPalette::Window, Qt::black);
    form.setPalette(black);
    // Qt fills a widget with its palette's Window colour by itself only when this flag is set; the
    // black shows wherever the picture does not reach.
    form.setAutoFillBackground(true);
}

}  // namespace

Tvictory::Tvictory() : Form("victory")
{
    victorybkgnd = gui::make_component<gui::ImageBox>(*this, this, "victorybkgnd");
    Label1 = gui::make_component<gui::Label>(*this, this, "Label1");
    SpeedButton1 = gui::make_component<gui::SpeedButton>(*this, this, "SpeedButton1");
    SpeedButton2 = gui::make_component<gui::SpeedButton>(*this, this, "SpeedButton2");
    SpeedButton3 = gui::make_component<gui::SpeedButton>(*this, this, "SpeedButton3");
    setWindowTitle("victory");
    setWindowFlag(Qt::FramelessWindowHint);
    paint_black(*this);
    victorybkgnd->load(".\\Graphics\\ui\\windows\\victorybkgnd.bmp");
    // Sent below its siblings, so that the picture does not cover the title and the buttons.
    victorybkgnd->lower();
    SpeedButton1->load_picture(".\\Graphics\\ui\\buttons\\ok.bmp", true);
    SpeedButton2->load_picture(".\\Graphics\\ui\\buttons\\stats.bmp", true);
    SpeedButton3->load_picture(".\\Graphics\\ui\\buttons\\mmb4.bmp", true);
    SpeedButton1->on_click = [this] { SpeedButton1Click(); };
    SpeedButton2->on_click = [this] { SpeedButton2Click(); };
    SpeedButton3->on_click = [this] { SpeedButton3Click(); };
    // The title names the winner, known only when the screen opens.
    Label1->hide();
    // Comes after the pictures are loaded, because the layout is worked out from their sizes.
    lay_out();
    on_show_modal = [this] { FormActivate(); };
}

void Tvictory::lay_out()
{
    const QSize screen = gui::screen_size();
    setGeometry(0, 0, screen.width(), screen.height());
    // On a 1920 by 1080 screen a picture of 1024 by 768 stands at 448, 156. Buttons 96 wide and 40
    // high then have their top at 156 + 768 - 40 - 8 = 876 and their left edges at 800, 912 and
    // 1024.
    const int picture_left = (screen.width() - victorybkgnd->width()) / 2;
    const int picture_top = (screen.height() - victorybkgnd->height()) / 2;
    victorybkgnd->move(picture_left, picture_top);
    // The size of SpeedButton2 alone sets the row for all three, which lines up evenly as long as
    // the buttons share one size.
    const int buttons_top = picture_top + victorybkgnd->height() - SpeedButton2->height() - kButtonMargin;
    const int middle = (screen.width() - SpeedButton2->width()) / 2;
    SpeedButton2->move(middle, buttons_top);
    SpeedButton1->move(middle - kButtonSpacing, buttons_top);
    SpeedButton3->move(middle + kButtonSpacing, buttons_top);
}

void Tvictory::FormActivate()
{
    // Laid out again at each opening to follow the present screen size; the title's place below is
    // read from the buttons, so this comes first.
    lay_out();
    const QSize screen = gui::screen_size();
    const int buttons_top = SpeedButton2->y();
    style_caption(*Label1, open_victory_screen(Tag), kTitleSize, gui::kParchmentTitleInk);
    // The label is centred by its width, which depends on the text, so it moves only after the
    // caption is set. Buttons at 876 put its top at 794.
    Label1->move((screen.width() - Label1->width()) / 2, buttons_top - kTitleAboveButtons);
    Label1->show();
}

void Tvictory::SpeedButton1Click()
{
    // The game is ended before the main menu works out its buttons again, so that they follow the
    // state after the end.
    end_game_after_victory();
    close_modal(gui::MODAL_OK);
    if (TMainmenu* menu = shell_windows().Mainmenu) {
        menu->update_menu_buttons();
        menu->update();
    }
}

void Tvictory::SpeedButton2Click()
{
    // Goes through the map's own action table, so it does nothing without a map window. The
    // victory screen is not closed here.
    if (TMap* map = shell_windows().Map) run_map_action(map->actions, "showgps");
}

void Tvictory::SpeedButton3Click()
{
    // The game is told to go on before the screen closes.
    play_on_after_won_game();
    close_modal(gui::MODAL_OK);
}

namespace {

constexpr int kTurnInfoWidth = 640;
constexpr int kTurnInfoHeight = 480;
constexpr int kTurnInfoTitleTop = 40;
constexpr int kCaptionLeft = 90;
constexpr int kValueLeft = 330;
// The four lines have their tops at 130, 194, 258 and 322; a caption and its value share the same
// top.
constexpr int kFirstLineTop = 130;
constexpr int kLineStep = 64;
constexpr int kLineSize = 22;
constexpr const char* kTurnInfoCaptions[4] = {"Year", "Month", "Active Country", "Current Phase"};

gui::Label* make_label(gui::Form& form, int number)
{
    const std::string name = "Label" + std::to_string(number);
    return gui::make_component<gui::Label>(form, &form, name.c_str());
}

}  // namespace

TTurninfo::TTurninfo() : Form("Turninfo")
{
    turninfobkgnd = gui::make_component<gui::ImageBox>(*this, this, "turninfobkgnd");
    // The order matters: index i must hold the member that is named "Label" with i + 1.
    gui::Label** labels[9] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9};
    for (int i = 0; i < 9; ++i) *labels[i] = make_label(*this, i + 1);
    SpeedButton1 = gui::make_component<gui::SpeedButton>(*this, this, "SpeedButton1");
    setWindowTitle("Turninfo");
    lay_play_dialog(*this, *turninfobkgnd, kTurnInfoWidth, kTurnInfoHeight, "turninfobkgnd");
    gui::Label* captions[4] = {Label1, Label2, Label3, Label4};
    for (int i = 0; i < 4; ++i) {
        style_caption(*captions[i], kTurnInfoCaptions[i], kLineSize, gui::kParchmentTitleInk);
        captions[i]->move(kCaptionLeft, kFirstLineTop + kLineStep * i);
    }
    place_bottom_button(*this, *SpeedButton1, "ok", 0);
    // Placed at the left first, then centred by its own width; the height chosen by
    // place_bottom_button is kept.
    SpeedButton1->move((kTurnInfoWidth - SpeedButton1->width()) / 2, SpeedButton1->y());
    SpeedButton1->on_click = [this] { close_modal(gui::MODAL_OK); };
    on_key_down = [this](int key) {
        // Qt reports the main Return key and the keypad's Enter as different keys; both close the
        // window as OK does.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) close_modal(gui::MODAL_OK);
    };
    FormActivate();
    on_show_modal = [this] { FormActivate(); };
}

void TTurninfo::FormActivate()
{
    const TurnInfo info = open_turn_info();
    centre_title(*this, *Label9, info.title, kTurnInfoTitleTop, kLineSize);
    // The pointers reach into info, which lives until the end of this method. Their order must
    // match the captions: the year goes to Label5 beside "Year" in Label1, the phase to Label8
    // beside "Current Phase" in Label4.
    const std::string* values[4] = {&info.year, &info.month, &info.nation, &info.phase};
    gui::Label* labels[4] = {Label5, Label6, Label7, Label8};
    for (int i = 0; i < 4; ++i) {
        style_caption(*labels[i], *values[i], kLineSize, gui::kParchmentInk);
        labels[i]->move(kValueLeft, kFirstLineTop + kLineStep * i);
    }
}

}  // namespace ardensk
