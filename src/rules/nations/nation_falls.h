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

/// Hands the fallen nation's lands to the conqueror (or the conqueror's
/// free-state partner); `previous_controller` is -1 when none. With `quiet`
/// no political points move and no "Falls To" text is written.
/// Least form: nothing is handed over yet.
void transfer_nation(int fallen, int previous_controller, int conqueror, bool quiet);

/// Releases the minors the fallen nation held conquered to the conqueror;
/// answers how many were released. Least form: none.
int release_conquered_dependants(int fallen, int conqueror);

}  // namespace ardensk
