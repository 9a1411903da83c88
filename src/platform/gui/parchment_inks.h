// The ink colours of texts written straight onto the game's light parchment
// backgrounds, where the white and yellow of the dark screens cannot be read.
#pragma once

#include <QColor>

namespace ardensk::gui {

/// Ordinary texts: captions, prompts, figures.
inline const QColor kParchmentInk(30, 20, 10);
/// Titles and headings.
inline const QColor kParchmentTitleInk(70, 40, 10);
/// Warnings.
inline const QColor kParchmentWarningInk(150, 0, 0);

}  // namespace ardensk::gui
