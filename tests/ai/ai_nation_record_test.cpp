// The computer player's records travel whole with the scenario database:
// every byte of all hundred records, reserved ones included, comes back.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "model/store/scenario_database.h"
#include "model/store/store.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"
#include "support/temp_folder.h"

namespace ardensk {
namespace {

// Fills each of the hundred records with a byte pattern, writes the database to a temporary
// folder, wipes the records in memory and reads the file back. A copy taken before the writing is
// compared with the result, so a byte lost on the way shows up under its record number.
TEST(AiNationRecord, AllHundredRecordsComeBackFromTheScenarioDatabaseByteForByte)
{
    TempGameFolder folder;
    ScenarioBuilder s;
    s.nation(0, "France", 1);
    for (int n = 0; n < kNationCount; ++n) {
        auto* bytes = reinterpret_cast<unsigned char*>(&ai_nation[n]);
        // Record 0 starts 0, 7, 14 and record 1 starts 1, 8, 15, so swapped records or shifted
        // bytes differ.
        for (std::size_t i = 0; i < sizeof(AI_NATION); ++i) bytes[i] = static_cast<unsigned char>((i * 7 + n) % 251);
    }
    auto written = std::make_unique<AI_NATION[]>(kNationCount);
    for (int n = 0; n < kNationCount; ++n) written[n] = ai_nation[n];
    const std::string path = (folder.path() / "ai.ged").string();
    ASSERT_EQ(write_scenario_database(path.c_str()), DB_OK);
    // Without this wipe a read that did nothing would pass.
    for (int n = 0; n < kNationCount; ++n) ai_nation[n].clear();
    ASSERT_EQ(read_scenario_database(path.c_str()), DB_OK);
    for (int n = 0; n < kNationCount; ++n)
        EXPECT_EQ(std::memcmp(&written[n], &ai_nation[n], sizeof(AI_NATION)), 0) << "record " << n;
}

}  // namespace
}  // namespace ardensk
