// The computer player's record of a nation: one AI_NATION per nation
// (ai_nation[100], by nation number), written whole into the scenario
// database and into saved games, reserved bytes included.
#pragma once

#include <cstring>

#include "model/layout/record_layout.h"

namespace ardensk {

/// Level of a computer player: the seat's PLAYER.type 1..3 (a minor plays
/// at its controlling power's level).
enum AI_LEVEL : int {
    AI_LEVEL_EASY = 1,    ///< "Easy AI"
    AI_LEVEL_MEDIUM = 2,  ///< "Med AI"
    AI_LEVEL_HARD = 3,    ///< "Hard AI"
};

/// Kinds of a per-area request of an ally (AI_AREA_REQUEST.kind).
inline constexpr int kAreaRequestNone = 0;    ///< no request for the area
inline constexpr int kAreaRequestAttack = 2;  ///< attack the area
inline constexpr int kAreaRequestDefend = 3;  ///< defend the area

#pragma pack(push, 1)

/// An allied player's standing request about one area.
struct AI_AREA_REQUEST {
    std::int32_t kind;            ///< 0 none, 2 attack the area, 3 defend it
    std::int32_t asking_nation;   ///< nation 0..99 that asked
    std::uint8_t reserved_8[12];  ///< three ints carrying nothing
};

/// The computer player's state for one nation.
struct AI_NATION {
    std::int32_t init_mark;                ///< -1: the administrator's quick play initialises the nation first; never written by play
    std::int32_t grand_strategy;           ///< grand strategy (plan) number, -1 not chosen yet
    std::uint8_t reserved_8[276];          ///< carries nothing
    std::int32_t target_type;              ///< strategy target type, 0 after initialisation; shown in the log only
    std::int32_t stance[100];              ///< [nation] diplomatic stance toward that nation, -1 none
    std::int32_t invasion_base[100];       ///< [nation] area 0..849 chosen as invasion point against that nation, -1 none
    std::int32_t area_mask[850];           ///< [area] scratch marks of target areas, 1 marked, 0 not
    std::int32_t borders[100];             ///< [nation] 1 when that nation borders this one, 0 not; -1 until first filled
    std::int32_t war_months[100];          ///< [nation] months at war with that nation
    std::uint8_t reserved_5288[4];         ///< carries nothing; 0 after a reset
    std::uint8_t reserved_5292[4];         ///< carries nothing; -1 after a reset
    std::int32_t money;                    ///< the nation's treasury as last copied (initialisation, month end, economic phase)
    std::int32_t strategy_param_a;         ///< strategy parameter, 0 after initialisation; not read
    std::int32_t strategy_param_b;         ///< strategy parameter, 0 after initialisation; not read
    std::int32_t minor_diplomacy_percent;  ///< percent 0..100 of its money spent on minor diplomacy
    std::int32_t sea_percent;              ///< naval strength percentage from the month-end evaluation; 10 after a reset
    std::int32_t land_percent;             ///< land strength percentage from the month-end evaluation; 10 after a reset
    std::uint8_t reserved_5320[6];         ///< carries nothing; 0 after a reset
    std::uint8_t reserved_5326[2];         ///< alignment, stored with the record
    std::int32_t request_land_area;        ///< last land area 0..849 an ally asked this nation to attack or defend, -1 none
    std::int32_t request_sea_area;         ///< last sea area 0..849 an ally asked for, -1 none
    std::uint8_t reserved_5336[16];        ///< four ints carrying nothing; -1 each after a reset
    AI_AREA_REQUEST requests[850];         ///< [area] standing request of an ally about that area

    /// Puts the record in its reset state: no strategy, no stances, no
    /// invasion points, no borders known, strengths at 10, no requests.
    void clear();
};

#pragma pack(pop)

ARDENSK_CHECK_SIZE(AI_AREA_REQUEST, 20);
ARDENSK_CHECK_OFFSET(AI_AREA_REQUEST, kind, 0);
ARDENSK_CHECK_OFFSET(AI_AREA_REQUEST, asking_nation, 4);
ARDENSK_CHECK_OFFSET(AI_AREA_REQUEST, reserved_8, 8);

ARDENSK_CHECK_SIZE(AI_NATION, 22352);
ARDENSK_CHECK_OFFSET(AI_NATION, init_mark, 0);
ARDENSK_CHECK_OFFSET(AI_NATION, grand_strategy, 4);
ARDENSK_CHECK_OFFSET(AI_NATION, reserved_8, 8);
ARDENSK_CHECK_OFFSET(AI_NATION, target_type, 284);
ARDENSK_CHECK_OFFSET(AI_NATION, stance, 288);
ARDENSK_CHECK_OFFSET(AI_NATION, invasion_base, 688);
ARDENSK_CHECK_OFFSET(AI_NATION, area_mask, 1088);
ARDENSK_CHECK_OFFSET(AI_NATION, borders, 4488);
ARDENSK_CHECK_OFFSET(AI_NATION, war_months, 4888);
ARDENSK_CHECK_OFFSET(AI_NATION, reserved_5288, 5288);
ARDENSK_CHECK_OFFSET(AI_NATION, reserved_5292, 5292);
ARDENSK_CHECK_OFFSET(AI_NATION, money, 5296);
ARDENSK_CHECK_OFFSET(AI_NATION, strategy_param_a, 5300);
ARDENSK_CHECK_OFFSET(AI_NATION, strategy_param_b, 5304);
ARDENSK_CHECK_OFFSET(AI_NATION, minor_diplomacy_percent, 5308);
ARDENSK_CHECK_OFFSET(AI_NATION, sea_percent, 5312);
ARDENSK_CHECK_OFFSET(AI_NATION, land_percent, 5316);
ARDENSK_CHECK_OFFSET(AI_NATION, reserved_5320, 5320);
ARDENSK_CHECK_OFFSET(AI_NATION, reserved_5326, 5326);
ARDENSK_CHECK_OFFSET(AI_NATION, request_land_area, 5328);
ARDENSK_CHECK_OFFSET(AI_NATION, request_sea_area, 5332);
ARDENSK_CHECK_OFFSET(AI_NATION, reserved_5336, 5336);
ARDENSK_CHECK_OFFSET(AI_NATION, requests, 5352);

inline void AI_NATION::clear()
{
    std::memset(static_cast<void*>(this), 0, sizeof *this);
    grand_strategy = -1;
    for (int n = 0; n < 100; ++n) {
        stance[n] = -1;
        invasion_base[n] = -1;
        borders[n] = -1;
    }
    std::memset(reserved_5292, 0xFF, sizeof reserved_5292);
    sea_percent = 10;
    land_percent = 10;
    request_land_area = -1;
    request_sea_area = -1;
    std::memset(reserved_5336, 0xFF, sizeof reserved_5336);
}

}  // namespace ardensk
