// The two large blocks at the end of a nation record: the peace and surrender
// settings the nation holds as a winner toward each loser, and its standing
// diplomatic reactions. Both travel inside the nation record in the scenario
// database, saved games and communication files, so they are file formats.
#pragma once

#include "model/layout/record_layout.h"

namespace ardensk {

#pragma pack(push, 1)

/// One loser's entry of the offer table of a surrender block (8 bytes).
struct SURRENDER_OFFER {
    std::int32_t conditional_offer;  ///< the "CL" row of the "Surrender" table this nation offers when it surrenders conditionally to that nation; -1 = none
    std::int32_t accept_informal;    ///< 1 when this nation accepts an informal peace with that nation, else 0
};

/// Peace and surrender settings of a nation as winner (12520 bytes), indexed
/// by the loser 0..9 (only major powers are used). Lists hold -1 in empty
/// entries; ticks are 1 for a chosen entry, 0 otherwise. Nothing clears the
/// block, so settings last from one war to the next.
struct SURRENDER_TERMS {
    std::int32_t surrender_mode[10];               ///< per loser: 0 conditional surrender granted, 1 unconditional demanded, -1 after an informal peace
    std::int32_t separate_peace_allowed[10][10];   ///< [loser][ally]: 1 allows that ally a separate peace with the loser, 0 denies it
    std::int32_t term_rows[10][30];                ///< per loser: rows of the "Surrender" table in order of priority; -1 = empty
    std::int32_t term_ticks[10][30];               ///< per loser: 1 when the term_rows entry is chosen
    std::int32_t corps_to_remove[10][30];          ///< per loser: unit numbers of the loser's corps in order of priority; -1 = empty
    std::int32_t corps_ticks[10][30];              ///< per loser: 1 when the corps_to_remove entry is chosen
    std::int32_t leaders_to_remove[10][30];        ///< per loser: unit numbers of the loser's leaders; -1 = empty
    std::int32_t leader_ticks[10][30];             ///< per loser: 1 when the leaders_to_remove entry is chosen
    std::int32_t fleets_to_remove[10][30];         ///< per loser: unit numbers of the loser's fleets; -1 = empty
    std::int32_t fleet_ticks[10][30];              ///< per loser: 1 when the fleets_to_remove entry is chosen
    std::int32_t provinces_to_annex[10][30];       ///< per loser: province numbers 0..149 to annex; -1 = empty
    std::int32_t province_ticks[10][30];           ///< per loser: 1 when the provinces_to_annex entry is chosen
    SURRENDER_OFFER offers[10];                    ///< per other nation 0..9: this nation's conditional offer and informal-peace answer
};

/// Standing diplomatic reactions of a nation (13700 bytes): how it answers
/// while its player is away. Every entry is a signed byte; 0 = not set.
struct REACTIONS {
    std::int8_t accept_control[100];       ///< per minor: 1 accept control of it, -1 refuse, 0 not set
    std::int8_t alliance[100];             ///< per major: 1 offer or accept an alliance with it, -1 not, 0 not set
    std::int8_t allies_to_call[100][100];  ///< [ally][major 0..9 used]: 1 call that ally to war when that major is aggressor or defender, -1 do not
    std::int8_t answer_calls[100][10];     ///< [ally][major]: 1 answer that ally's call to war when that major is aggressor or defender, -1 do not
    std::int8_t minor_support[100][10];    ///< [minor][major]: 1 declare war in support of that minor when that major declares war on it, -1 do not
    std::int8_t withdraw_dows[100][10];    ///< [minor][major]: 1 withdraw declarations of war against that minor when that major is the aggressor, -1 do not
    std::int8_t grant_access[100];         ///< per major: 1 grant access, -1 no, 0 not set
    std::int8_t trade_requests[100];       ///< per nation: 1 request or allow trade, 0 not, -1 none after a trade reset
    std::uint8_t reserved_13400[300];      ///< not used; kept as read
};

#pragma pack(pop)

ARDENSK_CHECK_SIZE(SURRENDER_OFFER, 8);
ARDENSK_CHECK_OFFSET(SURRENDER_OFFER, conditional_offer, 0);
ARDENSK_CHECK_OFFSET(SURRENDER_OFFER, accept_informal, 4);

ARDENSK_CHECK_SIZE(SURRENDER_TERMS, 12520);
ARDENSK_CHECK_OFFSET(SURRENDER_TERMS, surrender_mode, 0);
ARDENSK_CHECK_OFFSET(SURRENDER_TERMS, separate_peace_allowed, 40);
ARDENSK_CHECK_OFFSET(SURRENDER_TERMS, term_rows, 440);
ARDENSK_CHECK_OFFSET(SURRENDER_TERMS, term_ticks, 1640);
ARDENSK_CHECK_OFFSET(SURRENDER_TERMS, corps_to_remove, 2840);
ARDENSK_CHECK_OFFSET(SURRENDER_TERMS, corps_ticks, 4040);
ARDENSK_CHECK_OFFSET(SURRENDER_TERMS, leaders_to_remove, 5240);
ARDENSK_CHECK_OFFSET(SURRENDER_TERMS, leader_ticks, 6440);
ARDENSK_CHECK_OFFSET(SURRENDER_TERMS, fleets_to_remove, 7640);
ARDENSK_CHECK_OFFSET(SURRENDER_TERMS, fleet_ticks, 8840);
ARDENSK_CHECK_OFFSET(SURRENDER_TERMS, provinces_to_annex, 10040);
ARDENSK_CHECK_OFFSET(SURRENDER_TERMS, province_ticks, 11240);
ARDENSK_CHECK_OFFSET(SURRENDER_TERMS, offers, 12440);

ARDENSK_CHECK_SIZE(REACTIONS, 13700);
ARDENSK_CHECK_OFFSET(REACTIONS, accept_control, 0);
ARDENSK_CHECK_OFFSET(REACTIONS, alliance, 100);
ARDENSK_CHECK_OFFSET(REACTIONS, allies_to_call, 200);
ARDENSK_CHECK_OFFSET(REACTIONS, answer_calls, 10200);
ARDENSK_CHECK_OFFSET(REACTIONS, minor_support, 11200);
ARDENSK_CHECK_OFFSET(REACTIONS, withdraw_dows, 12200);
ARDENSK_CHECK_OFFSET(REACTIONS, grant_access, 13200);
ARDENSK_CHECK_OFFSET(REACTIONS, trade_requests, 13300);
ARDENSK_CHECK_OFFSET(REACTIONS, reserved_13400, 13400);

}  // namespace ardensk
