// The seats beside the live ones: those the players screen edits (and a
// communication file delivers) before a start makes them live, the game
// state prepared with them, and the winners of the bidding for nations.
#pragma once

#include <string>
#include <vector>

#include "games/bid_record.h"
#include "games/player_record.h"
#include "model/layout/record_array.h"
#include "rules/phases/game_state_record.h"

namespace ardensk {

/// One item of the players screen's scenario list.
struct ScenarioItem {
    int entry = -1;            ///< game definition entry 0..99 of its database
    std::string name;          ///< the scenario's name (GED_HEADER.scenario_name)
    std::string description;   ///< the scenario's description (GED_HEADER.description)
};

struct SeatState {
    RecordArray<PLAYER, 10> player_staging;  ///< seats as edited on the players screen or read from a file
    RecordArray<PLAYER, 10> bid_winners;     ///< winner of each major's seat in the bidding; other fields zero
    RecordArray<BID, 10> bid_table{};        ///< the master table of bids; an entry with an empty name is free
    BID bid_record{};                        ///< the bid being edited, saved or read
    GAME_STATE game_state_staging{};         ///< the game state a new game is prepared in
    int selected_player_row = 1;             ///< selected row 1..10 of the players screen's seat grid (seat = row - 1)
    int admin_selected_row = 1;              ///< selected row 1..10 of the administration menu's seat grid (seat = row - 1)
    int start_war_table[10][10];             ///< [a][b] 1: nation a declares war on b when the game starts; -1 otherwise
    std::vector<ScenarioItem> scenario_items;  ///< the players screen's scenario list, in entry order

    // No declaration of war stands at start.
    SeatState()
    {
        for (auto& row : start_war_table)
            for (int& entry : row) entry = -1;
    }
};

}  // namespace ardensk
