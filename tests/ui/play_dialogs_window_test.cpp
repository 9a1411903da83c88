// The options, standing reactions and phase-skip dialogs on the demo game,
// each opened where a player opens it (the options buttons, the tool bar),
// answered with real clicks and its effect on the game checked; a picture
// of each goes into the build folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "demo_program.h"
#include "dialog_windows.h"
#include "games/forms/players_form.h"
#include "model/queries/nation_queries.h"
#include "model/queries/phase_codes.h"
#include "model/queries/play_order.h"
#include "model/session/option_queries.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/util/version.h"
#include "rules/nations/nation_codes.h"
#include "ui/forms/email_settings_form.h"
#include "ui/forms/main_menu_form.h"
#include "ui/forms/map_form.h"
#include "ui/forms/options_form.h"
#include "ui/forms/phase_skips_form.h"
#include "ui/forms/reactions_form.h"
#include "ui/forms/shell_windows.h"
#include "ui/options_view.h"
#include "ui_support.h"
#include "windows/player_clicks.h"

namespace ardensk {
namespace {

// Runs real dialogs inside their modal loops. A test first hands when_dialog_opens a callback,
// then clicks the button that opens the dialog; the callback answers it, and the click returns
// when the dialog has closed. Checks in the callback see the dialog and the game while it is open,
// checks after the click see what was stored. The dialogs differ here: reactions are stored on OK,
// while a phase skip sets its flag at the tick. InAGame supplies a running game played as France
// and its map.
constexpr int kFrance = MAJOR_FRANCE;
constexpr int kPrussia = MAJOR_PRUSSIA;

// The search starts at row 1, leaving out row 0, and needs the whole text of the first column to
// match. A cell may have no item, so that is checked before its text is read. -1 means not found.
int grid_row(const QTableWidget& grid, const std::string& name)
{
    for (int row = 1; row < grid.rowCount(); ++row)
        if (grid.item(row, 0) != nullptr && grid.item(row, 0)->text().toStdString() == name) return row;
    return -1;
}

using test::main_menu_after_intro;


// Clears the record before filling it, so nothing of the scenario's option in that slot remains.
// The first letter of the text sorts the option: "G" puts it in the grid of game options, "U" in
// that of user preferences. The name used for look-ups is what follows, up to the first full stop,
// as in "UMusic. Plays the music", which is found as "Music".
void add_switch(int slot, const char* text)
{
    OPTION& option = option_table[slot];
    option = OPTION{};
    option.slot = slot;
    std::snprintf(option.text, sizeof option.text, "%s", text);
    option.kind = OPTION_KIND_SWITCH;
    option.on = 1;
}

// Back at the main menu during a game: a user preference changes, a game
// option is refused (a developer's build lets it change too).
TEST(PlayDialogsWindow, TheMainMenusOptionsButtonOpensTheOptionsWhoseDoubleClickAndOkStoreThem)
{
    test::DemoProgram program;
    ASSERT_TRUE(program.windows_made);
    TMap* map = test::start_game_by_clicks();
    ASSERT_NE(map, nullptr);
    // The demo's first two options, as its scenario lists them.
    add_switch(0, "GFog Of War. Enemy forces are shown only where your units can see them");
    add_switch(1, "UMusic. Plays the music");
    ASSERT_TRUE(test::click(test::toolbar_button_of(*map, "mainmenu")));
    TMainmenu& menu = *shell_windows().Mainmenu;
    ASSERT_TRUE(menu.isVisible());
    const int music = find_option("Music");
    const int fog = find_option("Fog Of War");
    // find_option's result is used as an index into option_table just below, so a negative one has
    // to end the test here.
    ASSERT_GE(music, 0) << "the demo's options have the music switch";
    ASSERT_GE(fog, 0);
    // The values before the dialog are kept because a double click flips a switch: the expected
    // result is the opposite of what was there, not a fixed value.
    const int music_before = option_table[music].on;
    const int fog_before = option_table[fog].on;
    // Set by the callback. Without it, a dialog that never opened would skip the checks inside and
    // go unnoticed.
    bool seen = false;
    test::when_dialog_opens<TOptions>([&](TOptions& options) {
        seen = true;
        const int row = grid_row(*options.StringGrid2, "Music");
        ASSERT_GT(row, 0);
        EXPECT_TRUE(test::double_click_cell(*options.StringGrid2, row, 1));
        EXPECT_EQ(options.StringGrid2->item(row, 1)->text().toStdString(),
                  music_before == 1 ? "Disabled" : "Enabled");
        const int fog_row = grid_row(*options.StringGrid1, "Fog Of War");
        ASSERT_GT(fog_row, 0);
        // The outcome of this double click depends on the build, so it is checked after the dialog
        // has closed, in the branch on is_dev_build.
        EXPECT_TRUE(test::double_click_cell(*options.StringGrid1, fog_row, 1));
        test::save_screenshot(options.grab().toImage(), "dialog_options.png");
        EXPECT_TRUE(test::click(options.SpeedButton1));
    });
    ASSERT_TRUE(test::click(menu, "mmb5"));
    EXPECT_TRUE(seen);
    EXPECT_EQ(option_table[music].on, music_before == 1 ? 0 : 1);
    if (is_dev_build()) {
        EXPECT_EQ(option_table[fog].on, fog_before == 1 ? 0 : 1) << "a developer's build changes game options at will";
        EXPECT_EQ(program.seam.count_messages(kGameOptionsLockedText), 0);
    } else {
        EXPECT_EQ(option_table[fog].on, fog_before) << "game options stay during the game";
        EXPECT_EQ(program.seam.count_messages(kGameOptionsLockedText), 1);
    }
    // OK also writes the preferences to the defaults file as letter, name and value. If the music
    // was on, it is now off, and the file must contain "UMusic=0".
    std::ifstream defaults(program.folder.path() / "Data" / "kvl_default_settings.dat");
    std::stringstream text;
    text << defaults.rdbuf();
    EXPECT_NE(text.str().find("UMusic=" + std::to_string(option_table[music].on)), std::string::npos);
}

// With the mail companion beside the game, switching integrated e-mail on
// shows the e-mail settings button, which opens the mail account dialog.
TEST(PlayDialogsWindow, SwitchingIntegratedEmailOnShowsTheButtonOfTheEmailSettings)
{
    test::DemoProgram program;
    ASSERT_TRUE(program.windows_made);
    TMainmenu& menu = main_menu_after_intro();
    bool settings_seen = false;
    test::when_dialog_opens<TOptions>([&](TOptions& options) {
        const int row = grid_row(*options.StringGrid2, "Integrated Email");
        // Without the row there is nothing to click, so the callback closes the dialog itself;
        // otherwise its modal loop would go on waiting for an answer.
        if (row < 0) {
            ADD_FAILURE() << "the demo folder holds the mail companion";
            return options.close_modal(gui::MODAL_OK);
        }
        EXPECT_FALSE(options.SpeedButton2->isVisible());
        EXPECT_TRUE(test::double_click_cell(*options.StringGrid2, row, 1));
        EXPECT_TRUE(options.SpeedButton2->isVisible());
        // The inner callback is set while the options dialog is open, just before the click that
        // opens the second dialog on top of it.
        test::when_dialog_opens<Temailsettings>([&](Temailsettings& settings) {
            settings_seen = true;
            EXPECT_TRUE(test::click(settings.SpeedButton2));
        });
        EXPECT_TRUE(test::click(options.SpeedButton2));
        EXPECT_TRUE(test::click(options.SpeedButton1));
    });
    ASSERT_TRUE(test::click(menu, "mmb5"));
    EXPECT_TRUE(settings_seen);
    EXPECT_TRUE(is_integrated_email_on());
}

TEST(PlayDialogsWindow, ThePlayersScreensOptionsButtonOpensTheOptionsToo)
{
    test::DemoProgram program;
    ASSERT_TRUE(program.windows_made);
    TMainmenu& menu = main_menu_after_intro();
    ASSERT_TRUE(test::click(menu, "mmb1"));
    TPlayers& players = *shell_windows().Players;
    ASSERT_TRUE(players.isVisible());
    bool seen = false;
    test::when_dialog_opens<TOptions>([&](TOptions& options) {
        seen = true;
        EXPECT_EQ(options.Label2->caption(), "Game Options");
        EXPECT_EQ(options.Label1->caption(), "User Preferences");
        EXPECT_TRUE(test::click(options.SpeedButton1));
    });
    ASSERT_TRUE(test::click(players.options_button));
    EXPECT_TRUE(seen);
    // The options open over the players screen, which must still be there when they close.
    EXPECT_TRUE(players.isVisible());
}

using InAGame = test::FranceInADemoGame;

TEST_F(InAGame, TheToolBarsReactionsButtonOpensTheReactionsWhoseOkStoresAnAllianceRequest)
{
    // Starting from neutral makes the alliance request the only thing that can explain the
    // relation found after OK.
    nation_info[kFrance].relation[kPrussia] = RELATION_NEUTRAL;
    gui::SpeedButton* button = test::toolbar_button_of(*map, "showdiplomacy");
    ASSERT_NE(button, nullptr);
    test::when_dialog_opens<Treactions>([](Treactions& reactions) {
        EXPECT_EQ(reactions.Label3->caption(), "Diplomatic Reactions For France");
        gui::CheckListBox& alliances = *reactions.CheckListBox[REACTION_ALLIANCE];
        const int prussia = test::line_starting(alliances, "Prussia.");
        ASSERT_GE(prussia, 0);
        EXPECT_TRUE(test::click_tick_box(alliances, prussia));
        EXPECT_EQ(alliances.ticks()[static_cast<std::size_t>(prussia)], 1);
        EXPECT_EQ(nation_info[kFrance].relation[kPrussia], RELATION_NEUTRAL) << "nothing is stored before OK";
        test::save_screenshot(reactions.grab().toImage(), "dialog_reactions.png");
        EXPECT_TRUE(test::click(reactions.SpeedButton1));
    });
    ASSERT_TRUE(test::click(button));
    // One tick is stored in two places on OK: as a standing reaction and as the relation with
    // Prussia. Both have to agree.
    EXPECT_EQ(nation_info[kFrance].reactions.alliance[kPrussia], 1);
    EXPECT_EQ(nation_info[kFrance].relation[kPrussia], RELATION_ALLIANCE_REQUESTED);
    EXPECT_EQ(change_marks.changed_nations[kFrance], 1);

    // Cancel drops a tick: the request stays withdrawn neither in the
    // reactions nor in the relation.
    test::when_dialog_opens<Treactions>([](Treactions& reactions) {
        gui::CheckListBox& alliances = *reactions.CheckListBox[REACTION_ALLIANCE];
        const int prussia = test::line_starting(alliances, "Prussia.");
        ASSERT_GE(prussia, 0);
        // The reopened dialog takes its ticks from the stored reactions, so the request shows as 1
        // and the next click clears it. SpeedButton2 then cancels, and both stored values must
        // stay.
        EXPECT_EQ(alliances.ticks()[static_cast<std::size_t>(prussia)], 1);
        EXPECT_TRUE(test::click_tick_box(alliances, prussia));
        EXPECT_TRUE(test::click(reactions.SpeedButton2));
    });
    ASSERT_TRUE(test::click(button));
    EXPECT_EQ(nation_info[kFrance].reactions.alliance[kPrussia], 1);
    EXPECT_EQ(nation_info[kFrance].relation[kPrussia], RELATION_ALLIANCE_REQUESTED);
}

TEST_F(InAGame, TheToolBarsSkipButtonOpensTheSkipsWhoseTickSetsTheFlagAtOnce)
{
    gui::SpeedButton* button = test::toolbar_button_of(*map, "skipphases");
    ASSERT_NE(button, nullptr);
    test::when_dialog_opens<Tskipform>([](Tskipform& skips) {
        const int once = test::line_starting(*skips.CheckListBox1, "Diplomacy. (Skip One Time)");
        const int always = test::line_starting(*skips.CheckListBox1, "Diplomacy. (Continuous Skip)");
        ASSERT_GE(once, 0);
        ASSERT_GE(always, 0);
        EXPECT_TRUE(test::click_tick_box(*skips.CheckListBox1, once));
        // The flag is read while the dialog is still open, which proves that no closing button is
        // needed to store it.
        EXPECT_EQ(nation_skip_flag(kFrance, PHASE_SKIP_SLOT_DIPLOMACY), PHASE_SKIP_ONCE);
        EXPECT_TRUE(test::click_tick_box(*skips.CheckListBox1, always));
        // The two items share one flag, so ticking the continuous skip must take the tick from the
        // one-time skip.
        EXPECT_EQ(skips.CheckListBox1->ticks()[static_cast<std::size_t>(once)], 0);
        test::save_screenshot(skips.grab().toImage(), "dialog_phase_skips.png");
        EXPECT_TRUE(test::click(skips.close));
    });
    ASSERT_TRUE(test::click(button));
    EXPECT_EQ(nation_skip_flag(kFrance, PHASE_SKIP_SLOT_DIPLOMACY), PHASE_SKIP_ALWAYS);
    // The skip belongs to the nation's record, so changing it must mark France as changed, as
    // storing a reaction does.
    EXPECT_EQ(change_marks.changed_nations[kFrance], 1);
}

}  // namespace
}  // namespace ardensk
