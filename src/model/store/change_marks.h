// Marking records changed, so that the next communication file carries
// exactly the records that changed since the last one.
#pragma once

namespace ardensk {

// Each marks one record of the live store; an index outside its table
// (-1 among them) is ignored.
void mark_player_changed(int player);
void mark_nation_changed(int nation);
void mark_area_changed(int area);
void mark_province_changed(int province);

/// Marks the unit, and the unit its leader link names when that is a unit
/// number: a leader and the unit it commands always travel together.
void mark_unit_changed(int unit);

/// Marks every major power's nation record.
void mark_majors_changed();

/// Each seat's mark := 1 when its nation is a major power, else 0.
void set_player_change_marks();

/// Number of set marks among the seats, nations, provinces, areas, units.
int count_changed_players();
int count_changed_nations();
int count_changed_provinces();
int count_changed_areas();
int count_changed_units();

/// Clears every mark (the spare ones too).
void clear_change_marks();

}  // namespace ardensk
