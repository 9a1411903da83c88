#include "rules/phases/phase_work.h"

#include <cstring>

#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "rules/nations/nation_turn_marker.h"
#include "rules/phases/phase_codes.h"
#include "rules/phases/phase_hooks.h"
#include "rules/phases/phase_skips.h"

namespace ardensk {

namespace {

bool is_movement(int type)
{
    return type == PHASE_NAVAL_MOVE || type == PHASE_LAND_MOVE;
}

// The name a lookup gives matches the whole text, the key (the text before
// its first '.') or the key without its group letter.
bool option_matches(const OPTION& option, const char* name)
{
    const char* text = option.text;
    const std::size_t text_length = strnlen(text, sizeof option.text);
    const char* dot = static_cast<const char*>(std::memchr(text, '.', text_length));
    const std::size_t key_length = dot != nullptr ? static_cast<std::size_t>(dot - text) : text_length;
    const std::size_t name_length = std::strlen(name);
    if (name_length == text_length && std::memcmp(text, name, text_length) == 0) return true;
    if (name_length == key_length && std::memcmp(text, name, key_length) == 0) return true;
    return key_length > 0 && name_length == key_length - 1 && std::memcmp(text + 1, name, name_length) == 0;
}

}  // namespace

void default_phase_ending_work(int ending_type)
{
    if (ending_type == PHASE_LAND_MOVE || ending_type == PHASE_LAND_COMBAT) phase_hooks().resolve_nation_falls();
}

void default_new_phase_work(int new_type)
{
    // A one-time skip of the builds holds until naval movement starts, one of
    // naval movement until land movement starts.
    if (new_type == PHASE_NAVAL_MOVE) clear_one_time_skips(PHASE_SKIP_SLOT_BUILDS);
    if (new_type == PHASE_LAND_MOVE) clear_one_time_skips(PHASE_SKIP_SLOT_NAVAL);
    if (new_type == PHASE_BUILDS) phase_hooks().diplomacy_chain();
    if (new_type == PHASE_ECONOMIC) phase_hooks().economic_turn();
}

void default_month_end_before_calendar()
{
    reset_nation_turn_marker();
}

void default_player_part_end_work(int /*nation*/, int type)
{
    if (is_movement(type)) phase_hooks().create_phase_battles(type, -1);
}

void default_phase_over_work(int ended_type, bool in_computer_loop)
{
    if (in_computer_loop) return;
    if (ended_type == PHASE_BUILDS) clear_one_time_skips(PHASE_SKIP_SLOT_BUILDS);
    if (ended_type == PHASE_NAVAL_MOVE) clear_one_time_skips(PHASE_SKIP_SLOT_NAVAL);
}

void default_after_computer_turn(int /*nation*/, int type)
{
    if (is_movement(type)) phase_hooks().create_phase_battles(type, -1);
}

bool nation_wins_at_part_start(int nation, int type)
{
    if (type != PHASE_ECONOMIC || !nation_info.valid_index(nation)) return false;
    const NATION& n = nation_info[nation];
    return n.vp_needed <= n.vp;
}

bool game_option_on(const char* name)
{
    if (name == nullptr) return false;
    for (int slot : option_table.used_indices()) {
        const OPTION& option = option_table[slot];
        if (!option_matches(option, name)) continue;
        if (option.kind == OPTION_KIND_SWITCH) return option.on > 0;
        if (option.kind == OPTION_KIND_NUMBER) return option.value > 0;
        return false;
    }
    return false;
}

}  // namespace ardensk
