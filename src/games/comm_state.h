// What the next communication file carries beside the changed records, the
// header of the last file written or read, and the nation records a
// game-start file holds across the load of the scenario database.
#pragma once

#include <array>
#include <cstdint>

#include "games/comm_header_record.h"
#include "games/seat_key_record.h"
#include "model/layout/record_array.h"
#include "rules/nations/nation_record.h"

namespace ardensk {

/// Nation records a file may hold while the scenario database is loaded.
inline constexpr int kHeldNationCount = 100;

struct CommState {
    CommState() = default;
    /// Built over zero bytes (see ZeroFilledStorage).
    explicit CommState(ZeroFilledStorage zero) : held_nations(zero) {}

    int comm_admin_override = 0;  ///< not 0: the next move file is an administrator file; 0 an ordinary one
    int loaded_battle_step = 0;   ///< combat step of the last battle file loaded on this machine, 0 at start
    int loaded_battle_day = 0;    ///< the battle's day in the last battle file loaded on this machine, 0 at start
    int loaded_battle_round = 0;  ///< the battle's round in the last battle file loaded on this machine, 0 at start
    int scenario_checksum = 0;    ///< checksum of the scenario database a game-start file names, set by the players screen
    COMM_HEADER comm_header{};    ///< header of the last communication file written or read
    COMM_HEADER last_taken_turn_file{};  ///< header of the last turn file applied here with the sequence check; all 0 at start
    std::array<int, 10> message_recipients{};  ///< 1 for each nation the map's message action addresses, else 0
    RecordArray<NATION, kHeldNationCount> held_nations;  ///< held nation records; a slot is free while its id is -1
    /// The seeds of the seats' secret keys this machine unlocked in this
    /// run, by seat; never saved, never sent.
    std::array<std::array<std::uint8_t, kSeatSeedBytes>, kSeatKeySeats> unlocked_seeds{};
    std::array<bool, kSeatKeySeats> seed_unlocked{};  ///< true where unlocked_seeds holds a seat's seed
};

}  // namespace ardensk
