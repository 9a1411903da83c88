/*
 * Stores and clears the flags with which a major sits out a phase. Each flag is a slot of the
 * nation's record, and every write to a slot is followed by mark_nation_changed. Clearing by kind
 * goes through phase_skip_slot_of_kind, while clear_one_time_skips and the announcement work from
 * a slot. announce_passed_phase reads the flags as they stand, so it has to run before the
 * one-time flags of that slot are cleared.
 */
#include "rules/phases/phase_skips.h"

#include <cstring>

#include "model/headlines/headline_log.h"
#include "model/queries/game_clock.h"
#include "model/queries/phase_codes.h"
#include "model/queries/play_order.h"
#include "model/session/bounded_text.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/queries/forces_due_texts.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

constexpr int kSkipDialogKinds[] = {PHASE_SKIP_KIND_DIPLOMACY, PHASE_SKIP_KIND_BUILDS, PHASE_SKIP_KIND_NAVAL};

// Marks the nation even when `kind` matches no dialog kind, so clear_phase_skips turns unknown
// kinds away first.
void clear_nation_skips(int nation, int kind)
{
    NATION& n = nation_info[nation];
    for (int each : kSkipDialogKinds) {
        if (kind == -1 || kind == each) n.set_slot_value(phase_skip_slot_of_kind(each), PHASE_SKIP_NONE);
    }
    mark_nation_changed(nation);
}

}  // namespace

int phase_skip_slot_of_kind(int kind)
{
    switch (kind) {
    case PHASE_SKIP_KIND_DIPLOMACY: return PHASE_SKIP_SLOT_DIPLOMACY;
    case PHASE_SKIP_KIND_BUILDS: return PHASE_SKIP_SLOT_BUILDS;
    case PHASE_SKIP_KIND_NAVAL: return PHASE_SKIP_SLOT_NAVAL;
    default: return -1;
    }
}

void clear_phase_skips(int nation, int kind)
{
    if (kind != -1 && phase_skip_slot_of_kind(kind) < 0) return;
    if (nation == -1) {
        for (int major = 0; major < kPlayerCount; ++major) {
            if (nation_info[major].kind == NATION_KIND_MAJOR) clear_nation_skips(major, kind);
        }
        return;
    }
    // A single nation is cleared without the test for a major that the sweep above makes.
    if (nation_info.valid_index(nation)) clear_nation_skips(nation, kind);
}

void set_phase_skip(int nation, int slot, int flag)
{
    if (!nation_info.used(nation) || slot < PHASE_SKIP_SLOT_DIPLOMACY || slot > PHASE_SKIP_SLOT_ECONOMIC) return;
    nation_info[nation].set_slot_value(slot, flag);
    mark_nation_changed(nation);
}

void clear_one_time_skips(int slot)
{
    for (int nation = 0; nation < kNationCount; ++nation) {
        NATION& n = nation_info[nation];
        // Only a flag equal to PHASE_SKIP_ONCE is reset; any other value, such as a lasting skip,
        // stays in force.
        if (n.kind != NATION_KIND_MAJOR || nation_skip_flag(nation, slot) != PHASE_SKIP_ONCE) continue;
        n.set_slot_value(slot, PHASE_SKIP_NONE);
        mark_nation_changed(nation);
    }
}

int find_phase_type_by_name(const char* name)
{
    if (name == nullptr) return -1;
    for (const PHASE_DEF& phase : phase_defs) {
        // The comparison stops at the size of the name field. The length test then rejects a
        // longer name that agrees only that far: with a field of 8 bytes, a name of 8 or more
        // characters never matches.
        if (std::strncmp(phase.name, name, sizeof phase.name) == 0 && std::strlen(name) < sizeof phase.name)
            return phase.type;
    }
    return -1;
}

int announce_passed_phase(int index)
{
    const int type = phase_type_at(index);
    const int slot = phase_skip_slot_of_type(type);
    if (slot < 0) return 0;
    const bool combat = type == PHASE_NAVAL_COMBAT || type == PHASE_LAND_COMBAT;
    // The test for index above 0 keeps index - 1 inside the sequence; a combat phase at index 0
    // goes by its own name.
    const char* phase_name = combat && index > 0 ? phase_name_at(index - 1) : phase_name_at(index);

    int headlines = 0;
    for (int nation = 0; nation < kNationCount; ++nation) {
        const NATION& n = nation_info[nation];
        if (n.kind != NATION_KIND_MAJOR || !status_takes_part_in_play(n.status) || nation_skip_flag(nation, slot) <= 0) continue;
        add_headline(bounded_text("%s Passed The %s Phase", n.name, phase_name));
        ++headlines;
    }
    return headlines;
}

void cancel_phase_skips()
{
    for (int major = 0; major < kPlayerCount; ++major) {
        if (!nation_info.used(major) || nation_info[major].kind != NATION_KIND_MAJOR) continue;
        const NATION& n = nation_info[major];
        bool attacked = false;
        for (int declarer = 0; declarer < kPlayerCount; ++declarer)
            if (n.dow_received[declarer] > 0) attacked = true;
        if (attacked) clear_phase_skips(major, -1);
        int own = -1;
        int free_state = -1;
        // This test runs whether or not the major was attacked. Only the return value counts here,
        // -1 meaning no builds wait; `own` and `free_state` are there because the call needs them.
        if (builds_pending(major, own, free_state) != -1) clear_phase_skips(major, PHASE_SKIP_KIND_BUILDS);
    }
}

}  // namespace ardensk
