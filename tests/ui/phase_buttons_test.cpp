// The tool bar and the phase buttons: which buttons a phase shows for the
// game definition and the options, and which action a click runs.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/headlines/headline_log.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "platform/scripted_seam.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"
#include "ui/option_actions.h"
#include "ui/phase_buttons.h"

namespace ardensk {
namespace {

// Fills the global button table with action names, then checks either the view built from it or
// the handlers that a click reaches. The handlers write their names to `ran`, so an expected list
// proves both which actions ran and in what order. Button numbers count within the page shown,
// while the table is indexed by slot, ten to a page. The phase, the page and the modes are shared
// state that a test sets before it clicks.
constexpr int kBuilds = 2;

class PhaseButtons : public ContextTest {
protected:
    PhaseButtons()
    {
        apply_user_preferences();
        game_state.phase = kBuilds;
        // Each handler keeps its own copy of the name, since the loop variable is gone by the time
        // a click runs it.
        for (const char* name : {"endphase", "showpiracy", "nextpage", "unitreport", "addpiracy"})
            handlers.set(name, [this, name] { ran.emplace_back(name); });
    }
    static void bind(int phase, int slot, const char* action, const char* hint = "")
    {
        std::strcpy(button_defs.phase_actions[phase][slot], action);
        std::strcpy(button_defs.phase_hints[phase][slot], hint);
    }
    ScenarioBuilder build;
    ScriptedSeam seam;
    MapActionHandlers handlers;
    std::vector<std::string> ran;
};

TEST_F(PhaseButtons, AButtonShowsForAnEnabledActionWithItsPictureAndHint)
{
    bind(kBuilds, 0, "endphase", "End The Phase");
    bind(kBuilds, 1, "nosuchaction");
    bind(kBuilds, 3, "unitreport");
    // The second argument forces a rebuild; with 0, a phase and page already built would give no
    // view to check.
    const auto view = set_phase_buttons(kBuilds, 1);
    ASSERT_TRUE(view.has_value());
    EXPECT_TRUE((*view)[0].shown);
    EXPECT_EQ((*view)[0].hint, "End The Phase");
    EXPECT_EQ((*view)[0].picture, ".\\Graphics\\phasebuttons\\pbendphase.bmp");
    EXPECT_FALSE((*view)[1].shown);  // no action has that name
    EXPECT_FALSE((*view)[2].shown);  // empty slot
    EXPECT_TRUE((*view)[3].shown);
}

TEST_F(PhaseButtons, PrivateersOffHidesThePiracyButtonsWithoutClosingUp)
{
    build.option(0, "Privateers", false);
    bind(kBuilds, 0, "showpiracy");
    bind(kBuilds, 1, "endphase");
    const auto view = set_phase_buttons(kBuilds, 1);
    ASSERT_TRUE(view.has_value());
    // The hidden button leaves a gap: slot 1 keeps "endphase" instead of moving up into slot 0.
    EXPECT_FALSE((*view)[0].shown);
    EXPECT_TRUE((*view)[1].shown);
    EXPECT_EQ((*view)[1].action, "endphase");
}

TEST_F(PhaseButtons, TheSamePhaseAndPageRebuildOnlyWhenForced)
{
    // The first call builds, the second finds the same phase and page and gives nothing, the third
    // is forced, and the fourth builds because the phase differs.
    EXPECT_TRUE(set_phase_buttons(kBuilds, 0).has_value());
    EXPECT_FALSE(set_phase_buttons(kBuilds, 0).has_value());
    EXPECT_TRUE(set_phase_buttons(kBuilds, 1).has_value());
    EXPECT_TRUE(set_phase_buttons(kBuilds + 1, 0).has_value());
}

TEST_F(PhaseButtons, AClickRunsTheActionOfItsSlotOnThePageShown)
{
    bind(kBuilds, 2, "endphase");
    // Slot 12 is button 2 of the second page (10 + 2), so the same button number reaches slot 2
    // before the page turn and slot 12 after it.
    bind(kBuilds, 12, "unitreport");
    run_phase_button(handlers, 2);
    ASSERT_TRUE(turn_phase_button_page(1).has_value());
    run_phase_button(handlers, 2);
    EXPECT_EQ(ran, (std::vector<std::string>{"endphase", "unitreport"}));
}

TEST_F(PhaseButtons, ViewModeIgnoresPhaseButtonsButNotTheToolbar)
{
    bind(kBuilds, 0, "endphase");
    std::strcpy(button_defs.tool_actions[3], "unitreport");
    map_action_mode = 13;
    run_phase_button(handlers, 0);
    run_toolbar_button(handlers, 3);
    EXPECT_EQ(ran, std::vector<std::string>{"unitreport"});
}

TEST_F(PhaseButtons, ToolbarButtonOneAlwaysOpensTheMainMenu)
{
    handlers.set("mainmenu", [this] { ran.emplace_back("mainmenu"); });
    // The table's entry for button 0 is set to another action to prove that it is ignored there.
    std::strcpy(button_defs.tool_actions[0], "endphase");
    run_toolbar_button(handlers, 0);
    EXPECT_EQ(ran, std::vector<std::string>{"mainmenu"});
    EXPECT_TRUE(toolbar_view()[0].shown);
    EXPECT_FALSE(toolbar_view()[1].shown);
    EXPECT_EQ(toolbar_view()[0].hint, "Go To Main Menu");
}

TEST_F(PhaseButtons, ANameOfNoActionIsReportedWithItsSlot)
{
    bind(kBuilds, 13, "nosuchaction");
    turn_phase_button_page(1);
    run_phase_button(handlers, 3);
    // Button 3 on the second page is slot 13 (10 + 3), and the message gives the slot, not the
    // button number.
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].text, "KVL ERROR ->INVALID BUTTON ASSIGNMENT Phase_button=13");
    EXPECT_EQ(seam.beeps, 1);
    EXPECT_EQ(game_state.phase, kBuilds);
}

TEST_F(PhaseButtons, AnActionNotBuiltYetSaysSoAndChangesNothing)
{
    // The fixture sets no handler for this action, so the click ends in a status line text and
    // `ran` stays empty.
    bind(kBuilds, 0, "trade");
    run_phase_button(handlers, 0);
    EXPECT_EQ(status_line().text, kActionNotYetAvailable);
    EXPECT_TRUE(ran.empty());
}

TEST_F(PhaseButtons, InTheEditorTheButtonsOfTheBuildsPhaseAreUsed)
{
    editor_mode = 1;
    // Only the builds phase gets a binding here, so "endphase" can run only if the editor looks
    // there instead of in phase 5.
    game_state.phase = 5;
    bind(kBuilds, 0, "endphase");
    run_phase_button(handlers, 0);
    EXPECT_EQ(ran, std::vector<std::string>{"endphase"});
    EXPECT_EQ(game_state.phase, 5);
}

}  // namespace
}  // namespace ardensk
