// The block of the program's own settings file ".\kvl.cfg": three font
// settings and the table of load counters, 393244 bytes written whole.
#pragma once

#include <cstdint>

#include "model/layout/record_layout.h"

namespace ardensk {

inline constexpr int kLoadCounterEntries = 255;
inline constexpr int kLoadKeyColumns = 6;

#pragma pack(push, 1)

/// The settings file whole, byte for byte. The windows draw with the default
/// faces and sizes; the font fields are written and kept, not applied.
struct CONFIG_FILE {
    char reserved0[1279];       ///< unused; written as zeros, never read
    char font1_name[257];       ///< face name of the title font, NUL-terminated; default "Quixley LET"
    std::int32_t font1_size;    ///< size of the title font in points, 1 and up; default 22
    std::int32_t reserved1;     ///< unused; written as 0, never read
    char font2_name[256];       ///< face name of the text font, NUL-terminated; default "MS Sans Serif"
    std::int32_t font2_size;    ///< size of the text font in points, 1 and up; default 9
    std::int32_t reserved2;     ///< unused; written as 0, never read
    char font3_name[256];       ///< face name of the small font, NUL-terminated; default "Small Fonts"
    std::int32_t font3_size;    ///< size of the small font in points, 1 and up; default 7
    std::int32_t reserved3;     ///< unused; written as 0, never read
    /// Keys of the load counters, [column][entry]: the columns are game name,
    /// month name, year, phase name, player name and battle key (empty for a
    /// saved game), each a NUL-terminated text of up to 254 characters; an
    /// entry whose six texts are all empty is free.
    char load_keys[kLoadKeyColumns][kLoadCounterEntries][255];
    char padding[2];            ///< unused; written as zeros, never read
    /// How often the game or battle file of load_keys[..][entry] was loaded:
    /// a count of loads, 1 and up for a used entry, 0 for a free one.
    std::int32_t load_counts[kLoadCounterEntries];

    /// Ends every text field with a NUL, so that a file from elsewhere can
    /// never make a name run past its field.
    void terminate_texts();
};

#pragma pack(pop)

ARDENSK_CHECK_SIZE(CONFIG_FILE, 393244);
ARDENSK_CHECK_OFFSET(CONFIG_FILE, font1_name, 1279);
ARDENSK_CHECK_OFFSET(CONFIG_FILE, font2_name, 1544);
ARDENSK_CHECK_OFFSET(CONFIG_FILE, font3_size, 2064);
ARDENSK_CHECK_OFFSET(CONFIG_FILE, load_keys, 2072);
ARDENSK_CHECK_OFFSET(CONFIG_FILE, load_counts, 392224);

}  // namespace ardensk
