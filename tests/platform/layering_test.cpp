// Every include of the program's own files points down the layers (or stays
// in its own), so that the logic builds and runs without the windows and
// each layer can be tested on its own; only the turn walk calls the
// computer's play; a form's twin stands beside its forms folder; and the
// README's layout names the folders the table places.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "layer_table.h"
#include "source_tree.h"
#include "support/case_print.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace ardensk::test {

namespace {

using Include = std::pair<std::string, std::string>;  // includer, included

// The project-relative file an include names: under src/ as the build's
// include folder finds it, or beside the includer (the data builders' own
// headers, which share the includer's layer wherever they are found).
std::string resolve(const fs::path& root, const fs::path& includer, const std::string& name)
{
    const fs::path in_src = fs::path("src") / name;
    if (fs::exists(root / in_src)) return in_src.generic_string();
    return (includer.parent_path() / name).lexically_normal().generic_string();
}

std::vector<Include> tree_includes(const fs::path& root)
{
    std::vector<Include> includes;
    for (const fs::path& file : program_sources(root))
        for (const std::string& name : project_includes(root, file))
            includes.emplace_back(file.generic_string(), resolve(root, file, name));
    return includes;
}

struct VerdictCase {
    const char* includer;
    const char* included;
    bool allowed;
};

void PrintTo(const VerdictCase& c, std::ostream* os)
{
    print_fields(os, "includer", c.includer, "included", c.included);
}

class LayerTableVerdict : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(LayerTableVerdict, AllowsDownwardIncludesAndCatchesTheOthers)
{
    const VerdictCase& c = GetParam();
    const auto verdict = include_break(c.includer, c.included);
    EXPECT_EQ(!verdict.has_value(), c.allowed) << c.includer << " -> " << c.included << ": " << verdict.value_or("");
}

INSTANTIATE_TEST_SUITE_P(
    Examples, LayerTableVerdict,
    ::testing::Values(
        // Down, or within one layer.
        VerdictCase{"src/model/store/store.h", "src/rules/nations/nation_record.h", true},
        VerdictCase{"src/model/context/game_context.h", "src/ui/map_view_state.h", true},
        VerdictCase{"src/rules/lookups/lookups_morale.cpp", "src/model/queries/nation_queries.h", true},
        VerdictCase{"src/rules/lookups/lookups_economy.cpp", "src/model/queries/lookups_record_reads.h", true},
        VerdictCase{"src/rules/nations/provinces.cpp", "src/model/headlines/headline_log.h", true},
        VerdictCase{"src/model/areas/area_boxes.cpp", "src/model/store/change_marks.h", true},
        VerdictCase{"src/rules/units/unit_resets.cpp", "src/model/queries/game_clock.h", true},
        VerdictCase{"src/ui/forms/map_form.cpp", "src/platform/gui/canvas.h", true},
        VerdictCase{"src/platform/gui/canvas.h", "src/platform/gui/bitmap.h", true},
        VerdictCase{"src/platform/gui/bitmap.cpp", "src/platform/paths.h", true},
        VerdictCase{"src/model/tables/rules_table_record.h", "src/model/layout/record_array.h", true},
        VerdictCase{"src/rules/nations/nation_record.h", "src/rules/nations/nation_blocks.h", true},
        VerdictCase{"data/pictures/picture_style.h", "src/platform/gui/picture_painter.h", true},
        VerdictCase{"app/main.cpp", "src/ui/forms/program_start.h", true},
        // Up: each of these is caught.
        VerdictCase{"src/rules/phases/phase_skips.cpp", "src/ui/headline_log.h", false},
        VerdictCase{"src/model/units/unit_record.h", "src/model/units/unit_classes.h", false},
        VerdictCase{"src/model/store/scenario_database.cpp", "src/model/areas/area_boxes.h", false},
        VerdictCase{"src/model/units/unit_classes.cpp", "src/rules/units/unit_resets.h", false},
        VerdictCase{"src/model/areas/area_boxes.cpp", "src/games/change_marks.h", false},
        VerdictCase{"src/model/queries/lookups_record_reads.cpp", "src/rules/lookups/lookups_support.h", false},
        VerdictCase{"src/model/session/game_host.h", "src/rules/phases/play_order.h", false},
        VerdictCase{"src/model/util/version.cpp", "src/model/store/store.h", false},
        VerdictCase{"src/ui/map_view.cpp", "src/platform/gui/canvas.h", false},
        VerdictCase{"src/ui/map_view_state.h", "src/ui/map_view.h", false},
        // The inner order of the rules: the rules ask the computer's answers,
        // the turn walk calls the computer's play, and not the other way.
        VerdictCase{"src/rules/peace/peace_resolution.cpp", "src/ai/answers/ai_peace_answers.h", true},
        VerdictCase{"src/turns/player_phase.cpp", "src/ai/phase_driver.h", true},
        VerdictCase{"src/games/saved_games.cpp", "src/rules/phases/play_order.h", true},
        VerdictCase{"src/rules/movement/execute_move_path.cpp", "src/ai/moves/unit_moves.h", false},
        VerdictCase{"src/ai/answers/ai_chit_picks.cpp", "src/combat/combat_round.h", false},
        VerdictCase{"src/combat/combat_continue.cpp", "src/games/pbem_turn_flow.h", false},
        VerdictCase{"src/ai/phase_driver.cpp", "src/turns/player_phase.h", false},
        // The rooms of the computer's play, from what it knows up to its
        // phase driver: the land planner calls the naval one's landings,
        // and not the other way.
        VerdictCase{"src/ai/moves/unit_moves.cpp", "src/ai/knowledge/diplomatic_evaluation.h", true},
        VerdictCase{"src/ai/land/land_planner.cpp", "src/ai/naval/landings.h", true},
        VerdictCase{"src/ai/phase_entries.cpp", "src/ai/land/land_planner.h", true},
        VerdictCase{"src/ai/knowledge/land_force_ratios.cpp", "src/ai/moves/unit_moves.h", false},
        VerdictCase{"src/ai/economy/budget.cpp", "src/ai/diplomacy/diplomacy_phase.h", false},
        VerdictCase{"src/ai/naval/naval_planner.cpp", "src/ai/land/land_planner.h", false},
        VerdictCase{"src/ai/land/advance.cpp", "src/ai/phase_entries.h", false},
        // A form's twin stands above the logic beside it, below the form.
        VerdictCase{"src/combat/battle_screen_fields.cpp", "src/combat/combat_step_machine.h", true},
        VerdictCase{"src/combat/forms/battle_window.cpp", "src/combat/battle_window_input.h", true},
        VerdictCase{"src/combat/combat_continue.cpp", "src/combat/battle_window_view.h", false},
        // Layouts and plain state include nothing but each other.
        VerdictCase{"src/model/units/unit_state.h", "src/platform/paths.h", false},
        // The window layer knows no game, although it stands above the logic.
        VerdictCase{"src/platform/gui/form_texts.cpp", "src/model/session/program_texts.h", false},
        // A file in a folder the table does not place is refused until it is placed.
        VerdictCase{"src/newfolder/thing.cpp", "src/platform/paths.h", false}));

// A rule naming single files would let a folder hold two layers, so that a
// reader could no longer tell a file's layer from where it stands.
TEST(Layering, EveryRuleButTheSuffixRulesNamesWholeFolders)
{
    std::string file_rules;
    for (const LayerRule& rule : layer_rules()) {
        const std::string pattern = rule.pattern;
        if (is_suffix_rule(rule)) continue;
        const bool whole_folders = pattern.ends_with("/.*") && pattern.find("\\.") == std::string::npos;
        if (!whole_folders) file_rules += pattern + "\n";
    }
    EXPECT_TRUE(file_rules.empty()) << "rules naming files:\n" << file_rules;
}

// The rule of the phase driver, at src/ai's top, would take a new folder
// of the computer's play in without a place among its rooms.
TEST(Layering, EveryFolderOfTheComputersPlayHasARuleOfItsOwn)
{
    std::string unruled;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(ARDENSK_SOURCE_DIR) / "src/ai")) {
        if (!entry.is_directory()) continue;
        const std::string folder_rule = "src/ai/" + entry.path().filename().string() + "/.*";
        bool ruled = false;
        for (const LayerRule& rule : layer_rules()) ruled = ruled || folder_rule == rule.pattern;
        if (!ruled) unruled += folder_rule + "\n";
    }
    EXPECT_TRUE(unruled.empty()) << "folders of src/ai without a rule:\n" << unruled;
}

TEST(Layering, TheTablePlacesEveryFileOfTheProgram)
{
    std::string unplaced;
    for (const fs::path& file : program_sources(ARDENSK_SOURCE_DIR))
        if (!layer_of(file.generic_string())) unplaced += file.generic_string() + "\n";
    EXPECT_TRUE(unplaced.empty()) << unplaced;
}

TEST(Layering, EveryIncludePointsDownTheLayers)
{
    std::string breaks;
    for (const Include& include : tree_includes(ARDENSK_SOURCE_DIR)) {
        if (const auto why = include_break(include.first, include.second))
            breaks += include.first + " -> " + include.second + ": " + *why + "\n";
    }
    EXPECT_TRUE(breaks.empty()) << breaks;
}

// The includes of the computer's play from above the turn walk that stand
// in src/ui: only what a window shows of the computer (the counters of a
// move it is showing). The list only shrinks.
const std::set<Include> kWindowIncludesOfTheComputersPlay = {
    {"src/ui/counter_look.cpp", "src/ai/moves/move_display.h"},
};

TEST(Layering, OnlyTheTurnWalkIncludesTheComputersPlay)
{
    std::string breaks;
    std::set<Include> listed_and_seen;
    for (const Include& include : tree_includes(ARDENSK_SOURCE_DIR)) {
        const auto why = computer_play_break(include.first, include.second);
        if (!why) continue;
        if (kWindowIncludesOfTheComputersPlay.contains(include)) {
            listed_and_seen.insert(include);
            continue;
        }
        breaks += include.first + " -> " + include.second + ": " + *why + "\n";
    }
    EXPECT_TRUE(breaks.empty()) << breaks;
    for (const Include& listed : kWindowIncludesOfTheComputersPlay)
        EXPECT_TRUE(listed_and_seen.contains(listed))
            << listed.first << " -> " << listed.second << " is gone: take it off the list";
}

TEST(Layering, AngleBracketIncludesOfTheProjectAreReadLikeQuotedOnes)
{
    const TempGameFolder folder;
    const fs::path& root = folder.path();
    fs::create_directories(root / "src/rules/orders");
    fs::create_directories(root / "src/ui");
    std::ofstream(root / "src/rules/orders/order.cpp") << "#include <vector>\n"
                                                          "#include <QWidget>\n"
                                                          "#include <gtest/gtest.h>\n"
                                                          "#include <ui/map_view.h>\n"
                                                          "#include \"rules/orders/order.h\"\n";
    const std::vector<std::string> names = project_includes(root, "src/rules/orders/order.cpp");
    EXPECT_EQ(names, (std::vector<std::string>{"ui/map_view.h", "rules/orders/order.h"}));
}

// A twin stands in the logic of its subsystem, in the folder whose forms/
// folder holds its window, so that the twin of a window is found beside it.
TEST(Layering, EveryTwinStandsBesideAFormsFolder)
{
    const fs::path root = ARDENSK_SOURCE_DIR;
    std::string astray;
    for (const fs::path& file : program_sources(root)) {
        if (!is_twin_file(file.generic_string())) continue;
        const fs::path folder = file.parent_path();
        if (!fs::is_directory(root / folder / "forms"))
            astray += file.generic_string() + ": a form's twin stands beside its forms folder, and " +
                      folder.generic_string() + "/forms/ is none\n";
    }
    EXPECT_TRUE(astray.empty()) << astray;
}

// The README's Layout section, from its heading to the next one.
std::string readme_layout(const fs::path& root)
{
    std::ifstream in(root / "README.md");
    std::stringstream whole;
    whole << in.rdbuf();
    const std::string text = whole.str();
    const std::size_t start = text.find("## Layout");
    if (start == std::string::npos) return {};
    const std::size_t end = text.find("\n## ", start + 1);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The folders a whole-folder rule of the table names ("src/model/(store|
// context)/.*" names two); none for a rule that names folders by a pattern
// ("src/.*/forms/.*").
std::vector<std::string> folders_of_rule(const LayerRule& rule)
{
    std::string pattern = rule.pattern;
    if (is_suffix_rule(rule) || !pattern.ends_with("/.*")) return {};
    pattern.resize(pattern.size() - 2);
    const std::size_t open = pattern.find('(');
    if (open == std::string::npos) return {pattern};
    const std::size_t close = pattern.find(')', open);
    std::vector<std::string> folders;
    std::stringstream choices(pattern.substr(open + 1, close - open - 1));
    for (std::string choice; std::getline(choices, choice, '|');)
        folders.push_back(pattern.substr(0, open) + choice + pattern.substr(close + 1));
    return folders;
}

// Whether the text names the folder ("src/ui/") on its own, not only as the
// start of a deeper one ("src/ui/forms/").
bool names_folder(const std::string& text, const std::string& folder)
{
    for (std::size_t at = text.find(folder); at != std::string::npos; at = text.find(folder, at + 1)) {
        const std::size_t after = at + folder.size();
        if (after == text.size() || (std::isalnum(static_cast<unsigned char>(text[after])) == 0 && text[after] != '_'))
            return true;
    }
    return false;
}

TEST(Layering, TheReadmesLayoutNamesEveryFormsFolderAndEveryFolderOfTheTable)
{
    const fs::path root = ARDENSK_SOURCE_DIR;
    const std::string layout = readme_layout(root);
    ASSERT_FALSE(layout.empty()) << "README.md has no Layout section";
    std::vector<std::string> folders;
    for (const auto& entry : fs::recursive_directory_iterator(root / "src"))
        if (entry.is_directory() && entry.path().filename() == "forms")
            folders.push_back(fs::relative(entry.path(), root).generic_string() + "/");
    for (const LayerRule& rule : layer_rules())
        for (const std::string& folder : folders_of_rule(rule)) folders.push_back(folder);
    std::string unnamed;
    for (const std::string& folder : folders)
        if (folder.find_first_of("\\.*[") == std::string::npos && !names_folder(layout, folder))
            unnamed += folder + "\n";
    EXPECT_TRUE(unnamed.empty()) << "README.md's Layout does not name:\n" << unnamed;
}

}  // namespace

}  // namespace ardensk::test
