// The windows' twins still change records that travel to the other players
// themselves and mark them for the next communication file. Those changes
// belong to the rules, each an order with its inputs as parameters: the
// files of src/ui that still mark records are listed here, and the list may
// only shrink as their orders move down.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "marking_lists.h"

namespace {

// Every file of src/ui (its forms included) that marked records when the
// list was made. A file that no longer marks anything leaves the list.
const std::set<std::string> kMarkingTwins = {
    "src/ui/end_of_phase.cpp",
    "src/ui/end_of_phase_checks.cpp",
};

TEST(MarkingTwins, NoFileOfTheWindowsSideStartsToMarkRecords)
{
    const std::string added =
        ardensk::test::files_not_listed(ardensk::test::files_marking_records(ARDENSK_SOURCE_DIR, "src/ui/"), kMarkingTwins);
    EXPECT_TRUE(added.empty()) << "records are changed and marked by the rules, not by the windows' side:\n" << added;
}

TEST(MarkingTwins, AFileThatNoLongerMarksRecordsLeavesTheList)
{
    const std::string gone =
        ardensk::test::files_not_listed(kMarkingTwins, ardensk::test::files_marking_records(ARDENSK_SOURCE_DIR, "src/ui/"));
    EXPECT_TRUE(gone.empty()) << "take these off the list, so that it only shrinks:\n" << gone;
}

}  // namespace
