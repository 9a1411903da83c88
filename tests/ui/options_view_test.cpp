// The options dialog's rules: the two grids and their states, the double
// clicks that switch and step entries, the refusals of game-option changes
// during a game, the area-pair border, and OK's defaults file.
#include <gtest/gtest.h>

#include <filesystem>

#include "dialogs/option_defaults_file.h"
#include "games/player_record.h"
#include "model/session/option_queries.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/util/version.h"
#include "platform/scripted_seam.h"
#include "support/case_print.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"
#include "support/temp_folder.h"
#include "ui/options_view.h"

namespace ardensk {
namespace {

// Entry 3 stores these two area numbers in its min and max. They differ from each other and from
// the slot numbers, so a link written to the wrong place shows up in the border test.
constexpr int kAreaA = 12;
constexpr int kAreaB = 40;

// Four game options and two user preferences, in table order mixed.
class OptionsDialogTest : public ContextTest {
protected:
    // Fills slots 0 to 5 of the option table. The first letter of an entry's text picks its grid,
    // G for the game grid and U for the preferences, and it is not part of the row's name. Rows
    // are found by that name, so the texts here must match the names used in the tests.
    OptionsDialogTest()
    {
        // OK's defaults file is expected in this folder, so it is made before any dialog is used.
        std::filesystem::create_directories(folder.path() / "Data");
        build.nation(0, "France", 1);
        build.land_area(kAreaA, "Lille", 0, 1);
        build.land_area(kAreaB, "Dover", 0, 2);
        build.option(0, "Fog Of War.Hides what the enemy has", true);
        entry(1, "UMusic.Plays the music", OPTION_KIND_SWITCH, 0);
        OPTION& turns = entry(2, "GTurn Limit", OPTION_KIND_NUMBER, 0);
        // The value starts at its maximum, so one step has to wrap round to the minimum, from 3 to
        // 1.
        turns.value = 3;
        turns.min = 1;
        turns.max = 3;
        OPTION& crossing = entry(3, "GUse Lille Sea Crossing", OPTION_KIND_BORDER_PAIR, 0);
        // A border-pair entry uses min and max for its two areas, here 12 and 40, not for a range.
        // It starts off, with the areas unlinked.
        crossing.min = kAreaA;
        crossing.max = kAreaB;
        OPTION& delay = entry(4, "UMap Scroll Delay", OPTION_KIND_NUMBER, 0);
        // The value starts inside its range, so one step is plain counting, from 5 to 6.
        delay.value = 5;
        delay.min = 1;
        delay.max = 10;
        entry(5, "GAllow Option Changes During Game", OPTION_KIND_SWITCH, 0);
    }

    // Overwrites the whole slot, so nothing of an earlier entry stays behind. The reference it
    // returns points into the global table, which is how the constructor sets value, min and max
    // afterwards. Text too long for the field is cut off.
    static OPTION& entry(int slot, const char* text, int kind, int on)
    {
        OPTION& o = option_table[slot];
        o = OPTION{};
        o.slot = slot;
        std::snprintf(o.text, sizeof o.text, "%s", text);
        o.kind = kind;
        o.on = static_cast<std::uint8_t>(on);
        return o;
    }

    // Gives the first row with this name, or -1 when there is none. The result can be -1, so check
    // it before using it as an index.
    static int row_named(const std::vector<OptionRow>& rows, const std::string& name)
    {
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].name == name) return static_cast<int>(i);
        return -1;
    }

    // Declared first, so the folder exists before the other two members and before the
    // constructor's body makes Data in it, and it is removed after they are gone.
    TempGameFolder folder;
    ScenarioBuilder build;
    ScriptedSeam seam;
};

TEST_F(OptionsDialogTest, TheGameGridShowsTheGEntriesAndThePreferencesTheOthersEachWithItsState)
{
    // Each grid keeps the table's order: slots 0, 2, 3 and 5 become game rows 0 to 3, and slots 1
    // and 4 become preference rows 0 and 1. Switches and border pairs show Enabled or Disabled,
    // and number entries show their value.
    const OptionGrids grids = fill_option_grids();
    ASSERT_EQ(grids.game.size(), 4u);
    EXPECT_EQ(grids.game[0].name, "Fog Of War");
    EXPECT_EQ(grids.game[0].state, "Enabled");
    EXPECT_EQ(grids.game[1].name, "Turn Limit");
    EXPECT_EQ(grids.game[1].state, "3");
    EXPECT_EQ(grids.game[2].name, "Use Lille Sea Crossing");
    EXPECT_EQ(grids.game[2].state, "Disabled");
    ASSERT_EQ(grids.preferences.size(), 2u);
    EXPECT_EQ(grids.preferences[0].name, "Music");
    EXPECT_EQ(grids.preferences[0].state, "Disabled");
    EXPECT_EQ(grids.preferences[1].state, "5");
}

// The game flag chooses both the grid that is searched and the handler that is called.
struct DoubleClickCase {
    const char* name;
    bool game;
    const char* state_after;
};

void PrintTo(const DoubleClickCase& c, std::ostream* os) { print_fields(os, "name", c.name, "game", c.game); }

class OptionDoubleClick : public OptionsDialogTest, public ::testing::WithParamInterface<DoubleClickCase> {};

TEST_P(OptionDoubleClick, SwitchesOrStepsTheEntryAtOnce)
{
    const DoubleClickCase& c = GetParam();
    OptionsDialog dialog;
    dialog.grids = fill_option_grids();
    const std::vector<OptionRow>& rows = c.game ? dialog.grids.game : dialog.grids.preferences;
    const int row = row_named(rows, c.name);
    ASSERT_GE(row, 0);
    if (c.game)
        EXPECT_TRUE(dialog.double_click_game_option(row));
    else
        dialog.double_click_preference(row);
    const std::vector<OptionRow>& after = c.game ? dialog.grids.game : dialog.grids.preferences;
    // The state is read from the dialog's own grid and not from the option table, so the click
    // must also refresh the row that is shown.
    EXPECT_EQ(after[static_cast<std::size_t>(row)].state, c.state_after);
}

// Turn Limit stands at 3 with a maximum of 3 and goes round to 1, while Map Scroll Delay at 5 of
// 10 goes on to 6. Fog Of War starts on and Music off, so the two switches are tried in both
// directions.
INSTANTIATE_TEST_SUITE_P(Cases, OptionDoubleClick,
                         ::testing::Values(DoubleClickCase{"Fog Of War", true, "Disabled"},
                                           DoubleClickCase{"Turn Limit", true, "1"},
                                           DoubleClickCase{"Music", false, "Enabled"},
                                           DoubleClickCase{"Map Scroll Delay", false, "6"}));

struct RefusalCase {
    bool in_progress;
    bool changes_allowed;
    int play_mode;
    int local_seat_type;
    const char* refusal;  ///< "" when the change is made
};

void PrintTo(const RefusalCase& c, std::ostream* os)
{
    print_fields(os, "in_progress", c.in_progress, "changes_allowed", c.changes_allowed, "play_mode", c.play_mode,
                 "local_seat_type", c.local_seat_type);
}

class GameOptionRefusal : public OptionsDialogTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(GameOptionRefusal, DuringAGameAGameOptionChangeIsRefusedWhileAPreferenceChanges)
{
    // The expected refusals would not come in such a build, so the cases are skipped and not
    // failed.
    if (is_dev_build()) GTEST_SKIP() << "a developer build skips the refusals";
    const RefusalCase& c = GetParam();
    game_state.in_progress = c.in_progress ? 1 : 0;
    game_state.play_mode = c.play_mode;
    // Nation 0 is made the current one because the case's seat type is written to player_info[0].
    game_state.current_nation = 0;
    // Slot 5 is the entry that allows option changes during a game.
    option_table[5].on = c.changes_allowed ? 1 : 0;
    player_info[0].type = c.local_seat_type;
    OptionsDialog dialog;
    dialog.grids = fill_option_grids();
    const bool changed = dialog.double_click_game_option(row_named(dialog.grids.game, "Fog Of War"));
    const std::string refusal = c.refusal;
    EXPECT_EQ(changed, refusal.empty());
    // Fog Of War starts on, so a change that is made leaves 0 and a refused one leaves the 1
    // untouched.
    EXPECT_EQ(option_table[0].on, refusal.empty() ? 0 : 1);
    if (!refusal.empty()) {
        ASSERT_EQ(seam.messages.size(), 1u);
        EXPECT_EQ(seam.messages[0].text, refusal);
        EXPECT_EQ(seam.beeps, 1);
    }
    // Music starts off and must switch on in every case, including those where the game option has
    // just been refused.
    dialog.double_click_preference(row_named(dialog.grids.preferences, "Music"));
    EXPECT_EQ(option_table[1].on, 1) << "user preferences change at any time";
}

// Outside a game the change passes even with the allowing option off. During a game that option is
// needed, and an e-mail client is refused even when it is on, while the e-mail host is not.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameOptionRefusal,
    ::testing::Values(RefusalCase{false, false, PLAY_MODE_LOCAL, PLAYER_TYPE_HUMAN, ""},
                      RefusalCase{true, false, PLAY_MODE_LOCAL, PLAYER_TYPE_HUMAN, kGameOptionsLockedText},
                      RefusalCase{true, true, PLAY_MODE_LOCAL, PLAYER_TYPE_HUMAN, ""},
                      RefusalCase{true, true, PLAY_MODE_PBEM_HOST, PLAYER_TYPE_EMAIL_HOST, ""},
                      RefusalCase{true, true, PLAY_MODE_PBEM_CLIENT, PLAYER_TYPE_HUMAN, kHostOnlyOptionsText}));

TEST_F(OptionsDialogTest, TheAreaPairLinksBothAreasOnceAndUnlinksThemAgain)
{
    OptionsDialog dialog;
    dialog.grids = fill_option_grids();
    const int row = row_named(dialog.grids.game, "Use Lille Sea Crossing");
    // Cleared just before the click, so the marks checked below can only come from the linking.
    change_marks = {};
    ASSERT_TRUE(dialog.double_click_game_option(row));
    // Counts the places, out of an area's 20, that hold the other area with border type 2.
    // Counting them, and not stopping at the first, catches a link that was entered twice.
    const auto places_of = [](int area, int other) {
        int places = 0;
        for (int p = 0; p < 20; ++p)
            if (ainfo[area].neighbours[p] == other && ainfo[area].border_types[p] == 2) ++places;
        return places;
    };
    EXPECT_EQ(places_of(kAreaA, kAreaB), 1);
    EXPECT_EQ(places_of(kAreaB, kAreaA), 1);
    EXPECT_EQ(change_marks.changed_areas[kAreaA], 1);
    EXPECT_EQ(change_marks.changed_areas[kAreaB], 1);
    ASSERT_TRUE(dialog.double_click_game_option(row));
    EXPECT_EQ(places_of(kAreaA, kAreaB), 0);
    EXPECT_EQ(places_of(kAreaB, kAreaA), 0);
}

TEST_F(OptionsDialogTest, ReadingTheGameGridTakesEachRowBackByItsName)
{
    OptionGrids grids = fill_option_grids();
    // The rows in another order than the table's, so that only the names
    // can find their entries.
    std::swap(grids.game[0], grids.game[1]);
    // After the swap row 1 is Fog Of War and row 0 is Turn Limit. Reading by position would give
    // the switch the number and the number entry the word.
    grids.game[1].state = "Disabled";
    grids.game[0].state = "2";
    // A row whose name matches no entry must not disturb the reading of the others.
    grids.game.push_back({"No Such Option", "Enabled", -1});
    read_option_grid(grids);
    EXPECT_EQ(option_table[0].on, 0);
    EXPECT_EQ(option_table[2].value, 2);
}

TEST_F(OptionsDialogTest, OkStoresTheTableAsTheDefaultsThatTheNextShowingReadsBack)
{
    OptionsDialog dialog;
    dialog.grids = fill_option_grids();
    dialog.double_click_preference(row_named(dialog.grids.preferences, "Music"));
    ASSERT_TRUE(dialog.ok());
    ASSERT_TRUE(std::filesystem::exists(folder.path() / "Data" / "kvl_default_settings.dat"));
    // With the live entry off again, only the stored file can bring the 1 back when the dialog is
    // activated.
    option_table[1].on = 0;  // changed since, with no game running
    dialog.activate();
    EXPECT_EQ(option_table[1].on, 1);
    EXPECT_EQ(dialog.grids.preferences[0].state, "Enabled");
}

TEST_F(OptionsDialogTest, SwitchingIntegratedEmailOnShowsTheEmailSettingsButtonAtOnce)
{
    // Added before the grids are filled, or it would have no row to click. The row's name ends at
    // the dot, so it is found as Integrated Email.
    entry(6, "UIntegrated Email. Will Auto-Send Emails With PBEM Files", OPTION_KIND_SWITCH, 0);
    OptionsDialog dialog;
    dialog.grids = fill_option_grids();
    EXPECT_FALSE(dialog.email_button_shown);
    dialog.double_click_preference(row_named(dialog.grids.preferences, "Integrated Email"));
    EXPECT_TRUE(dialog.email_button_shown);
}

TEST_F(OptionsDialogTest, TheHintIsTheTextAfterTheDotAndEntryTwentyHasItsOwn)
{
    OptionsDialog dialog;
    dialog.grids = fill_option_grids();
    // The first argument picks the grid, true for game options and false for preferences.
    dialog.click_row(true, 0);
    EXPECT_EQ(dialog.hint, "Hides what the enemy has");
    dialog.click_row(false, 0);
    EXPECT_EQ(dialog.hint, "Plays the music");
    // This text has no dot and so no hint of its own; the hint comes from a constant tied to slot
    // 20. The grids are filled again because the earlier ones lack this row.
    entry(20, "GAlternate Dominant Powers", OPTION_KIND_SWITCH, 0);
    dialog.grids = fill_option_grids();
    dialog.click_row(true, row_named(dialog.grids.game, "Alternate Dominant Powers"));
    EXPECT_EQ(dialog.hint, kAlternateBalanceHint);
}

}  // namespace
}  // namespace ardensk
