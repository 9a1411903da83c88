// Every quoted include of the program points down the layers (or stays in
// its own), so that the logic builds and runs without the windows and each
// layer can be tested on its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "layer_table.h"
#include "source_tree.h"
#include "support/case_print.h"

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
        for (const std::string& name : quoted_includes(root / file))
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
        VerdictCase{"src/turns/player_phase.cpp", "src/ai/ai_phase_driver.h", true},
        VerdictCase{"src/games/saved_games.cpp", "src/rules/phases/play_order.h", true},
        VerdictCase{"src/rules/movement/execute_move_path.cpp", "src/ai/ai_unit_moves.h", false},
        VerdictCase{"src/ai/answers/ai_chit_picks.cpp", "src/combat/combat_round.h", false},
        VerdictCase{"src/combat/combat_continue.cpp", "src/games/pbem_turn_flow.h", false},
        VerdictCase{"src/ai/ai_phase_driver.cpp", "src/turns/player_phase.h", false},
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

}  // namespace

}  // namespace ardensk::test
