// The block of the program's own settings file ".\kvl.cfg": three font
// settings and the table of load counters.
#pragma once

#include <cstdint>

#include "model/layout/record_layout.h"

namespace ardensk {

inline constexpr int kLoadCounterEntries = 255;
inline constexpr int kLoadKeyColumns = 6;

#pragma pack(push, 1)

struct CONFIG_FILE {
    char reserved0[1279];
    char font1_name[257];
    std::int32_t font1_size;
    std::int32_t reserved1;
    char font2_name[256];
    std::int32_t font2_size;
    std::int32_t reserved2;
    char font3_name[256];
    std::int32_t font3_size;
    std::int32_t reserved3;
    char load_keys[kLoadKeyColumns][kLoadCounterEntries][255];  ///< [column][entry]: game, month, year, phase, player, key
    char padding[2];
    std::int32_t load_counts[kLoadCounterEntries];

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
