/*
 * Answers questions about where a nation can go or stand by scanning the area records in use and
 * keeping the best match. The nearest-area searches pass a test to one shared scan, and the random
 * ones pass a test to a shared draw. Nothing here writes to the store, and most failures come back
 * as -1; the strength search gives area 0 instead.
 */
#include "rules/economy/nation_area_searches.h"

#include <functional>

#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/geography.h"
#include "model/queries/dice.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "rules/areas/ai_minor_allowed.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

constexpr int kDraws = 100000;  ///< random draws before the first qualifying area is taken instead

// The nearest area that passes the test, the first on equal distances; -1.
int nearest_area(int from, const std::function<bool(int)>& accept)
{
    // The -1 in best marks that best_distance holds no real distance yet. The strict comparison
    // below keeps the lowest index on ties.
    int best = -1;
    int best_distance = 0;
    for (int a : ainfo.used_indices()) {
        if (!accept(a)) continue;
        const int d = area_distance(from, a);
        if (best == -1 || d < best_distance) {
            best = a;
            best_distance = d;
        }
    }
    return best;
}

bool owned_by_valid_free_state(int nation, const AINFO& a)
{
    return a.nation >= 0 && relation_of(a.nation, nation) == RELATION_FREE_STATE && free_state_status(a.nation) >= 0;
}

bool held_or_free_state(int nation, const AINFO& a)
{
    return a.controller == nation || owned_by_valid_free_state(nation, a);
}

// The exclude rule of the garrison and retreat searches.
bool passes_exclude(int nation, int area, int exclude, const AINFO& a)
{
    // A major that excludes itself looks only at areas it owns outside the starting province. A
    // minor that does so falls through to the last line, which drops the areas it controls. The
    // callers have already checked that the starting area is in use.
    if (exclude == nation && is_major_power(nation))
        return a.nation == nation && a.province != ainfo[area].province;
    return exclude == -1 || a.controller != exclude;
}

bool sides_with(int owner, int nation)
{
    // The owner test comes first so that controlling_power is not asked about an unowned area.
    return owner >= 0 && (owner == nation || controlling_power(owner) == nation);
}

// Draws areas until one passes the test, when one does; after too many
// draws the first such area in index order. -1 when none passes (and then
// nothing is drawn).
int draw_area(const std::function<bool(int)>& accept)
{
    // Finding one match first proves that a draw can succeed and gives the fallback if every draw
    // misses. Without it, a test that no area passes would cost the full number of draws.
    int first = -1;
    for (int a : ainfo.used_indices()) {
        if (accept(a)) {
            first = a;
            break;
        }
    }
    if (first == -1) return -1;
    for (int i = 0; i < kDraws; ++i) {
        const int a = roll_dice(0, kAreaCount);
        // A draw may land on an unused index, so use is checked before the test reads the record.
        if (ainfo.used(a) && accept(a)) return a;
    }
    return first;
}

}  // namespace

int find_garrison_area(int nation, int area, int factors, int exclude)
{
    if (!nation_info.valid_index(nation) || !ainfo.used(area)) return -1;
    int best = -1;
    int best_distance = 0;
    for (int i : ainfo.used_indices()) {
        const AINFO& a = ainfo[i];
        if (!passes_exclude(nation, area, exclude, a)) continue;
        // A free state counts here by relation alone; the other searches also ask for a valid free
        // state status.
        if (a.controller != nation && !(a.nation >= 0 && relation_of(a.nation, nation) == RELATION_FREE_STATE))
            continue;
        if (a.city_size <= 0 || a.city_controller != nation || a.nation < 0) continue;
        // A city holds five factors per size point. Size 3 gives 15, so with 10 inside a garrison
        // of 5 fits and one of 6 is refused. A siege or a request below 1 skips the check.
        if (factors >= 1 && a.siege == 0 && 5 * a.city_size < factors + sum_box_land_factors(i, -1)) continue;
        // A best distance of 0 stands for no candidate yet.
        const int d = area_distance(area, i);
        if (best_distance == 0 || d < best_distance) {
            best = i;
            best_distance = d;
        }
    }
    return best;
}

int nearest_own_land_area(int nation, int area, int exclude)
{
    if (!nation_info.valid_index(nation) || !ainfo.used(area)) return -1;
    return nearest_area(area, [&](int i) {
        const AINFO& a = ainfo[i];
        return held_or_free_state(nation, a) && a.nation >= 0 && area_has_enemy_of(nation, i) != 1 &&
               passes_exclude(nation, area, exclude, a);
    });
}

int nearest_own_city_with_room(int nation, int from, int factors)
{
    if (!nation_info.valid_index(nation) || !ainfo.used(from)) return -1;
    return nearest_area(from, [&](int i) {
        const AINFO& a = ainfo[i];
        if (i == from || !held_or_free_state(nation, a) || a.nation < 0 || a.city_size <= 0) return false;
        if (area_has_enemy_of(nation, i) == 1) return false;
        // The factor count only switches the occupancy test on; its size is not compared with the
        // space left.
        if (factors <= 0) return true;
        const int in_city = sum_box_land_factors(i, -1);
        // For a city of size 2, one to nine factors pass, while an empty city and one with ten
        // fail.
        return in_city > 0 && in_city < 5 * a.city_size;
    });
}

int frontier_fortress(int a, int b)
{
    if (!nation_info.valid_index(a) || !nation_info.valid_index(b)) return -1;
    constexpr int kFarthest = 4000;
    const int b_capital = nation_info[b].capital_area;
    const int a_capital = nation_info[a].capital_area;
    // Pairs whose front lies far from both capitals: the measure adds a's.
    const bool both_capitals = (a == MAJOR_TURKEY && b == MAJOR_RUSSIA) || (a == MAJOR_RUSSIA && b == MAJOR_TURKEY) ||
                               (a == MAJOR_FRANCE && b == MAJOR_AUSTRIA) ||
                               (a == MAJOR_FRANCE && b == MAJOR_PRUSSIA && game_state.year == 1805);
    const bool majors = is_major_power(a) && is_major_power(b);
    int best = -1;
    // Starting at the limit means an area measuring 4000 or more is never chosen.
    int best_measure = kFarthest;
    for (int i : ainfo.used_indices()) {
        const AINFO& area = ainfo[i];
        if (area.is_sea != 0 || area.city_size < 1 || area.nation < 0) continue;
        if (area.controller != a && !owned_by_valid_free_state(a, area) &&
            relation_of(area.nation, a) != RELATION_DEPENDANT)
            continue;
        if (area_borders_nation(i, b) != 1 || area_has_enemy_of(a, i) == 1) continue;
        // Applies only when both sides are majors; a positive answer for the minor owner removes
        // the area.
        if (majors && !is_major_power(area.nation) && ai_minor_allowed(a, area.nation) > 0) continue;
        int measure = area_distance(i, b_capital);
        // An area 30 from b's capital and 20 from a's then measures 50, and loses to one at 25 and
        // 20.
        if (both_capitals) measure += area_distance(i, a_capital);
        if (measure < best_measure) {
            best = i;
            best_measure = measure;
        }
    }
    return best;
}

int border_area_with(int nation, int other)
{
    if (!nation_info.valid_index(nation) || !nation_info.valid_index(other)) return -1;
    for (int i : ainfo.used_indices()) {
        const AINFO& a = ainfo[i];
        // Majors and unowned areas keep their own value, so controlling_power is asked only about
        // minors. An unowned area then never equals the valid nation.
        const int owner = is_major_power(a.nation) || a.nation < 0 ? a.nation : controlling_power(a.nation);
        if (owner != nation) continue;
        for (int k = 0; k < kAreaNeighbourSlots; ++k) {
            const int n = a.neighbours[k];
            // A neighbour slot need not name an area in use, so it is checked before its owner is
            // read.
            if (ainfo.used(n) && sides_with(ainfo[n].nation, other)) return i;
        }
    }
    return -1;
}

void fill_neighbour_table(int nation, int (&table)[100])
{
    // Only the first kNationCount entries are written; later ones keep what the caller had. The
    // nation's own entry becomes 1 when two areas on its side touch, and an invalid nation gives
    // zeros throughout.
    for (int i = 0; i < kNationCount; ++i) table[i] = border_area_with(nation, i) != -1 ? 1 : 0;
}

int controlled_area_by_strength(int nation, int strongest)
{
    if (!nation_info.valid_index(nation)) return 0;
    int best = 0;
    // Starting at 0 with a strict comparison means an area without factors is never the strongest.
    int most = 0;
    for (int i : ainfo.used_indices()) {
        if (ainfo[i].controller != nation) continue;
        const int f = sum_nation_factors_in_area(nation, i, 0);
        if (f > most) {
            most = f;
            best = i;
        }
    }
    if (strongest != 0) return best;
    int weakest = 0;
    // The smallest count must lie strictly below the largest. Counts of 8, 3 and 5 pick the area
    // with 3, but a lone 8, or 8 and 8, leave the result at 0.
    int least = most;
    for (int i : ainfo.used_indices()) {
        if (ainfo[i].controller != nation) continue;
        const int f = sum_nation_factors_in_area(nation, i, 0);
        if (f > 0 && f < least) {
            least = f;
            weakest = i;
        }
    }
    return weakest;
}

int random_held_port(int nation)
{
    if (!nation_info.valid_index(nation)) return -1;
    auto controlled_port = [&](int i) { return ainfo[i].port != PORT_NONE && ainfo[i].controller == nation; };
    bool held = false;
    for (int i : ainfo.used_indices())
        if (controlled_port(i) && sides_with(ainfo[i].city_controller, nation)) held = true;
    // The city test only decides whether to draw at all. The draw itself may return a controlled
    // port whose city another power holds.
    return held ? draw_area(controlled_port) : -1;
}

int random_area_of_nation(int nation)
{
    if (!nation_info.valid_index(nation)) return -1;
    return draw_area([&](int i) { return ainfo[i].controller == nation; });
}

}  // namespace ardensk
