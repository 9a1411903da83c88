// The brush styles of the map's fills.
#pragma once

#include <Qt>

namespace ardensk::gui {

// Hatches leave the gaps between their lines untouched.
enum class BrushStyle {
    solid,
    clear,
    backward_diagonal,  // "/" lines
    forward_diagonal,   // "\" lines
    diagonal_cross,
    cross,
};

inline Qt::BrushStyle qt_brush_style(BrushStyle style)
{
    switch (style) {
    case BrushStyle::solid: return Qt::SolidPattern;
    case BrushStyle::clear: return Qt::NoBrush;
    case BrushStyle::backward_diagonal: return Qt::BDiagPattern;
    case BrushStyle::forward_diagonal: return Qt::FDiagPattern;
    case BrushStyle::diagonal_cross: return Qt::DiagCrossPattern;
    case BrushStyle::cross: return Qt::CrossPattern;
    }
    return Qt::SolidPattern;
}

}  // namespace ardensk::gui
