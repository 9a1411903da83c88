// The map's selection (the selected unit and area, the battle slot, the
// map's action mode) belongs to the map window: the logic takes the unit,
// area or battle it acts on as parameters and says what the window should
// select, and the window's twin writes it. No logic file writes the
// selection, and the list of those that may, by count of writes, stays
// empty.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "source_tree.h"

namespace {

// A write of one of the selection's fields (not a comparison).
constexpr const char* kSelectionWrite =
    R"(\b(unit_selected|Edit_Area|battle_slot|map_action_mode|previous_unit_selected|previous_edit_area|picked_stack_slot)\s*=[^=])";

// The logic's folders; their forms folders are the windows' side.
constexpr const char* kLogicFolders[] = {"src/rules/", "src/combat/", "src/games/", "src/turns/", "src/ai/", "src/dialogs/"};

// The logic files that may write the selection, with their count of
// writes: none, and the list stays empty.
const std::map<std::string, int> kSelectionWriters = {};

bool in_logic(const std::string& name)
{
    if (name.find("/forms/") != std::string::npos) return false;
    for (const char* folder : kLogicFolders)
        if (name.rfind(folder, 0) == 0) return true;
    return false;
}

// Every logic file that writes the selection, with its count of writes.
std::map<std::string, int> selection_writers()
{
    std::map<std::string, int> writers;
    const std::filesystem::path root = ARDENSK_SOURCE_DIR;
    for (const std::filesystem::path& relative : ardensk::test::program_sources(root)) {
        const std::string name = relative.generic_string();
        if (!in_logic(name)) continue;
        const auto writes = static_cast<int>(ardensk::test::matching_lines(root / relative, kSelectionWrite).size());
        if (writes > 0) writers[name] = writes;
    }
    return writers;
}

int listed_writes(const std::map<std::string, int>& list, const std::string& file)
{
    const auto it = list.find(file);
    return it == list.end() ? 0 : it->second;
}

TEST(SelectionWrites, NoLogicFileWritesTheMapsSelectionMoreThanItsListSays)
{
    std::string grown;
    for (const auto& [file, writes] : selection_writers())
        if (writes > listed_writes(kSelectionWriters, file))
            grown += file + ": " + std::to_string(writes) + " writes\n";
    EXPECT_TRUE(grown.empty()) << "the logic says what to select and the window's twin writes it:\n" << grown;
}

TEST(SelectionWrites, AFileThatWritesLessLowersItsCount)
{
    const std::map<std::string, int> writers = selection_writers();
    std::string shrunk;
    for (const auto& [file, listed] : kSelectionWriters)
        if (listed_writes(writers, file) < listed)
            shrunk += file + ": " + std::to_string(listed_writes(writers, file)) + " writes\n";
    EXPECT_TRUE(shrunk.empty()) << "lower these in the list, so that it only shrinks:\n" << shrunk;
}

}  // namespace
