// The area queries that ask beyond the records: the entry status of the
// diplomacy rules, a nation's special rules and insurrection areas, and the
// computer player's measure of threats in range.
#pragma once

namespace ardensk {

/// Land factors of allied corps (of allies neither the nation nor
/// controlled by it) in the field boxes, counting an ally only where the
/// area is its capital or its capital is safe: its own factors there reach
/// the threat in range of it.
int sum_allied_field_factors_free(int nation, int area);

/// Over neighbouring ports whose city is the nation's or of a nation it is
/// neither neutral toward nor at war with: 1 when the nation may enter one
/// as friendly, else 2 when one is a neutral minor's, else 0.
int neighbour_port_access(int nation, int area);

/// For an area of the nation, across a strait to an enemy's area: the first
/// sea bordering both while enemy corps stand at either end (for Great
/// Britain's areas also while enemies are in range of either); -1.
int find_sea_link_to_enemy_neighbour(int nation, int area);

/// When a unit of another nation enters one of the area's nation's
/// insurrection areas while that nation has the insurrection rule and
/// insurrection units with infantry or militia wait in a force pool: those
/// units become ready to be placed and 1 is returned; else 0. The second
/// argument is not read.
int release_reserves_on_entry(int nation, int ignored, int area);

}  // namespace ardensk
