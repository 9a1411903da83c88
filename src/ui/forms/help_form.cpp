#include "ui/forms/help_form.h"

#include "platform/paths.h"
#include "ui/forms/shell_windows.h"

namespace ardensk {

THelp::THelp() : Form("Help")
{
    create_components({gui::component_row<gui::HelpViewer>("", "kvlbrowser", &help_browser)});
    on_activate = [this] { FormActivate(); };
}

void THelp::FormCreate()
{
    setWindowTitle("Talvane Engine Help System");
    // Without a window manager to maximise it the window keeps its own
    // size: it starts as large as the screen.
    fill_screen();
    setWindowState(Qt::WindowMaximized);
    show_help_topic("");
}

void THelp::FormActivate()
{
    help_browser->setGeometry(rect());
    help_browser->reload();
}

void THelp::resizeEvent(QResizeEvent* event)
{
    help_browser->setGeometry(rect());
    Form::resizeEvent(event);
}

void show_help_topic(const std::string& anchor)
{
    THelp* help = shell_windows().Help;
    if (help == nullptr) return;
    help->help_browser->setGeometry(help->rect());
    const auto books = find_game_files(".\\Data\\helpfiles\\*.htm");
    if (books.empty()) return;
    help->help_browser->navigate(books.front().string(), anchor);
}

}  // namespace ardensk

namespace ardensk {

void show_help_window(const std::string& anchor)
{
    THelp* help = shell_windows().Help;
    if (help == nullptr) return;
    show_help_topic(anchor);
    help->show();
    help->raise();
    help->activateWindow();
}

}  // namespace ardensk
