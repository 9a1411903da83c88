// Which records the administrator's sealed files carried, and when: every
// machine notes, for each nation, area, unit and province record a sealed
// file brought (or, on the host, sent), that file's sequence counter. A
// seat's file written before that file (its counter lower) no longer
// replaces those records, so the administrator's edits survive it.
#pragma once

#include "games/comm_file_block_table.h"

namespace ardensk {

/// Notes every record of the sealed file as carried at its sequence.
void note_admin_records(const CommFile& file);

/// True when an administrator file newer than `sequence` carried the
/// record: a file of that sequence was written before it and leaves the
/// record as the administrator set it.
bool admin_nation_newer(int nation, int sequence);
bool admin_area_newer(int area, int sequence);
bool admin_unit_newer(int unit, int sequence);
bool admin_province_newer(int province, int sequence);

/// Forgets every note and the unsent edits: a new game begins.
void clear_admin_records();

}  // namespace ardensk
