// Header and counts block of a scenario database or saved-game state file.
#pragma once

#include "model/layout/record_layout.h"

namespace ardensk {

#pragma pack(push, 1)

/// Header of a scenario database (and of a saved game's state file).
struct GED_HEADER {
    std::uint8_t reserved_0[4];        ///< not read
    std::int32_t area_count;           ///< area records in the area block
    std::int32_t province_count;       ///< province records in the province block
    std::int32_t battle_count;         ///< battle records in the battle block
    std::int32_t option_count;         ///< option records in the option block
    std::int32_t headline_count;       ///< saved games only: turn headlines in the trailer
    std::int32_t log_line_count;       ///< saved games only: message-list lines in the trailer
    std::uint8_t reserved_28[255];     ///< reserved
    char scenario_code[255];           ///< scenario short name; part of setup file names
    std::uint8_t reserved_538[1255];   ///< reserved
    char version[255];                 ///< version text of the database
    std::uint8_t reserved_2048[255];   ///< reserved
    char map_picture[255];             ///< map picture file in Graphics\maps
    char table_file[255];              ///< table project file in Data\tables; empty = none
    char scenario_name[255];           ///< scenario name shown in lists and the editor
    char description[1000];            ///< scenario description
    char start_year[255];              ///< start year as decimal text, e.g. "1805"
    char start_month[255];             ///< start month name, e.g. "January"
    std::uint8_t reserved_4578[262];   ///< reserved

    void terminate_texts();
};

/// Loop bounds of the database reader and writer.
struct GED_COUNTS {
    std::int32_t nation_count;         ///< nation and computer-player records (100)
    std::int32_t area_count;           ///< area scan bound of the writer (850)
    std::int32_t province_count;       ///< province scan bound of the writer (150)
    std::int32_t class_count;          ///< unit classes (300)
    std::int32_t unit_count;           ///< unit records (550)
    std::int32_t player_count;         ///< seats, minicode buffers, interaction rows (10)
    std::uint8_t reserved_24[40];      ///< reserved

    /// The counts of every file this program writes.
    static GED_COUNTS fixed();
};

#pragma pack(pop)

ARDENSK_CHECK_SIZE(GED_HEADER, 4840);
ARDENSK_CHECK_OFFSET(GED_HEADER, area_count, 4);
ARDENSK_CHECK_OFFSET(GED_HEADER, option_count, 16);
ARDENSK_CHECK_OFFSET(GED_HEADER, log_line_count, 24);
ARDENSK_CHECK_OFFSET(GED_HEADER, scenario_code, 283);
ARDENSK_CHECK_OFFSET(GED_HEADER, version, 1793);
ARDENSK_CHECK_OFFSET(GED_HEADER, map_picture, 2303);
ARDENSK_CHECK_OFFSET(GED_HEADER, table_file, 2558);
ARDENSK_CHECK_OFFSET(GED_HEADER, scenario_name, 2813);
ARDENSK_CHECK_OFFSET(GED_HEADER, description, 3068);
ARDENSK_CHECK_OFFSET(GED_HEADER, start_year, 4068);
ARDENSK_CHECK_OFFSET(GED_HEADER, start_month, 4323);
ARDENSK_CHECK_OFFSET(GED_HEADER, reserved_4578, 4578);

ARDENSK_CHECK_SIZE(GED_COUNTS, 64);
ARDENSK_CHECK_OFFSET(GED_COUNTS, player_count, 20);

inline void GED_HEADER::terminate_texts()
{
    terminate_text(scenario_code);
    terminate_text(version);
    terminate_text(map_picture);
    terminate_text(table_file);
    terminate_text(scenario_name);
    terminate_text(description);
    terminate_text(start_year);
    terminate_text(start_month);
}

inline GED_COUNTS GED_COUNTS::fixed()
{
    GED_COUNTS c{};
    c.nation_count = 100;
    c.area_count = 850;
    c.province_count = 150;
    c.class_count = 300;
    c.unit_count = 550;
    c.player_count = 10;
    return c;
}

}  // namespace ardensk
