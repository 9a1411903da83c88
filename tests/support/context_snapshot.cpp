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
        for (const UnsentField& field : unsent)
            if (field.table == table && i >= field.offset && i < field.offset + field.size) sent = false;
        if (sent) return true;
    }
    return false;
}

struct TableCheck {
    MarkedTable table;
    const char* name;
    const std::vector<UnsentField>& unsent;
    std::vector<std::string>& out;

    template <typename Table, std::size_t MarkCount>
    void run(const Table& before, const Table& after, const std::int32_t (&marks)[MarkCount]) const
    {
        static_assert(MarkCount >= static_cast<std::size_t>(Table::size));
        for (int i = 0; i < Table::size; ++i) {
            if (marks[i] != 0) continue;
            if (differs(&before[i], &after[i], sizeof before[i], table, unsent))
                out.push_back(std::string(name) + " " + std::to_string(i));
        }
    }
};

}  // namespace

const std::vector<UnsentField>& unsent_fields()
{
    static const std::vector<UnsentField> fields = {
        {MarkedTable::areas, offsetof(AINFO, loc_units), sizeof(AINFO::loc_units)},
        {MarkedTable::areas, offsetof(AINFO, loc_top), sizeof(AINFO::loc_top)},
    };
    return fields;
}

ContextSnapshot::ContextSnapshot() : before_(std::make_unique<GameContext>(game_context)) {}

std::vector<std::string> ContextSnapshot::unmarked_changes(const std::vector<UnsentField>& unsent) const
{
    const GameStore& was = before_->store;
    const GameStore& now = game_context.store;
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

}  // namespace ardensk
