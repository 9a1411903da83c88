/*
 * Builds a one-line summary of the forces due this turn. Three tallies by factor type are
 * gathered: from the nation's own pool, from port areas it controls directly or through their
 * owner, and from its free states. Each is turned into a comma-separated list, and the lists that
 * are not empty are joined under labels. The nation and area tables are only read.
 */
#include "rules/nations/forces_due_texts.h"

#include <array>
#include <cstdio>

#include "model/areas/force_pools.h"
#include "model/store/store.h"
#include "model/units/unit_record.h"
#include "rules/nations/nation_queries.h"
#include "rules/nations/relation_reads.h"

namespace ardensk {

namespace {

// Indexed by factor type, so the order must match the type numbers and there must be a letter for
// each of the FACTOR_TYPE_COUNT types.
constexpr char kFactorLetters[] = "gimcahlt";
constexpr int kFreeStateRelation = 3;

using Counts = std::array<int, FACTOR_TYPE_COUNT>;

// "%d<letter>" for every type above 0, separated by commas.
std::string count_list(const Counts& counts)
{
    // Counts of 3, 0 and 2 for the first three types give "3g,2m".
    std::string list;
    for (int t = 0; t < FACTOR_TYPE_COUNT; ++t) {
        if (counts[static_cast<std::size_t>(t)] <= 0) continue;
        char entry[16];
        if (std::snprintf(entry, sizeof entry, "%d%c", counts[static_cast<std::size_t>(t)], kFactorLetters[t]) < 0)
            entry[0] = '\0';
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

}  // namespace

std::string forces_due_text(int nation)
{
    if (!nation_info.used(nation)) return {};
    const int turn = game_state.turn;
    const bool major = is_major_power(nation);
    const std::string own_counts = count_list(pool_counts(nation, turn));

    Counts area_counts{};
    for (int a : ainfo.used_indices()) {
        const AINFO& area = ainfo[a];
        if (area.port == PORT_NONE) continue;
        // Either link to the nation is enough, and an area meeting both is still added once.
        if (area.controller != nation && controlling_power(area.nation) != nation) continue;
        for (int t = 0; t < FACTOR_TYPE_COUNT; ++t)
            area_counts[static_cast<std::size_t>(t)] += area_pool_count(a, turn, t);
    }
    const std::string area_list = count_list(area_counts);

    Counts free_state_counts{};
    for (int fs : nation_info.used_indices()) {
        if (fs == nation || relation_of(nation, fs) != kFreeStateRelation) continue;
        const Counts counts = pool_counts(fs, turn);
        for (std::size_t t = 0; t < counts.size(); ++t) free_state_counts[t] += counts[t];
    }
    const std::string free_states = count_list(free_state_counts);

    std::string own;
    if (!own_counts.empty()) own = major ? own_counts : "(" + std::string(nation_info[nation].name) + ") " + own_counts;
    const bool has_own = !own.empty() || !free_states.empty();
    std::string text;
    if (has_own && !area_list.empty())
        text = own + " (Area Forces)" + area_list;
    else if (has_own)
        text = own;
    else if (!area_list.empty())
        text = "(Area Forces)" + area_list;
    // A major with 3i of its own, 2h in its ports and 1c in free states gets "3i (Area Forces)2h
    // (FS)1c"; for a minor the free-state list is left out.
    if (major && !free_states.empty()) text += " (FS)" + free_states;
    return text;
}

}  // namespace ardensk
