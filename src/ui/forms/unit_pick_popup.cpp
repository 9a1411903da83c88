/*
 * Offers a list of units as a popup menu whose items draw themselves and report clicks. All items
 * are made once, hidden, and each popup call resizes and shows as many as there are units to pick.
 * A click on a row goes to pick, which passes the item to on_unit_list_pick with the owned click
 * window and then hands the outcome to on_pick, if set.
 */
#include "ui/forms/unit_pick_popup.h"

#include <QPainter>
#include <QWidgetAction>
#include <algorithm>
#include <utility>

#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "ui/forms/map_graphics.h"
#include "ui/forms/unit_drawing.h"

namespace ardensk {

namespace {

constexpr int kMinimumRowHeight = 65;
constexpr int kTextWidth = 170;
// The counter look of the popup's items.
constexpr int kPopupDrawStyle = 0;

// One item of the menu: a widget that draws its row and picks on a click.
class PickRow : public QWidget {
public:
    // The row keeps a reference to the popup, so the popup must outlive its menu rows.
    PickRow(UnitPickPopup& popup, int item) : popup_(popup), item_(item) { setMouseTracking(true); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QImage picture(size(), QImage::Format_RGB32);
        // A new QImage has undefined contents, so the whole row is filled before drawing.
        picture.fill(underMouse() ? QColor(220, 220, 220) : Qt::white);
        {
            gui::Canvas canvas(picture);
            UnitPickPopup::draw_unit_list_row(item_, canvas, underMouse());
        }
        QPainter(this).drawImage(0, 0, picture);
    }
    void enterEvent(QEnterEvent*) override { update(); }
    void leaveEvent(QEvent*) override { update(); }
    void mouseReleaseEvent(QMouseEvent*) override { popup_.pick(item_); }

private:
    UnitPickPopup& popup_;
    int item_;
};

}  // namespace

// Four names break the pattern: item 5 is "test51" and item 12 is "test121", but item 10 is
// "test201", the name the pattern would give item 20.
std::string UnitPickPopup::item_name(int item)
{
    if (item == 0) return "test01";
    if (item == 1) return "test1";
    if (item == 10) return "test201";
    if (item == 20) return "test202";
    return "test" + std::to_string(item) + "1";
}

UnitPickPopup::UnitPickPopup(QWidget* parent, std::unique_ptr<MapClickWindow> window)
    : menu(new QMenu(parent)), window_(std::move(window))
{
    menu->setObjectName("PopupMenu1");
    for (int item = 0; item < kUnitPickItems; ++item) {
        auto* action = new QWidgetAction(menu);
        action->setObjectName(QString::fromStdString(item_name(item)));
        action->setDefaultWidget(new PickRow(*this, item));
        action->setVisible(false);
        menu->addAction(action);
    }
}

int UnitPickPopup::row_height(int item)
{
    const int unit = item >= 0 && item < kUnitPickItems ? picked_units[item] : -1;
    // Rows are at least 65 + 2 = 67 pixels high; a counter 80 high gives 82. An item without a
    // unit has height 0 and gets the minimum.
    return std::max(get_counter_height(unit), kMinimumRowHeight) + 2;
}

int UnitPickPopup::row_width(int item)
{
    const int unit = item >= 0 && item < kUnitPickItems ? picked_units[item] : -1;
    return get_counter_width(unit) + 2 + kTextWidth;
}

void UnitPickPopup::draw_unit_list_row(int item, gui::Canvas& canvas, bool selected)
{
    const UnitPickRow row = unit_pick_row(item);
    if (row.unit == -1) return;
    const int x = get_counter_width(row.unit) + 2;
    if (row.counter) {
        gui::Bitmap counter;
        // x - 2 is the counter's width again, at least 1 so that the bitmap is not empty. Whatever
        // the counter draws below the minimum row height is cut off by the bitmap.
        counter.create(std::max(1, x - 2), kMinimumRowHeight, Qt::white);
        {
            gui::Canvas on_counter(counter);
            draw_unit_info(row.unit, kPopupDrawStyle, 0, 0, on_counter);
        }
        canvas.draw(0, 0, counter);
    }
    // Only the first line turns red under the mouse; the font is set again in black for the
    // details.
    canvas.set_font(kCounterFont, kCounterFontSize + 1, selected ? Qt::red : Qt::black);
    canvas.set_text_background(true);
    canvas.text_out(x, 0, row.text);
    const int line_height = canvas.text_height("I");
    canvas.set_font(kCounterFont, kCounterFontSize + 1, Qt::black);
    int y = line_height;
    for (const std::string& line : row.details) {
        canvas.text_out(x, y, line);
        y += line_height;
    }
}

void UnitPickPopup::refresh_items()
{
    const QList<QAction*> actions = menu->actions();
    for (int item = 0; item < kUnitPickItems; ++item) {
        // The cast and the index hold because the constructor adds only QWidgetActions, in item
        // order. An action added elsewhere in the menu would break both.
        auto* action = static_cast<QWidgetAction*>(actions[item]);
        const bool filled = item < unit_pick_count();
        action->setText(QString::fromStdString(unit_pick_caption(item)));
        action->setVisible(filled);
        if (filled) action->defaultWidget()->setFixedSize(row_width(item), row_height(item));
    }
}

void UnitPickPopup::popup(QPoint screen_position)
{
    // Refreshing comes before the empty test, so the items of an earlier list are hidden even when
    // no menu opens.
    refresh_items();
    if (unit_pick_count() == 0) return;
    menu->popup(screen_position);
}

void UnitPickPopup::pick(int item)
{
    // The row widget takes the mouse release itself, so the menu is closed here, before the pick
    // is carried out.
    menu->hide();
    const UnitPickOutcome outcome = on_unit_list_pick(*window_, item);
    if (on_pick) on_pick(outcome);
}

}  // namespace ardensk
