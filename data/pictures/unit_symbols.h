// The unit symbols every picture of troops shares, drawn to any size: the
// crossed box of infantry, the diagonal of cavalry, the dot of artillery,
// ship silhouettes, the fortress tower, the supply box and the general's star.
#pragma once

#include "picture_style.h"

namespace ardensk::pictures {

enum class Symbol {
    guard,
    infantry,
    militia,
    cavalry,
    artillery,
    heavy_ship,
    light_ship,
    transport,
    garrison,
    depot,
    leader,
    city,
    ships_building,
    ships_ready,
    cossack,
    irregular,  // guerrillas, feudal levies, insurrections, Freikorps
};

// Draws the symbol into the rectangle in the colour `ink` on `field`.
void draw_symbol(PicturePainter& painter, Symbol symbol, const QRectF& rect, QColor ink, QColor field);

// The symbol of a troop type (FACTOR_TYPE 0..7).
Symbol troop_symbol(int factor_type);

}  // namespace ardensk::pictures
