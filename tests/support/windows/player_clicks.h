// Window tests click where a player clicks: a control is found by its name
// or caption, must be visible and be the widget drawn at its centre on the
// screen, and gets a real press and release there, delivered through its
// window as the platform delivers a player's mouse.
#pragma once

#include <QPoint>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>

class QListWidget;
class QTableWidget;
class QComboBox;

namespace ardensk::test {

/// The visible-or-not control under `window` (the window itself included)
/// whose object name or caption (button, label or window text) is
/// `name_or_caption`; nullptr when there is none. Names win over captions.
QWidget* find_control(const QWidget& window, std::string_view name_or_caption);

/// The widget a player's click at that screen point reaches: the topmost
/// shown window there (the modal or active one first) and its child under
/// the point; nullptr over an empty screen.
QWidget* widget_at_screen_point(QPoint global);

/// Why a player cannot click the control at its centre now ("hidden",
/// "covered by ..."); empty when he can. The control or one of its own
/// children must be the widget at the centre.
std::string why_not_clickable(const QWidget& control);

/// A press and release of `button` at `local` in the control (its centre
/// when omitted), after the checks above; a test failure and false when a
/// player could not click there.
bool click(QWidget* control, Qt::MouseButton button = Qt::LeftButton, QPoint local = QPoint(-1, -1));

/// The same for the control of that name or caption on the window.
bool click(const QWidget& window, std::string_view name_or_caption, Qt::MouseButton button = Qt::LeftButton);

/// A double click at `local` in the control (its centre when omitted).
bool double_click(QWidget* control, QPoint local = QPoint(-1, -1));

/// The pointer moved, no button held, to `local` in the control (its centre
/// when omitted), through its window as the platform sends it; the control
/// must be what the pointer is over there, as for a click.
bool move_pointer(QWidget* control, QPoint local = QPoint(-1, -1));

/// Clicks the cell of a table where it is drawn.
bool click_cell(QTableWidget& table, int row, int column, Qt::MouseButton button = Qt::LeftButton);
bool double_click_cell(QTableWidget& table, int row, int column);

/// Presses the up (by > 0) or down arrow of an arrow pair (an up-down
/// control made of two arrow buttons) where it is drawn; false (a test
/// failure) when it has no such arrow or a player could not press it.
bool click_arrow(const QWidget& up_down, int by);

/// Clicks the tick box of line `row` of a list whose lines carry one, where
/// the list draws it.
bool click_tick_box(QListWidget& list, int row);

/// Opens the drop-down list with a click and picks the line of that text
/// with a click on it; false (a test failure) when the list has no such line.
bool choose_in_list(QComboBox& list, std::string_view text);

/// A key press and release on the window that has the keyboard (the active
/// window or the given one).
void press_key(QWidget& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

/// Runs `inside` once the next modal window has taken over the event loop,
/// so that a test can click in a window that a click opens modally.
void when_modal_opens(std::function<void()> inside);

}  // namespace ardensk::test
