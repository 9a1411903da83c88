/*
 * Builds the texts and the result code that tell whether a nation has forces waiting. Factor
 * counts per type are read from force pools or port pools into a Counts array, and count_list
 * turns such an array into text. An empty list means that nothing is due, and callers use that to
 * drop the section. builds_pending reads the same force pools but answers with a kind and two
 * nation numbers. No state is kept between calls; turn, nations, areas and units come from the
 * shared store each time.
 */
#include "model/queries/forces_due_texts.h"

#include <array>
#include <cstdio>

#include "model/areas/force_pools.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "model/units/unit_record.h"

namespace ardensk {

namespace {

// A letter's position is its factor type: type 0 prints as g, type 2 as m. Renumbering the types
// means reordering this string too.
constexpr char kFactorLetters[] = "gimcahlt";
constexpr int kFreeStateRelation = 3;

using Counts = std::array<int, FACTOR_TYPE_COUNT>;

// "%d<letter>" for every type above 0, separated by commas.
std::string count_list(const Counts& counts)
{
    std::string list;
    for (int t = 0; t < FACTOR_TYPE_COUNT; ++t) {
        if (counts[static_cast<std::size_t>(t)] <= 0) continue;
        // Room for the longest 32-bit int (11 characters), one letter and the terminator.
        char entry[16];
        if (std::snprintf(entry, sizeof entry, "%d%c", counts[static_cast<std::size_t>(t)], kFactorLetters[t]) < 0)
            entry[0] = '\0';
        // The comma depends on the list, not on the type, so counts of 3, 0 and 2 for types 0 to 2
        // give "3g,2m".
        if (!list.empty()) list += ',';
        list += entry;
    }
    return list;
}

Counts pool_counts(int nation, int turn)
{
    Counts counts{};
    for (int t = 0; t < FACTOR_TYPE_COUNT; ++t) counts[static_cast<std::size_t>(t)] = force_pool_count(nation, turn, t);
    return counts;
}

constexpr int kUnplaced = -1;
constexpr int kForcePool = -5;

// The nation's name and a blank in parentheses before a minor's advisory.
std::string advisory_prefix(int nation)
{
    return is_major_power(nation) ? std::string() : "(" + std::string(nation_info[nation].name) + ") ";
}

}  // namespace

std::string build_advisory(int nation)
{
    if (!nation_info.used(nation)) return {};
    const NATION& n = nation_info[nation];
    // Both minimums must be met: money 10 with manpower 1 gives no text.
    if (n.money < 3 || n.manpower < 2) return {};
    return advisory_prefix(nation) + "Forces Are Available To Build";
}

std::string counter_advisory(int nation)
{
    if (!nation_info.used(nation)) return {};
    // Without a unit in one of the two waiting places the text stays empty, however many factors
    // are due.
    bool waiting = false;
    for (int u : unit_info.used_indices())
        if (unit_info[u].nation == nation && (unit_info[u].area == kUnplaced || unit_info[u].area == kForcePool))
            waiting = true;
    if (!waiting) return {};
    // At turn 10 this adds up turns 11, 12 and 13; turn 10 itself is left out.
    Counts due{};
    for (int t = 0; t < FACTOR_TYPE_COUNT; ++t)
        for (int ahead = 1; ahead <= 3; ++ahead)
            due[static_cast<std::size_t>(t)] += force_pool_count_at_turn(nation, game_state.turn + ahead, t);
    // One uncovered type is enough for the text. Only a unit at kUnplaced gives cover; one at
    // kForcePool passes the test above but covers nothing. Amounts are not compared, so a single
    // unit covers its type for 1 factor or for 9.
    bool uncovered = false;
    for (int t = 0; t < FACTOR_TYPE_COUNT; ++t) {
        if (due[static_cast<std::size_t>(t)] <= 0) continue;
        bool covered = false;
        for (int u : unit_info.used_indices()) {
            const COUNTER& unit = unit_info[u];
            if (unit.nation == nation && unit.area == kUnplaced && unit.factors[t][0] > 0) covered = true;
        }
        if (!covered) uncovered = true;
    }
    if (!uncovered) return {};
    return advisory_prefix(nation) + "Counter May Be Needed For: " + count_list(due);
}

std::string forces_due_text(int nation)
{
    if (!nation_info.used(nation)) return {};
    const int turn = game_state.turn;
    const bool major = is_major_power(nation);
    const std::string own_counts = count_list(pool_counts(nation, turn));

    // Each port's ships are listed on their own, one port after the other.
    std::string area_list;
    for (int a : ainfo.used_indices()) {
        const AINFO& area = ainfo[a];
        if (area.port == PORT_NONE) continue;
        // A port is skipped only when both tests fail, so a port of a minor under this nation's
        // power counts even while another nation controls the area.
        if (area.controller != nation && controlling_power(area.nation) != nation) continue;
        Counts port_counts{};
        for (int t = 0; t < FACTOR_TYPE_COUNT; ++t) port_counts[static_cast<std::size_t>(t)] = area_pool_count(a, turn, t);
        const std::string port_list = count_list(port_counts);
        if (port_list.empty()) continue;
        // Ports are not summed: two ports with 2 factors of type 5 each give "2h,2h".
        if (!area_list.empty()) area_list += ',';
        area_list += port_list;
    }

    Counts free_state_counts{};
    for (int fs : nation_info.used_indices()) {
        if (fs == nation || relation_of(nation, fs) != kFreeStateRelation) continue;
        const Counts counts = pool_counts(fs, turn);
        // Free states are summed by type, unlike the ports: 2 and 3 factors of type 1 give "5i".
        for (std::size_t t = 0; t < counts.size(); ++t) free_state_counts[t] += counts[t];
    }
    const std::string free_states = count_list(free_state_counts);

    std::string own;
    if (!own_counts.empty()) own = advisory_prefix(nation) + own_counts;
    const bool has_own = !own.empty() || !free_states.empty();
    std::string text;
    if (has_own && !area_list.empty())
        text = own + " (Area Forces)" + area_list;
    else if (has_own)
        text = own;
    else if (!area_list.empty())
        text = "(Area Forces)" + area_list;
    if (major && !free_states.empty()) text += " (FS)" + free_states;
    return text;
}

namespace {

constexpr int kLandTypes = 5;  ///< factor types 0..4 are land factors

// 0 when land factors are available by this turn, 1 when ships are (and
// `ships_count`), else -1; land first, so ships found after it decide.
int pending_kind(int nation, bool ships_count)
{
    const Counts counts = pool_counts(nation, game_state.turn);
    int kind = -1;
    for (int t = 0; t < kLandTypes; ++t)
        if (counts[static_cast<std::size_t>(t)] > 0) kind = 0;
    for (int t = kLandTypes; t < FACTOR_TYPE_COUNT; ++t)
        if (ships_count && counts[static_cast<std::size_t>(t)] > 0) kind = 1;
    return kind;
}

}  // namespace

int builds_pending(int nation, int& own, int& free_state)
{
    own = -1;
    free_state = -1;
    if (!nation_info.used(nation)) return -1;
    // This nation's setting also decides whether ships of its free states count; their own
    // settings are not read.
    const bool ships_count = nation_info[nation].naval_warnings_off != 1;
    int result = pending_kind(nation, ships_count);
    if (result != -1) own = nation;
    for (int j = 0; j < kNationCount; ++j) {
        if (j == nation || relation_of(nation, j) != kFreeStateRelation) continue;
        const int kind = pending_kind(j, ships_count);
        if (kind == -1) continue;
        free_state = j;
        // Overwrites the nation's own kind. With ships waiting at home (1) and land factors in a
        // free state (0) the result is 0, while `own` still names the nation.
        result = kind;
    }
    return result;
}

}  // namespace ardensk
