// Pending interactions and turn headlines. A pending interaction is a thing a
// nation must look at or answer on the map before it goes on; each of the
// nations 0..9 has a queue of 20 (pending_interactions[10][20]), saved with
// the game state. The turn headlines (turn_headlines[30]) are the important
// events of the current phase, replayed to the next player and carried by
// saved games and move files.
#pragma once

#include <cstring>

#include "model/layout/record_layout.h"

namespace ardensk {

/// What a pending interaction asks for (INTERACTION.kind). Only messages are
/// created; the map works the other kinds off by counting value1 down.
enum INTERACTION_KIND : int {
    INTERACTION_KIND_REMOVE_CORPS = 0,   ///< remove corps (map mode 8)
    INTERACTION_KIND_REMOVE_FLEETS = 1,  ///< remove fleets (map mode 9)
    INTERACTION_KIND_CEDE_PROVINCE = 2,  ///< cede a province (map mode 10)
    INTERACTION_KIND_REMOVE_LEADER = 4,  ///< remove a leader for 12 months (map mode 15)
    INTERACTION_KIND_MESSAGE = 5,        ///< message shown in a box (map mode 13, view only)
};

/// Entries of turn_headlines.
inline constexpr int kTurnHeadlineCount = 30;
/// Bytes of each turn headline written to or read from a file.
inline constexpr int kTurnHeadlineFileBytes = 255;

#pragma pack(push, 1)

/// One pending interaction of a nation's queue.
struct INTERACTION {
    std::int32_t owner;     ///< nation 0..9 whose queue holds it; -1 when free
    std::int32_t slot;      ///< its own slot 0..19 in the queue; -1 = free slot
    std::int32_t kind;      ///< INTERACTION_KIND
    std::int32_t value1;    ///< message: the battle's area; kinds 0, 1, 2, 4: the count still to be done
    std::int32_t value2;    ///< message: 0 (the battle's slot); kinds 0, 1, 2, 4: the nation that must act
    std::int32_t value3;    ///< message: the nation of the battle's other side
    std::int32_t list[20];  ///< -1 when the slot is freed; carries nothing else
    char text[256];         ///< message text

    /// A slot is used while its slot number is not -1.
    bool in_use() const { return slot != -1; }
    /// Frees the slot: every number -1, the text empty.
    void clear();
    void terminate_texts();
};

/// One turn headline; an empty text marks a free entry, and entries fill
/// from the front without gaps.
struct TURN_HEADLINE {
    char text[255];                 ///< "month, year\nevent" text, at most 254 characters
    std::uint8_t reserved_255[17];  ///< carries nothing; not written to files

    /// An entry is used while its text is not empty.
    bool in_use() const { return text[0] != '\0'; }
    /// Empties the entry.
    void clear();
    void terminate_texts();
};

#pragma pack(pop)

ARDENSK_CHECK_SIZE(INTERACTION, 360);
ARDENSK_CHECK_OFFSET(INTERACTION, owner, 0);
ARDENSK_CHECK_OFFSET(INTERACTION, slot, 4);
ARDENSK_CHECK_OFFSET(INTERACTION, kind, 8);
ARDENSK_CHECK_OFFSET(INTERACTION, value1, 12);
ARDENSK_CHECK_OFFSET(INTERACTION, value2, 16);
ARDENSK_CHECK_OFFSET(INTERACTION, value3, 20);
ARDENSK_CHECK_OFFSET(INTERACTION, list, 24);
ARDENSK_CHECK_OFFSET(INTERACTION, text, 104);

ARDENSK_CHECK_SIZE(TURN_HEADLINE, 272);
ARDENSK_CHECK_OFFSET(TURN_HEADLINE, text, 0);
ARDENSK_CHECK_OFFSET(TURN_HEADLINE, reserved_255, 255);

inline void INTERACTION::clear()
{
    std::memset(static_cast<void*>(this), 0, sizeof *this);
    owner = -1;
    slot = -1;
    kind = -1;
    value1 = -1;
    value2 = -1;
    value3 = -1;
    for (int i = 0; i < 20; ++i) list[i] = -1;
}

inline void INTERACTION::terminate_texts()
{
    terminate_text(text);
}

inline void TURN_HEADLINE::clear()
{
    std::memset(static_cast<void*>(this), 0, sizeof *this);
}

inline void TURN_HEADLINE::terminate_texts()
{
    terminate_text(text);
}

}  // namespace ardensk
