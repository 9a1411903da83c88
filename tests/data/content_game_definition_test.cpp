// The built game definition: it loads, writes back byte for byte, lays out
// the phases of a monthly turn and binds its buttons to actions the map
// window has. Failures name what is wrong.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "built_scenario.h"
#include "content_support.h"
#include "game_definition_source.h"
#include "model/tables/game_definition_file.h"
#include "platform/paths.h"
#include "platform/scripted_seam.h"
#include "support/context_test.h"
#include "support/temp_folder.h"
#include "ui/map_actions.h"

namespace ardensk {
namespace {

// Loads the definition found in the built game folder before each test, so the tests read the
// loaded values from the game context. A test that changes the game folder can still reach the
// source file through built_path, which does not depend on the current folder.
class BuiltGameDefinition : public ContextTest {
protected:
    void SetUp() override
    {
        set_game_folder(test::built_game_folder());
        char name[kGdfNameSize] = {};
        ASSERT_EQ(find_gdf_file(name), 1) << "no Data\\*.gdf in the game folder";
        file_name_ = name;
        // The seam must exist before load_gdf runs, so that a message raised by the load lands in
        // its list, where the assertion below finds it.
        ScriptedSeam seam;
        load_gdf(name, 1);
        // The streamed text is evaluated only when the assertion fails, that is, when the list has
        // a first message to show.
        ASSERT_TRUE(seam.messages.empty()) << seam.messages.front().text;
    }

    std::filesystem::path built_path() const { return test::built_game_folder() / "Data" / file_name_; }

    std::string file_name_;
};

TEST_F(BuiltGameDefinition, IsFullSizedAndWritesBackByteForByte)
{
    const auto built = test::file_bytes(built_path());
    EXPECT_EQ(built.size(), kGdfFileSize);
    // From here the game writes into a temporary folder, so save_gdf puts its copy there and
    // leaves the built game folder as it was.
    TempGameFolder folder;
    save_gdf("copy.gdf");
    EXPECT_EQ(test::file_bytes(folder.path() / "copy.gdf"), built);
}

TEST_F(BuiltGameDefinition, NamesTheGameAndItsScenario)
{
    EXPECT_STREQ(game_def.title, "Ardensk");
    EXPECT_STRNE(game_def.subtitle, "");
    EXPECT_STREQ(game_def.database_files[0], "wqmnw001.ged");
    EXPECT_TRUE(std::filesystem::exists(test::built_game_folder() / "Data" / "databases" / game_def.database_files[0]));
}

TEST_F(BuiltGameDefinition, LaysOutTheMonthlyTurn)
{
    struct Expected {
        int id;
        const char* name;
        int period;
        int type;
    };
    // One row for each phase slot, in slot order. The last row describes an unused slot: id -1, an
    // empty name and period 0, with the setup type. Economic is the one phase with period 3.
    const Expected phases[kPhaseCount] = {
        {0, "Setup", 0, PHASE_SETUP},
        {1, "Diplomacy", 1, PHASE_DIPLOMACY},
        {2, "Builds", 1, PHASE_BUILDS},
        {3, "Naval Movement", 1, PHASE_NAVAL_MOVE},
        {4, "Naval Combat", 1, PHASE_NAVAL_COMBAT},
        {5, "Land Movement", 1, PHASE_LAND_MOVE},
        {6, "Land Combat", 1, PHASE_LAND_COMBAT},
        {7, "Economic", 3, PHASE_ECONOMIC},
        {8, "Month End", 1, PHASE_MONTH_END},
        {-1, "", 0, PHASE_SETUP},
    };
    for (int i = 0; i < kPhaseCount; ++i) {
        SCOPED_TRACE("phase " + std::to_string(i));
        EXPECT_EQ(phase_defs[i].id, phases[i].id);
        EXPECT_STREQ(phase_defs[i].name, phases[i].name);
        EXPECT_EQ(phase_defs[i].period, phases[i].period);
        EXPECT_EQ(phase_defs[i].type, phases[i].type);
    }
    EXPECT_TRUE(game_definition_has_month_end());
}

// An empty phase slot is allowed, but a bound one needs a known action that has a handler, and a
// hint. The sixteen tool bar slots are held to a simpler rule: each must name a known action.
TEST_F(BuiltGameDefinition, BindsEveryButtonToAnActionOfTheMapWindowWithAHint)
{
    std::vector<std::string> faults;
    for (int p = 0; p < kPhaseCount; ++p)
        for (int s = 0; s < kPhaseButtonSlots; ++s) {
            const std::string action = button_defs.phase_actions[p][s];
            const std::string where = "phase " + std::to_string(p) + " button " + std::to_string(s);
            if (action.empty()) continue;
            const int index = map_action_index(action);
            // The index is tested for -1 or less first, so the handler query gets only an index
            // that was found.
            if (index < 0 || map_action_has_no_handler(index)) faults.push_back(where + " \"" + action + "\"");
            if (button_defs.phase_hints[p][s][0] == '\0') faults.push_back(where + " has no hint");
        }
    for (int s = 0; s < 16; ++s) {
        const std::string action = button_defs.tool_actions[s];
        if (map_action_index(action) < 0) faults.push_back("tool bar " + std::to_string(s) + " \"" + action + "\"");
    }
    EXPECT_TRUE(faults.empty()) << test::joined(faults);
    EXPECT_STREQ(button_defs.tool_actions[0], "mainmenu");
    EXPECT_STREQ(button_defs.tool_actions[1], "endphase");
}

TEST_F(BuiltGameDefinition, OffersPageTwoOnlyBehindANextPageButton)
{
    for (int p = 0; p < kPhaseCount; ++p) {
        bool page_two = false;
        // Slots from 10 on form the second page. One bound slot among them is enough to require
        // "nextpage" in slot 9, the last of the first page, and "prevpage" in slot 10, the first
        // of the second.
        for (int s = 10; s < kPhaseButtonSlots; ++s) page_two |= button_defs.phase_actions[p][s][0] != '\0';
        if (!page_two) continue;
        EXPECT_STREQ(button_defs.phase_actions[p][9], "nextpage") << "phase " << p;
        EXPECT_STREQ(button_defs.phase_actions[p][10], "prevpage") << "phase " << p;
    }
}

// Fills a definition from a minimal source and varies nothing but the button's action, so the
// refusals can be traced to that action. The accepted case returns the file name given in the game
// record.
TEST(GameDefinitionSource, RefusesAnActionTheMapWindowLacks)
{
    // Builds three records: a game, its phase 8, and a button in slot 0 of that phase.
    const auto records = [](const std::string& button) {
        std::vector<data::SourceRecord> list;
        data::SourceRecord game;
        game.kind = "game";
        game.fields = {{"title", "T"}, {"file", "t.gdf"}};
        data::SourceRecord phase;
        phase.kind = "phase";
        phase.words = {"8", "Month End"};
        phase.fields = {{"type", "monthend"}};
        data::SourceRecord bound;
        bound.kind = "button";
        bound.words = {"8", "0", button, "Hint"};
        list = {game, phase, bound};
        return list;
    };
    EXPECT_EQ(data::fill_game_definition(records("showgps")), "t.gdf");
    EXPECT_THROW(data::fill_game_definition(records("flyaway")), data::SourceError);
    EXPECT_THROW(data::fill_game_definition(records("paradrop")), data::SourceError) << "an action without a handler";
}

}  // namespace
}  // namespace ardensk
