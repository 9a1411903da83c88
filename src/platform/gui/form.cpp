/*
 * Runs a game window's life: building its components from a table, showing it modally and passing
 * its events to handlers. A modal showing blocks in the form's own event loop, and close_modal,
 * called by a handler or through closeEvent, stores the result and ends that loop. The handlers
 * are optional, so each is tested before it is called, and key, mouse and close events go on to
 * QWidget afterwards.
 */
#include "platform/gui/form.h"

#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <map>

namespace ardensk::gui {

Form::Form(std::string_view name, QWidget* parent) : QWidget(parent), name_(name)
{
    setObjectName(QString::fromStdString(name_));
}

int Form::show_modal()
{
    // Cleared first, so that a result left from the previous showing cannot end this one.
    modal_result = MODAL_NONE;
    if (on_show_modal) on_show_modal();
    setWindowModality(Qt::ApplicationModal);
    show();
    activateWindow();
    // on_show_modal or on_activate may already have called close_modal while no loop was running
    // to quit; entering the loop then would leave the window waiting after its answer was given.
    if (modal_result == MODAL_NONE) loop_.exec();
    hide();
    setWindowModality(Qt::NonModal);
    return modal_result;
}

void Form::close_modal(int result)
{
    modal_result = result;
    if (loop_.isRunning()) loop_.quit();
}

void Form::create_components(const std::vector<ComponentRow>& table)
{
    // Row index of each name; components made before stand at table.size().
    std::map<std::string, std::size_t> rows;
    // The index table.size() marks a component that no row makes. Its name can serve as a parent,
    // but a row that reuses it is rejected below.
    for (const QWidget* existing : components_) rows.emplace(existing->objectName().toStdString(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        const ComponentRow& row = table[i];
        const std::string where = name_ + " component row " + std::to_string(i) + " \"" + row.name + "\"";
        if (row.name.empty() || !row.make) throw ComponentTableError(where + ": no name or no type");
        // Checked before the row's own name is added, so a row cannot be its own parent.
        if (!row.parent.empty() && !rows.contains(row.parent))
            throw ComponentTableError(where + ": no earlier row or component is its parent \"" + row.parent + "\"");
        if (!rows.emplace(row.name, i).second) throw ComponentTableError(where + ": the name is used twice");
    }
    std::vector<QWidget*> made;
    made.reserve(table.size());
    for (const ComponentRow& row : table) {
        QWidget* parent = this;
        if (!row.parent.empty()) {
            const std::size_t at = rows.at(row.parent);
            // With three rows, an older component has index 3 while made holds at most two here,
            // so it is looked up by name instead.
            parent = at < made.size() ? made[at] : component<QWidget>(row.parent);
        }
        QWidget* piece = row.make(parent);
        piece->setObjectName(QString::fromStdString(row.name));
        register_component(piece);
        if (row.bind) row.bind(piece);
        made.push_back(piece);
    }
}

void Form::fill_screen() { setGeometry(QRect(QPoint(0, 0), screen_size())); }

void Form::centre_over_active_window()
{
    const QWidget* owner = QApplication::activeWindow();
    const QRect screen(QPoint(0, 0), screen_size());
    const QRect over = owner != nullptr && owner != this && owner->isVisible() ? owner->frameGeometry() : screen;
    QRect placed(QPoint(0, 0), size());
    placed.moveCenter(over.center());
    // On a screen 1024 wide, a window of 400 keeps its left edge within 0 to 624; one of 1200 gets
    // the range 0 to 0, as std::clamp needs a lower bound no greater than the upper.
    placed.moveLeft(std::clamp(placed.left(), 0, std::max(0, screen.width() - placed.width())));
    placed.moveTop(std::clamp(placed.top(), 0, std::max(0, screen.height() - placed.height())));
    move(placed.topLeft());
}

bool Form::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && on_activate) on_activate();
    // A hidden window lets its picture on the screen go (a whole screen's
    // worth for the game's full-screen windows); the window system sizes it
    // again, and the window is painted afresh, when it is shown.
    if (event->type() == QEvent::Hide && isWindow())
        if (QBackingStore* picture = backingStore()) picture->resize(QSize(1, 1));
    return QWidget::event(event);
}

void Form::keyPressEvent(QKeyEvent* event)
{
    if (on_key_down) on_key_down(event->key());
    // Keys that produce no text, such as the arrows, reach on_key_down only.
    if (on_key_press && !event->text().isEmpty()) on_key_press(event->text().toStdString());
    QWidget::keyPressEvent(event);
}

void Form::keyReleaseEvent(QKeyEvent* event)
{
    // The release of Ctrl itself still carries the Ctrl modifier.
    const bool ctrl_held = event->key() != Qt::Key_Control && (event->modifiers() & Qt::ControlModifier) != 0;
    if (on_key_up && !event->isAutoRepeat()) on_key_up(event->key(), ctrl_held);
    QWidget::keyReleaseEvent(event);
}

void Form::mousePressEvent(QMouseEvent* event)
{
    if (on_mouse_down) on_mouse_down();
    QWidget::mousePressEvent(event);
}

void Form::closeEvent(QCloseEvent* event)
{
    // A result already set is kept; otherwise closing the window counts as cancelling.
    if (loop_.isRunning()) close_modal(modal_result == MODAL_NONE ? MODAL_CANCEL : modal_result);
    QWidget::closeEvent(event);
}

QSize screen_size()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1024, 768);
}

void pause_with_events(int milliseconds)
{
    QEventLoop pause;
    QTimer::singleShot(milliseconds, &pause, &QEventLoop::quit);
    // Input is held back rather than dropped: Qt delivers it once events are next processed
    // without this flag.
    pause.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace ardensk::gui
