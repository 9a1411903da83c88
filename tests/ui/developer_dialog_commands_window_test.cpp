// The developer dialog's command and report buttons pressed with the mouse
// where they are drawn, with the boxes beside them typed into: victory
// points, buying corps, moving a unit, the order-of-moves beep and the
// reports in the log.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

#include "games/player_record.h"
#include "model/headlines/debug_log.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "platform/scripted_seam.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"
#include "model/util/version.h"
#include "ui/demo_program.h"
#include "ui/forms/developer_dialog_form.h"
#include "ui/forms/shell_windows.h"
#include "ui/ui_support.h"
#include "windows/modal_answers.h"
#include "windows/player_clicks.h"

namespace ardensk::test {
namespace {

// Drives the real dialog: text is typed into its boxes, its buttons are clicked, and the global
// records or the dialog's log box are read afterwards. The dialog runs modally and holds up the
// test until it closes, so play queues the clicks first and they run while it is open. The tests
// on the fixture share one small scenario, whereas the last test starts the whole program to see
// which windows it has.
constexpr int kFrance = 0;
constexpr int kParis = 31;
constexpr int kLyon = 32;
constexpr int kCorps = 10;
constexpr int kPoolCorps = 11;
constexpr int kFleet = 12;

// France with Paris and Lyon; a corps in Paris, a corps and a fleet in the
// force pool; the province of Paris pays France.
class DeveloperCommandsWindow : public ContextTest {
protected:
    DeveloperCommandsWindow()
    {
        ensure_qt_application();
        NATION& france = b.nation(kFrance, "France", NATION_KIND_MAJOR);
        france.vp = 20;
        // The lowest byte is red: 0x40, 0x80 and 0xFF are 64, 128 and 255, which is the caption
        // "64/128/255" expected of Button9.
        france.color = 0x00FF8040;
        // The 10 and 3 are the province's money and men. France must also hold the city for the
        // money and men report to count them.
        b.paying_province(0, "Ile", kFrance, kParis, 10, 3);
        ainfo[kParis].city_controller = kFrance;
        b.land_area(kLyon, "Lyon", kFrance, 0);
        b.unit_class(1, "Corps", UNIT_KIND_CORPS, kFrance);
        b.unit_class(3, "Fleet", UNIT_KIND_FLEET, kFrance);
        set_unit_factors(b.unit(kCorps, "FR I Corps", kFrance, 1, kParis, 0), {{FACTOR_INFANTRY, 6}});
        b.unit_off_map(kPoolCorps, "FR II Corps", kFrance, 1, LOCATION_FORCE_POOL);
        b.unit_off_map(kFleet, "FR Fleet", kFrance, 3, LOCATION_FORCE_POOL);
        // Differs from the type chosen later, so that the first list can be seen to show it and
        // the button to change it.
        player_info[kFrance].type = PLAYER_TYPE_HARD_AI;
        game_state.phase = 4;
        unit_selected = -1;
        Edit_Area = -1;
        clear_debug_log();
    }

    // Runs the player's clicks inside the open dialog and returns once it has closed. The handler
    // is set before show_modal, because nothing after that call runs until the dialog is gone.
    template <class Player>
    void play(Player player)
    {
        bool opened = false;
        when_modal_opens([this, player, &opened] {
            opened = true;
            ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
            player();
            // A player that leaves the dialog open would keep show_modal from returning, so it is
            // closed here.
            if (dialog.showing_modal()) dialog.close_modal(gui::MODAL_CANCEL);
        });
        dialog.show_modal();
        // Fails a test whose clicks never ran, which would otherwise pass without checking
        // anything.
        EXPECT_TRUE(opened);
    }

    // The click gives the box the focus and Ctrl+A selects what it holds, so the typed text
    // replaces the old content instead of being added to it.
    void type_into(QWidget* box, const char* text)
    {
        ASSERT_TRUE(click(box));
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    }

    std::vector<std::string> log_shown() const { return dialog.Memo1->lines(); }

    ScriptedSeam seam;
    ScenarioBuilder b;
    TCheater dialog;
};

// The steps build on one another within a single opening of the dialog, so their order matters:
// choices and typed texts stay in place for the later clicks.
TEST_F(DeveloperCommandsWindow, TheCommandButtonsChangeTheGameAndTheReportsFillTheLog)
{
    play([this] {
        type_into(dialog.Edit4, "-5");
        type_into(dialog.Edit5, "0");
        EXPECT_TRUE(click(dialog.Button10));
        EXPECT_EQ(nation_info[kFrance].vp, 15) << "Add GPs";

        // Choosing the nation also fills the list of seat types with its current type. France
        // stays chosen for the steps that follow.
        EXPECT_TRUE(choose_in_list(*dialog.ComboBox2, "France"));
        EXPECT_EQ(dialog.ComboBox4->currentText(), "Hard AI") << "the seat's type is shown";
        EXPECT_TRUE(choose_in_list(*dialog.ComboBox4, "Email Host"));
        EXPECT_TRUE(click(dialog.Button26));
        EXPECT_EQ(player_info[kFrance].type, PLAYER_TYPE_EMAIL_HOST) << "Change Player Type";
        EXPECT_TRUE(click(dialog.Button4));
        EXPECT_EQ(unit_info[kPoolCorps].area, LOCATION_UNPLACED) << "Purchase Units";
        EXPECT_EQ(unit_info[kFleet].area, LOCATION_FORCE_POOL) << "the fleet stays in the pool";

        // An entry of the unit list is the unit's number, a ">" and its name.
        EXPECT_TRUE(choose_in_list(*dialog.ComboBox3, "10>FR I Corps"));
        type_into(dialog.Edit18, "32");
        type_into(dialog.Edit23, "0");
        EXPECT_TRUE(click(dialog.Button43));
        EXPECT_EQ(unit_info[kCorps].area, kLyon) << "Moveto-->";

        type_into(dialog.Edit13, "0");
        EXPECT_TRUE(click(dialog.Button24));
        EXPECT_EQ(seam.beeps, 1) << "France chooses the order of no phase";

        EXPECT_TRUE(click(dialog.Button40));
        // Only the moved corps is on the map. The fleet is in the pool and the second corps is
        // merely ready to place, so 1 of 3 units counts.
        EXPECT_EQ(log_shown().back(), "1 Units On The Board, 3 Units Total!");
        EXPECT_TRUE(click(dialog.Button44));
        // The whole log is compared, so the count line of the previous report must be gone. With
        // one paying province the totals equal its own line.
        EXPECT_EQ(log_shown(), (std::vector<std::string>{"Ile                 \t\t\tMoney:10\t\tMen:3",
                                                         "Totals\t\t\t\tMoney:10\t\tMen:3"}));
        EXPECT_TRUE(click(dialog.Button9));
        EXPECT_EQ(dialog.Button9->caption(), "64/128/255") << "the button shows the colour";
        save_screenshot(dialog.grab().toImage(), "developer_dialog_commands.png");
    });
}

// Neither the unit list nor unit_selected offers a unit, so the typed area alone moves nothing.
TEST_F(DeveloperCommandsWindow, MovetoWithNothingSelectedOrListedSaysSo)
{
    play([this] {
        type_into(dialog.Edit18, "32");
        EXPECT_TRUE(click(dialog.Button43));
    });
    EXPECT_EQ(seam.count_messages("No Unit Selected"), 1);
    EXPECT_EQ(unit_info[kCorps].area, kParis);
}

TEST_F(DeveloperCommandsWindow, ACancelledLoadPbemReadsNothing)
{
    FileDialogSeen seen;
    play([this, &seen] {
        // Set before the click, since the file dialog comes up as a result of it.
        when_file_dialog_opens("", seen);
        EXPECT_TRUE(click(dialog.Button30));
        EXPECT_TRUE(dialog.showing_modal()) << "the developer dialog stays open";
    });
    // Without this check, a button that did nothing would also leave the messages and the log
    // empty.
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.title, "Load PBEM");
    EXPECT_TRUE(seam.messages.empty());
    EXPECT_TRUE(debug_log_lines().empty());
}

// Over all the program's windows (each made as the list reaches it): only a
// developer build has a developer dialog among them, and only there does
// asking for it open one.
TEST(DeveloperDialogReach, OnlyADeveloperBuildHasTheDialogAmongItsWindows)
{
    DemoProgram program;
    ASSERT_TRUE(program.windows_made);
    int dialogs = 0;
    // The cast gives null for every window of another class, so the sum counts the developer
    // dialogs.
    for (gui::Form* window : shell_windows().all) dialogs += dynamic_cast<TCheater*>(window) != nullptr ? 1 : 0;
    EXPECT_EQ(dialogs, is_dev_build() ? 1 : 0);
    // A cast of a null pointer is null too, so a name that is not found counts as no dialog.
    EXPECT_EQ(dynamic_cast<TCheater*>(find_shell_window("Cheater")) != nullptr, is_dev_build());
    bool opened = false;
    // Only here will a modal window come up, so only here is a handler set to press the button
    // that closes it.
    if (is_dev_build()) {
        when_modal_opens([&opened] {
            auto* shown = dynamic_cast<TCheater*>(QApplication::activeModalWidget());
            opened = shown != nullptr;
            ASSERT_NE(shown, nullptr);
            EXPECT_TRUE(click(shown->Button2));
        });
    }
    open_developer_dialog();
    EXPECT_EQ(opened, is_dev_build());
    // Holds in both kinds of build: the dialog was closed again, or none was opened.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace ardensk::test
