/*
 * Sets, counts and clears the per-record marks that the global change_marks block holds. Each
 * marking function checks its index against the live record table and then stores 1, so marking a
 * record twice does no harm. Marks pile up until clear_change_marks runs; set_player_change_marks
 * is the exception, since it overwrites every seat's mark.
 */
#include "model/store/change_marks.h"

#include <cstring>

#include "model/store/store.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

// Any value other than zero counts as a mark, not just 1. The array length is deduced, so a
// resized table needs no edit here.
template <std::size_t N>
int count_set(const std::int32_t (&marks)[N])
{
    int count = 0;
    for (std::int32_t mark : marks) count += mark != 0 ? 1 : 0;
    return count;
}

bool is_major_record(int nation)
{
    // The index test must come first: it keeps a number outside the table from being used to read
    // a record.
    return nation_info.valid_index(nation) && nation_info[nation].kind == NATION_KIND_MAJOR;
}

}  // namespace

void mark_player_changed(int player)
{
    if (player_info.valid_index(player)) change_marks.changed_players[player] = 1;
}

void mark_nation_changed(int nation)
{
    if (nation_info.valid_index(nation)) change_marks.changed_nations[nation] = 1;
}

void mark_area_changed(int area)
{
    if (ainfo.valid_index(area)) change_marks.changed_areas[area] = 1;
}

void mark_unit_changed(int unit)
{
    if (!unit_info.valid_index(unit)) return;
    change_marks.changed_units[unit] = 1;
    // The link is followed one step only: a leader's own leader is not marked.
    const int leader = unit_info[unit].leader_link;
    if (unit_info.valid_index(leader)) change_marks.changed_units[leader] = 1;
}

void mark_province_changed(int province)
{
    if (province_info.valid_index(province)) change_marks.changed_provinces[province] = 1;
}

void mark_majors_changed()
{
    for (int n = 0; n < kNationCount; ++n) {
        // Adds marks only; those already set on other nations stay.
        if (is_major_record(n)) change_marks.changed_nations[n] = 1;
    }
}

void set_player_change_marks()
{
    // The seat number doubles as a nation number: seat 3 is marked when nation 3 is a major. A
    // mark set earlier by mark_player_changed is lost when the seat's nation is not one.
    for (int seat = 0; seat < kPlayerCount; ++seat) change_marks.changed_players[seat] = is_major_record(seat) ? 1 : 0;
}

int count_changed_players() { return count_set(change_marks.changed_players); }
int count_changed_nations() { return count_set(change_marks.changed_nations); }
int count_changed_provinces() { return count_set(change_marks.changed_provinces); }
int count_changed_areas() { return count_set(change_marks.changed_areas); }
int count_changed_units() { return count_set(change_marks.changed_units); }

void clear_change_marks()
{
    // Each array is cleared by its own size, so an array added to the block needs its own line
    // here.
    std::memset(change_marks.changed_players, 0, sizeof change_marks.changed_players);
    std::memset(change_marks.changed_nations, 0, sizeof change_marks.changed_nations);
    std::memset(change_marks.changed_areas, 0, sizeof change_marks.changed_areas);
    std::memset(change_marks.changed_units, 0, sizeof change_marks.changed_units);
    std::memset(change_marks.changed_spare, 0, sizeof change_marks.changed_spare);
    std::memset(change_marks.changed_provinces, 0, sizeof change_marks.changed_provinces);
}

}  // namespace ardensk
