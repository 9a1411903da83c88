// The 152-byte header every communication file of play between machines
// begins with, and the battle exchange files with it: who wrote the file,
// for whom, in which game, turn and phase, and what follows.
#pragma once

#include <cstdint>

#include "model/layout/record_layout.h"

namespace ardensk {

/// COMM_HEADER.type of a battle exchange file.
inline constexpr int kCommFileBattle = 14;
/// COMM_HEADER.format of a file that its sending seat signed.
inline constexpr int kCommSignedFormat = 2;

#pragma pack(push, 1)

struct COMM_HEADER {
    std::int32_t sequence;        ///< the writer's sequence counter (SAVE_HEADER.sequence read as a number)
    std::int32_t format;          ///< kCommSignedFormat: the sending seat's signature closes the file; 0 in files of before
    std::int32_t type;            ///< COMM_FILE_TYPE of the file; 14 a battle file
    char game_name[64];           ///< the game's name as typed, zero-terminated
    std::int32_t scenario;        ///< scenario database number; 0 in message and battle files
    std::int32_t turn;            ///< GAME_STATE.turn when written
    std::int32_t phase;           ///< GAME_STATE.phase (phase index) when written
    std::int32_t next_nation;     ///< nation 0..99 that is to act when the file is read
    std::int32_t sender;          ///< nation (seat) 0..99 that wrote the file
    std::int32_t minicode_count;  ///< MINICODE records that follow; 0 in battle files
    std::int32_t area_count;      ///< AINFO records that follow; 0 in battle files
    std::int32_t province_count;  ///< PROVINCE records that follow; 0 in battle files
    std::int32_t nation_count;    ///< NATION records that follow; 0 in battle files
    std::int32_t player_count;    ///< PLAYER records that follow; 0 in battle files
    std::int32_t unit_count;      ///< COUNTER records that follow; 0 in battle files
    std::int32_t has_battle;      ///< 1 when a BATTLE record follows the unit records; 0 in battle files
    std::int32_t param1;          ///< battle file: the combat step to go on from
    std::int32_t param2;          ///< battle file: the battle's area
    std::int32_t param3;          ///< battle file: the battle's slot
    std::int32_t param4;          ///< battle file: BATTLE.attacker
    std::int32_t param5;          ///< battle file: BATTLE.defender
    std::int32_t version;         ///< writer's version code; battle file: the writer's load count of the battle
    std::int32_t admin_marker;    ///< 0, or the administrator marker of a turn file of the e-mail administration
};

#pragma pack(pop)

ARDENSK_CHECK_SIZE(COMM_HEADER, 152);
ARDENSK_CHECK_OFFSET(COMM_HEADER, type, 8);
ARDENSK_CHECK_OFFSET(COMM_HEADER, game_name, 12);
ARDENSK_CHECK_OFFSET(COMM_HEADER, scenario, 76);
ARDENSK_CHECK_OFFSET(COMM_HEADER, next_nation, 88);
ARDENSK_CHECK_OFFSET(COMM_HEADER, sender, 92);
ARDENSK_CHECK_OFFSET(COMM_HEADER, has_battle, 120);
ARDENSK_CHECK_OFFSET(COMM_HEADER, param1, 124);
ARDENSK_CHECK_OFFSET(COMM_HEADER, param5, 140);
ARDENSK_CHECK_OFFSET(COMM_HEADER, admin_marker, 148);

}  // namespace ardensk
