// The game-state record: the play mode, the name of the game and the game
// clock (the nation whose part of the phase it is, the turn, the current
// phase record, the month and the year). The record is a file format: the
// scenario database and the saved game hold a raw image of it.
#pragma once

#include "model/layout/record_layout.h"

namespace ardensk {

#pragma pack(push, 1)

/// The single game-state record (6704 bytes).
struct GAME_STATE {
    std::uint8_t in_progress;         ///< 1 while a game is running, else 0
    std::uint8_t reserved_1[3];       ///< not used; kept as read
    std::int32_t play_mode;           ///< PLAY_MODE (declared with the seat records): 0 local, 1 IP host, 2 IP client, 3 e-mail host, 4 e-mail client
    std::uint8_t reserved_8[6612];    ///< not used; kept as read
    char game_name[64];               ///< name of the game, zero-terminated
    std::int32_t current_nation;      ///< nation 0..99 whose part of the phase it is
    std::int32_t turn;                ///< turn number: 1 in the first month of a new game, +1 at each month end
    std::int8_t phase;                ///< index 0..9 of the current phase record
    std::int8_t month;                ///< month, 0 January .. 11 December
    std::uint8_t reserved_6694[2];    ///< not used; kept as read
    std::int32_t year;                ///< calendar year, e.g. 1805
    std::uint8_t reserved_6700[4];    ///< not used; kept as read

    /// Zero-terminates every text field (after a read).
    void terminate_texts();
};

#pragma pack(pop)

ARDENSK_CHECK_SIZE(GAME_STATE, 6704);
ARDENSK_CHECK_OFFSET(GAME_STATE, in_progress, 0);
ARDENSK_CHECK_OFFSET(GAME_STATE, reserved_1, 1);
ARDENSK_CHECK_OFFSET(GAME_STATE, play_mode, 4);
ARDENSK_CHECK_OFFSET(GAME_STATE, reserved_8, 8);
ARDENSK_CHECK_OFFSET(GAME_STATE, game_name, 6620);
ARDENSK_CHECK_OFFSET(GAME_STATE, current_nation, 6684);
ARDENSK_CHECK_OFFSET(GAME_STATE, turn, 6688);
ARDENSK_CHECK_OFFSET(GAME_STATE, phase, 6692);
ARDENSK_CHECK_OFFSET(GAME_STATE, month, 6693);
ARDENSK_CHECK_OFFSET(GAME_STATE, reserved_6694, 6694);
ARDENSK_CHECK_OFFSET(GAME_STATE, year, 6696);
ARDENSK_CHECK_OFFSET(GAME_STATE, reserved_6700, 6700);

inline void GAME_STATE::terminate_texts()
{
    terminate_text(game_name);
}

}  // namespace ardensk
