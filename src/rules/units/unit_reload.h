// Replacing a unit's record by its record in the scenario database of a
// saved game, for the developer who repairs a unit during play.
#pragma once

namespace ardensk {

/// Finds the database of the state file at `state_path` (a game path; empty
/// or null for the game loaded) and replaces unit 0..549 by the database's
/// record of it: the unit leaves its present box first, and carries
/// nothing afterwards. The unit's number, or -1 no database or the unit is
/// not in it, -2 the database cannot be opened, -4 its header cannot be
/// read, -5 its unit block ends early; on a failure the unit is unchanged.
/// The record is marked changed.
int reload_unit_from_database(int unit, const char* state_path);

}  // namespace ardensk
