// Saved games checked against their scenario database: small databases and
// state files written by the database writer into a temporary game folder,
// then compared, updated, refused, and a unit read back from the database.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "model/store/database_catalogue.h"
#include "model/store/save_database_check.h"
#include "model/store/save_database_update.h"
#include "model/store/scenario_database.h"
#include "model/store/store.h"
#include "platform/paths.h"
#include "rules/units/unit_reload.h"
#include "support/case_print.h"
#include "support/context_test.h"
#include "support/file_bytes.h"
#include "support/file_size_limit.h"
#include "support/scenario_builder.h"
#include "support/temp_folder.h"

namespace ardensk {
namespace {

namespace fs = std::filesystem;

// Game paths use backslashes and must go through resolve_game_path before they reach the file
// system.
constexpr const char* kDatabase = "Data\\databases\\europe001.ged";
constexpr const char* kOtherDatabase = "Data\\databases\\america002.ged";
constexpr const char* kState = "Save\\game.sav.dat";
constexpr int kFirstArea = 1;
constexpr int kSecondArea = 2;
constexpr int kProvince = 0;
constexpr int kCorps = 5;
constexpr int kClass = 1;

// A small scenario of two nations, two areas and a province, under the
// version given.
void build_scenario(const char* version)
{
    ScenarioBuilder s;
    s.header("Europe", "EUR", "tables.tpf");
    set_text(db_header.version, version);
    set_text(db_header.map_picture, "europe.bmp");
    s.nation(0, "France", 1).capital_area = kFirstArea;
    s.nation(1, "Prussia", 1).capital_area = kSecondArea;
    s.land_area(kFirstArea, "Paris", 0, kProvince);
    AINFO& second = s.land_area(kSecondArea, "Berlin", 1, kProvince);
    // Gives the save a harbor defense other than zero, so a test can tell the old value 2 from an
    // updated 4.
    second.harbor_defense = 2;
    s.connect(kFirstArea, kSecondArea, 0);
    s.paying_province(kProvince, "Ile de France", 0, kFirstArea, 5, 3);
    s.unit_class(kClass, "Corps", 0, 0);
    s.unit(kCorps, "I Corps", 0, kClass, kFirstArea, AREALOC_FIELD_FIRST);
}

// Writes the live store to the path, so whatever a test has changed in the tables goes into the
// file. A failing ASSERT leaves only this helper; the calling test runs on.
void write(const char* path)
{
    std::filesystem::create_directories(resolve_game_path(path).parent_path());
    ASSERT_EQ(write_scenario_database(path), DB_OK);
}

class SaveCheck : public ContextTest {
protected:
    // The save: the scenario at version 1.9, played a little (the second
    // area changed hands), with a trailer after the store.
    void SetUp() override
    {
        build_scenario("1.9");
        write(kDatabase);
        // The database is already on disk, so only the state file gets this change. It stands for
        // progress in the game, which an update must leave alone.
        ainfo[kSecondArea].controller = 0;
        write(kState);
        Bytes bytes = read_file_bytes(resolve_game_path(kState));
        bytes.insert(bytes.end(), {'t', 'r', 'a', 'i', 'l'});
        write_file_bytes(resolve_game_path(kState), bytes);
        saved = bytes;
    }

    // A newer database: the scenario at `version` with `change` applied.
    template <typename Change>
    void newer_database(const char* version, Change change)
    {
        // The change has to come after the build, which sets up the scenario's values, and before
        // the write. Afterwards the live store holds the newer scenario and not the save, while
        // the state file is untouched.
        build_scenario(version);
        change();
        write(kDatabase);
    }

    Bytes state_bytes() const { return read_file_bytes(resolve_game_path(kState)); }

    // The store as the state file holds it now.
    void read_state_back()
    {
        // The reset makes sure that the values checked afterwards come from the file and not from
        // what the test left in the tables.
        reset_store();
        ASSERT_EQ(read_scenario_database(kState), DB_OK);
    }

    TempGameFolder folder;
    Bytes saved;
};

TEST_F(SaveCheck, TheDatabaseOfASaveIsTheFirstWithItsScenarioCode)
{
    build_scenario("1.9");
    set_text(db_header.scenario_code, "USA");
    write(kOtherDatabase);
    // The live store now says USA, so finding europe001 shows that the code is read from the state
    // file. America002 comes earlier by name but has another code and is passed over.
    EXPECT_EQ(find_save_database(kState), std::string(kDatabaseFolder) + "\\europe001.ged");
    // With no path the game loaded is the save.
    EXPECT_EQ(find_save_database(""), std::string(kDatabaseFolder) + "\\america002.ged");
    EXPECT_STREQ(db_header.scenario_code, "USA") << "the running game's header is not touched";
    EXPECT_EQ(find_save_database("Save\\none.dat"), "");
    // Only the USA database is left, and it must not be offered for a save with the code EUR.
    fs::remove(resolve_game_path(kDatabase));
    EXPECT_EQ(find_save_database(kState), "");
    EXPECT_EQ(compare_save_with_database(kState), SAVE_DB_NONE);
}

struct VersionCase {
    // The version given to the database; the save it is compared with is at 1.9.
    const char* database;
    // 1 when the database is newer than the save, 0 when it is the same or older.
    int compared;
};

// googletest finds this by the type's namespace when it prints a parameter, so it has to stay in
// the same namespace as VersionCase.
void PrintTo(const VersionCase& c, std::ostream* os)
{
    print_fields(os, "database", c.database, "compared", c.compared);
}

class SaveVersions : public SaveCheck, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(SaveVersions, VersionsCompareAsNumbersPartByPart)
{
    newer_database(GetParam().database, [] {});
    EXPECT_EQ(compare_save_with_database(kState), GetParam().compared) << GetParam().database;
}

// Against 1.9, version 1.10 is newer because 10 is more than 9, though as text it would sort
// first. 1.09 has the parts 1 and 9 and is equal. 1.9.1 is newer by a part the save lacks, and 2
// is decided by its first part.
INSTANTIATE_TEST_SUITE_P(Cases, SaveVersions,
                         ::testing::Values(VersionCase{"1.9", 0}, VersionCase{"1.10", 1}, VersionCase{"1.8", 0},
                                           VersionCase{"1.09", 0}, VersionCase{"1.9.1", 1}, VersionCase{"2", 1}));

TEST_F(SaveCheck, TheSameVersionLeavesTheSaveAsItIsAndTheMessageEmpty)
{
    // The buffer starts with a text so that the check is seen to clear it, even when it has
    // nothing to report.
    set_text(message_buffer, "old text");
    EXPECT_EQ(check_save_against_database(kState), 0);
    EXPECT_STREQ(message_buffer, "");
    EXPECT_EQ(state_bytes(), saved);
}

TEST_F(SaveCheck, ANewerCompatibleDatabaseUpdatesTheListedFieldsOnly)
{
    newer_database("1.10", [] {
        set_text(db_header.map_picture, "europe2.bmp");
        nation_info[1].capital_area = kFirstArea;
        nation_info[1].capital_loss_pp = 3;
        set_text(ainfo[kSecondArea].name, "Brandenburg");
        ainfo[kSecondArea].harbor_defense = 4;
        ainfo[kSecondArea].weather_zone = 2;
        province_info[kProvince].income = 9;
        ainfo[kSecondArea].terrain = 3;  // not a field a save takes
    });
    // 1 tells that the save was rewritten. The second area may be renamed this way; it is the
    // first area's name that decides whether the two files belong together.
    EXPECT_EQ(check_save_against_database(kState), 1);
    EXPECT_STREQ(message_buffer, "Game Database Was Updated From Version 1.9 To 1.27.04!");
    const Bytes updated = state_bytes();
    // The listed fields change in place, so the file keeps its length and the five trailer bytes
    // stay at its end.
    ASSERT_EQ(updated.size(), saved.size());
    EXPECT_EQ(std::string(updated.end() - 5, updated.end()), "trail") << "the trailer stays";
    read_state_back();
    EXPECT_STREQ(db_header.version, "1.10");
    EXPECT_STREQ(db_header.map_picture, "europe2.bmp");
    EXPECT_EQ(nation_info[1].capital_area, kFirstArea);
    EXPECT_EQ(nation_info[1].capital_loss_pp, 3);
    EXPECT_STREQ(ainfo[kSecondArea].name, "Brandenburg");
    EXPECT_EQ(ainfo[kSecondArea].harbor_defense, 4);
    EXPECT_EQ(ainfo[kSecondArea].weather_zone, 2);
    EXPECT_EQ(province_info[kProvince].income, 9);
    // The database has terrain 3, but the save keeps its 0 because terrain is not among the fields
    // taken.
    EXPECT_EQ(ainfo[kSecondArea].terrain, 0);
    EXPECT_EQ(ainfo[kSecondArea].controller, 0) << "the game's own state stays";
    // Brought up to date, the save is not newer than its database again.
    EXPECT_EQ(check_save_against_database(kState), 0);
}

TEST_F(SaveCheck, AnUpdateWithNothingToTakeStillWritesTheNewVersion)
{
    newer_database("1.10", [] {});
    set_text(message_buffer, "old text");
    // 0 means that no listed field differed, yet the file is still written. Without the new
    // version in it the save would count as older at every later check.
    EXPECT_EQ(update_save_from_database(kState), 0);
    EXPECT_STREQ(message_buffer, "");
    read_state_back();
    EXPECT_STREQ(db_header.version, "1.10");
    build_scenario("1.10");
    EXPECT_EQ(check_save_against_database(kState), 0);
}

TEST_F(SaveCheck, ANewerDatabaseWithAnotherFirstAreaIsIncompatible)
{
    // The first area is Paris in the save and Lutetia in the database. That one name is enough to
    // refuse the update, even though every count agrees.
    newer_database("1.10", [] { set_text(ainfo[kFirstArea].name, "Lutetia"); });
    EXPECT_EQ(compare_save_with_database(kState), SAVE_DB_INCOMPATIBLE);
    EXPECT_STREQ(message_buffer, "Game is not compatible with version 1.10");
    EXPECT_EQ(check_save_against_database(kState), SAVE_DB_INCOMPATIBLE);
    EXPECT_STREQ(message_buffer, "Game is not compatible with version 1.10");
    EXPECT_EQ(state_bytes(), saved);
}

TEST_F(SaveCheck, ASaveWhoseAreaOrProvinceCountsDifferIsRefusedAndLeftAsItWas)
{
    const struct {
        const char* name;
        void (*change)();
    } cases[] = {
        {"an area more", [] {
             // The copy makes a complete area at a free index. It still carries the second area's
             // id, so the id is set to its own index.
             ainfo[3] = ainfo[kSecondArea];
             ainfo[3].id = 3;
         }},
        {"a province more", [] {
             province_info[1] = province_info[kProvince];
             province_info[1].id = 1;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        newer_database("1.10", c.change);
        EXPECT_EQ(compare_save_with_database(kState), SAVE_DB_INCOMPATIBLE);
        EXPECT_STREQ(message_buffer,
                     "Game is not compatible with version 1.10: its areas or provinces differ from the database's");
        // The update refuses by itself when called directly, with a code of its own, so it does
        // not depend on the comparison having run first. The check reports the same case as
        // SAVE_DB_INCOMPATIBLE.
        EXPECT_EQ(update_save_from_database(kState), SAVE_UPDATE_COUNTS_DIFFER);
        EXPECT_EQ(check_save_against_database(kState), SAVE_DB_INCOMPATIBLE);
        EXPECT_EQ(state_bytes(), saved);
    }
}

TEST_F(SaveCheck, AnUpdateThatCannotBeWrittenLeavesTheSaveAsItWas)
{
    newer_database("1.10", [] { set_text(ainfo[kSecondArea].name, "Brandenburg"); });
    {
        // Half the size of the save is too little for the updated file, so the write fails part of
        // the way. The block ends the limit before the save is read and updated again. The old
        // save has to stay whole until its replacement is complete.
        const FileSizeLimit limit(saved.size() / 2);
        EXPECT_EQ(update_save_from_database(kState), SAVE_UPDATE_WRITE);
    }
    EXPECT_EQ(state_bytes(), saved);
    EXPECT_EQ(check_save_against_database(kState), 1) << "and a later update still works";
}

TEST_F(SaveCheck, DamagedFilesAreReportedByTheirCodes)
{
    newer_database("1.10", [] {});
    Bytes cut = saved;
    // The cut falls 100 bytes into the nation block, so the header is complete but the records are
    // not. The comparison and the update each have their own code for this, and neither touches
    // the damaged file.
    cut.resize(kGedNationBlockOffset + 100);
    write_file_bytes(resolve_game_path(kState), cut);
    EXPECT_EQ(compare_save_with_database(kState), SAVE_DB_STATE_AREA);
    EXPECT_EQ(update_save_from_database(kState), SAVE_UPDATE_STATE_RECORDS);
    EXPECT_EQ(read_file_bytes(resolve_game_path(kState)), cut);
    // Puts the whole save back so that the shortened database is the only damaged file in the
    // second half.
    write_file_bytes(resolve_game_path(kState), saved);
    Bytes db = read_file_bytes(resolve_game_path(kDatabase));
    db.resize(kGedUnitBlockOffset + 10);
    write_file_bytes(resolve_game_path(kDatabase), db);
    EXPECT_EQ(compare_save_with_database(kState), SAVE_DB_AREA);
    EXPECT_EQ(update_save_from_database(kState), SAVE_UPDATE_DB_RECORDS);
    EXPECT_EQ(state_bytes(), saved);
}

TEST_F(SaveCheck, AUnitIsReadAgainFromTheDatabaseAndLeavesItsBox)
{
    // The running game: the corps moved to the second area, renamed and
    // carrying a unit.
    reset_store();
    ASSERT_EQ(read_scenario_database(kState), DB_OK);
    // A reference into the unit table, so the checks below see the record as the reload leaves it.
    COUNTER& corps = unit_info[kCorps];
    // Moves the corps by hand. A box lists its units from index 0 and loc_top holds the index of
    // the last one, so -1 means an empty box and 0 a single unit. The boxes and corps.area must
    // agree, or the unit could not be found where it stands.
    ainfo[kFirstArea].loc_units[AREALOC_FIELD_FIRST][0] = -1;
    ainfo[kFirstArea].loc_top[AREALOC_FIELD_FIRST] = -1;
    ainfo[kSecondArea].loc_units[AREALOC_FIELD_FIRST][0] = kCorps;
    ainfo[kSecondArea].loc_top[AREALOC_FIELD_FIRST] = 0;
    corps.area = kSecondArea;
    set_text(corps.name, "Renamed");
    corps.cargo[0] = 7;

    // The unit comes from the scenario database that belongs to the save, not from the save
    // itself. Its area is already back at the first area afterwards, so the box it leaves in the
    // second must be found from the place it had before the reload.
    EXPECT_EQ(reload_unit_from_database(kCorps, kState), kCorps);
    EXPECT_STREQ(corps.name, "I Corps");
    EXPECT_EQ(corps.area, kFirstArea) << "the database's place; the caller takes it off the map";
    EXPECT_EQ(corps.cargo[0], -1);
    EXPECT_EQ(ainfo[kSecondArea].loc_units[AREALOC_FIELD_FIRST][0], -1) << "it left its box";
    EXPECT_EQ(reload_unit_from_database(9, kState), -1) << "a unit the database does not hold";
    // One past the last unit index is refused like a unit that is not in the database.
    EXPECT_EQ(reload_unit_from_database(kUnitCount, kState), -1);
    fs::remove(resolve_game_path(kDatabase));
    set_text(corps.name, "Renamed");
    // With no database to read from, the reload gives -1 and must leave the unit as it is, so the
    // name set just before is still there.
    EXPECT_EQ(reload_unit_from_database(kCorps, kState), -1);
    EXPECT_STREQ(corps.name, "Renamed");
}

}  // namespace
}  // namespace ardensk
