/*
 * Compares the live game context with a copy taken earlier and names the records that differ. Both
 * queries walk the marked tables byte by byte, passing over the fields listed as unsent. One
 * reports only records whose change mark is not set; the other ignores marks and also compares
 * commands, battles and several whole groups.
 */
#include "support/context_snapshot.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace ardensk {

namespace {

// True when the bytes of two records differ outside the unsent fields of
// their table.
bool differs(const void* before, const void* after, std::size_t size, MarkedTable table,
             const std::vector<UnsentField>& unsent)
{
    const auto* a = static_cast<const std::uint8_t*>(before);
    const auto* b = static_cast<const std::uint8_t*>(after);
    for (std::size_t i = 0; i < size; ++i) {
        if (a[i] == b[i]) continue;
        bool sent = true;
        // The range is half open: a field at offset 8 of size 4 excuses bytes 8 to 11, while a
        // difference in byte 12 still counts. A field of another table excuses nothing, even at
        // the same offset.
        for (const UnsentField& field : unsent)
            if (field.table == table && i >= field.offset && i < field.offset + field.size) sent = false;
        if (sent) return true;
    }
    return false;
}

// Holds the field list and the output by reference, so it must not outlive the call that makes it.
// Each check appends to the same output, which keeps the results in table order.
struct TableCheck {
    MarkedTable table;
    const char* name;
    const std::vector<UnsentField>& unsent;
    std::vector<std::string>& out;

    template <typename Table, std::size_t MarkCount>
    void run(const Table& before, const Table& after, const std::int32_t (&marks)[MarkCount]) const
    {
        // Ensures at build time that every record index of the table is also a valid index into
        // its marks.
        static_assert(MarkCount >= static_cast<std::size_t>(Table::size));
        for (int i = 0; i < Table::size; ++i) {
            if (marks[i] != 0) continue;
            if (differs(&before[i], &after[i], sizeof before[i], table, unsent))
                out.push_back(std::string(name) + " " + std::to_string(i));
        }
    }
};

}  // namespace

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid, also as a default argument.
const std::vector<UnsentField>& unsent_fields()
{
    static const std::vector<UnsentField> fields = {
        {MarkedTable::areas, offsetof(AINFO, loc_units), sizeof(AINFO::loc_units)},
        {MarkedTable::areas, offsetof(AINFO, loc_top), sizeof(AINFO::loc_top)},
    };
    return fields;
}

namespace {

// Compares raw memory, padding included. A group that owned its data through pointers would be
// compared by address, not by content, which is why the headline list is compared with its own
// operator instead.
template <typename Group>
bool same_bytes(const Group& a, const Group& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Reads no change marks, so a changed record is named whether it was marked or not.
template <typename Table>
void differing_records(const Table& before, const Table& after, const char* name, MarkedTable table,
                       const std::vector<UnsentField>& unsent, std::vector<std::string>& out)
{
    for (int i = 0; i < Table::size; ++i)
        if (differs(&before[i], &after[i], sizeof before[i], table, unsent))
            out.push_back(std::string(name) + " " + std::to_string(i));
}

template <typename Table>
void differing_groups(const Table& before, const Table& after, const char* name, std::vector<std::string>& out)
{
    for (int i = 0; i < Table::size; ++i)
        if (!same_bytes(before[i], after[i])) out.push_back(std::string(name) + " " + std::to_string(i));
}

}  // namespace

ContextSnapshot::ContextSnapshot() : before_(std::make_unique<GameContext>(game_context)) {}

std::vector<std::string> ContextSnapshot::unmarked_changes(const std::vector<UnsentField>& unsent) const
{
    const GameStore& was = before_->store;
    const GameStore& now = game_context.store;
    // The marks are those of the live context. One already set when the snapshot was taken still
    // hides its record, so a test should clear the marks beforehand if it wants to see every
    // missing one.
    const CHANGE_MARKS& marks = now.change_marks;
    std::vector<std::string> out;
    TableCheck{MarkedTable::players, "player", unsent, out}.run(was.player_info, now.player_info, marks.changed_players);
    TableCheck{MarkedTable::nations, "nation", unsent, out}.run(was.nation_info, now.nation_info, marks.changed_nations);
    TableCheck{MarkedTable::areas, "area", unsent, out}.run(was.ainfo, now.ainfo, marks.changed_areas);
    TableCheck{MarkedTable::units, "unit", unsent, out}.run(was.unit_info, now.unit_info, marks.changed_units);
    TableCheck{MarkedTable::provinces, "province", unsent, out}
        .run(was.province_info, now.province_info, marks.changed_provinces);
    return out;
}

// With the default empty field list an area's unit boxes count as well, so moving a unit between
// areas can name the areas along with the unit.
std::vector<std::string> ContextSnapshot::differences(const std::vector<UnsentField>& unsent) const
{
    const GameContext& was = *before_;
    const GameContext& now = game_context;
    std::vector<std::string> out;
    differing_records(was.store.player_info, now.store.player_info, "player", MarkedTable::players, unsent, out);
    differing_records(was.store.nation_info, now.store.nation_info, "nation", MarkedTable::nations, unsent, out);
    differing_records(was.store.ainfo, now.store.ainfo, "area", MarkedTable::areas, unsent, out);
    differing_records(was.store.unit_info, now.store.unit_info, "unit", MarkedTable::units, unsent, out);
    differing_records(was.store.province_info, now.store.province_info, "province", MarkedTable::provinces, unsent,
                      out);
    differing_groups(was.store.minicode, now.store.minicode, "commands of seat", out);
    differing_groups(was.store.battles, now.store.battles, "battles of area", out);
    if (!same_bytes(was.store.game_state, now.store.game_state)) out.emplace_back("game state");
    if (!same_bytes(was.saved_game.save_header, now.saved_game.save_header)) out.emplace_back("save header");
    if (!same_bytes(was.saved_game.turn_headlines, now.saved_game.turn_headlines)) out.emplace_back("turn headlines");
    if (!same_bytes(was.seats.player_staging, now.seats.player_staging)) out.emplace_back("staged seats");
    if (!same_bytes(was.communication.held_nations, now.communication.held_nations)) out.emplace_back("held nations");
    if (was.headlines.log.headlines != now.headlines.log.headlines) out.emplace_back("headline list");
    return out;
}

}  // namespace ardensk
