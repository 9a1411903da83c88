// Sending a nation's units between off-map states: the unplaced units to
// the force pool at the end of a phase, and special units back to the
// unplaced state when their home is open.
#pragma once

namespace ardensk {

/// Moves the nation's special units standing at `from` (units of the
/// special type, and every feudal and Freikorps unit; Cossacks too with
/// type -1): to the unplaced state (-1) a feudal unit whose home admits it
/// and a Freikorps unit whose capital holds no enemy; from unplaced to the
/// force pool (-5) every one. Other combinations change nothing. Moved
/// units are marked changed; no box list is touched, so nothing is done
/// when either place is an area.
void relocate_special_units(int nation, int from, int to, int special_type);

/// Every used unit of the nation (with `with_controlled` also of the minors
/// it holds as free states) standing at the off-map place `from`, except
/// insurrection units, gets the off-map place `to`, marked changed. No box
/// list is touched, so nothing is done when either place is an area.
void relocate_nation_units(int nation, int with_controlled, int from, int to);

/// The nation's unplaced units, and those of its free states, go to the
/// force pool (insurrection units stay unplaced).
void return_unplaced_units_to_pool(int nation);

}  // namespace ardensk
