// The seats of a game and the small operations that copy them between the
// live table and the players screen's staged copy, with the names of the
// seat types as the players grid shows them.
#pragma once

#include "model/context/game_context.h"

namespace ardensk {

inline auto& player_staging = game_context.seats.player_staging;
inline auto& bid_winners = game_context.seats.bid_winners;
inline GAME_STATE& game_state_staging = game_context.seats.game_state_staging;

/// The name of a seat type 0..7 ("Human" .. "Email Client"); "" for any
/// other number (slots 8 and 9 of the name table are empty).
const char* player_type_name(int type);

/// The seat type whose name equals the text exactly, or -1.
int player_type_from_name(const char* text);

/// The item 0..9 of the players screen's seat-type list whose text equals
/// the given text, or -1. The list holds every type but the two IP ones.
int find_player_type_item(const char* text);

/// The text of item 0..9 of the seat-type list; "" for an empty item.
const char* player_type_item(int item);

/// Copies the ten live seats to the staged ones.
void stage_player_records();

/// Copies the ten staged seats to the live ones.
void commit_player_records();

/// Local play for the live and the staged game state; every staged seat
/// "Player N" (N = 1..10), Human, status OK, no e-mail, bid 0.
void reset_staged_players();

/// Removes trailing blanks from the name and the e-mail of each staged seat.
void trim_staged_player_names();

}  // namespace ardensk
