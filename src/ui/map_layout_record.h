// The description of the map picture that a scenario database carries: its
// size and its tiles.
#pragma once

#include "model/layout/record_layout.h"

namespace ardensk {

/// Tile columns, and tile rows, of the map at most.
inline constexpr int kMaxMapTiles = 10;

#pragma pack(push, 1)

/// A rectangle in pixels: left, top, right, bottom.
struct MAP_RECT {
    std::int32_t left;    ///< left edge, pixels
    std::int32_t top;     ///< top edge, pixels
    std::int32_t right;   ///< right edge, pixels
    std::int32_t bottom;  ///< bottom edge, pixels
};

/// The map picture and its tiles (up to 10 x 10, indexed column then row).
struct MAP_LAYOUT {
    std::int32_t tile_columns;          ///< tile columns across, 1..10
    std::int32_t tile_rows;             ///< tile rows down, 1..10
    std::int32_t map_width;             ///< pixels across the whole map picture
    std::int32_t map_height;            ///< pixels down the whole map picture
    MAP_RECT tile_rect[10][10];         ///< each tile's rectangle in map pixels
    char tile_file[10][10][255];        ///< each tile's picture file in Graphics\maps
    std::uint8_t tile_in_view[10][10];  ///< work field: 1 for tiles the last split rectangle covers
    MAP_RECT view_piece[10][10];        ///< work field: the part of that rectangle on each tile, tile pixels
    std::uint8_t reserved_28816[816];   ///< reserved

    void terminate_texts();
};

#pragma pack(pop)

ARDENSK_CHECK_SIZE(MAP_RECT, 16);
ARDENSK_CHECK_SIZE(MAP_LAYOUT, 29632);
ARDENSK_CHECK_OFFSET(MAP_LAYOUT, tile_rows, 4);
ARDENSK_CHECK_OFFSET(MAP_LAYOUT, map_width, 8);
ARDENSK_CHECK_OFFSET(MAP_LAYOUT, map_height, 12);
ARDENSK_CHECK_OFFSET(MAP_LAYOUT, tile_rect, 16);
ARDENSK_CHECK_OFFSET(MAP_LAYOUT, tile_file, 1616);
ARDENSK_CHECK_OFFSET(MAP_LAYOUT, tile_in_view, 27116);
ARDENSK_CHECK_OFFSET(MAP_LAYOUT, view_piece, 27216);
ARDENSK_CHECK_OFFSET(MAP_LAYOUT, reserved_28816, 28816);

inline void MAP_LAYOUT::terminate_texts()
{
    for (auto& column : tile_file)
        for (auto& name : column) terminate_text(name);
}

}  // namespace ardensk
