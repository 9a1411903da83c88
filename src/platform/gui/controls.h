// The controls the game's windows are built from: labels, speed buttons,
// images, paint boxes, panels, list boxes, memos and timers. Each keeps the
// caption, hint and picture the per-form text files address, and calls the
// form's handler for the events the game uses.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <string>
#include <vector>

#include "platform/gui/bitmap.h"

namespace ardensk::gui {

// What the per-form text files change on a label or speed button.
class CaptionedControl {
public:
    virtual ~CaptionedControl() = default;
    virtual std::string caption() const = 0;
    virtual void set_caption(const std::string& text) = 0;
    const std::string& hint() const { return hint_; }
    bool show_hint() const { return show_hint_; }
    // Sets the hint and whether it is shown.
    void set_hint(const std::string& text, bool shown);

protected:
    virtual void hint_changed() = 0;

private:
    std::string hint_;
    bool show_hint_ = false;
};

class Label : public QLabel, public CaptionedControl {
public:
    explicit Label(QWidget* parent = nullptr);
    std::string caption() const override { return text().toStdString(); }
    void set_caption(const std::string& text) override;
    // Text colour and whether the label paints its own background.
    void set_colours(QColor text, QColor background, bool transparent);
    // Sizes the label to its text.
    void auto_size();

    std::function<void()> on_click;
    std::function<void()> on_right_click;  ///< a right press; on_click is not called then when set
    std::function<void()> on_double_click;

protected:
    void hint_changed() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class SpeedButton : public QToolButton, public CaptionedControl {
public:
    explicit SpeedButton(QWidget* parent = nullptr);
    std::string caption() const override { return text().toStdString(); }
    void set_caption(const std::string& text) override;
    // Loads the picture from a game path and takes its size less one pixel
    // across when asked; false when the file cannot be read.
    bool load_picture(std::string_view game_path, bool take_size = false);
    const Bitmap& picture() const { return picture_; }

    std::function<void()> on_click;
    std::function<void()> on_right_click;

protected:
    void hint_changed() override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Bitmap picture_;
};

// A picture on a window; stretched to its box when asked.
class ImageBox : public QLabel {
public:
    explicit ImageBox(QWidget* parent = nullptr);
    // Takes the picture's size unless stretched; false when the file holds
    // no picture. A box not shown yet reads only the size, and decodes the
    // pixels when it is first shown, painted or asked for its picture. A
    // box that is hidden gives up the pixels of a picture loaded so (and
    // not asked for since, so not drawn on) and decodes them again when
    // shown: a window out of sight holds no copy of its background.
    bool load(std::string_view game_path);
    void set_picture(const Bitmap& picture);
    // The picture, to draw on: it is kept from then on.
    Bitmap& picture()
    {
        decode_pending_picture();
        loaded_path_.clear();
        return picture_;
    }
    // Shows the picture again after it was drawn on.
    void refresh_picture();
    bool stretch = false;

    std::function<void(int x, int y, bool right)> on_mouse_down;
    std::function<void()> on_double_click;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void decode_pending_picture();

    Bitmap picture_;
    std::string pending_path_;  // the picture loaded but not decoded yet
    std::string loaded_path_;   // the file the picture is as decoded, while nothing may have drawn on it
};

// Makes a dialog borderless at the given size, with the picture at the
// game path stretched behind everything on it.
void lay_dialog_background(QWidget& dialog, ImageBox& background, int width, int height, std::string_view game_path);

// A surface the form paints itself: it keeps what was last drawn on it in
// a picture of its size.
class PaintBox : public QWidget {
public:
    explicit PaintBox(QWidget* parent = nullptr);
    // The picture the box shows, sized to the box.
    QImage& surface();
    std::function<void()> on_paint;  // asked to draw the surface again
    std::function<void(int x, int y, bool right)> on_mouse_down;
    std::function<void(int x, int y)> on_mouse_move;
    std::function<void(int x, int y)> on_double_click;  ///< a double click at that point of the box

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage surface_;
};

class Panel : public QFrame {
public:
    explicit Panel(QWidget* parent = nullptr);
    void set_colour(QColor colour);
    std::function<void()> on_double_click;
    std::function<void()> on_mouse_down;
    std::function<void(int x, int y)> on_mouse_move;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

class ListBox : public QListWidget {
public:
    explicit ListBox(QWidget* parent = nullptr);
    // Replaces every line, selecting the top one.
    void set_lines(const std::vector<std::string>& lines);
    std::vector<int> selected_rows() const;
    void set_colour(QColor colour);

    std::function<void()> on_click;
    std::function<void()> on_double_click;
    std::function<void(int key)> on_key_down;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

class Memo : public QPlainTextEdit {
public:
    explicit Memo(QWidget* parent = nullptr);
    void set_lines(const std::vector<std::string>& lines);
    std::vector<std::string> lines() const;
    std::function<void()> on_double_click;  ///< a left double click on the text

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// A timer with the game's switches: an interval, on or off, a handler.
class Timer {
public:
    Timer();
    void set_interval(int milliseconds) { timer_.setInterval(milliseconds); }
    int interval() const { return timer_.interval(); }
    void set_enabled(bool on);
    bool enabled() const { return timer_.isActive(); }
    std::function<void()> on_timer;

private:
    QTimer timer_;
};

}  // namespace ardensk::gui
