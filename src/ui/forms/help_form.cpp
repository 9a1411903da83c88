/*
 * Shows one help window that is hidden and shown again rather than rebuilt. The browser is pointed
 * at the book by show_help_topic, and the controls are placed again on each activation and resize.
 * Both free functions find the window through shell_windows() and do nothing while that pointer is
 * null.
 */
#include "ui/forms/help_form.h"

#include "platform/paths.h"
#include "ui/forms/shell_windows.h"

namespace ardensk {

namespace {
constexpr int kCloseButtonMargin = 4;
}  // namespace

THelp::THelp() : Form("Help")
{
    create_components({gui::component_row<gui::HelpViewer>("", "kvlbrowser", &help_browser),
                       gui::component_row<gui::SpeedButton>("", "closebutton", &close_button)});
    close_button->set_hint("Close The Help", true);
    close_button->on_click = [this] { hide(); };
    on_key_down = [this](int key) {
        if (key == Qt::Key_Escape) hide();
    };
    on_activate = [this] { FormActivate(); };
}

void THelp::lay_out()
{
    help_browser->setGeometry(rect());
    close_button->move(width() - close_button->width() - kCloseButtonMargin, kCloseButtonMargin);
    // The browser covers the whole window, so the button has to be raised above it to stay visible
    // and clickable.
    close_button->raise();
    // Asked for after the new geometry is set, because a change of size can shift where the anchor
    // lies in the view.
    help_browser->show_anchor();
}

void THelp::FormCreate()
{
    setWindowTitle("Talvane Engine Help System");
    close_button->load_picture(".\\Graphics\\ui\\buttons\\closewindowminibutton.bmp", true);
    // Without a window manager to maximise it the window keeps its own
    // size: it starts as large as the screen.
    fill_screen();
    setWindowState(Qt::WindowMaximized);
    // Reaches this window through shell_windows().Help, so that pointer must already be set for
    // the book to load here.
    show_help_topic("");
}

void THelp::FormActivate()
{
    lay_out();
    help_browser->reload();
    help_browser->show_anchor();
}

void THelp::resizeEvent(QResizeEvent* event)
{
    lay_out();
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
    help->help_browser->show_anchor();
}

}  // namespace ardensk
