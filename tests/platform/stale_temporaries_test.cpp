// The sweep of leftover temporary files: only what a program that has
// ended left behind, or what is older than any write takes, is removed;
// the temporary of a write going on in another program, or in this one,
// stays.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/atomic_file.h"
#include "support/case_print.h"
#include "support/temp_folder.h"

namespace ardensk {
namespace {

namespace fs = std::filesystem;

// A process number that no process bears any more: a child that has ended.
pid_t ended_process()
{
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

enum class Writer { running_program, this_program, ended_program, older_version };

struct SweepCase {
    const char* what;
    Writer writer;
    bool old;      ///< last written two write times ago
    bool removed;  ///< the sweep removes it
};

void PrintTo(const SweepCase& c, std::ostream* os) { print_fields(os, "what", c.what); }

std::string temporary_of(const char* target, Writer writer)
{
    std::string name = std::string(".") + target;
    switch (writer) {
    case Writer::running_program: name += kProcessMark + std::to_string(::getppid()); break;
    case Writer::this_program: name += kProcessMark + std::to_string(::getpid()); break;
    case Writer::ended_program: name += kProcessMark + std::to_string(ended_process()); break;
    case Writer::older_version: break;
    }
    return name + ".a1B2c3";
}

class StaleTemporaries : public ::testing::TestWithParam<SweepCase> {};

TEST_P(StaleTemporaries, AreRemovedOnlyWhenTheirWriterHasEndedOrTheyAreOlderThanAnyWrite)
{
    const SweepCase& c = GetParam();
    TempGameFolder folder;
    const fs::path temporary = folder.path() / temporary_of("game.sav", c.writer);
    std::ofstream(temporary) << "half a save";
    if (c.old) fs::last_write_time(temporary, fs::file_time_type::clock::now() - 2 * kLongestWrite);
    const fs::path other_kind = folder.path() / temporary_of("notes.txt", Writer::ended_program);
    std::ofstream(other_kind) << "not ours";

    EXPECT_EQ(remove_stale_temporaries(folder.path(), {".sav", ".dat"}), c.removed ? 1 : 0);
    EXPECT_EQ(fs::exists(temporary), !c.removed);
    EXPECT_TRUE(fs::exists(other_kind)) << "a file of another kind is never swept";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StaleTemporaries,
    ::testing::Values(SweepCase{"another program saving now", Writer::running_program, false, false},
                      SweepCase{"this program saving now", Writer::this_program, false, false},
                      SweepCase{"a program that has ended", Writer::ended_program, false, true},
                      SweepCase{"an older version's, fresh", Writer::older_version, false, false},
                      SweepCase{"an older version's, old", Writer::older_version, true, true},
                      SweepCase{"a running program's, old", Writer::running_program, true, true}));

// Two programs saving into one folder: the sweep at the start of one save
// leaves the other's temporary, which is then put in place.
TEST(StaleTemporaries, ASaveBeingWrittenSurvivesTheSweepOfAnotherAndIsCommitted)
{
    TempGameFolder folder;
    const fs::path target = folder.path() / "game.sav";
    AtomicFile writing;
    ASSERT_TRUE(writing.open(target));
    ASSERT_TRUE(writing.write("whole", 5));
    EXPECT_EQ(remove_stale_temporaries(folder.path(), {".sav"}), 0);
    ASSERT_TRUE(writing.commit());
    EXPECT_EQ(fs::file_size(target), 5u);
}

}  // namespace
}  // namespace ardensk
