/*
 * Finds whose turn it is by scanning, with no list kept between calls. A phase record's type gives
 * a group, the group picks a row of each nation's play_order, and entry 1 of that row is the
 * nation's position while entry 0 marks who chooses the order. Since each query reads the records
 * afresh, a swap or a changed skip flag counts from the next call on.
 */
#include "model/queries/play_order.h"

#include <cstdint>

#include "model/headlines/headline_log.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/phase_codes.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "platform/window_seam.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

// The forward search covers positions 0 to 9; a nation stored at 10 or above is not found by it.
constexpr int kPlayPositions = 10;

// The nation's position in a group; the group is valid here.
std::int32_t position_in_group(int nation, int group)
{
    return nation_info[nation].play_order[group][1];
}

// Positions form the outer loop, so a lower position wins over a lower nation number. The start is
// 64 bits wide so that the caller's "current + 1" cannot overflow, and a negative start is raised
// to 0.
int first_playing_at_or_after(int group, std::int64_t first_position)
{
    for (std::int64_t position = first_position < 0 ? 0 : first_position; position < kPlayPositions; ++position) {
        for (int nation = 0; nation < kNationCount; ++nation) {
            if (nation_plays_in_group(nation, group) && position_in_group(nation, group) == position) return nation;
        }
    }
    return -1;
}

}  // namespace

int phase_group_of_type(int type)
{
    switch (type) {
    case PHASE_SETUP: return PHASE_GROUP_SETUP;
    case PHASE_DIPLOMACY:
    case PHASE_DIPLOMACY_MULTI_DOW: return PHASE_GROUP_DIPLOMACY;
    case PHASE_BUILDS: return PHASE_GROUP_BUILDS;
    case PHASE_NAVAL_MOVE:
    case PHASE_NAVAL_COMBAT: return PHASE_GROUP_NAVAL;
    case PHASE_LAND_MOVE:
    case PHASE_LAND_COMBAT: return PHASE_GROUP_LAND;
    case PHASE_ECONOMIC: return PHASE_GROUP_ECONOMIC;
    default: return -1;
    }
}

int phase_skip_slot_of_type(int type)
{
    const int group = phase_group_of_type(type);
    // Catches both the -1 of an unknown type and setup, which has no skip flag.
    if (group <= PHASE_GROUP_SETUP) return -1;
    // The slots follow the groups in the same order from diplomacy on: land is group 4, so 28 + (4
    // - 1) = 31. Reordering either enum breaks this.
    return PHASE_SKIP_SLOT_DIPLOMACY + (group - PHASE_GROUP_DIPLOMACY);
}

int phase_group_of_index(int index)
{
    const int group = phase_group_of_type(phase_type_at(index));
    if (group < 0) show_message_box(kInvalidPhaseTypeText);
    return group;
}

int nation_skip_flag(int nation, int slot)
{
    if (slot < PHASE_SKIP_SLOT_DIPLOMACY || slot > PHASE_SKIP_SLOT_ECONOMIC) return 0;
    return nation_info[nation].slot_value(slot);
}

bool nation_plays_in_group(int nation, int group)
{
    if (!nation_info.valid_index(nation) || group < 0 || group >= kPhaseGroupCount) return false;
    const NATION& n = nation_info[nation];
    if (n.kind != NATION_KIND_MAJOR || !status_takes_part_in_play(n.status)) return false;
    if (group == PHASE_GROUP_SETUP) return true;
    // Skipping once and skipping always both keep the nation out; the flag is only read here, not
    // used up.
    return nation_skip_flag(nation, PHASE_SKIP_SLOT_DIPLOMACY + (group - PHASE_GROUP_DIPLOMACY)) == PHASE_SKIP_NONE;
}

int first_nation_in_phase(int index)
{
    const int group = phase_group_of_index(index);
    if (group < 0) return -1;
    return first_playing_at_or_after(group, 0);
}

int next_nation_in_phase(int& phase_changed)
{
    phase_changed = 0;
    const int group = phase_group_of_index(game_state.phase);
    if (group < 0) return -1;
    const std::int64_t current = position_in_group(game_state.current_nation, group);
    // Searching from one past the current position passes over gaps: with positions 0, 3 and 5 and
    // the current nation at 3, the search starts at 4 and finds 5.
    const int next = first_playing_at_or_after(group, current + 1);
    if (next >= 0) return next;
    // Only the flag reports the change; game_state.phase is not assigned here. The result can
    // still be -1 with the flag set, when nobody plays in the next phase.
    phase_changed = 1;
    return first_nation_in_phase(next_phase_index());
}

int last_nation_in_phase(int index, int humans_only)
{
    const int group = phase_group_of_index(index);
    if (group < 0) return -1;
    int last = -1;
    std::int32_t highest = 0;
    for (int nation = 0; nation < kNationCount; ++nation) {
        if (!nation_plays_in_group(nation, group)) continue;
        if (humans_only == 1 && is_computer_player(nation) == 1) continue;
        const std::int32_t position = position_in_group(nation, group);
        // Starting from 0 and comparing with >= lets a nation at position 0 count, while a
        // negative position never does.
        if (position >= highest) {
            highest = position;
            last = nation;
        }
    }
    return last;
}

int play_order_chooser(int index)
{
    const int type = phase_type_at(index);
    // Combat shares its group with movement, so without this test the movement phase's chooser
    // would be returned for combat too.
    if (type == PHASE_NAVAL_COMBAT || type == PHASE_LAND_COMBAT) return -1;
    const int group = phase_group_of_index(index);
    if (group < 0) return -1;
    for (int nation = 0; nation < kNationCount; ++nation) {
        if (nation_info[nation].play_order[group][0] != 0) return nation;
    }
    return -1;
}

int swap_play_order(int a, int b, int index)
{
    const int group = phase_group_of_index(index);
    if (group < 0 || !nation_info.valid_index(a) || !nation_info.valid_index(b)) return -1;
    // Saved before a's entry is overwritten; with a equal to b nothing changes.
    const std::int32_t position_a = position_in_group(a, group);
    nation_info[a].play_order[group][1] = position_in_group(b, group);
    nation_info[b].play_order[group][1] = position_a;
    return 1;
}

int nation_at_play_position(int index, int position)
{
    const int group = phase_group_of_index(index);
    if (group < 0) return -1;
    // Unlike the search for the next player, this ignores status and skip flags.
    for (int nation : nation_info.used_indices()) {
        if (position_in_group(nation, group) == position) return nation;
    }
    return -1;
}

int play_order_position(int nation, int index)
{
    const int group = phase_group_of_index(index);
    if (group < 0) return -1;
    return position_in_group(nation, group);
}

void report_move_orders()
{
    const int index = game_state.phase;
    const int chooser = play_order_chooser(index);
    if (!nation_info.used(chooser) || phase_type_at(index) < 0) return;
    // Positions are stored from 0 but shown from 1, so a stored 0 reads "Position 1".
    add_headline(bounded_text("%s's %s Will Be At Position %d", nation_info[chooser].name, phase_name_at(index),
                              play_order_position(chooser, index) + 1));
}

}  // namespace ardensk
