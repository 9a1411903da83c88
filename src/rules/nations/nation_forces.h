// Forces of a nation taken off the map together.
#pragma once

namespace ardensk {

/// Least form of the reset before a setup is laid out again: every unit on
/// the map of the nation (and, with `include_dependants`, of the nations it
/// controls) leaves the map. Cossack, feudal and guerrilla units keep their
/// own rules for their factors; every other unit gives its current factors
/// to the nation's force pool at turn 0. Leaders are detached, garrisons
/// deleted, depots and guerrilla, Freikorps and insurrection units go to
/// the pool, Cossack and feudal units off the map outside January, the rest
/// become unplaced. Every unit handled is marked changed. The count handled.
int reset_nation_units_for_turn(int nation, bool include_dependants);

}  // namespace ardensk
