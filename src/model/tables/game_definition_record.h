// The records of the game definition file: the actions bound to the phase
// and tool-bar buttons, the ten phases of a monthly turn, and the game's
// title with the file names of its scenario databases.
#pragma once

#include "model/layout/record_array.h"
#include "model/layout/record_layout.h"

namespace ardensk {

inline constexpr int kPhaseCount = 10;
inline constexpr int kPhaseButtonSlots = 20;  // two pages of ten
inline constexpr int kToolActionCount = 400;  // 16 used by the tool bar
inline constexpr int kDatabaseFileCount = 100;

/// What a phase is: the sequencing, the map and the computer player act on it.
enum PHASE_TYPE : int {
    PHASE_SETUP = 0,                 ///< setting up forces
    PHASE_DIPLOMACY = 1,             ///< diplomacy
    PHASE_BUILDS = 2,                ///< builds and reinforcements
    PHASE_NAVAL_MOVE = 3,            ///< naval movement
    PHASE_LAND_MOVE = 4,             ///< land movement
    PHASE_NAVAL_COMBAT = 5,          ///< naval combat
    PHASE_LAND_COMBAT = 6,           ///< land combat
    PHASE_ECONOMIC = 7,              ///< economic phase
    PHASE_MONTH_END = 8,             ///< month end with the calendar step
    PHASE_DIPLOMACY_MULTI_DOW = 9,   ///< diplomacy with the multiple-declaration check
};

#pragma pack(push, 1)

/// Actions and hints of the phase buttons and the tool bar; an empty entry
/// means there is no button.
struct BUTTON_DEFS {
    char phase_actions[kPhaseCount][kPhaseButtonSlots][255];  ///< [phase][slot] action a phase button runs; slots 10..19 are page two
    char phase_hints[kPhaseCount][kPhaseButtonSlots][255];    ///< [phase][slot] hint of the same button
    char tool_actions[kToolActionCount][255];                 ///< actions of the 16 tool-bar buttons; entries 16..399 reserved

    void terminate_texts();
};

/// One phase of the monthly turn, indexed by GAME_STATE.phase.
struct PHASE_DEF {
    std::int32_t id;                ///< -1 marks an unused phase slot, which the sequencing skips
    char name[64];                  ///< phase name, zero-terminated
    std::int32_t period;            ///< played in turns whose number is a multiple of it; 0 only in the first turn
    std::int32_t type;              ///< PHASE_TYPE of the phase
    std::uint8_t reserved_76[4];    ///< reserved

    /// A phase slot is used while its id is not -1.
    bool in_use() const { return id != -1; }
    void terminate_texts() { terminate_text(name); }
};

/// The game's title and its scenario databases.
struct GAME_DEF {
    char title[255];                                 ///< caption of the main menu, first line of the about box
    std::uint8_t reserved_255[510];                  ///< reserved
    char subtitle[255];                              ///< second line of the about box
    char database_files[kDatabaseFileCount][255];    ///< entry n-1: file name of scenario database n; empty = none
    std::uint8_t reserved_26520[1];                  ///< reserved

    void terminate_texts();
};

#pragma pack(pop)

ARDENSK_CHECK_SIZE(BUTTON_DEFS, 204000);
ARDENSK_CHECK_OFFSET(BUTTON_DEFS, phase_hints, 51000);
ARDENSK_CHECK_OFFSET(BUTTON_DEFS, tool_actions, 102000);
ARDENSK_CHECK_SIZE(PHASE_DEF, 80);
ARDENSK_CHECK_OFFSET(PHASE_DEF, name, 4);
ARDENSK_CHECK_OFFSET(PHASE_DEF, period, 68);
ARDENSK_CHECK_OFFSET(PHASE_DEF, type, 72);
ARDENSK_CHECK_OFFSET(PHASE_DEF, reserved_76, 76);
ARDENSK_CHECK_SIZE(GAME_DEF, 26521);
ARDENSK_CHECK_OFFSET(GAME_DEF, reserved_255, 255);
ARDENSK_CHECK_OFFSET(GAME_DEF, subtitle, 765);
ARDENSK_CHECK_OFFSET(GAME_DEF, database_files, 1020);
ARDENSK_CHECK_OFFSET(GAME_DEF, reserved_26520, 26520);

inline void BUTTON_DEFS::terminate_texts()
{
    for (int p = 0; p < kPhaseCount; ++p) {
        for (int s = 0; s < kPhaseButtonSlots; ++s) {
            terminate_text(phase_actions[p][s]);
            terminate_text(phase_hints[p][s]);
        }
    }
    for (auto& action : tool_actions) terminate_text(action);
}

inline void GAME_DEF::terminate_texts()
{
    terminate_text(title);
    terminate_text(subtitle);
    for (auto& name : database_files) terminate_text(name);
}

}  // namespace ardensk
