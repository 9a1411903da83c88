/*
 * Keeps changes made by the program apart from the person's clicks. The filling_ flag is raised
 * while the program alters lines or selection, and the signal handlers report nothing while it is
 * up. set_items also blocks the list's signals, whereas click_item lets the tick's change signal
 * through so that it is reported like a real click.
 */
#include "platform/gui/check_list_box.h"

namespace ardensk::gui {

CheckListBox::CheckListBox(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (filling_) return;
        filling_ = true;
        // The ticked line becomes the current one before the report, so on_click finds tick and
        // selection in agreement.
        setCurrentItem(item);
        filling_ = false;
        if (on_click) on_click();
    });
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem*) {
        if (!filling_ && on_click) on_click();
    });
}

void CheckListBox::set_items(const std::vector<std::string>& lines, const std::vector<int>& ticks, int selected)
{
    filling_ = true;
    // The earlier blocking state is kept and put back, in case the caller had already blocked the
    // signals.
    const bool blocked = blockSignals(true);
    // The same lines keep their items, so that a list refreshed from within
    // its own click never loses the item being clicked.
    bool same = count() == static_cast<int>(lines.size());
    for (int i = 0; same && i < count(); ++i) same = item(i)->text() == QString::fromStdString(lines[static_cast<std::size_t>(i)]);
    if (!same) {
        clear();
        for (const std::string& line : lines) {
            auto* made = new QListWidgetItem(QString::fromStdString(line), this);
            made->setFlags(made->flags() | Qt::ItemIsUserCheckable);
        }
    }
    for (int i = 0; i < count(); ++i) {
        // Only the value 1 ticks a line, and lines beyond the end of ticks are unticked: three
        // lines with ticks {1, 0} leave the third unticked.
        const bool tick = static_cast<std::size_t>(i) < ticks.size() && ticks[static_cast<std::size_t>(i)] == 1;
        item(i)->setCheckState(tick ? Qt::Checked : Qt::Unchecked);
    }
    setCurrentRow(selected >= 0 && selected < count() ? selected : -1);
    blockSignals(blocked);
    filling_ = false;
}

std::vector<int> CheckListBox::ticks() const
{
    std::vector<int> out;
    for (int i = 0; i < count(); ++i) out.push_back(item(i)->checkState() == Qt::Checked ? 1 : 0);
    return out;
}

void CheckListBox::click_item(int i, bool ticked)
{
    if (i < 0 || i >= count()) return;
    filling_ = true;
    setCurrentRow(i);
    filling_ = false;
    // Setting a state the line already has raises no itemChanged, so the click is reported by
    // hand.
    if (item(i)->checkState() == (ticked ? Qt::Checked : Qt::Unchecked)) {
        if (on_click) on_click();
        return;
    }
    // Here the itemChanged handler makes the report.
    item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void CheckListBox::set_colours(QColor text, QColor background)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, background);
    p.setColor(QPalette::Text, text);
    setPalette(p);
}

}  // namespace ardensk::gui
