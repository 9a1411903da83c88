// The falls of nations: capitals held by an enemy long enough hand a minor
// to its conqueror or bring a major towards its fall, occupied provinces of
// majors fall to their occupiers, and states created in play fall back to
// the nation they were taken from. Run when a land movement or land combat
// phase ends.
#pragma once

namespace ardensk {

/// The falls after land combat: first every capital an enemy holds (a
/// capital occupied for the first time starts the fall with status 4; at
/// the next call a minor passes to its conqueror and a major goes to status
/// 5 by its seat's level), then every province (an occupied province of a
/// major is marked falling and falls at the next call; a kingdom or free
/// state falls back to the nation it was taken from once that nation's
/// capital is retaken). Prisoners of nations at peace go home at the end.
void resolve_nation_falls();

/// Clears a fallen or neutralised nation: a major goes out of the game; its
/// relations and trade with every nation end; it holds its own areas (for
/// nation 63 also areas 763..765) and their provinces again; its ship
/// factors are saved; its units on the map and those it lent go off the
/// map (corps and others into the force pool, garrisons deleted, leaders
/// to the pool); the infantry and cavalry of its pool are emptied.
/// Nothing for a nation out of range.
void clear_fallen_nation(int nation);

/// Hands the fallen nation's lands to its new controller: the conqueror
/// when it is a major or nobody's free state, else the major holding the
/// conqueror as a free state. `previous_controller` is -1 when none. The
/// two become conquered toward each other, the fallen nation joins the new
/// controller's wars, its areas and the areas it held pass over, and
/// foreign forces there are evacuated. Unless `quiet`, a minor taken by a
/// major moves a political point from the previous controller to the new
/// one and "%s Falls To %s" is written to message_buffer and the
/// headlines. Nothing for a fallen nation or conqueror out of range.
void transfer_nation(int fallen, int previous_controller, int conqueror, bool quiet);

/// Releases the minors the fallen nation held conquered: each loses the
/// ships building in its ports, is cleared and handed to the conqueror
/// (with the fallen nation's political partner as previous controller) and
/// gets status 0. Answers how many were released; 0 out of range.
int release_conquered_dependants(int fallen, int conqueror);

}  // namespace ardensk
