/*
 * Builds the about box and fills it with logos, credits, title and version over a background
 * picture. The constructor only creates the controls and connects the button; FormCreate then
 * sizes the window, loads the pictures and texts and places everything, so it relies on the
 * controls existing.
 */
#include "ui/forms/about_form.h"

#include "model/session/program_texts.h"
#include "model/tables/game_definition_file.h"
#include "ui/shell_texts.h"

namespace ardensk {

TAbout::TAbout() : Form("About")
{
    aboutbkgnd = gui::make_component<gui::ImageBox>(*this, this, "aboutbkgnd");
    logo1 = gui::make_component<gui::ImageBox>(*this, this, "logo1");
    logo2 = gui::make_component<gui::ImageBox>(*this, this, "logo2");
    Memo1 = gui::make_component<gui::Memo>(*this, this, "Memo1");
    Label3 = gui::make_component<gui::Label>(*this, this, "Label3");
    Label1 = gui::make_component<gui::Label>(*this, this, "Label1");
    Label4 = gui::make_component<gui::Label>(*this, this, "Label4");
    Label2 = gui::make_component<gui::Label>(*this, this, "Label2");
    SpeedButton1 = gui::make_component<gui::SpeedButton>(*this, this, "SpeedButton1");
    SpeedButton1->on_click = [this] { SpeedButton1Click(); };
}

void TAbout::FormCreate()
{
    constexpr int kWidth = 477;
    constexpr int kHeight = 557;
    setWindowFlag(Qt::FramelessWindowHint);
    resize(kWidth, kHeight);
    SpeedButton1->load_picture(".\\Graphics\\ui\\buttons\\ok.bmp", true);
    // The position uses the button's size at this moment, so a later change of size would leave it
    // off centre. A button 77 wide starts at x = (477 - 77) / 2 = 200.
    SpeedButton1->move((kWidth - SpeedButton1->width()) / 2, kHeight - SpeedButton1->height() - 8);
    aboutbkgnd->load(".\\Graphics\\ui\\windows\\aboutbkgnd.bmp");
    // Keeps the background beneath the other controls in the window.
    aboutbkgnd->lower();
    // The logos keep the shape they are drawn in, so their lines are not
    // squeezed.
    constexpr int kLogoWidth = 140;
    constexpr int kLogoHeight = 56;
    for (gui::ImageBox* logo : {logo1, logo2}) {
        logo->stretch = true;
        logo->resize(kLogoWidth, kLogoHeight);
    }
    logo1->move(20, 20);
    // The right logo starts at 477 - 140 - 20 = 317, which gives it the same margin of 20 as the
    // left one.
    logo2->move(kWidth - kLogoWidth - 20, 20);
    logo1->load(".\\Graphics\\logos\\logo1.bmp");
    logo2->load(".\\Graphics\\logos\\logo2.bmp");
    std::vector<std::string> credits;
    read_text_lines(".\\Data\\programtext\\Credits.txt", credits);
    Memo1->set_lines(credits);
    Memo1->setReadOnly(true);
    QPalette p = Memo1->palette();
    p.setColor(QPalette::Base, QColor(148, 129, 86));
    Memo1->setPalette(p);
    Memo1->setGeometry(20, 200, kWidth - 40, 280);
    Label3->set_caption("Game Credits");
    Label1->set_caption(game_def.title);
    Label4->set_caption(game_def.subtitle);
    Label2->set_caption(about_version_line());
    int top = 110;
    // The labels are stacked in this order, not by their numbers. Each is sized before it is
    // centred, and its height sets the top of the next: a first label 16 high at 110 puts the
    // second at 130.
    for (gui::Label* label : {Label1, Label4, Label2, Label3}) {
        label->set_colours(Qt::white, Qt::black, true);
        label->auto_size();
        label->move((kWidth - label->width()) / 2, top);
        top += label->height() + 4;
    }
}

}  // namespace ardensk
