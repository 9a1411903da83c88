// Marking records changed, so that the next communication file carries them.
#pragma once

namespace ardensk {

// Each marks one record of the live store; an index outside its table is
// ignored.
void mark_player_changed(int player);
void mark_nation_changed(int nation);
void mark_area_changed(int area);
void mark_unit_changed(int unit);
void mark_province_changed(int province);

}  // namespace ardensk
