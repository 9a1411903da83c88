// The map window's keyboard: the hidden typed command line, the move stack
// formed while Ctrl is held, Escape leaving the map mode, the arrow keys
// scrolling the map, and the developer's reload of the last game file with F1.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <Qt>

#include "model/util/version.h"
#include "ui/ctrl_move_stack.h"
#include "ui/forms/map_click_target.h"
#include "ui/forms/map_drawing.h"
#include "ui/forms/map_form.h"
#include "ui/forms/map_graphics.h"
#include "ui/forms/shell_windows.h"
#include "ui/forms/unit_editor_form.h"
#include "ui/map_clicks.h"
#include "ui/map_view.h"
#include "ui/typed_commands.h"

namespace ardensk {

void TMap::connect_keyboard()
{
    on_key_down = [this](int key) { FormKeyDown(key); };
    on_key_up = [this](int key, bool ctrl_held) { FormKeyUp(key, ctrl_held); };
    on_key_press = [this](const std::string& text) {
        for (char key : text) FormKeyPress(key);
    };
    // The controls on the map window itself; the popup menus are windows of
    // their own and keep their keys.
    for (QWidget* control : findChildren<QWidget*>())
        if (control->window() == this) control->installEventFilter(this);
}

bool TMap::was_previewed(const QKeyEvent* event) const
{
    return previewed_key.event == event && previewed_key.type == event->type() && previewed_key.key == event->key() &&
           previewed_key.timestamp == event->timestamp();
}

bool TMap::eventFilter(QObject* watched, QEvent* event)
{
    const bool key_event = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (key_event && watched != this) {
        auto* key = static_cast<QKeyEvent*>(event);
        // A key a control passes on reaches its parents' filters too.
        if (!was_previewed(key)) {
            previewed_key = PreviewedKey{event, event->type(), key->key(), key->timestamp()};
            const bool accepted = key->isAccepted();
            if (event->type() == QEvent::KeyPress) Form::keyPressEvent(key);
            else Form::keyReleaseEvent(key);
            key->setAccepted(accepted);  // the control still takes the key as its own
        }
    }
    if (event->type() == QEvent::MouseMove && over_lower_panel(watched))
        FormMouseMove(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
    return Form::eventFilter(watched, event);
}

void TMap::keyPressEvent(QKeyEvent* event)
{
    if (was_previewed(event)) return QWidget::keyPressEvent(event);
    Form::keyPressEvent(event);
}

void TMap::keyReleaseEvent(QKeyEvent* event)
{
    if (was_previewed(event)) return QWidget::keyReleaseEvent(event);
    Form::keyReleaseEvent(event);
}

void TMap::FormKeyPress(char key)
{
    const TypedKeyOutcome outcome = map_key_typed(key, is_dev_build());
    if (outcome.open_unit_editor) {
        auto* editor = dynamic_cast<Tuniteditor*>(find_shell_window("uniteditor"));
        if (editor != nullptr && editor->show_modal() == gui::MODAL_OK) {
            redraw_map_overlays();
            refresh_map();
        }
    }
    if (outcome.rebuild_map_picture) {
        reset_map_picture();
        init_map_display();
    }
    if (outcome.redraw) {
        redraw_map_overlays();
        refresh_map();
    }
}

void TMap::FormKeyDown(int key)
{
    MapFormClicks window(*this);
    if (key == Qt::Key_Escape) {
        // Escape leaves the map mode the player is in (a planned move, a pick).
        leave_map_mode(window);
    } else if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) {
        scroll_by_arrow_key(key);
    } else if (key == Qt::Key_Control) {
        ctrl_pressed_on_map(window);
    } else if (key == Qt::Key_F1 && is_dev_build() && !last_loaded_game.empty()) {
        load_game_file(last_loaded_game);
    }
}

void TMap::scroll_by_arrow_key(int key)
{
    // A text being typed keeps its arrow keys.
    const QWidget* keyboard = QApplication::focusWidget();
    if (keyboard != nullptr && keyboard->window() == this && keyboard->testAttribute(Qt::WA_InputMethodEnabled)) return;
    const int dx = key == Qt::Key_Left ? -1 : key == Qt::Key_Right ? 1 : 0;
    const int dy = key == Qt::Key_Up ? -1 : key == Qt::Key_Down ? 1 : 0;
    scroll_map_by_steps(dx, dy, view_width(), view_height());
    refresh_map();
    place_overview_frame();
}

void TMap::FormKeyUp(int, bool ctrl_held)
{
    if (ctrl_held) return;
    MapFormClicks window(*this);
    ctrl_released_on_map(window);
}

}  // namespace ardensk
