// The external combat dialog as a player uses it: its buttons follow which
// of the battle's two files exist, and a click on a button is the choice
// the battle start gets.
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <fstream>

#include "combat/external_combat.h"
#include "combat/forms/external_combat_form.h"
#include "platform/paths.h"
#include "platform/scripted_seam.h"
#include "support/combat_fixture.h"
#include "support/temp_folder.h"
#include "ui_support.h"
#include "windows/player_clicks.h"

namespace ardensk {
namespace {

class ExternalCombatWindow : public CombatTest {
protected:
    // The battle has a French corps with 10 infantry on side 0 and an Austrian corps with 12 on
    // side 1.
    ExternalCombatWindow()
    {
        test::ensure_qt_application();
        battle(BATTLE_TYPE_FIELD);
        corps(10, kFrance, 0, {{FACTOR_INFANTRY, 10}});
        corps(12, kAustria, 1, {{FACTOR_INFANTRY, 12}});
        std::filesystem::create_directories(folder.path() / "Battles");
    }

    // Shows the dialog and clicks the button of that name in it.
    int choose_by_click(const char* button)
    {
        // The click is arranged before choose is called, because choose does not return until the
        // dialog has closed.
        test::when_modal_opens([&] { test::click(dialog, button); });
        return dialog.choose(kField, 0);
    }

    // Members are destroyed in reverse order, so the dialog and the seam go before the folder they
    // were used with.
    TempGameFolder folder;
    ScriptedSeam seam;
    Texternalcombat dialog;
};

TEST_F(ExternalCombatWindow, BeforeAnyFileItOffersTheBattleFileAndTheBattleWindow)
{
    // The button states are checked inside the callback, while the dialog is open, and the click
    // at its end lets choose return.
    test::when_modal_opens([&] {
        EXPECT_TRUE(dialog.Button1->isEnabled());
        EXPECT_EQ(dialog.Button1->text().toStdString(), "Create Battle of Moravia Battle File");
        EXPECT_FALSE(dialog.Button2->isEnabled());
        EXPECT_EQ(dialog.Button2->text().toStdString(), "Not Ready");
        EXPECT_TRUE(dialog.Button3->isEnabled());
        EXPECT_EQ(dialog.Button3->text().toStdString(), "Use WqM PC Combat");
        test::click(dialog, "Button1");
    });
    EXPECT_EQ(dialog.choose(kField, 0), 0);
}

// Follows one battle through both files. Leaving by Button4 gives -1, so the same dialog can be
// opened again once the results file is there, and Button2 then gives 1.
TEST_F(ExternalCombatWindow, OnceTheBattleFileExistsItOffersNeitherAgainAndThenTheResults)
{
    ASSERT_EQ(write_external_combat_file(kField, 0, external_battle_file_path(kField, 0)), 1);
    test::when_modal_opens([&] {
        EXPECT_FALSE(dialog.Button1->isEnabled());
        EXPECT_EQ(dialog.Button1->text().toStdString(), "File Already Exists!");
        EXPECT_FALSE(dialog.Button3->isEnabled());
        test::click(dialog, "Button4");
    });
    EXPECT_EQ(dialog.choose(kField, 0), -1);
    // The stream is a temporary, closed at the end of this statement, so the results file is
    // complete before the dialog opens again.
    std::ofstream(resolve_game_path(external_results_file_path(kField, 0))) << "~w0\n";
    test::when_modal_opens([&] {
        EXPECT_TRUE(dialog.Button2->isEnabled());
        EXPECT_EQ(dialog.Button2->text().toStdString(), "Load Battle of Moravia Results File");
        test::click(dialog, "Button2");
    });
    EXPECT_EQ(dialog.choose(kField, 0), 1);
}

// The answer 2 is distinct from 0 for creating the battle file, 1 for loading results and -1 for
// leaving.
TEST_F(ExternalCombatWindow, TheBattleWindowButtonChoosesTheGamesOwnFight)
{
    EXPECT_EQ(choose_by_click("Button3"), 2);
}

}  // namespace
}  // namespace ardensk
