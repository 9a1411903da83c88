// The systems-test statistics file: its header, one padded line per event
// with its count, the end stamp, and the counts read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "model/session/systems_test_log.h"
#include "model/util/version.h"
#include "platform/paths.h"
#include "platform/scripted_seam.h"
#include "platform/text_lines.h"
#include "support/context_test.h"
#include "support/temp_folder.h"

namespace ardensk {
namespace {

class SystemsTestLog : public ContextTest {
protected:
    // Reads the file from disk on each call, so a test sees what has been written and not the
    // counters in memory. Binary mode leaves the line ends to split_text_lines.
    std::vector<std::string> file_lines() const
    {
        std::ifstream in(folder.path() / kSystemsTestFile, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return split_text_lines(text.str());
    }

    TempGameFolder folder;
    ScriptedSeam seam;
};

TEST_F(SystemsTestLog, CountingAnIllegalTurnAdvanceTwiceWritesItsPaddedLine)
{
    start_systems_test_log();
    count_systems_test_event(SYSTEMS_TEST_ILLEGAL_TURN_ADVANCE);
    count_systems_test_event(SYSTEMS_TEST_ILLEGAL_TURN_ADVANCE);
    // The log has not been closed yet, so a count must reach the file at once. Two counts of one
    // event still make one line, which now ends in [2].
    const std::vector<std::string> lines = file_lines();
    // Six header lines come first, then one line per event, so event n is at index 6 + n. ASSERT
    // guards the indexing below.
    ASSERT_EQ(lines.size(), 6u + kSystemsTestEventCount);
    EXPECT_EQ(lines[0], "#Talvane Engine Systems Test Information");
    EXPECT_EQ(lines[1], "#" + std::string(46, '='));
    EXPECT_EQ(lines[2], std::string("#Version\t          Version: 1.27.04 Version Type: ") + version_type());
    EXPECT_EQ(lines[3].rfind("#Start Date/Time\t  ", 0), 0u);
    EXPECT_EQ(lines[4], "#Parameter Statistics");
    // The sixth event line.
    EXPECT_EQ(lines[6 + 5], "Illegal Turn Advance   \t\t[2]");
    // Names are filled with blanks ahead of the two tabs: Place Depot has 11 characters and gets
    // 12 blanks, Place Fleet Out Of Port has 23 and gets none. The names of events 11 and 26 come
    // to 22 instead, so one common width would change those lines.
    EXPECT_EQ(lines[6 + 0], "Place Depot            \t\t[0]");
    EXPECT_EQ(lines[6 + 3], "Place Fleet Out Of Port\t\t[0]");
    EXPECT_EQ(lines[6 + 11], "Downgrade Minor       \t\t[0]");
    EXPECT_EQ(lines[6 + 26], "Move To MP With Access\t\t[0]");
}

TEST_F(SystemsTestLog, ClosingAddsTheEndStamp)
{
    start_systems_test_log();
    close_systems_test_log();
    const std::vector<std::string> lines = file_lines();
    ASSERT_EQ(lines.size(), 6u + kSystemsTestEventCount + 4);
    const std::size_t end = 6 + kSystemsTestEventCount;
    EXPECT_EQ(lines[end], "#" + std::string(46, '='));
    // The date varies from run to run, so only the fixed start of the line is compared; rfind with
    // position 0 matches at the beginning alone.
    EXPECT_EQ(lines[end + 1].rfind("#End Date\t\t\t ", 0), 0u);
    EXPECT_EQ(lines[end + 2], "");
    EXPECT_EQ(lines[end + 3], "#" + std::string(46, '='));
}

TEST_F(SystemsTestLog, AFileReadBackRestoresEveryCounterWithOrWithoutItsEndStamp)
{
    for (const bool closed : {false, true}) {
        // The second round begins with the counts loaded in the first, so starting a log has to
        // set them back to zero or the totals would be too high.
        start_systems_test_log();
        // Event 0 is counted once, event 3 four times and event 4 once again. Neighbours always
        // differ, so a line read into the wrong counter shows up.
        for (int event = 0; event < kSystemsTestEventCount; ++event)
            for (int n = 0; n < event % 4 + 1; ++n) count_systems_test_event(event);
        if (closed) close_systems_test_log();
        // Empties the counters in memory, so the values checked below can come only from the file.
        systems_test = SystemsTestState{};
        load_systems_test_log();
        for (int event = 0; event < kSystemsTestEventCount; ++event)
            EXPECT_EQ(systems_test.counts[event], event % 4 + 1) << event << (closed ? " closed" : "");
        EXPECT_STREQ(systems_test.header_lines[0], "#Talvane Engine Systems Test Information");
    }
}

TEST_F(SystemsTestLog, AMissingFileIsReportedAndTheCountersStay)
{
    systems_test.counts[3] = 7;
    // No log was started, so the folder holds no file. Loading reports that and must not clear the
    // counters first.
    load_systems_test_log();
    EXPECT_EQ(seam.count_messages(kSystemsTestFileMissing), 1);
    EXPECT_EQ(systems_test.counts[3], 7);
    count_systems_test_event(kSystemsTestEventCount);  // no such event: nothing counted
    EXPECT_EQ(systems_test.counts[3], 7);
}

}  // namespace
}  // namespace ardensk
