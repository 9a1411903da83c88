/*
 * Wires Qt's click signals to the plain on_click callbacks, which may be left empty. In the
 * up-down pair both arrows go through step, which clamps the position and then reports.
 */
#include "platform/gui/small_controls.h"

#include <QToolButton>
#include <algorithm>

namespace ardensk::gui {

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent)
{
    connect(this, &QCheckBox::clicked, this, [this] {
        if (on_click) on_click();
    });
}

void CheckBox::set_checked(bool checked)
{
    // setChecked would emit toggled; restoring the former state keeps a block the caller had set.
    const bool blocked = blockSignals(true);
    setChecked(checked);
    blockSignals(blocked);
}

UpDown::UpDown(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this))
{
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* arrow : {up_, down_}) arrow->setAutoRaise(false);
    connect(up_, &QToolButton::clicked, this, [this] { step(1); });
    connect(down_, &QToolButton::clicked, this, [this] { step(-1); });
}

void UpDown::set_range(int lowest, int highest)
{
    lowest_ = lowest;
    // Clamping needs ordered bounds, so a range of 5 to 2 becomes 5 to 5.
    highest_ = std::max(lowest, highest);
    position_ = std::clamp(position_, lowest_, highest_);
}

void UpDown::set_position(int position) { position_ = std::clamp(position, lowest_, highest_); }

void UpDown::step(int by)
{
    set_position(position_ + by);
    // Set before on_click so the handler sees it; at the upper limit the position stays, yet +1 is
    // still reported.
    last_step_ = by > 0 ? 1 : by < 0 ? -1 : 0;
    if (on_click) on_click();
}

void UpDown::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

}  // namespace ardensk::gui
