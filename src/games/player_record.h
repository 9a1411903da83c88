// Seats of a game: ten PLAYER records, seat i playing nation i, and the
// game's play mode. A seat record is stored unchanged in the scenario
// database, in saved games and in communication files.
#pragma once

#include "model/layout/record_layout.h"

namespace ardensk {

/// Who plays a seat (PLAYER.type). Types 1..3 are computer players, the
/// type being the computer's level.
enum PLAYER_TYPE : int {
    PLAYER_TYPE_HUMAN = 0,         ///< "Human": a human at this machine; in e-mail play, a joining player's seat
    PLAYER_TYPE_EASY_AI = 1,       ///< "Easy AI": the computer, level 1
    PLAYER_TYPE_MED_AI = 2,        ///< "Med AI": the computer, level 2
    PLAYER_TYPE_HARD_AI = 3,       ///< "Hard AI": the computer, level 3
    PLAYER_TYPE_HOST_IP = 4,       ///< "Host IP": the human who hosts an IP game
    PLAYER_TYPE_CLIENT_IP = 5,     ///< "Client IP": a human who joins an IP game
    PLAYER_TYPE_EMAIL_HOST = 6,    ///< "Email Host": the human who hosts a game by e-mail
    PLAYER_TYPE_EMAIL_CLIENT = 7,  ///< "Email Client": a remote human in a game by e-mail
};

/// Entries of the seat-type name table (ten texts, of which 0..7 are used).
inline constexpr int kPlayerTypeNameCount = 10;
/// Bytes of each entry of the seat-type name table.
inline constexpr int kPlayerTypeNameBytes = 32;

/// How turns leave and reach this machine (GAME_STATE.play_mode).
enum PLAY_MODE : int {
    PLAY_MODE_LOCAL = 0,        ///< local game: hot seat and computer players
    PLAY_MODE_IP_HOST = 1,      ///< this machine hosts an IP game
    PLAY_MODE_IP_CLIENT = 2,    ///< this machine joins an IP game
    PLAY_MODE_PBEM_HOST = 3,    ///< this machine hosts a game by e-mail
    PLAY_MODE_PBEM_CLIENT = 4,  ///< this machine joins a game by e-mail
};

/// Seat status (PLAYER.status).
enum PLAYER_STATUS : int {
    PLAYER_STATUS_OK = 0,   ///< "OK": the seat plays
    PLAYER_STATUS_OUT = 1,  ///< "Out": set by the game administration
};

#pragma pack(push, 1)

/// One seat of the game; seat i plays nation i.
struct PLAYER {
    char name[25];                  ///< name of the person at the seat, at most 24 characters
    std::int8_t type;               ///< PLAYER_TYPE of the seat, 0..7
    std::uint8_t reserved_26[64];   ///< carries nothing
    std::uint8_t status;            ///< PLAYER_STATUS: 0 OK, 1 out
    char email[510];                ///< e-mail address of the seat's player; empty = none
    char ip_address[50];            ///< IP address of an IP seat; empty = none
    char password[15];              ///< seat password check value (at most 14 characters); all zero = none
    std::int8_t bid;                ///< victory-point bid of the seat (0..30 from the players screen)
    std::uint8_t reserved_667[53];  ///< carries nothing

    void terminate_texts();
};

#pragma pack(pop)

ARDENSK_CHECK_SIZE(PLAYER, 720);
ARDENSK_CHECK_OFFSET(PLAYER, name, 0);
ARDENSK_CHECK_OFFSET(PLAYER, type, 25);
ARDENSK_CHECK_OFFSET(PLAYER, reserved_26, 26);
ARDENSK_CHECK_OFFSET(PLAYER, status, 90);
ARDENSK_CHECK_OFFSET(PLAYER, email, 91);
ARDENSK_CHECK_OFFSET(PLAYER, ip_address, 601);
ARDENSK_CHECK_OFFSET(PLAYER, password, 651);
ARDENSK_CHECK_OFFSET(PLAYER, bid, 666);
ARDENSK_CHECK_OFFSET(PLAYER, reserved_667, 667);

inline void PLAYER::terminate_texts()
{
    terminate_text(name);
    terminate_text(email);
    terminate_text(ip_address);
    terminate_text(password);
}

}  // namespace ardensk
