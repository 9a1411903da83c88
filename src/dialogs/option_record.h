// Option entries: the game options and user preferences of a game, forty
// entries in one table that the scenario database and every saved game
// carry (used entries only, each placed back by its own slot number).
#pragma once

#include <cstring>

#include "model/layout/record_layout.h"

namespace ardensk {

/// What an option entry holds (OPTION.kind).
enum OPTION_KIND : int {
    OPTION_KIND_SWITCH = 0,       ///< on/off switch (on)
    OPTION_KIND_NUMBER = 1,       ///< number (value, stepped between min and max)
    OPTION_KIND_WAR_PAIR = 2,     ///< switch with a nation pair: while on, a new game starts with min at war with max
    OPTION_KIND_BORDER_PAIR = 3,  ///< switch with an area pair: while on, areas min and max border each other (border type 2)
};

/// First character of OPTION.text for a game option, shared by all players.
inline constexpr char kOptionGroupGame = 'G';
/// First character of the entries the program creates itself (user preferences).
inline constexpr char kOptionGroupUser = 'U';

/// Entry whose switch opens the host's game-administration functions.
inline constexpr int kOptionIndexHostAdmin = 2;
/// Entry whose switch forbids an alliance or informal peace of Great Britain and France.
inline constexpr int kOptionIndexNoBritishFrenchAlliance = 10;
/// Entry whose switch keeps detail lines of computer-against-computer battles out of the logs.
inline constexpr int kOptionIndexQuietComputerBattles = 19;
/// Entry kept for "GAlternate Dominant Powers".
inline constexpr int kOptionIndexAlternateDominantPowers = 20;

#pragma pack(push, 1)

/// One option entry.
struct OPTION {
    std::int32_t slot;   ///< index 0..39 at which the entry was placed; -1 = free entry
    std::int32_t kind;   ///< OPTION_KIND, 0..3
    char text[255];      ///< group letter, name, optionally '.' and a hint shown in the options dialog
    std::uint8_t on;     ///< 1 enabled, 0 disabled (kinds 0, 2 and 3)
    std::int32_t value;  ///< kind 1: the number
    std::int32_t max;    ///< kind 1: upper bound of value; kind 2: nation war is declared on; kind 3: second area
    std::int32_t min;    ///< kind 1: lower bound of value; kind 2: declaring nation; kind 3: first area

    /// An entry is used while its slot is not -1.
    bool in_use() const { return slot != -1; }
    /// Frees the entry.
    void clear();
    void terminate_texts();
};

#pragma pack(pop)

ARDENSK_CHECK_SIZE(OPTION, 276);
ARDENSK_CHECK_OFFSET(OPTION, slot, 0);
ARDENSK_CHECK_OFFSET(OPTION, kind, 4);
ARDENSK_CHECK_OFFSET(OPTION, text, 8);
ARDENSK_CHECK_OFFSET(OPTION, on, 263);
ARDENSK_CHECK_OFFSET(OPTION, value, 264);
ARDENSK_CHECK_OFFSET(OPTION, max, 268);
ARDENSK_CHECK_OFFSET(OPTION, min, 272);

inline void OPTION::clear()
{
    std::memset(static_cast<void*>(this), 0, sizeof *this);
    slot = -1;
}

inline void OPTION::terminate_texts()
{
    terminate_text(text);
}

}  // namespace ardensk
