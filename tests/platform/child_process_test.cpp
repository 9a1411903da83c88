// Running another program: its arguments reach it as they are, whatever
// they hold, its standard input is what the caller gives, and its exit code
// and standard error come back.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/child_process.h"
#include "support/temp_folder.h"

namespace ardensk {
namespace {

namespace fs = std::filesystem;

// The shell here is only the program under test: it prints what it got on
// standard error, so the arguments and the input can be seen.
constexpr const char* kShell = "/bin/sh";

TEST(ChildProcess, ArgumentsReachTheProgramLiterallyAndNothingIsRunThroughAShell)
{
    TempGameFolder folder;
    const std::string hostile = "$(touch spawned); `touch spawned` | touch spawned > spawned";
    const ProgramRun run = run_program(kShell, {"-c", "printf '%s|%s' \"$1\" \"$(pwd)\" >&2; exit 7", "sh", hostile},
                                       folder.path(), "");
    ASSERT_TRUE(run.started);
    EXPECT_EQ(run.exit_code, 7);
    EXPECT_EQ(run.error_output, hostile + "|" + fs::canonical(folder.path()).string());
    EXPECT_FALSE(fs::exists(folder.path() / "spawned"));
}

TEST(ChildProcess, TheInputArrivesOnStandardInputAndTheErrorOutputIsBounded)
{
    TempGameFolder folder;
    const ProgramRun echoed = run_program(kShell, {"-c", "cat >&2"}, folder.path(), "secret\n");
    EXPECT_EQ(echoed.error_output, "secret\n");
    const ProgramRun flood =
        run_program(kShell, {"-c", "head -c 100000 /dev/zero | tr '\\0' x >&2"}, folder.path(), "");
    EXPECT_EQ(flood.exit_code, 0);
    EXPECT_EQ(flood.error_output, std::string(kKeptErrorOutput, 'x'));
    // A program that ends without reading its input does not end the caller.
    const ProgramRun deaf = run_program(kShell, {"-c", "exit 1"}, folder.path(), std::string(1 << 20, 'y'));
    EXPECT_EQ(deaf.exit_code, 1);
}

TEST(ChildProcess, AProgramThatIsNotThereIsReportedAsNotStarted)
{
    TempGameFolder folder;
    EXPECT_FALSE(run_program(folder.path() / "missing", {}, folder.path(), "").started);
    EXPECT_FALSE(run_program(kShell, {"-c", "exit 0"}, folder.path() / "no such folder", "").started);
}

}  // namespace
}  // namespace ardensk
