// The diplomacy resolution chain: what the players recorded during the
// diplomacy phase (declarations of war, alliance requests, minor
// diplomacy, peace suits, access and trade) takes effect, in a fixed order,
// when the builds phase starts; its last step cancels the skips of the
// majors attacked this turn. Also the small shared steps of the chain.
#pragma once

namespace ardensk {

/// Runs the eighteen steps of the chain in their fixed order; each step
/// sees what the earlier ones did. Reports only through headlines.
void run_diplomacy_chain();

/// For each major not out of the game: its political status check, and
/// "%s Lost %d Minor States" when it lost any.
void report_lost_minor_states();

/// For each minor marked in nation_marks (a declaration of war on it took
/// effect this turn), in index order: its controller is settled by the
/// control roll and set (with the points announced); unless the minor kept
/// its standing, its ships are saved and its units (not leaders or
/// garrisons) become unplaced for the new controller to place.
void resolve_minor_control();

/// Clears nation_marks, then marks 1 every major the nation is at war with
/// (its relation toward the major is 6). Nothing more for a nation outside
/// the table.
void mark_enemy_majors(int nation);

/// The nation's 100 peace requests become 0; nothing for a nation outside
/// the table.
void clear_peace_requests(int nation);

}  // namespace ardensk
