// The readability check of a shown window's texts: each visible label's
// text, as the window draws it, must stand out from the ground it is drawn
// on (white letters on light parchment do not).
#pragma once

#include <QWidget>
#include <string>
#include <vector>

namespace ardensk::test {

/// The contrast ratio, 1 to 21, of the two colours' relative luminances
/// ((lighter + 0.05) / (darker + 0.05)).
double contrast_ratio(QRgb a, QRgb b);

/// The labels under `window` (itself included) whose text, in the window's
/// picture, has a contrast below `least` against the label's ground: the
/// ground is its pixel of middle luminance, the text its darkest or lightest
/// pixel after the farthest hundredth (at least three) is left out: one line per label, naming it and the two
/// colours; empty when every text reads. Hidden and empty labels and labels
/// showing a picture are not looked at.
std::vector<std::string> hard_to_read_texts(QWidget& window, double least = 3.0);

}  // namespace ardensk::test
