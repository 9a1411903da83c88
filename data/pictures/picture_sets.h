// The sets of pictures the builder makes, each written into its folder of
// the game folder. The counter and map sets read the scenario in the store.
#pragma once

#include <string>
#include <vector>

#include "picture_writer.h"
#include "screen_looks.h"

namespace ardensk::pictures {

// Graphics\counters: one picture per unit class of the store (the port
// markers included), the nation markers and play flags of the majors and
// the leader pictures with each major's template.
void draw_counter_pictures(PictureWriter& writer);

// Graphics\ui\windows: window backgrounds, the main menu title (over a
// faded print of the map), battle fields; Graphics\logos. Panels get a dark
// plate behind the caption places of the screens drawn over them.
void draw_window_pictures(PictureWriter& writer, const gui::Bitmap& map, const CaptionPlaces& captions);

// Graphics\ui\buttons and Graphics\phasebuttons: captioned buttons, tool
// bar pictures and one phase button per action name.
void draw_button_pictures(PictureWriter& writer, const std::vector<std::string>& phase_actions);

// Graphics\miscpics: troop and unit pictures, battle modifiers, chits.
void draw_misc_pictures(PictureWriter& writer);

// The first three letters of a nation's name, as picture names take them.
std::string nation_letters(int nation);

}  // namespace ardensk::pictures
