/*
 * Turns a nation's starting figures into the text cells of the scenario editor's grid and writes
 * typed cells back. The titles, the values and the write-back share one row order: six figures,
 * the force pool by troop type, then three morale rows. Picking a nation stores its name, from
 * which later calls look up the index again. An entry is read back as a whole grid, and nothing is
 * written unless all the whole-number rows can be read.
 */
#include "ui/editor/editor_nation_grid.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>

#include "model/areas/force_pools.h"
#include "model/queries/nation_queries.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"
#include "rules/lookups/lookups_morale.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

constexpr int kTroopTypes = 8;
constexpr int kPsRow = 3;
// The troop rows of the morale table that rows 14, 15 and 16 show.
constexpr int kMoraleRows[3] = {MORALE_GUARD, MORALE_INFANTRY, MORALE_CAVALRY};

// The whole number of a cell, nullopt when the cell is not one as a whole.
std::optional<long long> whole_number(const std::string& text)
{
    std::size_t first = 0;
    while (first < text.size() && std::isspace(static_cast<unsigned char>(text[first]))) ++first;
    std::size_t last = text.size();
    while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1]))) --last;
    if (first == last) return std::nullopt;
    // from_chars accepts a minus sign but no plus, so the plus is skipped by hand. " +12 " gives
    // 12, while a lone "+" fails for want of digits.
    if (text[first] == '+') ++first;
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data() + first, text.data() + last, value);
    // The end must be reached, so "12.5" and "12a" are refused although they begin with a number;
    // a value too large for long long is refused too.
    if (error != std::errc() || end != text.data() + last) return std::nullopt;
    return value;
}

// Clamps while the value is still a long long, so the cast cannot wrap: 3000000000 becomes
// 2147483647 within the 32-bit limits.
int limited(long long value, long long lowest, long long highest)
{
    return static_cast<int>(std::clamp(value, lowest, highest));
}

constexpr long long kInt32Lowest = std::numeric_limits<std::int32_t>::min();
constexpr long long kInt32Highest = std::numeric_limits<std::int32_t>::max();

std::string float_text(float value)
{
    char text[32];
    // Fifteen digits show the float as widened to double: 4.5 prints as "4.5", but 4.1 prints as
    // 4.09999990463257.
    std::snprintf(text, sizeof text, "%.15g", static_cast<double>(value));
    return text;
}

}  // namespace

std::vector<std::string> editor_nation_list()
{
    std::vector<std::string> names;
    for (int n : nation_info.used_indices())
        if (nation_info[n].name[0] != '*') names.emplace_back(nation_info[n].name);
    return names;
}

NationGrid editor_nation_grid_titles()
{
    NationGrid titles = {"Starting VPs", "Victory (NonEM)", "Victory (EM)", "Start PS", "Start Manpower", "Start Money"};
    for (int t = 0; t < kTroopTypes; ++t) titles[static_cast<std::size_t>(kFirstPoolRow + t)] = troop_type_name(t);
    titles[kFirstMoraleRow] = "Guard Morale";
    titles[kFirstMoraleRow + 1] = "Infantry Morale";
    titles[kFirstMoraleRow + 2] = "Cavalry Morale";
    return titles;
}

// An unknown name returns -1 and changes nothing. A known one also becomes the game's current
// nation, and the chosen unit line, relation line and listed nation are reset, since they belonged
// to the earlier pick.
int editor_pick_nation(ScenarioEditor& editor, const std::string& name)
{
    const int nation = find_nation(name.c_str());
    if (nation == -1) return -1;
    editor.nation_name = name;
    editor.unit_line = -1;
    editor.relation_line = -1;
    editor.listed_nation.clear();
    game_state.current_nation = nation;
    return nation;
}

int editor_picked_nation(const ScenarioEditor& editor)
{
    return editor.nation_name.empty() ? -1 : find_nation(editor.nation_name.c_str());
}

NationGrid editor_nation_grid_values(int nation)
{
    NationGrid values;
    if (!nation_info.used(nation)) return values;
    const NATION& n = nation_info[nation];
    const int figures[6] = {n.vp, n.vp_target, n.vp_target_alternate, n.pp, n.manpower, n.money};
    for (int row = 0; row < 6; ++row) values[static_cast<std::size_t>(row)] = std::to_string(figures[row]);
    for (int t = 0; t < kTroopTypes; ++t)
        values[static_cast<std::size_t>(kFirstPoolRow + t)] = std::to_string(force_pool_count(nation, 0, t));
    // Guard morale exists as a figure for majors only. The other two rows are filled for minors as
    // well, but the write-back changes morale for majors alone.
    const bool major = n.kind == NATION_KIND_MAJOR;
    values[kFirstMoraleRow] = major ? float_text(get_morale(nation, MORALE_GUARD)) : "NA";
    values[kFirstMoraleRow + 1] = float_text(get_morale(nation, MORALE_INFANTRY));
    values[kFirstMoraleRow + 2] = float_text(get_morale(nation, MORALE_CAVALRY));
    return values;
}

// Returns true only when the grid was written. The edited cell must end in a digit or a point, so
// an emptied cell or a lone minus sign is passed over until more is typed.
bool editor_nation_grid_typed(ScenarioEditor& editor, const NationGrid& values, const std::string& cell_text)
{
    if (cell_text.empty()) return false;
    const char last = cell_text.back();
    if (!std::isdigit(static_cast<unsigned char>(last)) && last != '.') return false;
    const int nation = editor_picked_nation(editor);
    if (nation == -1) return false;

    // All the rows are parsed before the first write, so one unreadable cell leaves the nation as
    // it was. The morale rows are not parsed here; their text goes to set_morale_cell.
    long long numbers[kFirstMoraleRow] = {};
    for (int row = 0; row < kFirstMoraleRow; ++row) {
        const std::optional<long long> number = whole_number(values[static_cast<std::size_t>(row)]);
        if (!number) return false;
        numbers[row] = *number;
    }
    NATION& n = nation_info[nation];
    n.vp = limited(numbers[0], kInt32Lowest, kInt32Highest);
    n.vp_target = limited(numbers[1], kInt32Lowest, kInt32Highest);
    n.vp_target_alternate = limited(numbers[2], kInt32Lowest, kInt32Highest);
    // This field is a signed byte, so its limits are narrower: 200 is stored as 127 and -300 as
    // -128.
    n.pp = static_cast<std::int8_t>(limited(numbers[kPsRow], std::numeric_limits<std::int8_t>::min(),
                                            std::numeric_limits<std::int8_t>::max()));
    n.manpower = limited(numbers[4], kInt32Lowest, kInt32Highest);
    n.money = limited(numbers[5], kInt32Lowest, kInt32Highest);
    // Only the pool of turn 0 and before is rewritten: entries that come
    // later are not shown and stay as they are.
    for (int t = 0; t < kTroopTypes; ++t) {
        const int quantity = limited(numbers[kFirstPoolRow + t], 0, kInt32Highest);
        // A result of 0 from the set is taken to mean there was no entry to change, and one is
        // added instead. Negative quantities have already been raised to 0.
        if (force_pool_set(nation, 0, t, quantity) == 0) force_pool_add(nation, 0, t, quantity);
    }
    if (n.kind == NATION_KIND_MAJOR)
        for (int k = 0; k < 3; ++k)
            set_morale_cell(nation, kMoraleRows[k], values[static_cast<std::size_t>(kFirstMoraleRow + k)].c_str());
    mark_editor_caption(editor);
    return true;
}

}  // namespace ardensk
