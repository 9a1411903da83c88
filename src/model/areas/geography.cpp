/*
 * Answers border, distance and neighbourhood questions from the area and nation records without
 * changing them. Distances run through DistanceFrom, which gets its points from distance_point;
 * the table behind that is filled by area_centroid, so area_centroid must read the outline itself
 * and not ask distance_point. The area tests share one walk over the land neighbours and differ in
 * the condition they pass to it. They answer 1 or -1, both true as a condition, so compare their
 * result with 1.
 */
#include "model/areas/geography.h"

#include <cmath>

#include "model/areas/held_centroids.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"

namespace ardensk {

namespace {

// Pairs of areas whose border the rules fix whatever the records say.
constexpr int kNeverAdjacent[2] = {699, 666};
constexpr int kAlwaysPlain[2] = {663, 665};

bool is_pair(int a, int b, const int (&pair)[2])
{
    return (a == pair[0] && b == pair[1]) || (a == pair[1] && b == pair[0]);
}

// A used area with a name: the border tests answer -1 for anything else.
bool named_area(int area)
{
    return ainfo.used(area) && ainfo[area].name[0] != '\0';
}

// Calls test(neighbour) for every land neighbour of the area; true as soon
// as one answers true.
template <typename Test>
bool any_land_neighbour(int area, Test test)
{
    const AINFO& a = ainfo[area];
    for (int i = 0; i < kAreaNeighbourSlots; ++i) {
        const int n = a.neighbours[i];
        // The index is checked before the record is read, and an invalid slot is skipped rather
        // than ending the walk, so gaps in the list do no harm.
        if (!ainfo.valid_index(n) || ainfo[n].is_sea) continue;
        if (test(ainfo[n])) return true;
    }
    return false;
}

}  // namespace

int border_type(int area1, int area2)
{
    if (area1 < 0 || area2 < 0) return BORDER_NONE;
    // Both fixed pairs are tested before the neighbour list, otherwise a listed border would win
    // over them.
    if (is_pair(area1, area2, kNeverAdjacent)) return BORDER_NONE;
    if (is_pair(area1, area2, kAlwaysPlain)) return BORDER_PLAIN;
    if (!ainfo.valid_index(area1)) return BORDER_NONE;
    const AINFO& a = ainfo[area1];
    for (int i = 0; i < kAreaNeighbourSlots; ++i)
        if (a.neighbours[i] == area2) return a.border_types[i];
    return BORDER_NONE;
}

int area_centroid(int area, int& x, int& y)
{
    if (!ainfo.valid_index(area)) return 0;
    const AINFO& a = ainfo[area];
    // Points past the 40th are left out of the mean. Outline (0,0), (10,0), (10,5) sums to 20 and
    // 5, and integer division by 3 gives the centroid (6, 1).
    const int n = a.outline_count > 40 ? 40 : a.outline_count;
    if (n < 1) return n;
    long sx = 0;
    long sy = 0;
    for (int p = 0; p < n; ++p) {
        sx += a.outline[p].x;
        sy += a.outline[p].y;
    }
    x = static_cast<int>(sx / n);
    y = static_cast<int>(sy / n);
    return y;
}

int point_distance(int x1, int y1, int x2, int y2)
{
    // Working in double before subtracting keeps large differences and their squares from
    // overflowing int. From (0,0) to (2,2) the root is 2.83, returned as 2.
    const double dx = static_cast<double>(x1) - x2;
    const double dy = static_cast<double>(y1) - y2;
    return static_cast<int>(std::sqrt(dx * dx + dy * dy));
}

DistanceFrom::DistanceFrom(int area)
{
    const MAP_POINT p = distance_point(area);
    x_ = p.x;
    y_ = p.y;
}

int DistanceFrom::to(int other) const
{
    const MAP_POINT p = distance_point(other);
    return point_distance(x_, y_, p.x, p.y);
}

int area_distance(int area1, int area2) { return DistanceFrom(area1).to(area2); }

int area_borders_nation(int area, int nation)
{
    if (!named_area(area) || !nation_info.valid_index(nation)) return -1;
    return any_land_neighbour(area, [nation](const AINFO& n) {
               return n.controller == nation || controlling_power(n.controller) == nation;
           })
               ? 1
               : -1;
}

int area_borders_home_nation(int area, int nation)
{
    if (!named_area(area) || !nation_info.valid_index(nation)) return -1;
    return any_land_neighbour(area, [nation](const AINFO& n) { return n.nation == nation; }) ? 1 : -1;
}

int area_borders_hostile(int area, int nation)
{
    if (!named_area(area)) return -1;
    const int p = controlling_power(ainfo[area].nation);
    return any_land_neighbour(area, [nation, p](const AINFO& n) {
               const int m = n.nation;
               // This must come before the next line, which rejects the nation's own land: such
               // land counts only when the nation also controls the area's own nation.
               if (m == p && p == nation) return true;
               if (m == nation || !nation_info.valid_index(nation) || !nation_info.valid_index(m)) return false;
               // Access is read one way, from the nation into the neighbour's owner; access
               // granted in the other direction does not count.
               return nation_info[nation].access[m] > 0 || at_war(nation, m);
           })
               ? 1
               : -1;
}

int province_borders_nation(int province, int nation)
{
    if (!province_info.valid_index(province)) return 0;
    for (int area : ainfo.used_indices())
        if (ainfo[area].province == province && area_borders_nation(area, nation) == 1) return 1;
    return 0;
}

}  // namespace ardensk
