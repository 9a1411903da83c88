// Two small controls of the window layer: a check box that reports a click
// by the person (not a change made by the program), and an up-down pair of
// arrow buttons that steps a position within its range.
#pragma once

#include <QCheckBox>
#include <QWidget>
#include <functional>

class QToolButton;

namespace ardensk::gui {

class CheckBox : public QCheckBox {
public:
    explicit CheckBox(QWidget* parent = nullptr);
    /// Sets the mark without reporting a click.
    void set_checked(bool checked);
    std::function<void()> on_click;  ///< the person clicked it; the mark has changed
};

class UpDown : public QWidget {
public:
    explicit UpDown(QWidget* parent = nullptr);
    int position() const { return position_; }
    /// Sets the range and the position, kept within the range; no click.
    void set_range(int lowest, int highest);
    void set_position(int position);
    int lowest() const { return lowest_; }
    int highest() const { return highest_; }
    /// Steps one up (+1) or down (-1) within the range, as the arrows do,
    /// and reports the click.
    void step(int by);
    /// The step of the last arrow pressed: +1 up, -1 down, 0 none yet.
    int last_step() const { return last_step_; }
    std::function<void()> on_click;  ///< an arrow was pressed; the position has changed

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* up_ = nullptr;
    QToolButton* down_ = nullptr;
    int lowest_ = 0;
    int highest_ = 100;
    int position_ = 0;
    int last_step_ = 0;
};

}  // namespace ardensk::gui
