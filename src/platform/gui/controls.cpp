/*
 * Wraps Qt widgets so that forms set plain callbacks instead of deriving classes; an event handler
 * calls its callback if one is set, and most then pass the event to the Qt base. ImageBox adds a
 * life cycle for its picture: loaded while hidden, it only remembers the path, decodes on show or
 * paint, and lets the pixels go again on hide. PaintBox keeps an image that is drawn on outside
 * paint events and copied to the screen in them.
 */
#include "platform/gui/controls.h"

#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/paths.h"

namespace ardensk::gui {

namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

bool is_right(const QMouseEvent* event) { return event->button() == Qt::RightButton; }

}  // namespace

void CaptionedControl::set_hint(const std::string& text, bool shown)
{
    hint_ = text;
    show_hint_ = shown;
    // Called after both fields are set, since the overrides read them to build the tooltip.
    hint_changed();
}

// Plain text keeps Qt from reading a caption that looks like markup as rich text.
Label::Label(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

void Label::set_caption(const std::string& text) { setText(qt(text)); }

void Label::set_colours(QColor text, QColor background, bool transparent)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Window, background);
    setPalette(p);
    // The background colour shows only when the widget fills itself, so a transparent label leaves
    // that off.
    setAutoFillBackground(!transparent);
}

void Label::auto_size() { adjustSize(); }

void Label::hint_changed() { setToolTip(show_hint() ? qt(hint()) : QString()); }

void Label::mousePressEvent(QMouseEvent* event)
{
    // A right click with no handler of its own falls through to on_click.
    if (is_right(event) && on_right_click)
        on_right_click();
    else if (on_click)
        on_click();
    QLabel::mousePressEvent(event);
}

void Label::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (on_double_click) on_double_click();
    QLabel::mouseDoubleClickEvent(event);
}

SpeedButton::SpeedButton(QWidget* parent) : QToolButton(parent)
{
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // A button never takes the keyboard, by a click or when its window
    // comes up: Space or Enter would press it again (end a phase by accident).
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QToolButton::clicked, this, [this] {
        if (on_click) on_click();
    });
}

void SpeedButton::set_caption(const std::string& text)
{
    setText(qt(text));
    // Without a picture only the text shows, with a picture and no text only the icon, and with
    // both the text stands under the icon.
    setToolButtonStyle(picture_.empty() ? Qt::ToolButtonTextOnly
                       : text.empty()   ? Qt::ToolButtonIconOnly
                                        : Qt::ToolButtonTextUnderIcon);
}

bool SpeedButton::load_picture(std::string_view game_path, bool take_size)
{
    if (!picture_.load(game_path)) return false;
    setIcon(QIcon(picture_.pixmap()));
    setIconSize(picture_.image().size());
    // Setting the same caption again picks the button style anew, now that there is a picture.
    set_caption(caption());
    if (take_size) resize(picture_.width() - 1, picture_.height());
    return true;
}

void SpeedButton::hint_changed() { setToolTip(show_hint() ? qt(hint()) : QString()); }

void SpeedButton::mousePressEvent(QMouseEvent* event)
{
    // QToolButton's clicked signal comes from the left button, so right clicks are caught at the
    // press.
    if (is_right(event) && on_right_click) on_right_click();
    QToolButton::mousePressEvent(event);
}

ImageBox::ImageBox(QWidget* parent) : QLabel(parent) { setScaledContents(false); }

void lay_dialog_background(QWidget& dialog, ImageBox& background, int width, int height, std::string_view game_path)
{
    dialog.setWindowFlag(Qt::FramelessWindowHint);
    dialog.resize(width, height);
    // Has to be set before load, which would otherwise resize the box to the picture.
    background.stretch = true;
    background.resize(width, height);
    background.load(game_path);
    // Puts the background behind the dialog's other widgets.
    background.lower();
}

bool ImageBox::load(std::string_view game_path)
{
    pending_path_.clear();
    loaded_path_.clear();
    if (!isVisible()) {
        // Most windows are made long before they are shown, many never are:
        // their pictures would hold memory from the start for nothing.
        QImageReader reader(QString::fromStdString(resolve_game_path(game_path).string()));
        // The reader takes the size from the file without decoding the pixels, so a hidden box can
        // still get its size and report a missing picture.
        const QSize size = reader.canRead() ? reader.size() : QSize();
        if (!size.isValid()) {
            picture_ = Bitmap();
            return false;
        }
        // The pending path asks for decoding later; the loaded path stays on after that, so that
        // hideEvent knows where the picture can be read again.
        pending_path_ = game_path;
        loaded_path_ = game_path;
        if (!stretch) resize(size);
        return true;
    }
    if (!picture_.load(game_path)) return false;
    loaded_path_ = game_path;
    refresh_picture();
    if (!stretch) resize(picture_.width(), picture_.height());
    return true;
}

void ImageBox::decode_pending_picture()
{
    if (pending_path_.empty()) return;
    const std::string path = std::move(pending_path_);
    // Emptied before loading, because refresh_picture calls back into this method and must find
    // nothing pending; a moved-from string is not certain to be empty.
    pending_path_.clear();
    if (picture_.load(path)) refresh_picture();
}

void ImageBox::set_picture(const Bitmap& picture)
{
    // A picture handed over has no file to be read from again. With both paths empty, no older
    // load can replace it and hideEvent does not release it.
    pending_path_.clear();
    loaded_path_.clear();
    picture_ = picture;
    refresh_picture();
}

void ImageBox::refresh_picture()
{
    // A caller may refresh while a picture is still waiting to be decoded; without this an old or
    // empty one would be shown.
    decode_pending_picture();
    setScaledContents(stretch);
    setPixmap(picture_.pixmap());
}

void ImageBox::showEvent(QShowEvent* event)
{
    decode_pending_picture();
    QLabel::showEvent(event);
}

void ImageBox::hideEvent(QHideEvent* event)
{
    // The pixels are released only when they came from a file and are decoded now; the path then
    // becomes pending, and the next show brings them back.
    if (!loaded_path_.empty() && pending_path_.empty() && !picture_.empty()) {
        picture_.release();
        setPixmap(QPixmap());
        pending_path_ = loaded_path_;
    }
    QLabel::hideEvent(event);
}

void ImageBox::paintEvent(QPaintEvent* event)
{
    // Covers a box painted without a show event, as when a hidden widget is rendered into a
    // pixmap.
    decode_pending_picture();
    QLabel::paintEvent(event);
}

void ImageBox::mousePressEvent(QMouseEvent* event)
{
    if (on_mouse_down) on_mouse_down(event->position().toPoint().x(), event->position().toPoint().y(), is_right(event));
    QLabel::mousePressEvent(event);
}

void ImageBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (on_double_click) on_double_click();
    QLabel::mouseDoubleClickEvent(event);
}

// With tracking on, moves are reported even while no button is held.
PaintBox::PaintBox(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

QImage& PaintBox::surface()
{
    // A change of size gives a new black image and loses what was drawn, so the owner has to draw
    // again. No painter may still be open on the old image when this is called after a resize.
    if (surface_.size() != size()) {
        // At least one pixel each way, so that even a box of no size yields an image that can be
        // painted on.
        surface_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        surface_.fill(Qt::black);
    }
    return surface_;
}

void PaintBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, surface());
}

void PaintBox::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    // The base is not called, so the press counts as handled and does not travel on to the parent.
    if (on_mouse_down) on_mouse_down(p.x(), p.y(), is_right(event));
}

void PaintBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (on_double_click) on_double_click(at.x(), at.y());
}

void PaintBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (on_mouse_move) on_mouse_move(p.x(), p.y());
}

Panel::Panel(QWidget* parent) : QFrame(parent) { setMouseTracking(true); }

void Panel::set_colour(QColor colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
    setAutoFillBackground(true);
}

void Panel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (on_double_click) on_double_click();
    QFrame::mouseDoubleClickEvent(event);
}

void Panel::mousePressEvent(QMouseEvent* event)
{
    if (on_mouse_down) on_mouse_down();
    // QFrame leaves the press unhandled, so after the callback it goes on to the parent widget.
    QFrame::mousePressEvent(event);
}

void Panel::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (on_mouse_move) on_mouse_move(p.x(), p.y());
    QFrame::mouseMoveEvent(event);
}

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {}

void ListBox::set_lines(const std::vector<std::string>& lines)
{
    clear();
    for (const auto& line : lines) addItem(qt(line));
    // The first line becomes current, so a filled list starts with a current row.
    if (count() > 0) setCurrentRow(0);
}

std::vector<int> ListBox::selected_rows() const
{
    std::vector<int> rows;
    // Walking the rows gives them in ascending order, whatever order they were selected in.
    for (int i = 0; i < count(); ++i)
        if (item(i)->isSelected()) rows.push_back(i);
    return rows;
}

void ListBox::set_colour(QColor colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, colour);
    setPalette(p);
}

void ListBox::mousePressEvent(QMouseEvent* event)
{
    // The list handles the press first, so on_click already sees the new selection.
    QListWidget::mousePressEvent(event);
    if (on_click) on_click();
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QListWidget::mouseDoubleClickEvent(event);
    if (on_double_click) on_double_click();
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    // Reported before the list acts on the key: for an arrow key the handler still sees the row
    // being left.
    if (on_key_down) on_key_down(event->key());
    QListWidget::keyPressEvent(event);
}

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent) {}

void Memo::mouseDoubleClickEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && on_double_click) on_double_click();
}

void Memo::set_lines(const std::vector<std::string>& lines)
{
    clear();
    for (const auto& line : lines) appendPlainText(qt(line));
}

std::vector<std::string> Memo::lines() const
{
    std::vector<std::string> result;
    for (const QString& line : toPlainText().split('\n')) result.push_back(line.toStdString());
    // Splitting an empty text gives one empty string, which would count as a line, so an empty
    // memo is made to return none.
    if (toPlainText().isEmpty()) result.clear();
    return result;
}

Timer::Timer()
{
    // The callback is looked up at each timeout, so it can be set or replaced while the timer
    // runs. The connection holds this object's address, so the object must stay where it is.
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        if (on_timer) on_timer();
    });
}

void Timer::set_enabled(bool on)
{
    if (on)
        timer_.start();
    else
        timer_.stop();
}

}  // namespace ardensk::gui
