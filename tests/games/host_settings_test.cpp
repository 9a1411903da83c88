/*
 * Checks how the host's settings file turns into the master password hash that opens a seat. One
 * test feeds text straight to the parser; the others write a real file under a temporary game
 * folder, then read it with read_host_settings or apply it with apply_host_settings. Applying
 * stores its result in game_context.dialogs, the state the seat's password check is then run
 * against. A file must therefore be written and applied before a password is entered, and each
 * later apply replaces what the earlier one left.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "games/host_settings.h"
#include "games/seat_password.h"
#include "model/store/store.h"
#include "platform/scripted_seam.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/file_bytes.h"
#include "support/password_hashes.h"
#include "support/recording_host.h"
#include "support/scenario_builder.h"
#include "support/temp_folder.h"

namespace ardensk {
namespace {

class HostSettingsFile : public ContextTest {
protected:
    void write_settings(const std::string& text)
    {
        std::filesystem::create_directories(folder.path() / "Data");
        // The unnamed stream closes at the end of this statement, so the text is on disk before a
        // test reads it. Opening truncates, so a second call replaces the first file's text.
        std::ofstream(folder.path() / "Data" / "host_settings.txt") << text;
    }
    TempGameFolder folder;
};

TEST_F(HostSettingsFile, OnlyAWellFormedArgon2idHashSetsTheMasterPassword)
{
    const std::string hash = cheap_argon2id_hash("Admiral");
    // Swaps only the algorithm's name at the front and keeps costs, salt and digest, so nothing
    // but the name can cause the refusal.
    const std::string other_algorithm = "$argon2i$" + hash.substr(std::string("$argon2id$").size());
    // A refusal is kept apart from a plain absence: both leave the hash empty, but only a line
    // with the exact name and a bad value sets the flag.
    const struct {
        const char* what;
        std::string text;
        std::string expected_hash;
        bool refused;
    } cases[] = {
        {"empty file", "", "", false},
        {"other lines only", "Language=en\r\n# a note\n", "", false},
        {"the hash", "MasterPasswordHash=" + hash + "\n", hash, false},
        {"blanks and CR around it", "  MasterPasswordHash = " + hash + " \r\n", hash, false},
        {"among other lines", "Language=en\nMasterPasswordHash=" + hash, hash, false},
        {"a password in the clear", "MasterPasswordHash=80426\n", "", true},
        {"an empty value", "MasterPasswordHash=\n", "", true},
        {"a cut hash", "MasterPasswordHash=" + hash.substr(0, 30) + "\n", "", true},
        {"another algorithm", "MasterPasswordHash=" + other_algorithm + "\n", "", true},
        {"a name in another case", "masterpasswordhash=" + hash + "\n", "", false},
        {"bytes after the hash", "MasterPasswordHash=" + hash + "AAAA\n", "", true},
        {"a field after the hash", "MasterPasswordHash=" + hash + "$x\n", "", true},
        {"four billion passes", "MasterPasswordHash=" + hash_with_costs(hash, "m=8,t=4294967295,p=1") + "\n", "", true},
        {"six gigabytes", "MasterPasswordHash=" + hash_with_costs(hash, "m=6291456,t=1,p=1") + "\n", "", true},
        {"eleven passes", "MasterPasswordHash=" + hash_with_costs(hash, "m=8,t=11,p=1") + "\n", "", true},
        {"the strongest costs of the hashing itself",
         "MasterPasswordHash=" + hash_with_costs(hash, "m=1048576,t=4,p=1") + "\n", hash_with_costs(hash, "m=1048576,t=4,p=1"),
         false},
    };
    for (const auto& c : cases) {
        const HostSettings settings = parse_host_settings(c.text);
        EXPECT_EQ(settings.master_password_hash, c.expected_hash) << c.what;
        EXPECT_EQ(settings.master_hash_refused, c.refused) << c.what;
    }
}

TEST_F(HostSettingsFile, AMissingFileLeavesTheMasterPasswordOff)
{
    // The old value proves that applying clears the hash and does not merely skip a missing file.
    game_context.dialogs.master_password_hash = "stale";
    apply_host_settings();
    EXPECT_EQ(game_context.dialogs.master_password_hash, "");
}

TEST_F(HostSettingsFile, AFileLargerThanAnySettingsIsNotReadAndLeavesTheMasterPasswordOff)
{
    write_settings("MasterPasswordHash=" + cheap_argon2id_hash("Admiral") + "\n");
    // Growing the file keeps the valid line at its start, so only the size can keep the hash from
    // being taken.
    std::filesystem::resize_file(folder.path() / "Data" / "host_settings.txt", kTerabyte);
    const HostSettings settings = read_host_settings();
    EXPECT_TRUE(settings.file_too_large);
    EXPECT_EQ(settings.master_password_hash, "");
    game_context.dialogs.master_password_hash = "stale";
    apply_host_settings();
    EXPECT_EQ(game_context.dialogs.master_password_hash, "");
}

TEST_F(HostSettingsFile, ASeatOpensWithTheMasterPasswordOnceTheHostSetIt)
{
    ScenarioBuilder build;
    build.nation(MAJOR_SPAIN, "Spain", NATION_KIND_MAJOR);
    ScriptedSeam seam;
    RecordingHost host;
    seam.enter_password("Trafalgar");
    ASSERT_EQ(create_player_password(MAJOR_SPAIN), 1);

    write_settings("MasterPasswordHash=" + cheap_argon2id_hash("Admiral") + "\n");
    apply_host_settings();
    seam.enter_password("Admiral");
    EXPECT_EQ(check_player_password(MAJOR_SPAIN), 1);
    EXPECT_EQ(seam.beeps, 0);

    // A malformed line switches it off again.
    write_settings("MasterPasswordHash=Admiral\n");
    apply_host_settings();
    seam.enter_password("Admiral");
    // The refused password costs one beep, and the cancel then ends the asking with 0.
    seam.cancel_password();
    EXPECT_EQ(check_player_password(MAJOR_SPAIN), 0);
    EXPECT_EQ(seam.beeps, 1);
}

}  // namespace
}  // namespace ardensk
