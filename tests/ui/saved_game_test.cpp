// Saved games on the demo data: a hot-seat game played for some phases,
// saved and loaded into a fresh program, comes back equal in every record;
// refused loads (a newer version, a damaged file, a wrong password) leave
// the running game exactly as it was; a save that cannot be written whole
// leaves the previous one intact.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "demo_hot_seat.h"
#include "dialogs/transfers.h"
#include "games/autosave.h"
#include "games/comm_admin.h"
#include "games/player_record.h"
#include "games/saved_games.h"
#include "games/seat_password.h"
#include "model/headlines/headline_log.h"
#include "model/headlines/turn_headlines.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/session/option_queries.h"
#include "model/session/pending_interactions.h"
#include "model/store/database_block_table.h"
#include "model/store/saved_game_file.h"
#include "model/store/scenario_database.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "platform/atomic_file.h"
#include "platform/background_writes.h"
#include "platform/scripted_seam.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/file_bytes.h"
#include "support/file_size_limit.h"
#include "support/temp_folder.h"
#include "ui/game_file_actions.h"
#include "ui/play_clock.h"

namespace ardensk {
namespace {

namespace fs = std::filesystem;

// Reads the whole file unchanged. A file that cannot be opened gives an empty vector and not an
// error, so callers that patch the bytes depend on the file being there.
std::vector<char> file_bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Overwrites the file in place, without the temporary file and rename of a real save, which is
// what lets the tests plant damaged contents. It does not create the folder.
void write_bytes(const fs::path& path, const std::vector<char>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Most tests here follow one order: save, perhaps alter the files, play on so that memory differs
// from the save, copy the game, then load. The copy has to come after the playing, because a
// refused load is measured against the running game and not against the saved one.
class SavedGames : public ContextTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::start_demo_hot_seat());
        test::play_phases(9);
        // The number matters: the test of the bounded turn headlines needs more than forty log
        // lines, and these 45 provide them however few the phases played have written.
        for (int i = 0; i < 45; ++i) add_headline("Line " + std::to_string(i));
        // Two turn headlines, a pending interaction and a clock of 3:41 give these parts of the
        // save something to lose. Later tests count on exactly two turn headlines after a load.
        add_turn_headline("France Declares War On Austria");
        add_turn_headline("Prussia Allies With Russia");
        add_pending_interaction(2, INTERACTION_KIND_REMOVE_CORPS, 2, 2, 5, "Remove two corps");
        play_clock_hours = 3;
        play_clock_minutes = 41;
        save_path = (folder.path() / "Save" / "Round Trip.sav").string();
    }

    // Saves through the map's save action.
    void save()
    {
        // The action answers with an empty text on success and with a message otherwise.
        ASSERT_EQ(save_game_action(save_path), "");
        // A game saved for the first time puts its state beside the record under the name with
        // .dat added. A later save over it may use another name, which saved_game_state_path
        // finds.
        ASSERT_TRUE(fs::exists(save_path + ".dat"));
    }

    // The copy lives on the heap because the context holds the whole game store, which is too
    // large to be put on a test's stack.
    std::unique_ptr<GameContext> copy_of_game() const { return std::make_unique<GameContext>(game_context); }

    // The running game differs from the save: later phases, more headlines.
    void play_on()
    {
        test::play_phases(3);
        add_turn_headline("Spain Declares War On Portugal");
    }

    // The seat passwords switched on. The demo's scenario brings the switch
    // (off); a table without it gets its own entry.
    static void turn_on_seat_passwords()
    {
        // A negative slot means that the table has no such option. Then a free slot is cleared and
        // filled, with the letter G before the option's name in its text; the switch itself is set
        // below for both cases.
        int slot = find_option(kHotseatPasswordsOption);
        if (slot < 0) {
            slot = find_free_option_slot();
            ASSERT_GE(slot, 0);
            OPTION& added = option_table[slot];
            clear_record(added);
            added.slot = slot;
            added.kind = OPTION_KIND_SWITCH;
            set_text(added.text, (std::string("G") + kHotseatPasswordsOption).c_str());
        }
        option_table[slot].on = 1;
        ASSERT_TRUE(is_hotseat_passwords_on());
    }

    // Loads and expects a refusal that leaves the game as `before`.
    void expect_refused(int expected, const GameContext& before)
    {
        // Checks three things: the load's result code, the records of the game, and the selected
        // unit, which is compared on its own. The copy stays valid for the next call, since a
        // refused load has changed nothing.
        EXPECT_EQ(load_game(save_path.c_str()), expected);
        EXPECT_EQ(test::game_differences(before, game_context), std::vector<std::string>{});
        EXPECT_EQ(game_context.selection.unit_selected, before.selection.unit_selected);
    }

    // Patches the version inside the record file on disk; the header in memory is untouched. The
    // whole field is zeroed first, so that a shorter text leaves no tail of the old one and an
    // empty text leaves a field of zeros.
    void set_saved_version(const char* version)
    {
        std::vector<char> record = file_bytes(save_path);
        ASSERT_GE(record.size(), sizeof(SAVE_HEADER));
        std::memset(record.data() + offsetof(SAVE_HEADER, version), 0, kSaveHeaderTextSize);
        std::memcpy(record.data() + offsetof(SAVE_HEADER, version), version, std::strlen(version));
        write_bytes(save_path, record);
    }

    // Patches four bytes of the state file, counted from its start. The callers pass offsets
    // within GED_HEADER, which stands at the beginning of that file.
    void set_state_count(std::size_t offset, std::int32_t value)
    {
        std::vector<char> state = file_bytes(save_path + ".dat");
        std::memcpy(state.data() + offset, &value, sizeof value);
        write_bytes(save_path + ".dat", state);
    }

    // The folder holds the files of one test, so that no test sees the saves or autosaves of
    // another.
    TempGameFolder folder;
    ScriptedSeam seam;
    std::string save_path;
};

TEST_F(SavedGames, AGameLoadedIntoAFreshProgramIsEqualInEveryRecord)
{
    const int phase = game_state.phase;
    const int nation = game_state.current_nation;
    ASSERT_FALSE(headline_log().headlines.empty());
    save();
    const auto saved = copy_of_game();
    test::restart_program();
    // Shows that the restart has really emptied the memory; otherwise the equality below could
    // come from the old game and not from the file.
    EXPECT_EQ(save_header.scenario, -1);
    ASSERT_EQ(load_game(save_path.c_str()), 1);
    EXPECT_EQ(test::game_differences(*saved, game_context), std::vector<std::string>{});
    EXPECT_EQ(game_state.phase, phase);
    EXPECT_EQ(game_state.current_nation, nation);
    EXPECT_EQ(count_turn_headlines(), 2);
    EXPECT_STREQ(save_header.play_hours, "3");
    EXPECT_STREQ(save_header.play_minutes, "41");
    EXPECT_STREQ(save_header.version, "1.27.04");
}

// Every nation's counted force pools, in one list.
std::vector<int> counted_pools()
{
    // The two-dimensional table is read as one run of ints. Its whole size divided by that of an
    // int gives the number of entries: 7 rows of 10 would give 70.
    const int* first = &pool_counts[0][0];
    return {first, first + sizeof pool_counts / sizeof(int)};
}

TEST_F(SavedGames, AGameLoadedInItsBuildsPhaseCountsTheForcePoolsOfTheLoadedGame)
{
    // The bound of 60 phases keeps the search from running forever if no builds phase comes; the
    // check after it then fails.
    for (int i = 0; i < 60 && current_phase_type() != PHASE_BUILDS; ++i) test::play_phases(1);
    ASSERT_EQ(current_phase_type(), PHASE_BUILDS);
    save();
    // The expected counts are made here, but no refresh is called after the load: the load has to
    // count the pools itself.
    refresh_pool_counts();
    const std::vector<int> expected = counted_pools();
    // Pools of nothing but zeros would also match a table that was never counted, so at least one
    // count must differ from zero.
    ASSERT_NE(expected, std::vector<int>(expected.size(), 0)) << "forces are due in the builds";
    test::restart_program();
    ASSERT_EQ(load_game(save_path.c_str()), 1);
    EXPECT_EQ(counted_pools(), expected);
}

// The state file's byte of the administrator's unsent edits, where every
// save before the flag was kept left a zero.
std::size_t unsent_edits_offset(const std::vector<char>& state)
{
    // The block's place is taken from the checked database and not written down as a number, so it
    // follows the layout. A state that fails the check gives 0, which the caller treats as not
    // found.
    CheckedDatabase checked;
    const std::span<const std::byte> bytes(reinterpret_cast<const std::byte*>(state.data()), state.size());
    if (check_scenario_database(bytes, checked) != DB_OK) return 0;
    return checked.extents[static_cast<std::size_t>(database_block_index("change marks"))].offset +
           offsetof(CHANGE_MARKS, admin_edits_unsent);
}

TEST_F(SavedGames, TheAdministratorsUnsentEditsAreKeptAndAnOlderSaveLoadsWithNone)
{
    note_admin_edit();
    save();
    test::restart_program();
    ASSERT_EQ(load_game(save_path.c_str()), 1);
    EXPECT_TRUE(admin_edits_unsent());

    std::vector<char> state = file_bytes(save_path + ".dat");
    const std::size_t at = unsent_edits_offset(state);
    ASSERT_GT(at, 0U);
    // Zeroing the flag in a fresh save turns it into what an older save holds at this place.
    std::memset(state.data() + at, 0, sizeof(std::int32_t));
    write_bytes(save_path + ".dat", state);
    const auto saved = copy_of_game();
    test::restart_program();
    ASSERT_EQ(load_game(save_path.c_str()), 1);
    EXPECT_FALSE(admin_edits_unsent());
    // The copy was taken while the flag was still set. Setting it again here leaves the flag as
    // the one permitted difference: everything else has to be equal.
    game_context.store.change_marks.admin_edits_unsent = 1;
    EXPECT_EQ(test::game_differences(*saved, game_context), std::vector<std::string>{});
}

TEST_F(SavedGames, TheLoadActionBringsBackThePlayClockAndTheNationsLogMark)
{
    save();
    test::restart_program();
    const LoadGameOutcome outcome = load_game_action(save_path);
    ASSERT_TRUE(outcome.loaded) << outcome.message;
    // After the restart no scenario is in memory, so the first load counts as a new one. The
    // second load, at the end of the test, finds the same scenario already there.
    EXPECT_TRUE(outcome.new_scenario);
    EXPECT_EQ(play_clock_hours, 3);
    EXPECT_EQ(play_clock_minutes, 41);
    EXPECT_EQ(game_state.in_progress, 1);
    // The mark is set to the number of headlines, so the lines that came with the save all lie
    // before it.
    EXPECT_EQ(nation_info[game_state.current_nation].log_mark, static_cast<int>(headline_log().headlines.size()));
    // The same scenario again: the map keeps its pictures.
    EXPECT_FALSE(load_game_action(save_path).new_scenario);
}

TEST_F(SavedGames, AnEmptyTrailerEmptiesTheHeadlineListsOnLoading)
{
    clear_headlines();
    clear_turn_headlines();
    save();
    // Both lists are filled again after the save and the program is not restarted, so the load
    // must empty them and not merely add nothing.
    add_headline("A line after the save");
    add_turn_headline("A headline after the save");
    ASSERT_EQ(load_game(save_path.c_str()), 1);
    EXPECT_TRUE(headline_log().headlines.empty());
    EXPECT_TRUE(headline_log().log.empty());
    EXPECT_EQ(count_turn_headlines(), 0);
    // With no lines to store, the state file ends exactly where its trailer would begin.
    EXPECT_EQ(fs::file_size(save_path + ".dat"), trailer_offset(count_used_battles(), count_used_options()));
}

struct VersionCase {
    const char* version;
    // What load_game returns: 1 for a save that loads, a negative code for one that is refused.
    // The test takes its branch from the sign.
    int result;
    const char* name;  ///< the case's name in the test list
};

// GoogleTest finds this by its name and parameter type and prints the case's name instead of its
// raw bytes.
void PrintTo(const VersionCase& c, std::ostream* os) { *os << c.name; }

class SavedGameVersions : public SavedGames, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(SavedGameVersions, ANewerVersionIsRefusedAndChangesNothing)
{
    save();
    set_saved_version(GetParam().version);
    play_on();
    const auto before = copy_of_game();
    if (GetParam().result < 0) {
        expect_refused(GetParam().result, *before);
        EXPECT_EQ(load_error_text(GetParam().result), "LOAD GAME ERROR\n(Version Compatibility Error! Please Upgrade.)");
        return;
    }
    ASSERT_EQ(load_game(save_path.c_str()), 1);
    // A save without a version loads and then carries 1.27.04, while an older save keeps the
    // version it was written with.
    EXPECT_STREQ(save_header.version, GetParam().version[0] == '\0' ? "1.27.04" : GetParam().version);
}

// GoogleTest accepts only letters, digits and underscores in a name made by a generator, hence
// NoVersion in one word.
INSTANTIATE_TEST_SUITE_P(Versions, SavedGameVersions,
                         ::testing::Values(VersionCase{"1.27.05", SAVE_NEWER_VERSION, "Newer"},
                                           VersionCase{"1.26.10", 1, "Older"}, VersionCase{"", 1, "NoVersion"}),
                         [](const ::testing::TestParamInfo<VersionCase>& param) { return std::string(param.param.name); });

TEST_F(SavedGames, ADamagedStateFileIsRefusedAndChangesNothing)
{
    save();
    // The undamaged bytes are kept so that the next kind of damage can start from a whole file
    // again.
    const std::vector<char> whole = file_bytes(save_path + ".dat");
    play_on();
    const auto before = copy_of_game();
    // Cut short inside the units.
    write_bytes(save_path + ".dat", std::vector<char>(whole.begin(), whole.begin() + 5000000));
    expect_refused(SAVE_BAD_STATE, *before);
    // Trailer counts that ask for more lines than the file holds.
    write_bytes(save_path + ".dat", whole);
    set_state_count(offsetof(GED_HEADER, log_line_count), 1000000);
    expect_refused(SAVE_BAD_STATE, *before);
    // No restoring is needed in between: this writes over the same four bytes as the count of a
    // million.
    set_state_count(offsetof(GED_HEADER, log_line_count), -1);
    expect_refused(SAVE_BAD_STATE, *before);
    // A missing state file and a short record file.
    fs::remove(save_path + ".dat");
    expect_refused(SAVE_BAD_STATE, *before);
    // The state file is still missing here, yet the result names the record: the record file is
    // judged before the state file.
    write_bytes(save_path, std::vector<char>(100, 'x'));
    expect_refused(SAVE_BAD_RECORD, *before);
    fs::remove(save_path);
    expect_refused(SAVE_NO_RECORD_FILE, *before);
}

TEST_F(SavedGames, AStateFileOfZerosIsRefusedAndTheLoadSaysWhy)
{
    save();
    const std::size_t size = file_bytes(save_path + ".dat").size();
    play_on();
    const auto before = copy_of_game();
    // The size stays that of the real file, so the refusal cannot come from the length. Zeros
    // throughout have a code of their own, apart from SAVE_BAD_STATE.
    write_bytes(save_path + ".dat", std::vector<char>(size, '\0'));
    expect_refused(SAVE_NO_GAME, *before);
    const LoadGameOutcome outcome = load_game_action(save_path);
    EXPECT_FALSE(outcome.loaded);
    EXPECT_EQ(outcome.message, "LOAD GAME ERROR\n(The .DAT File Holds No Game!)");
}

// Feeds `bytes` into the pipe at `path`; whatever a reader left in it is
// drained at the end, so that the writer always ends.
class PipeWriter {
public:
    // The thread starts within the initialiser list and uses path_ through this. That works
    // because path_ is declared before writer_ and so is complete by then; the order of the two
    // fields must stay.
    PipeWriter(const fs::path& path, std::vector<char> bytes)
        : path_(path), writer_([this, bytes = std::move(bytes)] { feed(bytes); })
    {
    }
    // Destroying a std::thread that has not been joined ends the program, so the destructor joins
    // it even when a test leaves early.
    ~PipeWriter() { finish(); }

    // May be called twice: after the first join the thread is no longer joinable and the second
    // call returns at once.
    void finish()
    {
        if (!writer_.joinable()) return;
        const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK);
        char sink[65536];
        // A read of 0 means that the pipe is empty and no writer has it open, which ends the loop.
        // A negative result is taken as a pipe that is empty for the moment, and the read is tried
        // again after a millisecond.
        for (ssize_t got = 0; fd >= 0 && (got = ::read(fd, sink, sizeof sink)) != 0;)
            if (got < 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (fd >= 0) ::close(fd);
        writer_.join();
    }

private:
    // Opened for reading and writing, the pipe does not wait for a reader:
    // the reader sees its end once this writer closes it.
    void feed(const std::vector<char>& bytes)
    {
        const int fd = ::open(path_.c_str(), O_RDWR);
        // A write to a pipe may take only part of the bytes, so done moves on by what was
        // accepted. When the pipe is full the call waits until a reader makes room.
        for (std::size_t done = 0; fd >= 0 && done < bytes.size();) {
            const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (put <= 0) break;
            done += static_cast<std::size_t>(put);
        }
        if (fd >= 0) ::close(fd);
    }

    fs::path path_;
    std::thread writer_;
};

TEST_F(SavedGames, AStateFileThatIsNoPlainFileIsReadWholeAndLoadsTheSameGame)
{
    save();
    const std::vector<char> state = file_bytes(save_path + ".dat");
    // The game to compare with is itself a loaded one, since the stores are compared byte by byte
    // below. Both sides have then gone through the same loader, once from a plain file and once
    // from the pipe.
    ASSERT_EQ(load_game(save_path.c_str()), 1);
    const auto loaded = copy_of_game();
    play_on();
    fs::remove(save_path + ".dat");
    // The pipe takes the state file's name, so the loader opens it as usual but can learn no
    // length from it beforehand.
    ASSERT_EQ(::mkfifo((save_path + ".dat").c_str(), 0600), 0);
    PipeWriter writer(save_path + ".dat", state);
    EXPECT_EQ(load_game(save_path.c_str()), 1);
    writer.finish();
    EXPECT_EQ(std::memcmp(&loaded->store, &game_context.store, sizeof(GameStore)), 0);
    EXPECT_EQ(count_turn_headlines(), 2);
}

TEST_F(SavedGames, AStateFileDamagedAfterItsUnitsIsRefusedWithTheUnitsPutBack)
{
    save();
    std::vector<char> state = file_bytes(save_path + ".dat");
    play_on();
    const auto before = copy_of_game();
    // The first area record names an area outside the table: every block
    // before it is read into the store by then.
    CheckedDatabase checked;
    const std::span<const std::byte> bytes(reinterpret_cast<const std::byte*>(state.data()), state.size());
    ASSERT_EQ(check_scenario_database(bytes, checked), DB_OK);
    const std::size_t area = checked.extents[static_cast<std::size_t>(database_block_index("areas"))].offset;
    // Area numbers run from 0 to kAreaCount - 1, so this is the first number outside the table.
    const std::int32_t outside = kAreaCount;
    std::memcpy(state.data() + area + offsetof(AINFO, id), &outside, sizeof outside);
    write_bytes(save_path + ".dat", state);
    // The damage is met late, after other blocks have replaced those of the running game, so the
    // refusal passes only if they are all put back.
    expect_refused(SAVE_BAD_STATE, *before);
}

struct TrailerDamage {
    const char* what;
    long change;        ///< bytes added to the state file's end (negative: cut off)
    double cut_share;   ///< share of the file cut off its end, besides
};

void PrintTo(const TrailerDamage& c, std::ostream* os) { *os << c.what; }

class DamagedTrailers : public SavedGames, public ::testing::WithParamInterface<TrailerDamage> {};

TEST_P(DamagedTrailers, AStateFileThatDoesNotEndWhereItsTrailerEndsIsRefused)
{
    const TrailerDamage& c = GetParam();
    save();
    std::vector<char> state = file_bytes(save_path + ".dat");
    play_on();
    const auto before = copy_of_game();
    const auto cut = static_cast<long>(static_cast<double>(state.size()) * c.cut_share);
    // The sum is made in signed numbers because change may be negative. A file of 1000 bytes with
    // a share of 0.14 would lose 140 and keep 860; the filler x is used only when the file grows.
    state.resize(static_cast<std::size_t>(static_cast<long>(state.size()) - cut + c.change), 'x');
    write_bytes(save_path + ".dat", state);
    expect_refused(SAVE_BAD_STATE, *before);
}

// A trailer line takes 255 bytes, so two of the cases remove or add exactly one whole line. Even
// such a clean cut is refused, because the header's counts no longer match the file's end.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedTrailers,
                         ::testing::Values(TrailerDamage{"the last byte missing", -1, 0.0},
                                           TrailerDamage{"the last line missing", -255, 0.0},
                                           TrailerDamage{"the last 14 percent cut", 0, 0.14},
                                           TrailerDamage{"1000 bytes appended", 1000, 0.0},
                                           TrailerDamage{"one line appended", 255, 0.0}));

TEST_F(SavedGames, TerabyteSparseFilesAreRefusedAsTooLargeAndTheLoadSaysWhy)
{
    save();
    const std::vector<char> record = file_bytes(save_path);
    play_on();
    const auto before = copy_of_game();
    for (const std::string& file : {save_path + ".dat", save_path}) {
        // A sparse file reports its full length but takes up hardly any disk space, so the test
        // can offer a terabyte without writing it.
        ASSERT_TRUE(make_sparse_file(file, kTerabyte));
        expect_refused(SAVE_FILE_TOO_LARGE, *before);
        EXPECT_EQ(load_game_action(save_path).message, "LOAD GAME ERROR\n(File Too Large For A Saved Game!)");
        write_bytes(save_path, record);
    }
}

struct UnitDamage {
    const char* what;
    std::size_t field;   ///< offset in the unit record
    std::int32_t value;  ///< written there (one byte for the class)
};

void PrintTo(const UnitDamage& c, std::ostream* os) { *os << c.what; }

class DamagedUnits : public SavedGames, public ::testing::WithParamInterface<UnitDamage> {};

TEST_P(DamagedUnits, AStateWhoseUnitIsNotInPlaceIsRefused)
{
    const UnitDamage& c = GetParam();
    int unit = -1;
    // Looks for a unit on the map but not in area 1, because one of the cases moves it into area
    // 1, whose box list must not already hold it.
    for (int i : unit_info.used_indices())
        if (unit_info[i].area >= 0 && unit_info[i].area != 1) {
            unit = i;
            break;
        }
    ASSERT_GE(unit, 0);
    // Area 1 has to be in use, so that the case of the box list is refused for the list and not
    // for an unused area.
    ASSERT_TRUE(ainfo.used(1));
    save();
    play_on();
    const auto before = copy_of_game();
    std::vector<char> state = file_bytes(save_path + ".dat");
    // Unit records follow one another without gaps from the start of the block: unit 3 begins
    // three record sizes after it.
    char* record = state.data() + kGedUnitBlockOffset + static_cast<std::size_t>(unit) * sizeof(COUNTER);
    // The class takes a single byte; writing four would also change the fields after it and blur
    // what the case tests.
    if (c.field == offsetof(COUNTER, class_index)) record[c.field] = static_cast<char>(c.value);
    else std::memcpy(record + c.field, &c.value, sizeof c.value);
    write_bytes(save_path + ".dat", state);
    expect_refused(SAVE_BAD_STATE, *before);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedUnits,
                         ::testing::Values(UnitDamage{"in area 9999", offsetof(COUNTER, area), 9999},
                                           UnitDamage{"in an area whose box list lacks it", offsetof(COUNTER, area), 1},
                                           UnitDamage{"of a class that is no class", offsetof(COUNTER, class_index), 127},
                                           UnitDamage{"led by a leader that is no unit", offsetof(COUNTER, leader_link), 9999},
                                           UnitDamage{"aboard a carrier that is no unit", offsetof(COUNTER, carrier), 600},
                                           UnitDamage{"carrying cargo that is no unit", offsetof(COUNTER, cargo), 549 + 5},
                                           UnitDamage{"at a place off the map that no code names", offsetof(COUNTER, area), -500}));

TEST_F(SavedGames, TheTurnHeadlinesASaveClaimsAreBoundedByTheThirtyEntries)
{
    save();
    const int log_lines = static_cast<int>(headline_log().headlines.size());
    ASSERT_GT(log_lines, 40);
    // The file claims forty headlines: the last forty lines of its trailer.
    set_state_count(offsetof(GED_HEADER, headline_count), 40);
    // The two counts together must still match the lines in the file. With 45 log lines and 2 turn
    // headlines there are 47; the file now claims 7 and 40, again 47, so it loads and only the
    // bound on the entries is tested.
    set_state_count(offsetof(GED_HEADER, log_line_count), log_lines - 38);
    ASSERT_EQ(load_game(save_path.c_str()), 1);
    EXPECT_EQ(count_turn_headlines(), kTurnHeadlineCount);
}

TEST_F(SavedGames, ASaveThatCannotBeWrittenWholeLeavesThePreviousOneIntact)
{
    save();
    const std::vector<char> record = file_bytes(save_path);
    const std::vector<char> state = file_bytes(save_path + ".dat");
    play_on();
    // Two lines of 255 bytes make the trailer longer than the 100 bytes the second limit leaves
    // for it, so the write is sure to break off inside it.
    ASSERT_GT(headline_log().headlines.size(), 1u);
    const rlim_t trailer_at = trailer_offset(count_used_battles(), count_used_options());
    // The write fails in the store; then only the trailer does not fit.
    for (const rlim_t limit : {rlim_t{4000000}, trailer_at + 100}) {
        int result = 0;
        {
            // The limit lasts only for this block, so the checks that follow already run without
            // it.
            const FileSizeLimit full_disk(limit);
            result = save_game(save_path.c_str());
        }
        EXPECT_EQ(result, SAVE_BAD_STATE) << limit;
        EXPECT_EQ(file_bytes(save_path), record) << limit;
        EXPECT_EQ(file_bytes(save_path + ".dat"), state) << limit;
    }
    // No temporary file is left behind (beside the autosaves of the play).
    int files = 0;
    // rfind with position 0 asks only whether the name starts with that text; the autosaves
    // written while playing on are left out of the count.
    for (const auto& entry : fs::directory_iterator(fs::path(save_path).parent_path()))
        if (entry.path().filename().string().rfind("AutoSave Game ", 0) != 0) ++files;
    // The two files are the record and its state file.
    EXPECT_EQ(files, 2);
    EXPECT_EQ(save_game(save_path.c_str()), 1);
}

// Renames as the file system does, until the rename it was told to fail.
class FailingRename : public FileReplacer {
public:
    // Renames are counted from 1: FailingRename(2) lets the first through, refuses the second, and
    // would let a third through again.
    explicit FailingRename(int failing) : failing_(failing) {}
    bool replace(const fs::path& temporary, const fs::path& target) const override
    {
        // The count goes up before the comparison. On the failing call the real rename is not
        // tried at all, so the target keeps its old contents.
        return ++renames_ != failing_ && FileReplacer::replace(temporary, target);
    }

private:
    int failing_;
    // Mutable because replace is const in the base class and yet has to count its calls.
    mutable int renames_ = 0;
};

TEST_F(SavedGames, ASaveWhoseSecondRenameFailsLeavesThePreviousPairToLoad)
{
    save();
    const std::vector<char> record = file_bytes(save_path);
    const auto saved = copy_of_game();
    play_on();
    const auto later = copy_of_game();
    // The state file is put in place; the record that would name it is not.
    EXPECT_EQ(save_game(save_path.c_str(), FailingRename(2)), SAVE_BAD_RECORD);
    EXPECT_EQ(file_bytes(save_path), record);
    EXPECT_FALSE(fs::exists(save_path + ".1.dat")) << "no state file that no record names";
    // The running game's header must still name the generation it had before the attempt, or the
    // next save would start from a name that was never completed.
    EXPECT_STREQ(save_header.state_generation, later->saved_game.save_header.state_generation);

    ASSERT_EQ(load_game(save_path.c_str()), 1);
    EXPECT_EQ(game_context.store.game_state.phase, saved->store.game_state.phase);
    EXPECT_EQ(count_turn_headlines(), 2) << "the previous save's headlines, not the later game's";

    // A save that goes through names its new state file and drops the old.
    play_on();
    ASSERT_EQ(save_game(save_path.c_str()), 1);
    // The new state is written under a second name, so the old pair stays loadable until the new
    // record is in place; only then does the old state file go.
    EXPECT_EQ(saved_game_state_path(save_path), save_path + ".1.dat");
    EXPECT_FALSE(fs::exists(save_path + ".dat"));
    const auto resaved = copy_of_game();
    ASSERT_EQ(load_game(save_path.c_str()), 1);
    // The two headlines of the first save came back with the load, and playing on added a third.
    EXPECT_EQ(count_turn_headlines(), 3);
    EXPECT_EQ(game_context.store.game_state.phase, resaved->store.game_state.phase);
}

TEST_F(SavedGames, TheTemporaryFilesOfKilledSavesAreSweptAtTheNextSave)
{
    const fs::path saves = fs::path(save_path).parent_path();
    // No save has been made yet in this test, and write_bytes creates no folders.
    fs::create_directories(saves);
    // Killed saves name a process that has ended; an older version named
    // none, and its leftover is known by its age.
    const std::string ended = std::string(kProcessMark) + "99999999";
    // The parent process lives while the test runs, so a temporary file that bears its number
    // counts as one still being written.
    const std::string running = std::string(kProcessMark) + std::to_string(::getppid());
    const std::vector<std::string> stale = {".Round Trip.sav.a1B2c3", ".Round Trip.sav.dat" + ended + ".Zz9x0Q",
                                            ".Other Game.sav.1.dat" + ended + ".000000"};
    // Each name is kept for its own reason: the first belongs to no save, the second has an ending
    // of five characters and not six, the third is a save itself, and the last names a running
    // process.
    const std::vector<std::string> kept = {".notes.txt.abcdef", ".Round Trip.sav.short", "Old Game.sav",
                                           ".Round Trip.sav" + running + ".Q1w2e3"};
    for (const auto& names : {stale, kept})
        for (const std::string& name : names) write_bytes(saves / name, std::vector<char>(100, 'x'));
    // Only the first stale name carries no process mark, so only its age can give it away. It is
    // set back by twice the longest time a write may take.
    fs::last_write_time(saves / stale[0], fs::file_time_type::clock::now() - 2 * kLongestWrite);
    save();
    for (const std::string& name : stale) EXPECT_FALSE(fs::exists(saves / name)) << name;
    for (const std::string& name : kept) EXPECT_TRUE(fs::exists(saves / name)) << name;
}

TEST_F(SavedGames, TheHotSeatPasswordIsAskedBeforeTheLoadedGameReplacesTheRunningOne)
{
    const int saved_nation = game_state.current_nation;
    turn_on_seat_passwords();
    // Entries are queued before the call that asks for them. This one is used up by the creation
    // of the password, not by a load.
    seam.enter_password("secret");
    ASSERT_EQ(create_player_password(saved_nation), 1);
    save();
    play_on();
    // The nation to play must differ from the saved one, or the name in the prompt's title would
    // not show which of the two games the question came from.
    ASSERT_NE(game_state.current_nation, saved_nation);
    const auto before = copy_of_game();

    // Two entries for one load: the wrong password brings a beep and a second question, and
    // cancelling that one ends the load. Hence one beep in all.
    seam.enter_password("wrong");
    seam.cancel_password();
    expect_refused(SAVE_PASSWORD_REFUSED, *before);
    EXPECT_EQ(seam.beeps, 1);
    ASSERT_FALSE(seam.password_prompts.empty());
    EXPECT_NE(seam.password_prompts.back().title.find(nation_info[saved_nation].name), std::string::npos);

    seam.enter_password("secret");
    ASSERT_EQ(load_game(save_path.c_str()), 1);
    EXPECT_EQ(game_state.current_nation, saved_nation);
}

TEST_F(SavedGames, AGameByEmailAsksThisMachinesSeatForItsPasswordBeforeTheLoadedGameReplacesTheRunningOne)
{
    // Britain's machine of a game by e-mail, France to play.
    const int local = (game_state.current_nation + 1) % kMajorPowerCount;
    game_state.play_mode = PLAY_MODE_PBEM_CLIENT;
    // Every seat is first made a remote one and then a single seat human, which leaves only that
    // seat to be this machine's.
    for (int seat = 0; seat < kMajorPowerCount; ++seat) player_info[seat].type = PLAYER_TYPE_EMAIL_CLIENT;
    player_info[local].type = PLAYER_TYPE_HUMAN;
    ASSERT_EQ(get_local_nation(), local);
    turn_on_seat_passwords();
    seam.enter_password("secret");
    ASSERT_EQ(create_player_password(local), 1);
    save();
    const std::int64_t saved_turn = game_state.turn;
    // The turn is moved by hand in place of play_on, which is enough to tell the running game from
    // the saved one at the end.
    game_state.turn = saved_turn + 1;
    add_turn_headline("Spain Declares War On Portugal");
    const auto before = copy_of_game();

    seam.enter_password("wrong");
    seam.cancel_password();
    expect_refused(SAVE_PASSWORD_REFUSED, *before);
    ASSERT_FALSE(seam.password_prompts.empty());
    EXPECT_NE(seam.password_prompts.back().title.find(nation_info[local].name), std::string::npos)
        << "the seat of this machine is asked, not the nation to play";

    seam.enter_password("secret");
    ASSERT_EQ(load_game(save_path.c_str()), 1);
    EXPECT_EQ(game_state.turn, saved_turn);
}

TEST_F(SavedGames, AnOldSavesPasswordKeptAsTypedIsHashedAtLoadForEverySeat)
{
    // A seat record of an old save: the password as typed.
    const int other = (game_state.current_nation + 1) % kPlayerCount;
    // Written straight into the record, past create_player_password, so that the save holds the
    // plain text.
    set_text(player_info[other].password, "Bonaparte");
    save();
    ASSERT_EQ(load_game(save_path.c_str()), 1);
    // The text begins with the seven characters that open an Argon2 hash, so the load has replaced
    // the typed password.
    EXPECT_EQ(std::strncmp(player_info[other].password, "$argon2", 7), 0);
    ASSERT_EQ(save_game(save_path.c_str()), 1);
    // The path is asked for, because this second save over the same name may have put its state
    // under the other file name.
    const std::vector<char> state = file_bytes(saved_game_state_path(save_path));
    const std::string typed = "Bonaparte";
    EXPECT_EQ(std::search(state.begin(), state.end(), typed.begin(), typed.end()), state.end())
        << "the password is nowhere in the new save";
    // The hashed seat still opens with its password.
    seam.enter_password("Bonaparte");
    EXPECT_EQ(check_player_password(other), 1);
}

TEST_F(SavedGames, SavedGameNamesGoThroughTheNameSanitiser)
{
    // Characters that a file name may not hold are dropped and .sav is added; a name that already
    // ends in .sav stays as it is, and one of dots alone gives an empty path.
    EXPECT_EQ(chosen_save_path("/games/Save/My: Game*?"), "/games/Save/My Game.sav");
    EXPECT_EQ(chosen_save_path("/games/Save/old.sav"), "/games/Save/old.sav");
    EXPECT_EQ(chosen_save_path("/games/Save/.."), "");
    EXPECT_EQ(saved_game_path("AutoSave Game Land <Move>"), ".\\Save\\AutoSave Game Land Move.sav");
    EXPECT_EQ(saved_game_path("AutoSave Game ../../etc"), "");
    // The autosave takes its name from the phase, so a phase name with a colon and an asterisk has
    // to go through the same cleaning: Naval: Move* becomes Naval Move.
    set_text(phase_defs[game_state.phase].name, "Naval: Move*");
    autosave_game();
    // The autosave is written in the background; without the wait the check could look for the
    // file before it is there.
    wait_for_background_writes();
    EXPECT_TRUE(fs::exists(folder.path() / "Save" / "AutoSave Game Naval Move.sav"));
    EXPECT_TRUE(seam.messages.empty());
}

}  // namespace
}  // namespace ardensk
