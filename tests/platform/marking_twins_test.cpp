// The windows' twins still change records that travel to the other players
// themselves and mark them for the next communication file. Those changes
// belong to the rules, each an order with its inputs as parameters: the
// files of src/ui that still mark records are listed here, and the list may
// only shrink as their orders move down.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "source_tree.h"

namespace fs = std::filesystem;

namespace {

// Every file of src/ui (its forms included) that marked records when the
// list was made. A file that no longer marks anything leaves the list.
const std::set<std::string> kMarkingTwins = {
    "src/ui/builds_screen_clicks.cpp",
    "src/ui/diplomacy_actions.cpp",
    "src/ui/diplomacy_requests.cpp",
    "src/ui/economic_actions.cpp",
    "src/ui/editor_actions.cpp",
    "src/ui/fleet_actions.cpp",
    "src/ui/forms/nation_panels_window.cpp",
    "src/ui/garrison_actions.cpp",
    "src/ui/garrison_transfer.cpp",
    "src/ui/interaction_removals.cpp",
    "src/ui/map_action_frame.cpp",
    "src/ui/map_click_admin.cpp",
    "src/ui/map_click_modes.cpp",
    "src/ui/map_pointer.cpp",
    "src/ui/move_actions.cpp",
    "src/ui/piracy_screen_clicks.cpp",
    "src/ui/standing_orders_view.cpp",
    "src/ui/state_actions.cpp",
    "src/ui/unit_actions.cpp",
    "src/ui/unit_pick_list.cpp",
};

std::set<std::string> ui_files_marking_records(const fs::path& root)
{
    std::set<std::string> files;
    for (const fs::path& relative : ardensk::test::program_sources(root)) {
        const std::string name = relative.generic_string();
        if (name.rfind("src/ui/", 0) != 0) continue;
        if (!ardensk::test::matching_lines(root / relative, R"(\bmark_[a-z_]+_changed\s*\()").empty()) files.insert(name);
    }
    return files;
}

TEST(MarkingTwins, NoFileOfTheWindowsSideStartsToMarkRecords)
{
    std::string added;
    for (const std::string& file : ui_files_marking_records(ARDENSK_SOURCE_DIR))
        if (kMarkingTwins.count(file) == 0) added += file + "\n";
    EXPECT_TRUE(added.empty()) << "records are changed and marked by the rules, not by the windows' side:\n" << added;
}

TEST(MarkingTwins, AFileThatNoLongerMarksRecordsLeavesTheList)
{
    const std::set<std::string> marking = ui_files_marking_records(ARDENSK_SOURCE_DIR);
    std::string gone;
    for (const std::string& file : kMarkingTwins)
        if (marking.count(file) == 0) gone += file + "\n";
    EXPECT_TRUE(gone.empty()) << "take these off the list, so that it only shrinks:\n" << gone;
}

}  // namespace
