/*
 * Walks a shown window's descendants and collects layout faults as text. A first pass checks each
 * visible control by itself, its place and its caption, and gathers the clickable ones; a second
 * pass asks whether each of those can be reached and compares them in pairs. Faults are gathered
 * rather than stopping at the first, so one run reports them together.
 */
#include "windows/layout_check.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QToolButton>

#include "platform/gui/controls.h"
#include "windows/player_clicks.h"

namespace ardensk::test {

namespace {

// The toolkit's own parts (scroll bars, viewports, headers) belong to their
// control and are checked with it.
bool is_toolkit_part(const QWidget& w)
{
    // Three tests decide: a "qt_" object name, an ancestor below the window that is an item view,
    // combo box or spin box, or no object name at all. An unnamed button is still checked, but an
    // unnamed label is skipped, so a control needs a name to be covered.
    if (w.objectName().startsWith("qt_")) return true;
    for (const QWidget* up = w.parentWidget(); up != nullptr && !up->isWindow(); up = up->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(up) || qobject_cast<const QComboBox*>(up) ||
            qobject_cast<const QAbstractSpinBox*>(up))
            return true;
    return w.objectName().isEmpty() && !qobject_cast<const QAbstractButton*>(&w);
}

// Falls back to the class name when there is no object name, and adds at most 40 characters of a
// button's or label's caption, as in okButton "OK".
std::string name_of(const QWidget& w)
{
    std::string text = w.objectName().isEmpty() ? std::string(w.metaObject()->className()) : w.objectName().toStdString();
    QString caption;
    if (const auto* b = qobject_cast<const QAbstractButton*>(&w)) caption = b->text();
    if (const auto* l = qobject_cast<const QLabel*>(&w)) caption = l->text();
    if (!caption.isEmpty()) text += " \"" + caption.left(40).toStdString() + "\"";
    return text;
}

std::string rect_text(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// Screen coordinates let controls with different parents be compared.
QRect screen_rect(const QWidget& w) { return QRect(w.mapToGlobal(QPoint(0, 0)), w.size()); }

// A control lying inside another overlaps it by design, so such pairs are left out of the overlap
// check.
bool related(const QWidget& a, const QWidget& b) { return a.isAncestorOf(&b) || b.isAncestorOf(&a); }

// The room a caption needs on its control; an empty size when it shows none.
QSize caption_room(const QWidget& w, QSize& room)
{
    // Set before the early returns, so the caller has a size even when no caption is measured.
    room = w.contentsRect().size();
    // A QToolButton is also a QAbstractButton, so it must be tested first or its button style
    // would be ignored.
    if (const auto* button = qobject_cast<const QToolButton*>(&w)) {
        if (button->text().isEmpty() || button->toolButtonStyle() == Qt::ToolButtonIconOnly) return {};
        const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        // Text below the icon needs the wider of the two widths and both heights: text of 50x14
        // under a 24x24 icon needs 50x38.
        if (button->toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
            return QSize(std::max(text.width(), button->iconSize().width()), text.height() + button->iconSize().height());
        return text;
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&w)) {
        if (button->text().isEmpty()) return {};
        return button->fontMetrics().size(Qt::TextShowMnemonic, button->text()) + QSize(8, 0);
    }
    if (const auto* label = qobject_cast<const QLabel*>(&w)) {
        if (label->text().isEmpty() || !label->pixmap().isNull()) return {};
        const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
        // The width is the label's own and the height is practically unlimited, so wrapped text
        // grows downwards and shows up as too tall, while unwrapped text shows up as too wide.
        const QRect bound = label->fontMetrics().boundingRect(QRect(QPoint(0, 0), QSize(room.width(), 10000)),
                                                              flags | static_cast<int>(label->alignment()), label->text());
        return bound.size();
    }
    return {};
}

}  // namespace

bool is_clickable_control(const QWidget& w)
{
    if (qobject_cast<const QAbstractButton*>(&w) || qobject_cast<const QComboBox*>(&w) ||
        qobject_cast<const QLineEdit*>(&w) || qobject_cast<const QAbstractSpinBox*>(&w) ||
        qobject_cast<const QAbstractItemView*>(&w))
        return true;
    // A label or picture counts only while one of its handlers is set, so the answer can change
    // during its life.
    if (const auto* label = dynamic_cast<const gui::Label*>(&w))
        return label->on_click || label->on_right_click || label->on_double_click;
    if (const auto* picture = dynamic_cast<const gui::ImageBox*>(&w)) return picture->on_mouse_down || picture->on_double_click;
    return false;
}

std::vector<std::string> layout_faults(const QWidget& window)
{
    std::vector<std::string> faults;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    if (!screen.contains(screen_rect(window)))
        faults.push_back(name_of(window) + " at " + rect_text(screen_rect(window)) + " leaves the screen " + rect_text(screen));
    std::vector<const QWidget*> clickable;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        // isVisible is also false below a hidden ancestor. Windows are passed over, so a widget
        // that gets past this line has a parent to measure against.
        if (!w->isVisible() || w->isWindow() || is_toolkit_part(*w)) continue;
        const QWidget* parent = w->parentWidget();
        // Geometry is in the parent's coordinates, as is the parent's rect. The screen is tried
        // only when the parent test passes, so one misplaced control does not give two position
        // faults.
        if (!parent->rect().contains(w->geometry()))
            faults.push_back(name_of(*w) + " at " + rect_text(w->geometry()) + " leaves its parent " + name_of(*parent) +
                             " of " + rect_text(parent->rect()));
        else if (!screen.contains(screen_rect(*w)))
            faults.push_back(name_of(*w) + " at " + rect_text(screen_rect(*w)) + " leaves the screen");
        QSize room;
        const QSize needed = caption_room(*w, room);
        if (!needed.isEmpty() && (needed.width() > room.width() || needed.height() > room.height()))
            faults.push_back(name_of(*w) + ": its caption needs " + std::to_string(needed.width()) + "x" +
                             std::to_string(needed.height()) + " in " + std::to_string(room.width()) + "x" +
                             std::to_string(room.height()));
        if (is_clickable_control(*w)) clickable.push_back(w);
    }
    for (std::size_t i = 0; i < clickable.size(); ++i) {
        const std::string unreachable = why_not_clickable(*clickable[i]);
        if (!unreachable.empty()) faults.push_back(unreachable);
        // Starting after i compares each pair once and never a control with itself.
        for (std::size_t j = i + 1; j < clickable.size(); ++j) {
            if (related(*clickable[i], *clickable[j])) continue;
            // Controls that merely touch share no pixel: one covering x 0 to 9 and another
            // starting at x 10 give an empty intersection.
            const QRect both = screen_rect(*clickable[i]).intersected(screen_rect(*clickable[j]));
            if (!both.isEmpty())
                faults.push_back(name_of(*clickable[i]) + " and " + name_of(*clickable[j]) + " overlap at " +
                                 rect_text(both));
        }
    }
    return faults;
}

std::string fault_report(const std::string& heading, const std::vector<std::string>& faults)
{
    std::string text = heading + ":";
    for (const std::string& f : faults) text += "\n  " + f;
    return text;
}

}  // namespace ardensk::test
