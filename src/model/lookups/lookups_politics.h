// Political status from the rules tables: the values of "Politicalstatus"
// in the column of a nation's political points ("%d" of NATION.pp): victory
// points, political status adjustment, the ELN, the status modifier and the
// zone.
#pragma once

namespace ardensk {

// The rows "vp", "psa", "eln", "sm" and "zone" read in that order into the
// outputs. Returns 1, or 0 at the first missing value (the outputs read
// before it stay set).
int get_gps(int nation, int& vp, int& psa, int& eln, int& sm, int& zone);

// The same rows at the column of `points` political points, whoever holds
// them (the political standings' reference strip, and points shown within
// their range).
int get_gps_at(int points, int& vp, int& psa, int& eln, int& sm, int& zone);

// The psa value of get_gps; 0 when it is missing.
int get_gps_psa(int nation);

// The "zone" and "eln" values at the nation's political points; -1 on failure.
int get_zone(int nation);
int get_eln(int nation);

// The "sm" value at the nation's political points; 0 on failure.
int get_nation_status_mod(int nation);

// The "zone" value read with the political points as the column index
// rather than as a key; 0 on failure.
int get_political_status_zone(int nation);

}  // namespace ardensk
