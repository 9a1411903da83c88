#include "ui/forms/help_form.h"

#include "platform/paths.h"
#include "ui/forms/shell_windows.h"

namespace ardensk {

THelp::THelp() : Form("Help")
{
    kvlbrowser = gui::make_component<gui::HelpViewer>(*this, this, "kvlbrowser");
    on_activate = [this] { FormActivate(); };
}

void THelp::FormCreate()
{
    setWindowTitle("Talvane Engine Help System");
    setWindowState(Qt::WindowMaximized);
    show_help_topic("");
}

void THelp::FormActivate()
{
    kvlbrowser->setGeometry(rect());
    kvlbrowser->reload();
}

void THelp::resizeEvent(QResizeEvent* event)
{
    kvlbrowser->setGeometry(rect());
    Form::resizeEvent(event);
}

void show_help_topic(const std::string& anchor)
{
    THelp* help = shell_windows().Help;
    if (help == nullptr) return;
    help->kvlbrowser->setGeometry(help->rect());
    const auto books = find_game_files(".\\Data\\helpfiles\\*.htm");
    if (books.empty()) return;
    help->kvlbrowser->navigate(books.front().string(), anchor);
}

}  // namespace ardensk
