// Searches for a nation's areas: a city to take a garrison's factors, a
// place to fall back to, a frontier fortress, its borders with another
// nation, its strongest area and random areas it holds.
#pragma once

namespace ardensk {

/// The nearest area (by area_distance from `area`) whose city the nation
/// holds, in an area it controls or owned by its free state, with room in
/// the city boxes for `factors` (any room when factors is below 1 or the
/// area is besieged). With `exclude` the nation itself (a major) only its
/// own areas outside the province of `area` count; otherwise areas
/// controlled by `exclude` (none for -1) are left out. -1 when none.
int find_garrison_area(int nation, int area, int factors, int exclude);

/// The nearest area controlled by the nation or owned by a valid free state
/// of it, with an owner and no enemy of the nation, under the exclude rule
/// of find_garrison_area; -1 when none.
int nearest_own_land_area(int nation, int area, int exclude);

/// The nearest area other than `from` controlled by the nation or owned by a
/// valid free state of it, with an owner, a city and no enemy of the nation;
/// with factors above 0 its city boxes must already hold land factors, fewer
/// than five times the city size. -1 when none.
int nearest_own_city_with_room(int nation, int from, int factors);

/// Among the land areas with a city that nation a controls, or that a valid
/// free state or a dependant of a owns, that border nation b and hold no
/// enemy of a, the one nearest to b's capital (below 4000; the first on
/// ties). Between two majors a minor's areas that the computer player may
/// act on are left out; for Turkey against Russia and back, France against
/// Austria, and France against Prussia in 1805 the distance to a's own
/// capital is added. -1 when none.
int frontier_fortress(int a, int b);

/// The first area owned by the nation or a nation it controls that borders
/// an area owned by `other` or by a nation `other` controls; -1.
int border_area_with(int nation, int other);

/// Entry i := 1 when the nation borders nation i (border_area_with), else 0.
void fill_neighbour_table(int nation, int (&table)[100]);

/// Among the areas the nation controls, the one where its land factors are
/// largest (the first on ties), or with `strongest` 0 the one with the
/// smallest positive count below that largest. Area 0 when none qualifies.
int controlled_area_by_strength(int nation, int strongest);

/// A random port area the nation controls, drawn only when it controls a
/// port whose city it (or a nation it controls) holds; -1 otherwise.
int random_held_port(int nation);

/// A random area the nation controls; -1 when it controls none.
int random_area_of_nation(int nation);

}  // namespace ardensk
