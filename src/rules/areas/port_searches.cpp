/*
 * Picks a port for a nation by trying a naval route from the start area to each port that passes
 * the cheaper tests and keeping the shortest. Two of the searches share one minimum loop and
 * differ in the ports they admit and in how they treat an unreachable one; the friendly search
 * runs its own loop, which also settles who holds the port. Each route trial overwrites the shared
 * path buffer, so afterwards it holds what the last trial left, not the route to the chosen port.
 */
#include "rules/areas/port_searches.h"

#include <functional>

#include "model/areas/area_enemy_sums.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "platform/window_seam.h"
#include "rules/areas/area_control.h"
#include "rules/areas/path_search.h"

namespace ardensk {

namespace {

constexpr int kNoBestYet = 855;             ///< longer than any naval route
// Must stay below kNoBestYet, or an unreachable port could never be chosen: 800 against 855 still
// wins when nothing nearer turns up.
constexpr int kUnreachableMeasure = 800;    ///< what an unreachable controlled port counts as
// Remote ports the computer player does not send its ships home to.
constexpr int kComputerAvoidedPorts[] = {606, 622, 641, 643, 721, 734, 753};

// The naval route length from the start to the port, or -1.
int naval_route_length(int nation, int start, int port)
{
    // find_path appends to the buffer and skips areas already in it, so entries left from the
    // previous port would block this search.
    path_clear();
    int length = 0;
    const int result = find_path(start, port, PATH_NAVAL_TO_PORT, nation, -1, length);
    return result < 0 ? -1 : result;
}

bool open_port(const AINFO& a) { return a.port != PORT_NONE && a.portblockade == 0 && a.siege == 0; }

bool may_use_soil(int nation, int owner)
{
    if (owner == nation) return true;
    // Guards the access lookup below, which uses the owner as an index; soil without a valid owner
    // is refused.
    if (!nation_info.valid_index(owner)) return false;
    const int rel = relation_of(nation, owner);
    return rel == RELATION_FREE_STATE || rel == RELATION_CONQUERED || nation_info[nation].access[owner] > 0;
}

bool avoided_by_computer(int nation, int area)
{
    if (is_computer_player(nation) == 0) return false;
    for (int a : kComputerAvoidedPorts)
        if (a == area) return true;
    return false;
}

// The candidate with the shortest measure below the starting best, the
// lower area on ties; `measure` gives -1 for a candidate to pass over.
int shortest(int best_measure, const std::function<bool(int)>& candidate, const std::function<int(int)>& measure)
{
    int best = -1;
    for (int a : ainfo.used_indices()) {
        if (!candidate(a)) continue;
        const int m = measure(a);
        // Strictly less keeps the first of equal measures: 7, 5, 5 picks the second port scanned.
        if (m >= 0 && m < best_measure) {
            best = a;
            best_measure = m;
        }
    }
    return best;
}

}  // namespace

int AREA_FIND_CLOSEST_FRIENDLY_PORT(int nation, int start_area)
{
    if (!nation_info.valid_index(nation) || !ainfo.used(start_area)) return -1;
    int best = -1;
    int best_measure = 0;
    for (int a : ainfo.used_indices()) {
        const AINFO& area = ainfo[a];
        if (a == start_area || !open_port(area) || !may_use_soil(nation, area.nation)) continue;
        if (area.controller != nation && controlling_power(area.controller) != nation) continue;
        if (sum_enemy_land_factors_in_area(nation, a) >= 1 || sum_enemy_city_factors(nation, a) >= 1) continue;
        const int m = naval_route_length(nation, start_area, a);
        if (m < 0) continue;
        // Asked only once a route is known, because this call decides who holds the area and is
        // more than a lookup.
        const int holder = resolve_area_control(a);
        if (holder == -1) {
            show_message_box("Invalid Owner In AREA_FIND_CLOSEST_FRIENDLY_PORT");
            continue;
        }
        if (at_war(nation, holder)) continue;
        // A best measure of 0 gives way to the next port kept.
        if (best == -1 || best_measure == 0 || m < best_measure) {
            best = a;
            best_measure = m;
        }
    }
    return best;
}

int find_nearest_home_port(int nation, int start_area)
{
    if (!nation_info.valid_index(nation) || !ainfo.used(start_area)) return -1;
    return shortest(
        kNoBestYet,
        [&](int a) {
            const AINFO& area = ainfo[a];
            return open_port(area) && area.nation == nation && area.controller == nation &&
                   !avoided_by_computer(nation, a);
        },
        [&](int a) { return naval_route_length(nation, start_area, a); });
}

int find_nearest_controlled_port(int nation, int start_area)
{
    if (!nation_info.valid_index(nation)) return -1;
    auto candidate = [&](int a) { return open_port(ainfo[a]) && ainfo[a].controller == nation; };
    // Without a start area no route can be measured, so the first port in table order is returned.
    if (start_area == -1) {
        for (int a : ainfo.used_indices())
            if (candidate(a)) return a;
        return -1;
    }
    if (!ainfo.used(start_area)) return -1;
    return shortest(kNoBestYet, candidate, [&](int a) {
        const int m = naval_route_length(nation, start_area, a);
        // Routes of -1, 12 and -1 count as 800, 12 and 800, so the second port wins; with -1
        // throughout, the first one does.
        return m < 0 ? kUnreachableMeasure : m;
    });
}

}  // namespace ardensk
