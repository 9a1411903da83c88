// The falls of nations: capitals held by an enemy long enough hand a minor
// to its conqueror or bring a major towards its fall, occupied provinces of
// majors fall to their occupiers, and states created in play fall back to
// the nation they were taken from. Run when a land movement or land combat
// phase ends.
#pragma once

namespace ardensk {

void resolve_nation_falls();

/// Least form until the falls of nations are built: a fallen major is out
/// of the game, the nation's relations and trade with every nation end and
/// it holds its own areas and their provinces again.
void clear_fallen_nation(int nation);

}  // namespace ardensk
