// Smooth drawing for pictures made ahead of play (counters, buttons, window
// backgrounds, the map): anti-aliased shapes, gradients, textured fills and
// text with weight, spacing and a halo; and the files such pictures are
// kept in. The forms draw with Canvas; this painter serves the tools that
// make their pictures.
#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/gui/bitmap.h"

namespace ardensk::gui {

// Where text sits in its box.
enum class TextAlign { left, centre, right };

struct TextStyle {
    std::string_view family = "DejaVu Serif";
    double pixel_size = 12;
    bool bold = false;
    bool italic = false;
    QColor colour = Qt::black;
    QColor halo = Qt::transparent;  // drawn around the letters when not transparent
    double halo_width = 0;
    double letter_spacing = 0;  // extra pixels between letters
    TextAlign align = TextAlign::centre;
    bool small_caps = false;
};

// A line's look: colour, width, and dashes of `dash` pixels with equal gaps
// (0 = solid).
struct LineStyle {
    QColor colour = Qt::black;
    double width = 1;
    double dash = 0;
    bool round = true;
};

class PicturePainter {
public:
    explicit PicturePainter(Bitmap& target, bool smooth = true);
    ~PicturePainter();
    PicturePainter(const PicturePainter&) = delete;
    PicturePainter& operator=(const PicturePainter&) = delete;

    int width() const;
    int height() const;

    void fill_rect(const QRectF& rect, QColor colour);
    // A gradient from `from` to `to`, top to bottom or left to right.
    void gradient_rect(const QRectF& rect, QColor from, QColor to, bool vertical = true);
    // A radial gradient: `centre` in the middle of the rectangle, `edge` at its rim.
    void radial_rect(const QRectF& rect, QColor centre, QColor edge);
    void frame_rect(const QRectF& rect, const LineStyle& line);
    void rounded_rect(const QRectF& rect, double radius, QColor fill, const LineStyle& line);
    void rounded_gradient(const QRectF& rect, double radius, QColor top, QColor bottom, const LineStyle& line);

    void polygon(const std::vector<QPointF>& points, QColor fill, const LineStyle& line);
    void polygon(const std::vector<QPointF>& points, QColor fill);
    // Rings filled together: a point is inside when inside an odd number of them.
    void rings(const std::vector<std::vector<QPointF>>& rings, QColor fill);
    void polyline(const std::vector<QPointF>& points, const LineStyle& line);
    void line(QPointF from, QPointF to, const LineStyle& line);
    void ellipse(const QRectF& rect, QColor fill, const LineStyle& line);
    void ellipse(const QRectF& rect, QColor fill);
    // A circular arc of the ellipse, angles in degrees counter-clockwise from three o'clock.
    void arc(const QRectF& rect, double start_degrees, double span_degrees, const LineStyle& line);

    void text(const QRectF& box, std::string_view text, const TextStyle& style);
    QSizeF text_size(std::string_view text, const TextStyle& style) const;

    // The picture scaled smoothly into the rectangle; `opacity` 0..1.
    void picture(const QRectF& destination, const Bitmap& source, double opacity = 1.0);

    // Later drawing stays inside the polygon until restore() puts back the
    // state saved before it.
    void clip_polygon(const std::vector<QPointF>& points);

    // Turns and shifts of later drawing, undone by restore().
    void save();
    void restore();
    void translate(double dx, double dy);
    void rotate(double degrees);

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Brightness noise over the whole picture, `amount` 0..255 at most per
// pixel; the same seed gives the same grain.
void add_grain(Bitmap& picture, int amount, unsigned seed);

// Recolours the picture in two tones: dark pixels toward `dark`, light ones
// toward `light`, as an old print looks.
void duotone(Bitmap& picture, QColor dark, QColor light);

// A copy scaled smoothly to the size.
Bitmap scaled_copy(const Bitmap& picture, int width, int height);

// Writes the picture; the format follows the extension (".bmp" 24-bit,
// ".png"). Writes through a temporary file and a rename. False on failure.
bool save_picture(const Bitmap& picture, const std::filesystem::path& path);

// Reads a picture file at a plain path; false, the bitmap empty, on failure.
bool load_picture_file(Bitmap& picture, const std::filesystem::path& path);

// The windowing session that text drawing needs in a program without
// windows (runs on the offscreen platform when no display is set).
class PictureSession {
public:
    PictureSession();
    ~PictureSession();
    PictureSession(const PictureSession&) = delete;
    PictureSession& operator=(const PictureSession&) = delete;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace ardensk::gui
