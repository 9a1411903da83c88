// The questions almost every rule asks of a nation: its name (and an area's),
// who controls it, its political status, whether the computer plays it,
// whether it stands as a valid free state, the political-point clamp, lookups
// by name and kind, and the nation played at this machine.
#pragma once

#include "model/store/store_state.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

/// The major (or, one step removed, the nation) that controls `nation`:
/// itself for a major, the holder of a free state or a conquered nation,
/// -1 for none or for -1.
int controlling_power(int nation);

/// The first relation entry of `nation` (partners 0..99 in order) that is
/// neither neutral nor war: its partner goes to `partner` and its code to
/// `code`, and the code is returned. With none, partner -1 and code 0.
int political_status(int nation, int& partner, int& code);

/// 1 when the seat of the nation (of its controlling power for a minor or
/// creatable state) is played by the computer, else 0.
int is_computer_player(int nation);

/// 1 when a person plays the nation: its seat (its controlling power's for
/// a minor or creatable state) exists and is not played by the computer;
/// 0 for a nation no seat plays (a minor without a controller) and for -1.
int is_played_by_person(int nation);

/// PLAYER.type of the seat of the nation (0..99 with a seat record): the
/// record's type, but PLAYER_TYPE_HARD_AI while a battle has lent the seat
/// to the computer (COMBAT_STATE.seat_on_loan); -1 without a seat.
int seat_player_type(int nation);

/// Whether a battle has lent the nation's seat to the computer.
bool seat_lent_to_computer(int nation);

/// Whether a controlled nation stands as a valid free state of its
/// controlling power: 1 valid; -1 no controller (or not a free state);
/// -2 held as conquered; -3 at war with a major its controller is not at
/// war with.
int free_state_status(int nation);

/// Keeps NATION.pp of the nation in 0..39; returns the nation.
int clamp_political_points(int nation);

/// The nation's name; an empty text for a number outside the table, so that
/// a text never reads a record that is not there.
const char* nation_name_of(int nation);

/// The area's name (AINFO.name), read the same way: an empty text for a
/// number outside the table.
const char* area_name_of(int area);

/// The first nation whose name equals `name` exactly, or -1.
int find_nation(const char* name);

/// Number of nations 0..99 whose NATION.kind is `kind`.
int count_nations_of_kind(int kind);

/// True for a nation number 0..99 whose record is a major power.
bool is_major_power(int nation);

/// True for a major power that is not out of the game (NATION.status not 1).
bool is_major_in_game(int nation);

/// The nation played at this machine's seat: by the play mode the first seat
/// of the hosting or joining type; the current nation in a local game or
/// when no seat matches.
int get_local_nation();

/// get_local_nation of a game state and seats that need not be live (a
/// saved game's, before it is loaded).
int local_nation_of(const GAME_STATE& state, const RecordArray<PLAYER, kPlayerCount>& seats);

/// 2 when both nations are played by the computer, else 0.
int both_computer_players(int nation_a, int nation_b);

}  // namespace ardensk
