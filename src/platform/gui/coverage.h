// The pixels a filled polygon covers, kept as runs of pixels along its
// rows, so that a shape filled again and again (an area's hatching on each
// redraw) is rasterised once. Filling the runs gives the pixels that a
// polygon fill of the canvas gives, for a solid or a hatch brush.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <vector>

#include "platform/gui/brush_style.h"

namespace ardensk::gui {

class Coverage {
public:
    Coverage() = default;
    // The pixels that a canvas's polygon fill without pen covers.
    explicit Coverage(const std::vector<QPoint>& polygon);

    bool empty() const { return runs_.empty(); }
    QRect bounds() const { return bounds_; }

    // Sets the covered pixels moved by `shift`, within `clip`, that the
    // brush paints: all of them for a solid brush, those on its lines for a
    // hatch (the hatch laid from `pattern_origin` of the picture, as a
    // canvas lays it from its brush origin); nothing for a clear brush. The
    // picture is one of 32 bits a pixel or of three bytes (RGB888); the
    // colour is opaque.
    void fill(QImage& picture, QPoint shift, const QRect& clip, QColor colour, BrushStyle style,
              QPoint pattern_origin = QPoint()) const;

private:
    struct Run {
        int y, left, right;  // right exclusive
    };
    template <class Paint>
    void for_each_run(QImage& picture, QPoint shift, const QRect& clip, BrushStyle style, int origin_y,
                      Paint&& paint) const;

    std::vector<Run> runs_;
    QRect bounds_;
};

}  // namespace ardensk::gui
