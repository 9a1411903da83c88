// The load action checks a saved game against its scenario database first:
// a newer compatible database brings the save up to date and says so, an
// incompatible one refuses the load with its message.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "demo_hot_seat.h"
#include "games/saved_games.h"
#include "model/queries/battle_records.h"
#include "model/store/checked_database_file.h"
#include "model/store/save_database_check.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/tables/game_definition_record.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_record.h"
#include "platform/paths.h"
#include "platform/scripted_seam.h"
#include "support/context_test.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"
#include "ui/game_file_actions.h"

namespace ardensk {
namespace {

// Any value works that differs from the demo's own, which SetUp asserts. The fixed width matters
// because its bytes are copied straight into the stored record.
constexpr std::int32_t kNewLossPp = 7;

// Each test starts with a running demo game, a save of it, and the path of the database that save
// belongs to. A test then changes the database on disk, or the game in memory, and loads a save to
// see which side wins.
class LoadCheckedSave : public ContextTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::start_demo_hot_seat());
        save_path = (folder.path() / "Save" / "Checked.sav").string();
        ASSERT_EQ(save_game_action(save_path), "");
        // The database is looked up through the saved state file, so the save has to be written
        // first.
        database = find_save_database(saved_game_state_path(save_path).c_str());
        ASSERT_FALSE(database.empty());
        ASSERT_NE(nation_info[0].capital_loss_pp, kNewLossPp);
    }

    // Gives the demo database a newer version, France another loss for its
    // capital and, when named, its first stored area another name.
    void newer_database(const char* first_area)
    {
        // Patches a copy of the real file instead of building one. The checked reader supplies
        // where the header and the records start, and offsetof adds the field's place within them,
        // so the edits follow the struct layouts. Everything not patched stays as the demo had it.
        CheckedDatabaseFile db;
        ASSERT_EQ(read_checked_database_file(database, db), CHECKED_FILE_OK);
        const auto bytes = db.file.bytes();
        Bytes changed(reinterpret_cast<const char*>(bytes.data()), reinterpret_cast<const char*>(bytes.data()) + bytes.size());
        char* version = changed.data() + db.checked.header_offset + offsetof(GED_HEADER, version);
        // The whole field is zeroed first, so nothing of a longer old text is left behind the new
        // one's terminator.
        std::memset(version, 0, sizeof(GED_HEADER::version));
        std::strcpy(version, "99.0");
        // Record 0 of the stored nations is the one the tests read back as nation_info[0].
        const std::size_t france = *record_offset(db.checked, "nations", 0);
        std::memcpy(changed.data() + france + offsetof(NATION, capital_loss_pp), &kNewLossPp, sizeof kNewLossPp);
        // This decides between the two outcomes: with null the area names stay and the save can be
        // updated, while a renamed first area makes the database incompatible.
        if (first_area != nullptr) {
            char* name = changed.data() + *record_offset(db.checked, "areas", 0) + offsetof(AINFO, name);
            std::memset(name, 0, sizeof(AINFO::name));
            std::strcpy(name, first_area);
        }
        // The reader above takes the path as found, but the raw write needs it resolved to a real
        // file.
        write_file_bytes(resolve_game_path(database), changed);
    }

    TempGameFolder folder;
    ScriptedSeam seam;
    std::string save_path;
    std::string database;
};

TEST_F(LoadCheckedSave, ANewerCompatibleDatabaseUpdatesTheSaveBeforeItIsLoaded)
{
    // Copied now because the load replaces db_header. The notice must name this old version, while
    // the header afterwards reads 99.0.
    const std::string old_version = db_header.version;
    newer_database(nullptr);
    const LoadGameOutcome outcome = load_game_action(save_path);
    ASSERT_TRUE(outcome.loaded) << outcome.message;
    EXPECT_EQ(outcome.notice, "Game Database Was Updated From Version " + old_version + " To 1.27.04!");
    EXPECT_STREQ(db_header.version, "99.0");
    EXPECT_EQ(nation_info[0].capital_loss_pp, kNewLossPp);
    // The save is up to date now: the next load says nothing.
    EXPECT_EQ(load_game_action(save_path).notice, "");
}

TEST_F(LoadCheckedSave, AnIncompatibleDatabaseRefusesTheLoadWithItsMessage)
{
    // Kept to show that a refused load leaves the saved state file byte for byte as it was.
    const Bytes state = read_file_bytes(resolve_game_path(saved_game_state_path(save_path)));
    newer_database("Atlantis");
    // Set after the save and in memory alone, so the value 1 can survive only if the load does not
    // touch the running game.
    nation_info[0].capital_loss_pp = 1;
    const LoadGameOutcome outcome = load_game_action(save_path);
    EXPECT_FALSE(outcome.loaded);
    EXPECT_EQ(outcome.message, "Game is not compatible with version 99.0");
    EXPECT_EQ(nation_info[0].capital_loss_pp, 1) << "the running game stays";
    EXPECT_EQ(read_file_bytes(resolve_game_path(saved_game_state_path(save_path))), state);
}

TEST_F(LoadCheckedSave, ASaveBroughtUpToDateIsMarkedWithTheCurrentVersion)
{
    // The order of steps matters here. The old version must be in the header when Older.sav is
    // written, and the database must change after that so the save is behind it. The header in
    // memory is then blanked, so the version read at the end can come only from the load.
    set_text(save_header.version, "1.27.01");
    const std::string older = (folder.path() / "Save" / "Older.sav").string();
    ASSERT_EQ(save_game_action(older), "");
    newer_database(nullptr);
    set_text(save_header.version, "");
    const LoadGameOutcome outcome = load_game_action(older);
    ASSERT_TRUE(outcome.loaded) << outcome.message;
    EXPECT_FALSE(outcome.notice.empty());
    EXPECT_STREQ(save_header.version, "1.27.04");
}

TEST_F(LoadCheckedSave, ALandMoveSaveLoadsWithTheCurrentNationsSupplyRefreshed)
{
    int land_move = -1;
    // Takes the first phase of the land move type; the loop ends as soon as one is found, and -1
    // means there is none.
    for (int phase = 0; phase < phase_defs.size && land_move == -1; ++phase)
        if (phase_defs[phase].type == PHASE_LAND_MOVE) land_move = phase;
    ASSERT_NE(land_move, -1);
    game_state.phase = land_move;
    int leader = -1;
    // There is no early exit, so the last fitting leader is used. It must belong to the nation to
    // play and stand on the map, which an area of 0 or more shows.
    for (int unit : unit_info.used_indices())
        if (unit_kind(unit) == UNIT_KIND_LEADER && unit_info[unit].nation == game_state.current_nation &&
            unit_info[unit].area >= 0)
            leader = unit;
    ASSERT_NE(leader, -1);
    // The save stores 0, so the 1 expected after loading must come from a refresh during the load
    // and not from the file.
    unit_info[leader].supply_state = 0;
    const std::string land = (folder.path() / "Save" / "LandMove.sav").string();
    ASSERT_EQ(save_game_action(land), "");
    // Written after the save, so this 5 belongs to the running game only and must not carry over
    // into the loaded one.
    combat_block.losses_owed[0] = 5;  // left by a battle of the game running before
    ASSERT_TRUE(load_game_action(land).loaded);
    EXPECT_EQ(unit_info[leader].supply_state, 1);
    EXPECT_EQ(combat_block.losses_owed[0], 0) << "the loaded game starts with no battle in hand";
}

}  // namespace
}  // namespace ardensk
