/*
 * Keeps in change_marks one sequence number per nation, area, unit and province, indexed by record
 * id. The file-applying code notes a sealed file once its records are applied, and asks the tests
 * below before an unsealed file may overwrite a record.
 */
#include "games/comm_admin_records.h"

#include <cstring>

#include "games/comm_file_checks.h"
#include "model/store/store.h"

namespace ardensk {

namespace {

template <std::size_t N>
bool newer(const std::int32_t (&notes)[N], int index, int sequence)
{
    // Strict comparison: against a note of 12, a file of sequence 11 is older, one of 12 is not.
    // An index outside the table has no note.
    return index >= 0 && static_cast<std::size_t>(index) < N && notes[index] > sequence;
}

template <std::size_t N>
void note(std::int32_t (&notes)[N], int index, int sequence)
{
    // The last note wins, with no comparison to the one it replaces.
    if (index >= 0 && static_cast<std::size_t>(index) < N) notes[index] = sequence;
}

}  // namespace

void note_admin_records(const CommFile& f)
{
    const COMM_HEADER& h = f.header;
    if (h.admin_marker == 0) return;
    CHANGE_MARKS& m = change_marks;
    for (int i = 0; i < h.nation_count; ++i) note(m.admin_sequence_nations, f.nations[i].id, h.sequence);
    for (int i = 0; i < h.area_count; ++i) note(m.admin_sequence_areas, f.areas[i].id, h.sequence);
    for (int i = 0; i < h.province_count; ++i) note(m.admin_sequence_provinces, f.provinces[i].id, h.sequence);
    for (int i = 0; i < h.unit_count; ++i) {
        const COUNTER& r = f.units[i];
        // A deletion carries id -1, which note would skip; without the unit's real number, an
        // older file could bring the unit back.
        note(m.admin_sequence_units, r.id == -1 ? deleted_unit_number(r) : r.id, h.sequence);
    }
}

bool admin_nation_newer(int nation, int sequence)
{
    return newer(change_marks.admin_sequence_nations, nation, sequence);
}

bool admin_area_newer(int area, int sequence)
{
    return newer(change_marks.admin_sequence_areas, area, sequence);
}

bool admin_unit_newer(int unit, int sequence)
{
    return newer(change_marks.admin_sequence_units, unit, sequence);
}

bool admin_province_newer(int province, int sequence)
{
    return newer(change_marks.admin_sequence_provinces, province, sequence);
}

void clear_admin_records()
{
    CHANGE_MARKS& m = change_marks;
    m.admin_edits_unsent = 0;
    // Zero reads as no note, since no sequence from 0 up lies below it.
    std::memset(m.admin_sequence_nations, 0, sizeof m.admin_sequence_nations);
    std::memset(m.admin_sequence_areas, 0, sizeof m.admin_sequence_areas);
    std::memset(m.admin_sequence_units, 0, sizeof m.admin_sequence_units);
    std::memset(m.admin_sequence_provinces, 0, sizeof m.admin_sequence_provinces);
}

}  // namespace ardensk
