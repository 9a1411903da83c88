// The seats beside the live ones: those the players screen edits (and a
// communication file delivers) before a start makes them live, the game
// state prepared with them, and the winners of the bidding for nations.
#pragma once

#include "games/player_record.h"
#include "model/store/record_array.h"
#include "rules/phases/game_state_record.h"

namespace ardensk {

struct SeatState {
    RecordArray<PLAYER, 10> player_staging;  ///< seats as edited on the players screen or read from a file
    RecordArray<PLAYER, 10> bid_winners;     ///< winner of each major's seat in the bidding; other fields zero
    GAME_STATE game_state_staging;           ///< the game state a new game is prepared in
};

}  // namespace ardensk
