// The developer dialog played with the mouse where its controls are drawn:
// the die switches ticked and typed in it steer the combat dice, OK and
// Cancel with the phase and nation, and the three mouse actions on the
// "Current Unit" line; it opens only in a developer build.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

#include "combat/round_rolls.h"
#include "model/headlines/debug_log.h"
#include "model/queries/dice.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/util/version.h"
#include "platform/scripted_seam.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"
#include "ui/demo_program.h"
#include "ui/developer_dialog.h"
#include "ui/forms/developer_dialog_form.h"
#include "ui/forms/main_menu_form.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"
#include "ui/ui_support.h"
#include "windows/layout_check.h"
#include "windows/player_clicks.h"

namespace ardensk::test {
namespace {

constexpr int kFrance = 0;
constexpr int kSpain = 2;
constexpr int kParis = 31;
constexpr int kCorps = 10;

// France attacks Spain in Paris; a French corps there is selected.
class DeveloperWindow : public ContextTest {
protected:
    DeveloperWindow()
    {
        ensure_qt_application();
        b.nation(kFrance, "France", NATION_KIND_MAJOR);
        b.nation(kSpain, "Spain", NATION_KIND_MAJOR);
        b.province(0, "Ile", kFrance);
        b.land_area(kParis, "Paris", kFrance, 0);
        b.unit_class(1, "Corps", UNIT_KIND_CORPS, kFrance);
        set_unit_factors(b.unit(kCorps, "FR I Corps", kFrance, 1, kParis, 0),
                         {{FACTOR_INFANTRY, 6}, {FACTOR_ARTILLERY, 1}});
        b.battle(kParis, 0, kFrance, kSpain);
        game_state.phase = 4;
        game_state.current_nation = kFrance;
        unit_selected = kCorps;
    }

    // Shows the dialog modally and plays `player` in it; the modal result.
    template <class Player>
    int play(Player player)
    {
        when_modal_opens([this, player] {
            ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
            player();
            if (dialog.showing_modal()) dialog.close_modal(gui::MODAL_CANCEL);
        });
        return dialog.show_modal();
    }

    void type_into(QWidget* box, const char* text)
    {
        ASSERT_TRUE(click(box));
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    }

    // The combat die of the side; only a developer build reads the
    // switches, so elsewhere a die scripted as a 3 stays a 3.
    int die_of(int side)
    {
        int die = 0, percent = 0;
        roll_combat_die(kParis, 0, side, die, percent);
        return die;
    }

    ScriptedSeam seam;
    ScenarioBuilder b;
    TCheater dialog;
};

TEST_F(DeveloperWindow, UseDieWithSixOneGivesTheAttackerSixAndTheDefenderOne)
{
    play([this] {
        const std::vector<std::string> faults = layout_faults(dialog);
        EXPECT_TRUE(faults.empty()) << fault_report("the developer dialog", faults);
        EXPECT_TRUE(click(dialog.CheckBox7));
        type_into(dialog.Edit21, "61");
        EXPECT_TRUE(choose_in_list(*dialog.ComboBox2, "Spain"));
        save_screenshot(dialog.grab().toImage(), "developer_dialog.png");
        EXPECT_TRUE(click(dialog.Button1));
    });
    script_dice({2, 2});
    EXPECT_EQ(die_of(0), is_dev_build() ? 6 : 3);
    EXPECT_EQ(die_of(1), is_dev_build() ? 1 : 3) << "whatever nation the list holds";
}

TEST_F(DeveloperWindow, AlwaysRollASixForSpainGivesOnlySpainSixesAndAllOnesWinsOverIt)
{
    play([this] {
        EXPECT_TRUE(choose_in_list(*dialog.ComboBox2, "Spain"));
        EXPECT_TRUE(click(dialog.CheckBox2));
        EXPECT_TRUE(click(dialog.Button2));
    });
    script_dice({2, 2});
    EXPECT_EQ(die_of(0), 3) << "France rolls its own die";
    EXPECT_EQ(die_of(1), is_dev_build() ? 6 : 3);
    play([this] {
        EXPECT_TRUE(dialog.CheckBox2->isChecked()) << "the switches keep their state while the dialog is closed";
        EXPECT_TRUE(click(dialog.CheckBoxroll1));
    });
    script_dice({2});
    EXPECT_EQ(die_of(1), is_dev_build() ? 1 : 3);
}

TEST_F(DeveloperWindow, OkAppliesThePhaseAndNationAndCancelKeepsThem)
{
    play([this] {
        type_into(dialog.Edit1, "7");
        EXPECT_TRUE(click(dialog.Button2));
    });
    EXPECT_EQ(game_state.phase, 4);
    const int result = play([this] {
        EXPECT_EQ(dialog.Edit1->text(), "4");
        type_into(dialog.Edit1, "7");
        type_into(dialog.Edit6, "2");
        EXPECT_TRUE(click(dialog.Button1));
    });
    EXPECT_EQ(result, gui::MODAL_OK);
    EXPECT_EQ(game_state.phase, 7);
    EXPECT_EQ(game_state.current_nation, kSpain);
}

TEST_F(DeveloperWindow, TheCurrentUnitLineAnswersTheRightTheLeftAndTheDoubleClick)
{
    debug_log("before");
    play([this] {
        EXPECT_EQ(dialog.Label14->caption(), "Selected Unit :FR I Corps unit_selected :10");
        EXPECT_TRUE(click(dialog.Label14, Qt::RightButton));
        EXPECT_EQ(unit_info[kCorps].factors[FACTOR_INFANTRY][COUNTER::factor_current], 0);
        EXPECT_EQ(unit_info[kCorps].factors[FACTOR_ARTILLERY][COUNTER::factor_current], 1);
        EXPECT_EQ(dialog.Memo1->lines(), std::vector<std::string>{"before"});
        EXPECT_TRUE(click(dialog.Label14));
        const std::vector<std::string> lines = dialog.Memo1->lines();
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[1], "AREA: Paris");
        EXPECT_TRUE(double_click(dialog.Label14));
        EXPECT_EQ(unit_info[kCorps].area, LOCATION_FORCE_POOL);
        EXPECT_TRUE(double_click(dialog.Memo1));
        EXPECT_TRUE(debug_log_lines().empty()) << "a double click on the log clears it";
        EXPECT_TRUE(dialog.Memo1->lines().empty());
    });
}

// Runs the player's double click: in a developer build the developer dialog
// opens (and is cancelled); in any other no window opens and the program
// holds no developer dialog.
template <class DoubleClick>
void expect_dialog_only_in_developer_builds(DoubleClick double_click_there)
{
    bool opened = false;
    if (is_dev_build()) {
        when_modal_opens([&opened] {
            auto* dialog = dynamic_cast<TCheater*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            opened = true;
            EXPECT_TRUE(click(dialog->Button2));
        });
    }
    EXPECT_TRUE(double_click_there());
    EXPECT_EQ(opened, is_dev_build());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    bool held = false;
    for (gui::Form* window : shell_windows().all) held = held || dynamic_cast<TCheater*>(window) != nullptr;
    EXPECT_EQ(held, is_dev_build()) << "only a developer build holds the dialog";
}

TEST(DeveloperDialogOpening, TheMainMenusVersionLineOpensItOnlyInADeveloperBuild)
{
    DemoProgram program;
    ASSERT_TRUE(program.windows_made);
    TMainmenu& menu = main_menu_after_intro();
    expect_dialog_only_in_developer_builds([&menu] { return double_click(menu.version_label); });
}

TEST(DeveloperDialogOpening, TheMapsLowerLeftPanelOpensItOnlyInADeveloperBuild)
{
    DemoProgram program;
    ASSERT_TRUE(program.windows_made);
    TMap* map = start_game_by_clicks();
    ASSERT_NE(map, nullptr);
    // A place of the panel where only its background picture lies, between
    // the controls on it.
    const gui::Panel& panel = *map->action_panel;
    QPoint spot(-1, -1);
    for (int y = panel.height() - 3; y > 0 && spot.x() < 0; y -= 3)
        for (int x = 3; x < panel.width() && spot.x() < 0; x += 3) {
            const QWidget* under = panel.childAt(x, y);
            if (under == nullptr || under->objectName() == "actbkimage") spot = QPoint(x, y);
        }
    ASSERT_GE(spot.x(), 0);
    expect_dialog_only_in_developer_builds([&] { return double_click(map->action_panel, spot); });
}

}  // namespace
}  // namespace ardensk::test
