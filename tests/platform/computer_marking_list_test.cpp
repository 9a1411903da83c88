// The computer player still changes some records that travel to the other
// players itself and marks them for the next communication file. A change
// that a rule of the game gives goes through that rule: the files of src/ai
// (src/ai/answers included) that still mark records are listed here, and
// the list may only shrink as their changes move down to the rules.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "marking_lists.h"

namespace {

// Every file of src/ai that marked records when the list was made. A file
// that no longer marks anything leaves the list.
const std::set<std::string> kMarkingComputerFiles = {
    "src/ai/economy/budget.cpp",
    "src/ai/economy/kingdoms.cpp",
    "src/ai/land/land_upkeep.cpp",
    "src/ai/diplomacy/minor_diplomacy.cpp",
    "src/ai/moves/move_encounters.cpp",
    "src/ai/diplomacy/surrender_check.cpp",
    "src/ai/answers/ai_chit_picks.cpp",
    "src/ai/answers/unit_operations.cpp",
};

TEST(ComputerMarkingList, NoFileOfTheComputerPlayerStartsToMarkRecords)
{
    const std::string added = ardensk::test::files_not_listed(
        ardensk::test::files_marking_records(ARDENSK_SOURCE_DIR, "src/ai/"), kMarkingComputerFiles);
    EXPECT_TRUE(added.empty()) << "the computer changes and marks records through the rules' functions:\n" << added;
}

TEST(ComputerMarkingList, AFileThatNoLongerMarksRecordsLeavesTheList)
{
    const std::string gone = ardensk::test::files_not_listed(
        kMarkingComputerFiles, ardensk::test::files_marking_records(ARDENSK_SOURCE_DIR, "src/ai/"));
    EXPECT_TRUE(gone.empty()) << "take these off the list, so that it only shrinks:\n" << gone;
}

}  // namespace
