// What a received turn file may change of the units and areas of a nation
// its sender does not play: only what the battles and moves of the sender's
// part give (losses and retreats of the units it fought, areas its units
// stand in), checked against the unit records the file itself carries; and
// which units the links of a received unit record may name.
#pragma once

#include <array>

#include "games/comm_file_block_table.h"

namespace ardensk {

/// Every unit as it stands once the file's unit records are taken: its
/// nation (-1 when not in use then) and its area.
struct UnitsAfterFile {
    std::array<int, kUnitCount> nation{};  ///< nation 0..99, -1 for a unit not in use after the file
    std::array<int, kUnitCount> area{};    ///< COUNTER.area after the file
};

/// The units of the live game with the file's unit records (and deletions) taken.
void units_after_file(const CommFile& file, UnitsAfterFile& after);

/// True when the sender's part met the forces of area `area` (0..849): a
/// unit it plays stands there before or after the file, or a battle there
/// has it on a side. False for a number outside the areas.
bool sender_fought_in(int area, int sender, const UnitsAfterFile& after);

/// True when the received record `r` of the live unit `local`, of a nation
/// the sender does not play, differs from it only as a battle of the
/// sender's part leaves it: fewer current factors, its engagement and
/// supply, its move state, links let go, and a retreat to a neighbouring
/// area or off the map; and only where the sender's part met it.
bool battle_change_of_unit(const COUNTER& r, const COUNTER& local, int sender, const UnitsAfterFile& after);

/// True when a unit's carrier, cargo or leader link in the received record
/// `r` (local record `local`) names only units the sender plays after the
/// file, or repeats the local record's link. A link that names no unit in
/// use passes here: the check of the whole game refuses it
/// (units_in_place.h).
bool links_of_senders_units(const COUNTER& r, const COUNTER& local, int sender, const UnitsAfterFile& after);

}  // namespace ardensk
