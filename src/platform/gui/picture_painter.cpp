/*
 * Draws shapes, gradients, texts and images into a Bitmap through one QPainter, and changes,
 * scales, saves and loads whole pictures beside it. Drawing methods that set a pen or brush do so
 * between save and restore, so the style does not leak into the next call while the caller's
 * transform and clip stay in force. A PictureSession supplies the Qt application that fonts need,
 * so one must exist, or another application, before text is measured or drawn.
 */
#include "platform/gui/picture_painter.h"

#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRadialGradient>
#include <QString>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <random>
#include <string>

#include "platform/atomic_file.h"

namespace ardensk::gui {

namespace {

QString qt_text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

// No width or a fully transparent colour gives no pen at all, since Qt draws a pen of width 0 as a
// line one pixel wide.
QPen make_pen(const LineStyle& line)
{
    if (line.width <= 0 || line.colour.alpha() == 0) return QPen(Qt::NoPen);
    QPen pen(line.colour);
    pen.setWidthF(line.width);
    pen.setCapStyle(line.round ? Qt::RoundCap : Qt::FlatCap);
    pen.setJoinStyle(line.round ? Qt::RoundJoin : Qt::MiterJoin);
    if (line.dash > 0) pen.setDashPattern({line.dash / line.width, line.dash / line.width});
    return pen;
}

QFont make_font(const TextStyle& style)
{
    QFont font(qt_text(style.family));
    // Rounds to whole pixels, 12.5 to 13, and keeps at least 1, as Qt refuses a pixel size of 0.
    font.setPixelSize(std::max(1, static_cast<int>(style.pixel_size + 0.5)));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setLetterSpacing(QFont::AbsoluteSpacing, style.letter_spacing);
    if (style.small_caps) font.setCapitalization(QFont::SmallCaps);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QPolygonF make_polygon(const std::vector<QPointF>& points)
{
    QPolygonF polygon;
    polygon.reserve(static_cast<int>(points.size()));
    for (const QPointF& p : points) polygon << p;
    return polygon;
}

}  // namespace

// The painter stays open on the target's own image for as long as this lives, so the bitmap must
// outlive it and keep its image meanwhile.
struct PicturePainter::State {
    Bitmap& target;
    QPainter painter;
    explicit State(Bitmap& b) : target(b), painter(&b.image()) {}
};

PicturePainter::PicturePainter(Bitmap& target, bool smooth) : state_(std::make_unique<State>(target))
{
    state_->painter.setRenderHint(QPainter::Antialiasing, smooth);
    // text() fills glyph outlines as paths, so its edges follow the Antialiasing hint above rather
    // than this one.
    state_->painter.setRenderHint(QPainter::TextAntialiasing, smooth);
    state_->painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

PicturePainter::~PicturePainter() = default;

int PicturePainter::width() const { return state_->target.width(); }
int PicturePainter::height() const { return state_->target.height(); }

void PicturePainter::fill_rect(const QRectF& rect, QColor colour) { state_->painter.fillRect(rect, colour); }

void PicturePainter::gradient_rect(const QRectF& rect, QColor from, QColor to, bool vertical)
{
    QLinearGradient g(rect.topLeft(), vertical ? rect.bottomLeft() : rect.topRight());
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    state_->painter.fillRect(rect, QBrush(g));
}

void PicturePainter::radial_rect(const QRectF& rect, QColor centre, QColor edge)
{
    // For 100 by 50 the radius is 60, so the corners, about 56 away, fall just short of the edge
    // colour. In a square of 100 they are about 71 away, and the edge colour simply goes on beyond
    // the radius.
    QRadialGradient g(rect.center(), std::max(rect.width(), rect.height()) * 0.6);
    g.setColorAt(0, centre);
    g.setColorAt(1, edge);
    state_->painter.fillRect(rect, QBrush(g));
}

void PicturePainter::frame_rect(const QRectF& rect, const LineStyle& line)
{
    QPainter& p = state_->painter;
    p.save();
    p.setPen(make_pen(line));
    p.setBrush(Qt::NoBrush);
    // Qt centres a stroke on its path, so moving in by half the width, 2 for a line of 4, keeps
    // the whole frame inside the rectangle.
    const double inset = line.width / 2;
    p.drawRect(rect.adjusted(inset, inset, -inset, -inset));
    p.restore();
}

void PicturePainter::rounded_rect(const QRectF& rect, double radius, QColor fill, const LineStyle& line)
{
    QPainter& p = state_->painter;
    p.save();
    p.setPen(make_pen(line));
    p.setBrush(fill.alpha() == 0 ? QBrush(Qt::NoBrush) : QBrush(fill));
    // Not inset as in frame_rect: half of the line's width lies outside the rectangle.
    p.drawRoundedRect(rect, radius, radius);
    p.restore();
}

void PicturePainter::rounded_gradient(const QRectF& rect, double radius, QColor top, QColor bottom,
                                      const LineStyle& line)
{
    QLinearGradient g(rect.topLeft(), rect.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    QPainter& p = state_->painter;
    p.save();
    p.setPen(make_pen(line));
    p.setBrush(QBrush(g));
    p.drawRoundedRect(rect, radius, radius);
    p.restore();
}

void PicturePainter::polygon(const std::vector<QPointF>& points, QColor fill, const LineStyle& line)
{
    if (points.size() < 2) return;
    QPainter& p = state_->painter;
    p.save();
    p.setPen(make_pen(line));
    p.setBrush(fill.alpha() == 0 ? QBrush(Qt::NoBrush) : QBrush(fill));
    p.drawPolygon(make_polygon(points));
    p.restore();
}

void PicturePainter::polygon(const std::vector<QPointF>& points, QColor fill)
{
    // The width of 0 makes make_pen return no pen, so only the fill is drawn.
    polygon(points, fill, LineStyle{Qt::transparent, 0});
}

void PicturePainter::rings(const std::vector<std::vector<QPointF>>& rings, QColor fill)
{
    QPainterPath path;
    // A ring inside another cuts a hole whichever way its points run, as the area within both
    // counts as even.
    path.setFillRule(Qt::OddEvenFill);
    for (const auto& ring : rings) path.addPolygon(make_polygon(ring));
    state_->painter.fillPath(path, fill);
}

void PicturePainter::polyline(const std::vector<QPointF>& points, const LineStyle& line)
{
    if (points.size() < 2) return;
    QPainter& p = state_->painter;
    p.save();
    p.setPen(make_pen(line));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(make_polygon(points));
    p.restore();
}

void PicturePainter::line(QPointF from, QPointF to, const LineStyle& line) { polyline({from, to}, line); }

void PicturePainter::ellipse(const QRectF& rect, QColor fill, const LineStyle& line)
{
    QPainter& p = state_->painter;
    p.save();
    p.setPen(make_pen(line));
    p.setBrush(fill.alpha() == 0 ? QBrush(Qt::NoBrush) : QBrush(fill));
    p.drawEllipse(rect);
    p.restore();
}

void PicturePainter::ellipse(const QRectF& rect, QColor fill) { ellipse(rect, fill, LineStyle{Qt::transparent, 0}); }

void PicturePainter::arc(const QRectF& rect, double start_degrees, double span_degrees, const LineStyle& line)
{
    QPainter& p = state_->painter;
    p.save();
    p.setPen(make_pen(line));
    p.setBrush(Qt::NoBrush);
    // Qt takes angles in sixteenths of a degree, 90 becoming 1440, counted counter-clockwise from
    // three o'clock.
    p.drawArc(rect, static_cast<int>(start_degrees * 16), static_cast<int>(span_degrees * 16));
    p.restore();
}

// Turns the text into an outline path, so that a halo can be stroked along it before the fill. The
// box only places the text and neither wraps nor clips it: a text that is too wide runs over both
// sides when centred and over the left side when aligned right.
void PicturePainter::text(const QRectF& box, std::string_view text, const TextStyle& style)
{
    QPainter& p = state_->painter;
    const QFont font = make_font(style);
    const QFontMetricsF metrics(font);
    const QString qtext = qt_text(text);
    const double w = metrics.horizontalAdvance(qtext);
    double x = box.left();
    if (style.align == TextAlign::centre) x = box.left() + (box.width() - w) / 2;
    if (style.align == TextAlign::right) x = box.right() - w;
    // addText places the baseline, not the top. In a box 40 high, a font of height 20 and ascent
    // 15 gets its baseline 10 + 15 = 25 below the box's top.
    const double baseline = box.top() + (box.height() - metrics.height()) / 2 + metrics.ascent();
    QPainterPath path;
    path.addText(QPointF(x, baseline), font, qtext);
    p.save();
    if (style.halo.alpha() > 0 && style.halo_width > 0) {
        // Half of the stroke falls inside the glyphs, under the fill drawn next, so the width is
        // doubled to leave halo_width outside.
        QPen halo(style.halo, style.halo_width * 2);
        halo.setJoinStyle(Qt::RoundJoin);
        p.strokePath(path, halo);
    }
    p.fillPath(path, style.colour);
    p.restore();
}

// Takes the font and metrics that text() uses, so the two agree; the halo is not counted.
QSizeF PicturePainter::text_size(std::string_view text, const TextStyle& style) const
{
    const QFontMetricsF metrics(make_font(style));
    return QSizeF(metrics.horizontalAdvance(qt_text(text)), metrics.height());
}

void PicturePainter::picture(const QRectF& destination, const Bitmap& source, double opacity)
{
    if (source.empty()) return;
    QPainter& p = state_->painter;
    p.save();
    p.setOpacity(std::clamp(opacity, 0.0, 1.0));
    p.drawImage(destination, source.image());
    p.restore();
}

void PicturePainter::clip_polygon(const std::vector<QPointF>& points)
{
    QPainterPath path;
    path.addPolygon(make_polygon(points));
    // This replaces an earlier clip rather than narrowing it, and lasts until restore() brings
    // back the state of the matching save().
    state_->painter.setClipPath(path);
}

void PicturePainter::save() { state_->painter.save(); }
void PicturePainter::restore() { state_->painter.restore(); }
void PicturePainter::translate(double dx, double dy) { state_->painter.translate(dx, dy); }
void PicturePainter::rotate(double degrees) { state_->painter.rotate(degrees); }

// Adds one random step to all three channels of a pixel, which changes its brightness more than
// its hue. Pixels are visited in a fixed order, so with one standard library the same seed, amount
// and size repeat the same grain.
void add_grain(Bitmap& picture, int amount, unsigned seed)
{
    if (picture.empty() || amount <= 0) return;
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> noise(-amount, amount);
    QImage& image = picture.image();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int d = noise(random);
            const QRgb c = line[x];
            // Clamping keeps 250 with a step of 10 at 255 instead of letting it wrap round to a
            // dark value.
            line[x] = qRgb(std::clamp(qRed(c) + d, 0, 255), std::clamp(qGreen(c) + d, 0, 255),
                           std::clamp(qBlue(c) + d, 0, 255));
        }
    }
}

void duotone(Bitmap& picture, QColor dark, QColor light)
{
    QImage& image = picture.image();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int luma = qGray(line[x]);
            // Goes from the dark channel at luma 0 to the light one at 255 in whole numbers: 30
            // and 230 at luma 128 give 30 + 100 = 130.
            const auto tone = [luma](int d, int l) { return d + (l - d) * luma / 255; };
            line[x] = qRgb(tone(dark.red(), light.red()), tone(dark.green(), light.green()), tone(dark.blue(), light.blue()));
        }
    }
}

Bitmap scaled_copy(const Bitmap& picture, int width, int height)
{
    Bitmap copy;
    if (picture.empty() || width <= 0 || height <= 0) return copy;
    copy.image() = picture.image().scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return copy;
}

bool save_picture(const Bitmap& picture, const std::filesystem::path& path)
{
    if (picture.empty()) return false;
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Any extension but .png, in whatever case, is written as a bitmap.
    const char* format = extension == ".png" ? "PNG" : "BMP";
    const QImage image = picture.image().convertToFormat(QImage::Format_RGB888);
    // Encoding in memory first means that a failed encode never touches the file.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format)) return false;
    AtomicFile file;
    if (!file.open(path)) return false;
    if (!file.write(bytes.constData(), static_cast<std::size_t>(bytes.size()))) return false;
    return file.commit();
}

bool load_picture_file(Bitmap& picture, const std::filesystem::path& path)
{
    QImage loaded(QString::fromStdString(path.string()));
    if (loaded.isNull()) {
        // A failed load leaves the picture released rather than showing its old contents.
        picture.release();
        return false;
    }
    // The row loops of add_grain and duotone rely on the four bytes a pixel of this format.
    picture.image() = loaded.convertToFormat(QImage::Format_RGB32);
    return true;
}

// QGuiApplication keeps references to argc and argv. They are declared before it, so they are
// destroyed after it.
struct PictureSession::State {
    int argc = 1;
    char name[16] = "ardensk";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QGuiApplication> application;
};

PictureSession::PictureSession() : state_(std::make_unique<State>())
{
    // An application made elsewhere is used as it is, and this session then owns none.
    if (QGuiApplication::instance() != nullptr) return;
    // Without a display the default platform could not start. A platform already chosen is kept,
    // and the variable has to be set before the application is made, which reads it.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("DISPLAY") == nullptr &&
        std::getenv("WAYLAND_DISPLAY") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    state_->application = std::make_unique<QGuiApplication>(state_->argc, state_->argv);
}

PictureSession::~PictureSession() = default;

}  // namespace ardensk::gui
