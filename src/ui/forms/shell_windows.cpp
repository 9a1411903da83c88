#include "ui/forms/shell_windows.h"

#include "ui/forms/about_form.h"
#include "ui/forms/help_form.h"
#include "ui/forms/main_menu_form.h"
#include "ui/forms/map_form.h"

namespace ardensk {

TMainsplash::TMainsplash() : Form("Mainsplash") { setWindowFlag(Qt::FramelessWindowHint); }

Twaitbox::Twaitbox() : Form("waitbox")
{
    setWindowFlag(Qt::FramelessWindowHint);
    Image1 = gui::make_component<gui::ImageBox>(*this, this, "Image1");
    Label1 = gui::make_component<gui::Label>(*this, this, "Label1");
    on_activate = [this] {
        Image1->refresh_picture();
        Label1->set_caption("Loading...");
    };
}

void Twaitbox::FormCreate()
{
    Image1->load(".\\Graphics\\ui\\windows\\loading.bmp");
    resize(Image1->size().expandedTo(QSize(1, 1)));
    Label1->set_colours(Qt::yellow, Qt::black, true);
}

ShellWindows& shell_windows()
{
    static ShellWindows windows;
    return windows;
}

bool create_shell_windows()
{
    ShellWindows& w = shell_windows();
    w.Mainmenu = new TMainmenu();
    if (!w.Mainmenu->FormCreate()) return false;
    w.Mainsplash = new TMainsplash();
    w.Map = new TMap();
    w.Map->FormCreate();
    w.waitbox = new Twaitbox();
    w.waitbox->FormCreate();
    w.About = new TAbout();
    w.About->FormCreate();
    w.Help = new THelp();
    w.Help->FormCreate();
    return true;
}

void close_shell_windows()
{
    ShellWindows& w = shell_windows();
    if (w.Mainsplash) w.Mainsplash->close();
    if (w.waitbox) w.waitbox->close();
    if (w.Mainmenu) w.Mainmenu->hide();
}

void destroy_shell_windows()
{
    ShellWindows& w = shell_windows();
    delete w.Help;
    delete w.About;
    delete w.waitbox;
    delete w.Map;
    delete w.Mainsplash;
    delete w.Mainmenu;
    w = ShellWindows{};
}

}  // namespace ardensk
