// What the list screens and battle fields ask of the pictures, read from the
// screen sources: where captions are written over each window background
// (white letters, so those places get a dark plate), and the page-button
// pictures with the boxes they are drawn in.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "picture_writer.h"
#include "source_records.h"

namespace ardensk::pictures {

struct ScreenBox {
    int x = 0, y = 0, w = 0, h = 0;
};

// Background file name as the sources give it ("piracy.bmp") -> the label
// boxes of the screens drawn over it.
using CaptionPlaces = std::map<std::string, std::vector<ScreenBox>>;

struct ScreenLooks {
    CaptionPlaces label_boxes;
    // Page-button picture file name ("pagenext.bmp") -> the box it fills.
    std::map<std::string, ScreenBox> page_buttons;
};

// Reads the `screen`, `label` and `scroll` records of the screen sources; a
// page-button picture named for boxes of two sizes is a fault of its line.
ScreenLooks read_screen_looks(const std::vector<data::SourceRecord>& records);

// The plates behind the captions: each label box grown by `margin`, boxes
// whose grown rooms meet joined into one.
std::vector<ScreenBox> caption_plates(const std::vector<ScreenBox>& labels, int margin = 3);

// Dark leather plates behind the given label boxes of a background.
void draw_caption_plates(gui::Bitmap& background, const std::vector<ScreenBox>& labels);

// Graphics\ui\buttons: every page-button picture the sources name, at the
// size of its box. A name without a drawing is a fault.
void draw_page_buttons(PictureWriter& writer, const ScreenLooks& looks);

}  // namespace ardensk::pictures
