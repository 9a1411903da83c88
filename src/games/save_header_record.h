// The running game's own record, written whole as a saved game's record
// file (".sav"): the scenario it was started from, the play clock, the
// sequence counter of communication files and the engine version.
#pragma once

#include <cstdint>
#include <cstring>

#include "model/layout/record_layout.h"

namespace ardensk {

/// Bytes of each text of the save header.
inline constexpr int kSaveHeaderTextSize = 255;
/// Bytes of the administrator key's public half; its seed takes the rest of
/// what was one spare text.
inline constexpr int kAdminKeyTextSize = 128;

#pragma pack(push, 1)

struct SAVE_HEADER {
    std::int32_t scenario;                 ///< scenario database entry the game was started from; -1 = no game loaded
    char admin_public_key[kAdminKeyTextSize];  ///< the game's administrator key, public half, hexadecimal; empty in old saves
    char admin_key_seed[kSaveHeaderTextSize - kAdminKeyTextSize];  ///< on the host only: the seed of the key's secret half, hexadecimal
    char play_hours[kSaveHeaderTextSize];  ///< hours of the play clock, decimal text
    char play_minutes[kSaveHeaderTextSize];  ///< minutes of the play clock, decimal text
    char sequence[kSaveHeaderTextSize];    ///< the seat's sequence counter of communication files, decimal text
    char state_generation[kSaveHeaderTextSize];  ///< which state file the record names: "1" path + ".1.dat", else (empty in old saves) path + ".dat"
    char version[kSaveHeaderTextSize];     ///< engine version text of the writer ("1.27.04"); empty in old saves
    std::uint8_t reserved_1534[2];         ///< padding

    /// No game loaded: every text empty, the scenario -1.
    void clear();
    void terminate_texts();
};

#pragma pack(pop)

ARDENSK_CHECK_SIZE(SAVE_HEADER, 1536);
ARDENSK_CHECK_OFFSET(SAVE_HEADER, scenario, 0);
ARDENSK_CHECK_OFFSET(SAVE_HEADER, admin_public_key, 4);
ARDENSK_CHECK_OFFSET(SAVE_HEADER, admin_key_seed, 132);
ARDENSK_CHECK_OFFSET(SAVE_HEADER, play_hours, 259);
ARDENSK_CHECK_OFFSET(SAVE_HEADER, play_minutes, 514);
ARDENSK_CHECK_OFFSET(SAVE_HEADER, sequence, 769);
ARDENSK_CHECK_OFFSET(SAVE_HEADER, state_generation, 1024);
ARDENSK_CHECK_OFFSET(SAVE_HEADER, version, 1279);
ARDENSK_CHECK_OFFSET(SAVE_HEADER, reserved_1534, 1534);

inline void SAVE_HEADER::clear()
{
    std::memset(static_cast<void*>(this), 0, sizeof *this);
    scenario = -1;
}

inline void SAVE_HEADER::terminate_texts()
{
    terminate_text(admin_public_key);
    terminate_text(admin_key_seed);
    terminate_text(play_hours);
    terminate_text(play_minutes);
    terminate_text(sequence);
    terminate_text(state_generation);
    terminate_text(version);
}

}  // namespace ardensk
