/*
 * Describes the database format as one ordered table, in which each entry ties a member of
 * GameStore to a block name and, where needed, to functions that count, place, stamp or empty its
 * records. Those functions get a record as raw bytes and cast it to its type, so an entry must
 * pair a member with functions for the same record type. Other code looks blocks up by name and
 * then uses the position found as an index.
 */
#include "model/store/database_block_table.h"

#include <cstddef>
#include <string_view>

#include "model/store/area_record_init.h"

namespace ardensk {

namespace {

using S = GameStore;
using B = DatabaseBounds;

// Fixes the bounds type, so that an entry names only its member and its text.
template <auto Member>
constexpr DatabaseBlock block(const char* name)
{
    return records_block<Member, DatabaseBounds>(name);
}

template <typename Record>
bool in_use(const std::byte* record)
{
    return reinterpret_cast<const Record*>(record)->in_use();
}

// The index a record names with its own id field; the reader refuses any
// index outside the table.
template <std::size_t IdOffset>
int by_id(const std::byte* record)
{
    return field_at<std::int32_t>(record, IdOffset);
}

// Battles are kept per area in two slots; the file names both.
int battle_place(const std::byte* record)
{
    const int area = field_at<std::int32_t>(record, offsetof(BATTLE, area));
    const int slot = field_at<std::int32_t>(record, offsetof(BATTLE, slot));
    // Area and slot are tested separately because a bad slot could still give a number inside the
    // table: with two slots, area 3 and slot 2 would make 8, the place of area 4, slot 0.
    if (area < 0 || area >= kAreaCount || slot < 0 || slot >= kBattleSlots) return -1;
    return area * kBattleSlots + slot;
}

// The inverse of battle_place: with two slots, index 7 gives area 3, slot 1. The two must change
// together.
void battle_stamp(std::byte* record, int index)
{
    BATTLE& b = *reinterpret_cast<BATTLE*>(record);
    b.area = index / kBattleSlots;
    b.slot = index % kBattleSlots;
}

bool battle_stored(const std::byte* record)
{
    return reinterpret_cast<const BATTLE*>(record)->is_stored();
}

// A used nation is written with its index as its id.
void nation_stamp(std::byte* record, int index)
{
    NATION& n = *reinterpret_cast<NATION*>(record);
    // An id of -1 marks an unused nation and has to survive, or the empty record would pass for a
    // used one.
    if (n.id != -1) n.id = index;
}

// A record the file does not name is emptied in place.
template <typename Record, void (*Vacate)(Record&)>
void vacate(std::byte* record)
{
    Vacate(*reinterpret_cast<Record*>(record));
}

void free_option_slot(OPTION& option)
{
    // The same field gives an option its place through by_id, and -1 is no place in the table.
    option.slot = -1;
}

// The order here is the file order, so moving an entry changes what the reader expects. Blocks
// with placed() take each record's index from the record itself, which lets the file leave out
// unused ones; the other counted blocks go by position. Some counts are products: the minicode
// block holds the player count times kMinicodePerPlayer records.
const DatabaseBlock kBlocks[] = {
    block<&S::db_header>("header"),
    block<&S::rule_options>("rule options"),
    block<&S::db_spare_block>("spare block"),
    block<&S::game_state>("game state"),
    block<&S::map_settings>("map settings"),
    block<&S::map_layout>("map layout"),
    block<&S::working_dir_block>("working folder"),
    block<&S::player_info>("seats").counted([](const B& b) { return b.counts.player_count; }),
    block<&S::nation_info>("nations").counted([](const B& b) { return b.counts.nation_count; }).stamped(&nation_stamp),
    block<&S::unit_classes>("unit classes").counted([](const B& b) { return b.counts.class_count; }),
    block<&S::unit_info>("units").counted([](const B& b) { return b.counts.unit_count; }),
    block<&S::screens>("screens"),
    block<&S::minicode>("minicode").counted([](const B& b) { return b.counts.player_count * kMinicodePerPlayer; }),
    block<&S::battles>("battles").counted([](const B& b) { return b.battle_count; })
        .placed(&battle_place, &battle_stored).stamped(&battle_stamp),
    block<&S::ai_nation>("computer players").counted([](const B& b) { return b.counts.nation_count; }),
    block<&S::ainfo>("areas").counted([](const B& b) { return b.area_count; })
        .placed(&by_id<offsetof(AINFO, id)>, &in_use<AINFO>).vacated(&vacate<AINFO, &vacate_area>),
    block<&S::province_info>("provinces").counted([](const B& b) { return b.province_count; })
        .placed(&by_id<offsetof(PROVINCE, id)>, &in_use<PROVINCE>).vacated(&vacate<PROVINCE, &vacate_province>),
    block<&S::option_table>("options").counted([](const B& b) { return b.option_count; })
        .placed(&by_id<offsetof(OPTION, slot)>, &in_use<OPTION>).vacated(&vacate<OPTION, &free_option_slot>),
    // A file may end inside the change marks or the pending interactions.
    bytes_block<&S::change_marks, DatabaseBounds>("change marks").may_stop(),
    block<&S::pending_interactions>("pending interactions")
        .counted([](const B& b) { return b.counts.player_count * kInteractionsPerPlayer; }).may_stop(),
};

}  // namespace

std::span<const DatabaseBlock> database_blocks()
{
    // The table is static, so the span stays valid for callers to keep.
    return kBlocks;
}

int database_block_index(const char* name)
{
    const std::span<const DatabaseBlock> blocks = database_blocks();
    // Compares the text, not the pointers; the match is exact, case included, and `name` must not
    // be null.
    for (std::size_t i = 0; i < blocks.size(); ++i)
        if (std::string_view(blocks[i].name) == name) return static_cast<int>(i);
    return -1;
}

}  // namespace ardensk
