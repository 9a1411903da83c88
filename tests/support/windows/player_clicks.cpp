/*
 * Finds controls and sends them real mouse and key events through QTest, refusing any click that a
 * player's pointer could not land. Each mouse function settles a point in a widget, has
 * clickable_at check it against what the screen shows there, and only then sends the event through
 * the window's handle. Table cells, tick boxes and drop-down lines are scrolled into view first
 * and become a point in the viewport. A refusal is recorded as a gtest failure and returned as
 * false. when_modal_opens must be called before the click that opens the window, because that
 * click does not return while the window runs its own loop.
 */
#include "windows/player_clicks.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <memory>

namespace ardensk::test {

namespace {

// The text is compared as it was set, so a button's & shortcut marker or a label's markup is part
// of its caption. Widgets of other kinds have an empty caption.
std::string caption_of(const QWidget& w)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&w)) return button->text().toStdString();
    if (const auto* label = qobject_cast<const QLabel*>(&w)) return label->text().toStdString();
    return {};
}

// Accepts null because the screen lookup finds nothing beside a modal window. A button might read:
// QPushButton "ok" captioned "OK" on main.
std::string describe(const QWidget* w)
{
    if (w == nullptr) return "nothing";
    std::string text = w->metaObject()->className();
    if (!w->objectName().isEmpty()) text += " \"" + w->objectName().toStdString() + "\"";
    const std::string caption = caption_of(*w);
    if (!caption.empty()) text += " captioned \"" + caption + "\"";
    if (w->window() != w) text += " on " + w->window()->objectName().toStdString();
    return text;
}

// Climbs from the widget found towards its window, so a hit on a child of the control counts,
// while a hit on its parent or a sibling does not. A null `found` gives false.
bool is_or_holds(const QWidget& control, const QWidget* found)
{
    for (const QWidget* w = found; w != nullptr; w = w->parentWidget())
        if (w == &control) return true;
    return false;
}

// The point (-1, -1) stands for no point given. It must be replaced before clickable_at, which
// would reject it as outside the control. In a control of 100 by 20 the centre is (49, 9).
QPoint centre_or(const QWidget& control, QPoint local)
{
    return local == QPoint(-1, -1) ? control.rect().center() : local;
}

// The press goes to the control's window at the screen point, as the
// platform sends a player's mouse: the window picks its receiver.
void send(QWidget& control, QPoint local, Qt::MouseButton button, bool twice)
{
    // The handle exists only once the window has been created for showing, so callers run
    // clickable_at first, which turns hidden controls away.
    QWidget* window = control.window();
    QWindow* handle = window->windowHandle();
    const QPoint at = handle->mapFromGlobal(control.mapToGlobal(local));
    if (twice)
        QTest::mouseDClick(handle, button, Qt::NoModifier, at);
    else
        QTest::mouseClick(handle, button, Qt::NoModifier, at);
    // Lets repaints and queued slots caused by the click run, so the caller sees their effect on
    // return.
    QApplication::processEvents();
}

// Expects `local` already resolved by centre_or. Null is tested first because the later checks use
// the control, and the screen lookup comes after visibility and bounds so that the message names
// the plainest reason.
bool clickable_at(QWidget* control, QPoint local)
{
    if (control == nullptr) {
        ADD_FAILURE() << "no control to click";
        return false;
    }
    if (!control->isVisible()) {
        ADD_FAILURE() << describe(control) << " is hidden";
        return false;
    }
    if (!control->rect().contains(local)) {
        ADD_FAILURE() << describe(control) << " does not reach " << local.x() << "," << local.y();
        return false;
    }
    QWidget* found = widget_at_screen_point(control->mapToGlobal(local));
    if (!is_or_holds(*control, found)) {
        ADD_FAILURE() << describe(control) << " is covered there by " << describe(found);
        return false;
    }
    if (!control->isEnabled()) {
        ADD_FAILURE() << describe(control) << " is disabled";
        return false;
    }
    return true;
}

}  // namespace

QWidget* find_control(const QWidget& window, std::string_view name_or_caption)
{
    const QString name = QString::fromUtf8(name_or_caption.data(), static_cast<int>(name_or_caption.size()));
    QList<QWidget*> all = window.findChildren<QWidget*>();
    // findChildren returns descendants only, so the window is added by hand, in front.
    all.prepend(const_cast<QWidget*>(&window));
    // Two separate passes: an object name deep in the tree must win over a matching caption that
    // comes earlier.
    for (QWidget* w : all)
        if (w->objectName() == name) return w;
    for (QWidget* w : all)
        if (caption_of(*w) == name_or_caption) return w;
    return nullptr;
}

// Looks at an open popup first, since a drop-down list opened from a modal dialog lies above it. A
// point outside the popup falls through to the modal window, then to whatever is shown there.
QWidget* widget_at_screen_point(QPoint global)
{
    // A shown modal window takes every click; a click beside it reaches
    // nothing.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        if (popup->frameGeometry().contains(global)) {
            QWidget* child = popup->childAt(popup->mapFromGlobal(global));
            // childAt gives null where no child lies under the point; the window itself then takes
            // the click.
            return child ? child : popup;
        }
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (!modal->frameGeometry().contains(global)) return nullptr;
        QWidget* child = modal->childAt(modal->mapFromGlobal(global));
        return child ? child : modal;
    }
    return QApplication::widgetAt(global);
}

// Gives the reason as text and records no test failure, unlike clickable_at. It looks at
// visibility and cover only, not at whether the control is enabled.
std::string why_not_clickable(const QWidget& control)
{
    if (!control.isVisible()) return describe(&control) + " is hidden";
    QWidget* found = widget_at_screen_point(control.mapToGlobal(control.rect().center()));
    if (!is_or_holds(control, found)) return describe(&control) + " is covered at its centre by " + describe(found);
    return {};
}

bool click(QWidget* control, Qt::MouseButton button, QPoint local)
{
    // A null control is passed on as it is, so that clickable_at reports it.
    if (control != nullptr) local = centre_or(*control, local);
    if (!clickable_at(control, local)) return false;
    send(*control, local, button, false);
    return true;
}

bool click(const QWidget& window, std::string_view name_or_caption, Qt::MouseButton button)
{
    QWidget* control = find_control(window, name_or_caption);
    if (control == nullptr) {
        ADD_FAILURE() << window.objectName().toStdString() << " has no control named or captioned \""
                      << name_or_caption << "\"";
        return false;
    }
    return click(control, button);
}

// The check runs once, before the first click. The control must survive that click, because the
// second send uses it again at the same point.
bool double_click(QWidget* control, QPoint local)
{
    if (control != nullptr) local = centre_or(*control, local);
    if (!clickable_at(control, local)) return false;
    send(*control, local, Qt::LeftButton, false);
    send(*control, local, Qt::LeftButton, true);
    return true;
}

// Shares the click's checks, so a disabled control is a failure here too.
bool move_pointer(QWidget* control, QPoint local)
{
    if (control != nullptr) local = centre_or(*control, local);
    if (!clickable_at(control, local)) return false;
    QWindow* handle = control->window()->windowHandle();
    QTest::mouseMove(handle, handle->mapFromGlobal(control->mapToGlobal(local)));
    QApplication::processEvents();
    return true;
}

namespace {

bool cell_place(QTableWidget& table, int row, int column, QPoint& at)
{
    // A cell that was never given an item counts as missing, even when row and column are within
    // the table.
    QTableWidgetItem* item = table.item(row, column);
    if (item == nullptr) {
        ADD_FAILURE() << describe(&table) << " has no cell " << row << "," << column;
        return false;
    }
    // Scrolling must come before measuring: the item's rectangle is in viewport coordinates and
    // shifts with the scroll position.
    table.scrollToItem(item);
    at = table.visualItemRect(item).center();
    return true;
}

}  // namespace

bool click_cell(QTableWidget& table, int row, int column, Qt::MouseButton button)
{
    QPoint at;
    // The viewport is clicked rather than the table because `at` is measured from it, past the
    // headers. When the cell is missing, && stops before the click.
    return cell_place(table, row, column, at) && click(table.viewport(), button, at);
}

bool double_click_cell(QTableWidget& table, int row, int column)
{
    QPoint at;
    return cell_place(table, row, column, at) && double_click(table.viewport(), at);
}

// Only the sign of `by` counts: 3 still makes one click, and 0 picks the down arrow.
bool click_arrow(const QWidget& up_down, int by)
{
    for (QToolButton* arrow : up_down.findChildren<QToolButton*>())
        if (arrow->arrowType() == (by > 0 ? Qt::UpArrow : Qt::DownArrow)) return click(arrow);
    ADD_FAILURE() << describe(&up_down) << " has no " << (by > 0 ? "up" : "down") << " arrow";
    return false;
}

bool click_tick_box(QListWidget& list, int row)
{
    QListWidgetItem* line = list.item(row);
    if (line == nullptr) {
        ADD_FAILURE() << describe(&list) << " has no line " << row;
        return false;
    }
    list.scrollToItem(line);
    // The style draws the tick box at the line's left, before its text.
    QStyleOptionButton box;
    const int size = list.style()->pixelMetric(QStyle::PM_IndicatorWidth, &box, &list);
    const QRect place = list.visualItemRect(line);
    // Aims at the middle of the indicator: with a width of 13 the point lies 2 + 6 = 8 pixels
    // right of the line's left edge.
    return click(list.viewport(), Qt::LeftButton, QPoint(place.left() + 2 + size / 2, place.center().y()));
}

bool choose_in_list(QComboBox& list, std::string_view text)
{
    // Looked up before the click, so an unknown text fails without leaving the list open.
    const int index = list.findText(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
    if (index < 0) {
        ADD_FAILURE() << describe(&list) << " has no line \"" << text << "\"";
        return false;
    }
    if (!click(&list)) return false;
    QAbstractItemView* lines = list.view();
    if (!lines->isVisible()) {
        ADD_FAILURE() << describe(&list) << " did not open its list";
        return false;
    }
    const QModelIndex line = list.model()->index(index, list.modelColumn(), list.rootModelIndex());
    lines->scrollTo(line);
    // The open list is now the active popup, which is how the screen lookup comes to find its
    // viewport above the window.
    return click(lines->viewport(), Qt::LeftButton, lines->visualRect(line).center());
}

void press_key(QWidget& window, int key, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = QApplication::focusWidget();
    // Keeps the focused widget only if it belongs to the same top-level window; otherwise the key
    // goes to `window` itself.
    if (target == nullptr || target->window() != window.window()) target = &window;
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    QApplication::processEvents();
}

namespace {

// Waits a few passes of the event loop for the modal window, then acts in
// its own loop; gives up (a test failure) when none opens.
void act_when_modal(std::shared_ptr<std::function<void()>> inside, int passes_left)
{
    // A zero timer fires on the next pass of whichever event loop is running, so once a dialog has
    // started its own loop the callback runs inside it. The shared pointer lets every retry use
    // the same callable.
    QTimer::singleShot(0, qApp, [inside, passes_left] {
        if (QApplication::activeModalWidget() != nullptr) {
            (*inside)();
        } else if (passes_left > 0) {
            act_when_modal(inside, passes_left - 1);
        } else {
            ADD_FAILURE() << "no modal window opened";
        }
    });
}

}  // namespace

void when_modal_opens(std::function<void()> inside)
{
    // Counting down from 200 to 0 gives 201 looks before the failure. The call itself returns at
    // once, so whatever `inside` captures by reference must live until it has run.
    act_when_modal(std::make_shared<std::function<void()>>(std::move(inside)), 200);
}

}  // namespace ardensk::test
