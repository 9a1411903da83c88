// The records that travel to the other players are changed and marked by
// the rules, each change an order with its inputs as parameters; the
// windows' twins only call the orders. No file of src/ui marks a record,
// and the list of those that may stays empty.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "marking_lists.h"

namespace {

// Every file of src/ui (its forms included) that still marks records: none
// is left, and none may start.
const std::set<std::string> kMarkingTwins = {};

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
