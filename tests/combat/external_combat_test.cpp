// External combat: the battle file written for a combat system outside the
// game, its results file read back (every result code on a small battle),
// results that would touch a unit outside the battle refused with nothing
// changed, the file name made safe, and the battle start's dialog choices.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "combat/battle_start.h"
#include "combat/external_combat.h"
#include "combat/external_combat_run.h"
#include "model/session/config_file.h"
#include "model/session/game_host.h"
#include "model/session/map_selection.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"
#include "platform/paths.h"
#include "platform/scripted_seam.h"
#include "support/combat_fixture.h"
#include "support/golden_text.h"
#include "support/temp_folder.h"

namespace ardensk {
namespace {

namespace fs = std::filesystem;

// The results lines below spell these unit numbers out as ~u10, ~u12 and ~u13, so a change here
// must be made in those strings too.
constexpr int kFrenchCorps = 10;
constexpr int kAustrianCorps = 12;
constexpr int kIdleCorps = 13;  // French, in the battle area, not in the battle

// A game host whose external combat dialog gives one choice.
class ChoosingHost final : public GameHost {
public:
    // The host installs itself for the whole program, and its destructor leaves no host installed.
    // Two of them must therefore not overlap, or the end of one would take away the other.
    explicit ChoosingHost(int choice) : choice_(choice) { install_game_host(this); }
    ~ChoosingHost() override { install_game_host(nullptr); }
    void set_turn_controls(int) override {}
    void headlines_changed() override {}
    // Showing the window only counts it. No battle is fought, so the tests can tell whether the
    // window was asked for.
    void show_battle_window(int, int) override { ++battle_windows; }
    // The tests use four choices: 0 writes the battle file, 1 reads the results, 2 fights in the
    // window and -1 cancels.
    int choose_external_combat(int, int) override { return choice_; }
    void show_computer_phase(const std::string&) override {}
    void end_computer_phase() override {}
    void show_computer_move(int) override {}
    void redraw_area_counters(int) override {}
    void redraw_map() override {}
    void update_nation_panels() override {}
    void show_turn_info() override {}
    bool open_mail_link(const std::string&) override { return false; }
    void clear_map_selection(MapSelectionPart) override {}
    void set_map_action_mode(int) override {}
    int battle_windows = 0;

private:
    int choice_;
};

// France attacks Austria in Moravia in April 1807: one corps each, a French
// corps standing by outside the battle.
class ExternalCombat : public CombatTest {
protected:
    ExternalCombat()
    {
        battle(BATTLE_TYPE_FIELD);
        // The third argument is the battle side, with -1 for a corps left out of the battle. The
        // factors given here are also the upper limits for results: cavalry 2 makes a later ~c3
        // too high.
        corps(kFrenchCorps, kFrance, 0, {{FACTOR_INFANTRY, 10}, {FACTOR_CAVALRY, 2}});
        corps(kAustrianCorps, kAustria, 1, {{FACTOR_INFANTRY, 12}});
        corps(kIdleCorps, kFrance, -1, {{FACTOR_INFANTRY, 6}});
        // Months count from zero, so 3 is April.
        game_state.month = 3;
        game_state.year = 1807;
        // An output stream does not create missing folders, so the folder has to exist before any
        // file is written into it.
        fs::create_directories(folder.path() / "Battles");
    }

    void write_results(const std::vector<std::string>& lines)
    {
        // The path comes from the same function that read() uses, so both follow the battle's
        // name. The stream closes when the function returns, which puts the lines on disk before
        // they are read.
        std::ofstream out(resolve_game_path(external_results_file_path(kField, 0)));
        for (const std::string& line : lines) out << line << '\n';
    }

    std::vector<std::string> results_with(const std::vector<std::string>& body)
    {
        // The header names the area after ~aa and the battle slot after ~bb. Both must match the
        // battle being read: 40 and 0 pass here, while the refused rows show 41 and 1 turned away.
        std::vector<std::string> lines = {"Battle Of Moravia", "~aa40", "~bb0", "~0France", "~1Austria"};
        lines.insert(lines.end(), body.begin(), body.end());
        return lines;
    }

    int read() { return read_external_combat_results(kField, 0, external_results_file_path(kField, 0)); }

    TempGameFolder folder;
    ScriptedSeam seam;
};

TEST_F(ExternalCombat, TheBattleFileHoldsTheTitleTheKeysTheTerrainAndEachSidesUnitsAndFactors)
{
    ASSERT_EQ(write_external_combat_file(kField, 0, external_battle_file_path(kField, 0)), 1);
    // The path is written out rather than taken from external_battle_file_path, so the test also
    // pins the folder, the title and the extension.
    std::ifstream in(resolve_game_path(".\\Battles\\Battle of Moravia.wqm"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    expect_golden("combat/golden/external_battle_file.txt", lines);
}

TEST_F(ExternalCombat, ASiegeIsNamedForItsCityAndAnAreaNameThatIsNoSafeFileNameWritesNoFile)
{
    // Changing the type switches the name from the area to the city, and the two files of one
    // battle then differ only in their extension.
    battles[kField][0].type = BATTLE_TYPE_SIEGE;
    std::snprintf(ainfo[kField].city_name, sizeof ainfo[kField].city_name, "%s", "Brno");
    EXPECT_EQ(external_battle_file_path(kField, 0), ".\\Battles\\Siege of Brno.wqm");
    EXPECT_EQ(external_results_file_path(kField, 0), ".\\Battles\\Siege of Brno.res");
    // Used as it stands, this name would lead out of the Battles folder. No path is made from it,
    // and the writer then returns 0 and tells the player.
    std::snprintf(ainfo[kField].city_name, sizeof ainfo[kField].city_name, "%s", "../../Data");
    EXPECT_EQ(external_battle_file_path(kField, 0), "");
    EXPECT_EQ(write_external_combat_file(kField, 0, external_battle_file_path(kField, 0)), 0);
    EXPECT_EQ(seam.count_messages("ERROR, Could Not Create Battle File!"), 1);
}

TEST_F(ExternalCombat, ResultsWithAWinnerSetTheFactorsAndConcludeTheBattle)
{
    // Each ~u line selects the unit that the factor lines after it belong to. So ~i4 and ~c1 go to
    // corps 10 and ~i9 to corps 12, and ~w0 gives the win to side 0. The name after a unit number
    // has no effect.
    write_results(results_with({"~u10FR Corps", "~i4", "~c1", "~u12AU Corps", "~i9", "~w0"}));
    EXPECT_EQ(read(), EXTERNAL_RESULTS_APPLIED);
    EXPECT_EQ(unit_info[kFrenchCorps].factors[FACTOR_INFANTRY][COUNTER::factor_current], 4);
    EXPECT_EQ(unit_info[kFrenchCorps].factors[FACTOR_CAVALRY][COUNTER::factor_current], 1);
    EXPECT_EQ(unit_info[kAustrianCorps].factors[FACTOR_INFANTRY][COUNTER::factor_current], 9);
    EXPECT_TRUE(has_headline("External Combat System Results Above"));
    // The record may be freed or merely marked as decided; either counts as concluded.
    EXPECT_FALSE(battles[kField][0].in_use() && battles[kField][0].undecided == 1) << "the battle is concluded";
}

// The battle file as written, with the winner filled in and one factor
// changed as a person would edit it, read back as the results.
TEST_F(ExternalCombat, AUnitWhoseNameBeginsWithADigitReadsBackAsItsOwnNumber)
{
    // The nation prefix is left out of the file, so the name there begins with a digit. The space
    // before it matters: ~u103rd would read as unit 103, while "~u10 3rd" reads as unit 10.
    std::snprintf(unit_info[kFrenchCorps].name, sizeof unit_info[kFrenchCorps].name, "%s", "FR 3rd");
    ASSERT_EQ(write_external_combat_file(kField, 0, external_battle_file_path(kField, 0)), 1);
    std::vector<std::string> lines;
    {
        std::ifstream in(resolve_game_path(external_battle_file_path(kField, 0)));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
    }
    bool french_corps = false;
    for (std::string& line : lines) {
        // The writer leaves ~w empty for a person to fill in, and an empty winner is refused when
        // read back.
        if (line == "~w") line = "~w0";
        // The flag is set anew at each ~u line, so it stays true only for the lines of corps 10.
        // The infantry line of the Austrian corps is therefore left as written.
        if (line.rfind("~u", 0) == 0) french_corps = line.rfind("~u10 3rd Corps", 0) == 0;
        if (french_corps && line.rfind("~i", 0) == 0) line = "~i7";
    }
    ASSERT_TRUE(std::find(lines.begin(), lines.end(), "~i7") != lines.end()) << "the French corps is written";
    // The edited lines go to the .res file, and the .wqm file stays as the game wrote it.
    write_results(lines);
    EXPECT_EQ(read(), EXTERNAL_RESULTS_APPLIED);
    EXPECT_EQ(unit_info[kFrenchCorps].factors[FACTOR_INFANTRY][COUNTER::factor_current], 7);
}

struct RefusedResults {
    // This becomes part of the test's name, so it may hold only letters and digits.
    const char* name;
    std::vector<std::string> body;  ///< the lines after the header lines
    int code;
};

// GoogleTest uses this to print the parameter; without it a failure would show the raw bytes of
// the struct.
std::ostream& operator<<(std::ostream& out, const RefusedResults& c) { return out << c.name; }

// ExternalCombat is already a test fixture, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class RefusedExternalResults : public ExternalCombat, public ::testing::WithParamInterface<RefusedResults> {};

TEST_P(RefusedExternalResults, GiveTheirCodeAndChangeNothing)
{
    const RefusedResults& c = GetParam();
    std::vector<std::string> lines = c.body;
    // Rows about a wrong area or slot bring their own ~aa and ~bb lines. With the valid header put
    // in front, they would no longer test a missing or wrong one.
    if (c.code != EXTERNAL_RESULTS_WRONG_AREA && c.code != EXTERNAL_RESULTS_WRONG_SLOT) lines = results_with(c.body);
    write_results(lines);
    const std::int8_t infantry = unit_info[kFrenchCorps].factors[FACTOR_INFANTRY][COUNTER::factor_current];
    const std::int8_t idle = unit_info[kIdleCorps].factors[FACTOR_INFANTRY][COUNTER::factor_current];
    EXPECT_EQ(read(), c.code);
    // In the NoWinnerLine row, ~i3 is valid for corps 10 and only the winner is missing, yet the
    // corps must still have 10 infantry and not 3. Factors may reach the units only once the whole
    // file has been accepted.
    EXPECT_EQ(unit_info[kFrenchCorps].factors[FACTOR_INFANTRY][COUNTER::factor_current], infantry)
        << "factors read before the fault are not kept";
    EXPECT_EQ(unit_info[kIdleCorps].factors[FACTOR_INFANTRY][COUNTER::factor_current], idle);
    EXPECT_TRUE(battles[kField][0].in_use());
    EXPECT_EQ(battles[kField][0].winner, kBattleNoWinner);
    EXPECT_FALSE(has_headline("External Combat System Results Above"));
}

// Several rows fail on form and not on value. ~aa0040 and ~i0005 would be 40 and 5 as numbers,
// both acceptable, but they have too many digits. Unit 13 exists and stands in the area, but it is
// on neither side. The padded ~i3 line is refused for its length, with the same code as a bad
// factor. A winner that is empty, out of range or absent gives one common code.
INSTANTIATE_TEST_SUITE_P(
    Codes, RefusedExternalResults,
    ::testing::Values(
        RefusedResults{"AnotherArea", {"~aa41", "~bb0", "~u10", "~i3", "~w0"}, EXTERNAL_RESULTS_WRONG_AREA},
        RefusedResults{"NoArea", {"~bb0", "~u10", "~i3", "~w0"}, EXTERNAL_RESULTS_WRONG_AREA},
        RefusedResults{"AreaLongerThanItsField", {"~aa0040", "~bb0", "~w0"}, EXTERNAL_RESULTS_WRONG_AREA},
        RefusedResults{"AnotherSlot", {"~aa40", "~bb1", "~u10", "~i3", "~w0"}, EXTERNAL_RESULTS_WRONG_SLOT},
        RefusedResults{"UnitNumberOutOfRange", {"~u10", "~i3", "~u999", "~w0"}, EXTERNAL_RESULTS_BAD_UNIT},
        RefusedResults{"UnitOutsideTheBattle", {"~u10", "~i3", "~u13", "~i1", "~w0"}, EXTERNAL_RESULTS_BAD_UNIT},
        RefusedResults{"FactorBeforeAnyUnit", {"~i3", "~u10", "~w0"}, EXTERNAL_RESULTS_NO_UNIT_YET},
        RefusedResults{"FactorAboveTheMaximum", {"~u10", "~i3", "~c3", "~w0"}, EXTERNAL_RESULTS_BAD_FACTOR},
        RefusedResults{"NegativeFactor", {"~u10", "~i-1", "~w0"}, EXTERNAL_RESULTS_BAD_FACTOR},
        RefusedResults{"FactorLongerThanItsField", {"~u10", "~i0005", "~w0"}, EXTERNAL_RESULTS_BAD_FACTOR},
        RefusedResults{"LineLongerThanTheLimit", {"~u10", "~i3" + std::string(300, ' '), "~w0"}, EXTERNAL_RESULTS_BAD_FACTOR},
        RefusedResults{"WinnerNotFilledIn", {"~u10", "~i3", "~w"}, EXTERNAL_RESULTS_BAD_WINNER},
        RefusedResults{"WinnerTwo", {"~u10", "~i3", "~w2"}, EXTERNAL_RESULTS_BAD_WINNER},
        RefusedResults{"NoWinnerLine", {"~u10", "~i3"}, EXTERNAL_RESULTS_BAD_WINNER}),
    [](const ::testing::TestParamInfo<RefusedResults>& row) { return std::string(row.param.name); });

TEST_F(ExternalCombat, AMissingResultsFileCannotBeOpened)
{
    // The constructor makes the folder but no results file, so the read has nothing to open.
    EXPECT_EQ(read(), EXTERNAL_RESULTS_CANNOT_OPEN);
    EXPECT_EQ(seam.count_messages("ERROR, Could Not Open Battle File!"), 1);
}

TEST_F(ExternalCombat, NoWinnerEndsTheBattleWithoutOne)
{
    // -255 states that nobody won, which is accepted, unlike a missing or empty ~w line. The
    // Austrian corps is not named at all, and the file is still applied.
    write_results(results_with({"~u10", "~i8", "~w-255"}));
    EXPECT_EQ(read(), EXTERNAL_RESULTS_APPLIED);
    EXPECT_TRUE(has_headline("External Combat System Results Above"));
}

struct ErrorText {
    int code;
    const char* text;
};

std::ostream& operator<<(std::ostream& out, const ErrorText& c) { return out << c.code; }

class ExternalCombatErrorText : public ::testing::TestWithParam<ErrorText> {};

TEST_P(ExternalCombatErrorText, IsToldToEveryPlayer)
{
    // No battle is needed here, so the test has its own seam to record the message and the beep in
    // place of the platform.
    ScriptedSeam seam;
    show_external_combat_error(GetParam().code);
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].text, GetParam().text);
    EXPECT_EQ(seam.beeps, 1);
}

// Codes -4 and -5 share one text, because both concern the factor lines of a unit.
INSTANTIATE_TEST_SUITE_P(Codes, ExternalCombatErrorText,
                         ::testing::Values(ErrorText{-1, "Invalid ~aa Value (Area)!"},
                                           ErrorText{-2, "Invalid ~bb Value (Battle Number)!"},
                                           ErrorText{-3, "Invalid ~u (Unit Number)!"},
                                           ErrorText{-4, "Invalid Unit Parameter(s)!"},
                                           ErrorText{-5, "Invalid Unit Parameter(s)!"},
                                           ErrorText{-6, "Invalid ~W Parameter (Winner)!"}));

TEST(ExternalCombatErrorTexts, SayNothingForCodesFromZeroUp)
{
    ScriptedSeam seam;
    show_external_combat_error(0);
    show_external_combat_error(1);
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(ExternalCombat, CreatingTheBattleFileWritesItAndTheResultsWaitForTheLoadChoice)
{
    ChoosingHost host(0);
    // The battle is passed through the program's own globals; the file name checked next shows
    // that they point to the Moravia battle.
    EXPECT_EQ(run_external_combat(Edit_Area, battle_slot), EXTERNAL_COMBAT_FILE_WRITTEN);
    EXPECT_TRUE(fs::exists(resolve_game_path(".\\Battles\\Battle of Moravia.wqm")));
    EXPECT_FALSE(has_headline("External Combat System Results Above"));
}

TEST_F(ExternalCombat, AFailedWriteIsToldAndNeverTakenForAWrittenFile)
{
    // The name ".." gives no usable path, so the write fails. The result must then be the
    // cancelled code, or the caller would wait for results to a file that does not exist.
    std::snprintf(ainfo[kField].name, sizeof ainfo[kField].name, "%s", "..");
    ChoosingHost host(0);
    EXPECT_EQ(run_external_combat(Edit_Area, battle_slot), EXTERNAL_COMBAT_CANCELLED);
    EXPECT_EQ(seam.count_messages("ERROR, Could Not Create Battle File!"), 1);
}

TEST_F(ExternalCombat, TheOtherChoicesLoadTheResultsFightInTheWindowOrCancel)
{
    // The results file is ready before the first choice is made. The infantry still at 10 after
    // choices 2 and -1 therefore shows that neither of them read it.
    write_results(results_with({"~u10", "~i7", "~w1"}));
    {
        // The inner blocks end each host before the next is installed.
        ChoosingHost host(2);
        EXPECT_EQ(run_external_combat(Edit_Area, battle_slot), EXTERNAL_COMBAT_IN_WINDOW);
    }
    {
        ChoosingHost host(-1);
        EXPECT_EQ(run_external_combat(Edit_Area, battle_slot), EXTERNAL_COMBAT_CANCELLED);
    }
    EXPECT_EQ(unit_info[kFrenchCorps].factors[FACTOR_INFANTRY][COUNTER::factor_current], 10);
    ChoosingHost host(1);
    EXPECT_EQ(run_external_combat(Edit_Area, battle_slot), EXTERNAL_COMBAT_RESULTS_READ);
    EXPECT_EQ(unit_info[kFrenchCorps].factors[FACTOR_INFANTRY][COUNTER::factor_current], 7);
}

struct StartCase {
    const char* name;
    int choice;
    int windows;      ///< battle windows shown
    int start_result; ///< what start_battle gives
};

std::ostream& operator<<(std::ostream& out, const StartCase& c) { return out << c.name; }

class BattleStartWithExternalCombat : public ExternalCombat, public ::testing::WithParamInterface<StartCase> {};

TEST_P(BattleStartWithExternalCombat, FightsInTheWindowOnlyWhenThePlayerChoosesIt)
{
    // With this option on, starting a battle asks for the external combat choice first.
    scenario.option(7, "Third Party Combat System", true);
    ChoosingHost host(GetParam().choice);
    // Only the window choice goes on to a battle. Cancelling and writing the file both end the
    // start with no window shown.
    EXPECT_EQ(start_battle(kFrance, kField, 0), GetParam().start_result);
    EXPECT_EQ(host.battle_windows, GetParam().windows);
}

INSTANTIATE_TEST_SUITE_P(Choices, BattleStartWithExternalCombat,
                         ::testing::Values(StartCase{"Window", 2, 1, BATTLE_START_DONE},
                                           StartCase{"Cancel", -1, 0, BATTLE_START_ENDED},
                                           StartCase{"BattleFile", 0, 0, BATTLE_START_ENDED}),
                         [](const ::testing::TestParamInfo<StartCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace ardensk
