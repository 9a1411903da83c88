// The map's geometry as the rules read it: the type of the border between
// two areas, the straight-line distance between their outline centroids,
// and whether an area borders a nation.
#pragma once

namespace ardensk {

/// What a border between two areas means to the rules (AINFO.border_types);
/// -1 means the areas are not adjacent.
enum BORDER_TYPE : int {
    BORDER_NONE = -1,       ///< not adjacent
    BORDER_PLAIN = 0,       ///< plain border; two path steps across such borders may be shortened to one
    BORDER_DIFFICULT = 1,   ///< +1 movement point into an area with enemy corps in its field boxes
    BORDER_STRAIT = 2,      ///< +1 movement point (more in winter); crossed only when no enemy holds a sea bordering both
    BORDER_COASTAL = 5,     ///< coastal: a carrier may unload across it, a fleet with a depot may supply across it
    BORDER_PORT_LINK = 6,   ///< link between a land area with a port and a sea area: the only land-sea crossing
};

/// The border type stored in area1's neighbour list for area2; -1 when
/// area2 is not listed there, when either area is not an area number, and
/// always for the pair 699/666; always 0 for the pair 663/665. Only area1's
/// record is read.
int border_type(int area1, int area2);

/// The centroid of the area's outline (integer means of the used points):
/// returns y. With no outline point (or an area outside the table) x and y
/// are left as they are and the result is the point count (0).
int area_centroid(int area, int& x, int& y);

/// The straight-line distance between two map points, truncated.
int point_distance(int x1, int y1, int x2, int y2);

/// The distance in map pixels between the centroids of two areas; an area
/// without outline counts as standing at (0, 0).
int area_distance(int area1, int area2);

/// area_distance from one area to others, its centroid taken once: for the
/// searches that measure many areas against the same one.
class DistanceFrom {
public:
    explicit DistanceFrom(int area);
    /// area_distance(area, other), which is area_distance(other, area).
    int to(int other) const;

private:
    int x_ = 0;
    int y_ = 0;
};

/// 1 when a land neighbour of the area is controlled by the nation or by a
/// nation it controls; -1 otherwise, and for a free or unnamed area.
int area_borders_nation(int area, int nation);

/// 1 when a land neighbour of the area belongs (AINFO.nation) to the
/// nation; -1 otherwise, and for a free or unnamed area.
int area_borders_home_nation(int area, int nation);

/// 1 when a land neighbour belongs to the nation that controls the area's
/// own nation, that controller being the nation itself, or belongs to
/// another nation into which the nation holds access or with which it is at
/// war; -1 otherwise, and for a free or unnamed area.
int area_borders_hostile(int area, int nation);

/// 1 when an area of the province borders the nation (area_borders_nation),
/// else 0.
int province_borders_nation(int province, int nation);

}  // namespace ardensk
