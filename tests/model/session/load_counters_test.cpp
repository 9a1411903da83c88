// The load counters of the settings file: repeated loads of a saved game
// and of battle files are counted per game, month, year, phase and seat,
// reported at the end of the phase, and dropped when a month is over.
#include <gtest/gtest.h>

#include <string>

#include "model/headlines/headline_log.h"
#include "model/session/config_file.h"
#include "model/session/load_counters.h"
#include "model/store/store.h"
#include "support/context_test.h"
#include "support/file_bytes.h"
#include "support/file_size_limit.h"
#include "support/temp_folder.h"

namespace ardensk {
namespace {

class LoadCounters : public ContextTest {
protected:
    LoadCounters()
    {
        default_config_block();
        set_text(game_state.game_name, "Austerlitz");
        game_state.month = 2;
        game_state.year = 1805;
    }

    static LoadKey saved_game(const char* month = "March")
    {
        return LoadKey{"Austerlitz", month, 1805, "Land Combat", "Ney"};
    }

    static LoadKey battle(const char* key)
    {
        LoadKey k = saved_game();
        k.key = key;
        return k;
    }

    TempGameFolder folder;
};

TEST_F(LoadCounters, ASavedGameLoadedThreeTimesIsReportedWithItsCount)
{
    EXPECT_EQ(count_load(saved_game()), 1);
    EXPECT_EQ(count_load(saved_game()), 2);
    EXPECT_EQ(count_load("Austerlitz", "March", 1805, "Land Combat", "Ney", ""), 3);
    EXPECT_EQ(get_load_count(saved_game()), 3);

    EXPECT_EQ(warn_repeated_load(saved_game()), 3);
    ASSERT_FALSE(headline_log().headlines.empty());
    EXPECT_NE(headline_log().headlines.front().find("ATTENTION! Ney Loaded 1805 March Land Combat :3 Times!"),
              std::string::npos);

    // Every count was written: the file holds it after a fresh read.
    default_config_block();
    ASSERT_EQ(read_config_file(), 1);
    EXPECT_EQ(get_load_count(saved_game()), 3);
}

TEST_F(LoadCounters, AFileThatCannotBeWrittenKeepsItsOldBlockAndCountingGoesOn)
{
    EXPECT_EQ(count_load(saved_game()), 1);
    const Bytes old_file = read_file_bytes(folder.path() / "kvl.cfg");
    {
        FileSizeLimit limit(1000);
        EXPECT_EQ(count_load(saved_game()), 2);
        EXPECT_EQ(write_config_file(), -3);
    }
    EXPECT_EQ(read_file_bytes(folder.path() / "kvl.cfg"), old_file);
    EXPECT_EQ(get_load_count(saved_game()), 2);
}

TEST_F(LoadCounters, ASingleLoadIsNotReported)
{
    EXPECT_EQ(warn_repeated_load(saved_game()), 1);
    EXPECT_EQ(count_load(saved_game()), 1);
    EXPECT_EQ(warn_repeated_load(saved_game()), 1);
    EXPECT_TRUE(headline_log().headlines.empty());
    EXPECT_EQ(get_load_count(battle("1:0:0:6:2")), 0);
}

TEST_F(LoadCounters, ABattleReachesTwoAtMostAndDoesNotHideAReloadedGame)
{
    const std::string first = make_battle_key(12, 3, 0, 6, 2, 1, 0);
    const std::string second = make_battle_key(12, 3, 0, 6, 4, 1, 1);
    EXPECT_EQ(count_load(saved_game()), 1);
    EXPECT_EQ(count_load(saved_game()), 2);
    EXPECT_EQ(count_load(battle(first.c_str())), 1);
    EXPECT_EQ(count_load(battle(first.c_str())), 2);
    EXPECT_EQ(count_load(battle(first.c_str())), 2);
    // Another battle of the seat starts the first one's count again.
    EXPECT_EQ(count_load(battle(second.c_str())), 1);
    EXPECT_EQ(get_load_count(battle(first.c_str())), 1);
    // The reloaded game stays counted.
    EXPECT_EQ(get_load_count(saved_game()), 2);
}

TEST_F(LoadCounters, KeysAreComparedTextByText)
{
    EXPECT_NE(make_battle_key(1, 23, 0, 6, 2, 1, 0), make_battle_key(12, 3, 0, 6, 2, 1, 0));
    EXPECT_EQ(make_battle_key(1, 23, 0, 6, 2, 1, 0), "1:23:0:6:2:1:0");
    // One battle handed over at the same step in another round or day.
    EXPECT_NE(make_battle_key(12, 3, 0, 6, 5, 1, 1), make_battle_key(12, 3, 0, 6, 5, 1, 2));
    EXPECT_NE(make_battle_key(12, 3, 0, 6, 5, 1, 1), make_battle_key(12, 3, 0, 6, 5, 2, 1));
    const LoadKey a{"A", "BC", 1805, "Land Combat", "Ney"};
    const LoadKey b{"AB", "C", 1805, "Land Combat", "Ney"};
    EXPECT_EQ(count_load(a), 1);
    EXPECT_EQ(count_load(b), 1);
    EXPECT_EQ(get_load_count(a), 1);
}

TEST_F(LoadCounters, AnOldMonthOfTheRunningGameIsDroppedAndItsEntryReused)
{
    const LoadKey other_game{"Jena", "February", 1805, "Land Combat", "Ney"};
    EXPECT_EQ(count_load(saved_game("February")), 1);
    EXPECT_EQ(count_load(saved_game()), 1);
    EXPECT_EQ(count_load(other_game), 1);
    drop_old_load_counts();
    EXPECT_EQ(get_load_count(saved_game("February")), 0);
    EXPECT_EQ(get_load_count(saved_game()), 1);
    EXPECT_EQ(get_load_count(other_game), 1);
    // The first entry was freed; the next new key takes it.
    EXPECT_EQ(count_load(saved_game("April")), 1);
    EXPECT_STREQ(config_block.load_keys[1][0], "April");

    clear_load_counts();
    EXPECT_EQ(get_load_count(other_game), 0);
    default_config_block();
    ASSERT_EQ(read_config_file(), 1);
    EXPECT_EQ(get_load_count(saved_game()), 0);
}

TEST_F(LoadCounters, AFullTableMakesRoomFromOtherGamesOnly)
{
    // Filled in memory: counting 255 loads would write the file 255 times.
    auto fill = [](const char* game) {
        for (int i = 0; i < kLoadCounterEntries; ++i) {
            const std::string player = "P" + std::to_string(i);
            const char* texts[kLoadKeyColumns] = {game, "March", "1805", "Land Combat", player.c_str(), ""};
            for (int c = 0; c < kLoadKeyColumns; ++c) set_text(config_block.load_keys[c][i], texts[c]);
            config_block.load_counts[i] = 1;
        }
    };
    fill("Jena");
    EXPECT_EQ(count_load(saved_game()), 1);
    EXPECT_EQ(get_load_count(saved_game()), 1);
    EXPECT_EQ(get_load_count(LoadKey{"Jena", "March", 1805, "Land Combat", "P0"}), 0);

    clear_load_counts();
    fill("Austerlitz");
    // Nothing to free: the load is not recorded.
    EXPECT_EQ(count_load(saved_game()), 1);
    EXPECT_EQ(get_load_count(saved_game()), 0);
}

TEST_F(LoadCounters, TheRunningGamesKeyNamesItsSeatMonthAndPhase)
{
    set_text(player_info[3].name, "Bluecher");
    const LoadKey key = running_game_load_key(3);
    EXPECT_EQ(key.game, "Austerlitz");
    EXPECT_EQ(key.month, "March");
    EXPECT_EQ(key.year, 1805);
    EXPECT_EQ(key.player, "Bluecher");
    EXPECT_TRUE(key.key.empty());
    EXPECT_TRUE(running_game_load_key(-1).player.empty());
}

}  // namespace
}  // namespace ardensk
