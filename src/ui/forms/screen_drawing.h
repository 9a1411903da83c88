// Drawing the current screen layout on a canvas: the frames of its unit
// controls, its labels and units interleaved by index, and its page
// buttons. The battle window paints its field through these.
#pragma once

#include <string_view>

#include "platform/gui/canvas.h"

namespace ardensk {

// The folder of the page-button pictures.
inline constexpr const char* kScrollButtonFolder = ".\\Graphics\\ui\\buttons";
// The font and size of the layouts' captions.
inline constexpr const char* kScreenLabelFont = "Quixley LET";
inline constexpr int kScreenLabelFontSize = 22;

// The whole current layout: the unit frames; then for each index 0..99
// the label (its caption, red when selected, else white; its width set to
// the caption's) and the control (the unit of its list's page drawn with
// the control's draw style one pixel inside its box, and "->" over a unit
// whose pursuit is switched on); then the page buttons. Nothing when no
// layout is current.
void screen_draw(gui::Canvas& canvas);

// A one-pixel frame around each visible control that holds a unit in its
// own layer: red when marked or selected, green for a unit not yet
// placed, black otherwise. Controls whose x is -1 are never framed.
void screen_draw_unit_frames(gui::Canvas& canvas);

// The page buttons of the lists that have more than one page: the
// picture of the page shown (from `folder`, drawn unscaled; nothing when
// the file is missing), or a black frame where the layout names none.
// Nothing on page 3.
void screen_draw_scroll_buttons(gui::Canvas& canvas, std::string_view folder);

}  // namespace ardensk
