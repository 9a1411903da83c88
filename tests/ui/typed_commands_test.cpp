// The map's typed command line: every command as a case, run in a
// developer build of a local game; the commands that change the game and
// the pass phrases refused in a release build and in games between
// machines; arguments that name no record refused with nothing changed.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "games/player_record.h"
#include "model/headlines/headline_log.h"
#include "model/session/map_selection.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "platform/scripted_seam.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_record.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"
#include "support/temp_folder.h"
#include "ui/map_turn_state.h"
#include "ui/typed_commands.h"

namespace ardensk {
namespace {

// The typed cases spell these numbers out as three digits, "010" for the corps and "032" for
// Munich, so changing a constant here means changing the strings in the case tables too.
constexpr int kCorps = 10;
constexpr int kParis = 31;
constexpr int kMunich = 32;
constexpr int kChannel = 4;

// France and Austria; Bavaria a free state of France, its land (area 32,
// province 1 "Munich") held by Austria; a French corps in Paris (31).
class TypedCommands : public ContextTest {
protected:
    // The start values double as the expected values of the tests: a refused command must leave
    // them as they are set here, and an accepted one must move away from them.
    TypedCommands()
    {
        // The Money case adds 100 to this and expects 150; the refused cases expect 50 still.
        b.nation(0, "France", NATION_KIND_MAJOR).money = 50;
        b.nation(2, "Austria", NATION_KIND_MAJOR);
        NATION& bavaria = b.nation(20, "Bavaria", NATION_KIND_MINOR);
        bavaria.relation[0] = RELATION_FREE_STATE;
        b.province(0, "Ile", 0);
        // The controller is set on the province here and on its area below, because "!zt!020" has
        // to give both back to Bavaria (20).
        b.province(1, "Munich", 20).controller = 2;
        b.land_area(kParis, "Paris", 0, 0);
        b.land_area(kMunich, "Munich", 20, 1).controller = 2;
        b.sea_area(kChannel, "Channel");
        b.unit_class(1, "Corps", UNIT_KIND_CORPS, 0);
        b.unit(kCorps, "FR I Corps", 0, 1, kParis, 0);
        game_state.current_nation = 0;
        // A local game is the mode that lets every command through; RefusedTypedCommand overwrites
        // it before it types anything.
        game_state.play_mode = PLAY_MODE_LOCAL;
    }

    // Types the text and Enter on the map.
    TypedKeyOutcome type(const std::string& text, bool developer_build = true)
    {
        // The outcomes of the single keys are dropped; what the caller gets is the outcome of the
        // Enter, the key on which a command is matched.
        for (char key : text) map_key_typed(key, developer_build);
        return map_key_typed('\r', developer_build);
    }

    // Members are made in this order and destroyed in reverse, so the folder and the seam are
    // there before the builder and outlive it.
    TempGameFolder folder;
    ScriptedSeam seam;
    ScenarioBuilder b;
};

// One row of the command table. The lambdas in `done` capture nothing, as they must to become
// plain function pointers, so they can read just the global game state.
struct CommandCase {
    const char* name;
    const char* typed;
    // The area selected on the map before typing, -1 for none; "!wb!", "A#", "N#" and "P#" take it
    // in place of a typed argument.
    int selected_area;
    const char* message;      ///< the first message shown; empty for none
    const char* text_after;   ///< the typed text afterwards
    bool (*done)();           ///< what the command changed
};

// Lets a failing case print its name; without it gtest would dump the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const CommandCase& c) { return out << c.name; }

class EveryTypedCommand : public TypedCommands, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(EveryTypedCommand, DoesWhatItNamesInADeveloperBuildOfALocalGame)
{
    const CommandCase& c = GetParam();
    Edit_Area = c.selected_area;
    // The corps is selected for every row, so that the -1 expected after "!fo!" is a real change
    // and "!jp!" can be seen to keep the selection.
    unit_selected = kCorps;
    type(c.typed);
    // An empty expected message means that none at all may appear. Otherwise just the first one is
    // compared, and the ASSERT keeps front() off an empty list.
    if (c.message[0] != '\0') {
        ASSERT_FALSE(seam.messages.empty());
        EXPECT_EQ(seam.messages.front().text, c.message);
    } else {
        EXPECT_TRUE(seam.messages.empty());
    }
    EXPECT_EQ(std::string(typed_command), c.text_after);
    EXPECT_TRUE(c.done());
}

// In "!qf!010002" the unit is 010 and the borrower 002, so corps 10 ends with nation 2 and lender
// 0. The text left behind differs by command: most clear it, the loan keeps it without the Enter,
// "!zt!020" keeps it with the Enter, and "!g!" leaves the Enter alone. Rows whose check just
// returns true are judged by their message and text. The row names become test names, so they may
// hold letters and digits but no spaces.
INSTANTIATE_TEST_SUITE_P(
    Commands, EveryTypedCommand,
    ::testing::Values(
        CommandCase{"LendUnit", "!qf!010002", -1, "", "!qf!010002",
                    [] { return unit_info[kCorps].nation == 2 && unit_info[kCorps].lender == 0; }},
        CommandCase{"ClearMinorsRelations", "!wb!", kMunich, "", "",
                    [] { return nation_info[20].relation[0] == RELATION_NEUTRAL; }},
        CommandCase{"RestoreOwnControl", "!zt!020", -1, "", "!zt!020\r",
                    [] { return ainfo[kMunich].controller == 20 && province_info[1].controller == 20; }},
        CommandCase{"ConquerNation", "!kd!020002", -1, "", "",
                    [] { return nation_info[20].relation[2] == RELATION_CONQUERED; }},
        CommandCase{"CountUnits", "!g!", -1, "Number Of Units: 1", "\r", [] { return true; }},
        CommandCase{"MoveUnit", "!vh!010032", -1, "", "", [] { return unit_info[kCorps].area == kMunich; }},
        CommandCase{"UnitEditor", "!jp!", -1, "", "", [] { return unit_selected == kCorps; }},
        CommandCase{"ReloadUnitWithoutDatabase", "!yx!010", -1, "", "", [] { return unit_info[kCorps].area == kParis; }},
        CommandCase{"NewUnitInEditor", "!fo!", -1, "", "", [] { return unit_selected == -1; }},
        CommandCase{"SystemsTest", "amber lamp glow", -1, "Systems Test Is ON!", "",
                    [] { return game_context.end_of_phase.systems_test_switch == 1; }},
        CommandCase{"CheaterOn", "lift my torch", -1, "Cheater Is ON!", "", [] { return true; }},
        CommandCase{"Money", "owls keep acorns", -1, "France Gets $100", "", [] { return nation_info[0].money == 150; }},
        CommandCase{"AreaNumber", "A#", kMunich, "ANUM = 32", "", [] { return true; }},
        CommandCase{"NationNumber", "N#", kMunich, "Bavaria Num = 20", "", [] { return true; }},
        CommandCase{"ProvinceNumber", "P#", kMunich, "Prov = Munich Num = 1", "", [] { return true; }},
        CommandCase{"NationNumberOfASea", "N#", kChannel, "", "", [] { return true; }},
        CommandCase{"ProvinceNumberWithNoArea", "P#", -1, "", "", [] { return true; }},
        CommandCase{"MarkUnitChanged", "*", -1, "", "", [] { return count_changed_units() == 1; }}),
    [](const ::testing::TestParamInfo<CommandCase>& row) { return std::string(row.param.name); });

// The build and the play mode are the two gates a command must pass; most rows close one of them
// and leave the other open.
struct RefusedCase {
    const char* name;
    const char* typed;
    bool developer_build;
    int play_mode;
};

std::ostream& operator<<(std::ostream& out, const RefusedCase& c) { return out << c.name; }

class RefusedTypedCommand : public TypedCommands, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedTypedCommand, MatchesNothingAndChangesNothing)
{
    const RefusedCase& c = GetParam();
    game_state.play_mode = c.play_mode;
    // Munich is selected so that "!wb!" has a minor with a relation to clear; without an area it
    // would change nothing for another reason than the one tested.
    Edit_Area = kMunich;
    const TypedKeyOutcome outcome = type(c.typed, c.developer_build);
    EXPECT_FALSE(outcome.matched);
    // This tells an unmatched text from an accepted command: the text is neither cleared nor
    // stripped of its Enter.
    EXPECT_EQ(std::string(typed_command), std::string(c.typed) + "\r") << "the Enter stays typed";
    EXPECT_TRUE(seam.messages.empty());
    // The same checks run for every row, each catching another command: money would be 150, the
    // corps would belong to nation 2 or stand in area 32, the relation would be neutral, the
    // switch would be 1.
    EXPECT_EQ(nation_info[0].money, 50);
    EXPECT_EQ(unit_info[kCorps].nation, 0);
    EXPECT_EQ(unit_info[kCorps].area, kParis);
    EXPECT_EQ(nation_info[20].relation[0], RELATION_FREE_STATE);
    EXPECT_EQ(game_context.end_of_phase.systems_test_switch, 0);
}

// The release rows play locally, so the build alone refuses them; the rows between machines use a
// developer build, so the play mode alone does. "drop my old cane" is the exception: it matches
// nothing even in a developer build of a local game.
INSTANTIATE_TEST_SUITE_P(
    ReleaseBuildsAndGamesBetweenMachines, RefusedTypedCommand,
    ::testing::Values(RefusedCase{"CheaterOnInARelease", "lift my torch", false, PLAY_MODE_LOCAL},
                      RefusedCase{"CheaterOffInARelease", "drop my old cane", false, PLAY_MODE_LOCAL},
                      RefusedCase{"CheaterOffInADeveloperBuild", "drop my old cane", true, PLAY_MODE_LOCAL},
                      RefusedCase{"MoneyInARelease", "owls keep acorns", false, PLAY_MODE_LOCAL},
                      RefusedCase{"SystemsTestInARelease", "amber lamp glow", false, PLAY_MODE_LOCAL},
                      RefusedCase{"LendInARelease", "!qf!010002", false, PLAY_MODE_LOCAL},
                      RefusedCase{"MoveInARelease", "!vh!010032", false, PLAY_MODE_LOCAL},
                      RefusedCase{"ClearRelationsInARelease", "!wb!", false, PLAY_MODE_LOCAL},
                      RefusedCase{"UnitEditorInARelease", "!jp!", false, PLAY_MODE_LOCAL},
                      RefusedCase{"NewUnitInEditorByEmail", "!fo!", true, PLAY_MODE_PBEM_HOST},
                      RefusedCase{"MoneyByEmail", "owls keep acorns", true, PLAY_MODE_PBEM_HOST},
                      RefusedCase{"MoneyAsIpClient", "owls keep acorns", true, PLAY_MODE_IP_CLIENT},
                      RefusedCase{"MoveByEmail", "!vh!010032", true, PLAY_MODE_PBEM_CLIENT},
                      RefusedCase{"CheaterOnAsIpHost", "lift my torch", true, PLAY_MODE_IP_HOST}),
    [](const ::testing::TestParamInfo<RefusedCase>& row) { return std::string(row.param.name); });

class ArgumentNamingNoRecord : public TypedCommands, public ::testing::WithParamInterface<const char*> {};

TEST_P(ArgumentNamingNoRecord, BeepsAndKeepsTheTextWithNothingChanged)
{
    // Build and play mode both allow the command here, so it is recognised and the refusal comes
    // from its argument.
    type(GetParam());
    EXPECT_EQ(seam.beeps, 1);
    // Unlike an unmatched text, this one loses its Enter, so the player can go on from what was
    // typed.
    EXPECT_EQ(std::string(typed_command), GetParam());
    EXPECT_EQ(unit_info[kCorps].nation, 0);
    EXPECT_EQ(unit_info[kCorps].area, kParis);
    EXPECT_EQ(nation_info[20].relation[0], RELATION_FREE_STATE);
}

// Either number can be the bad one: "!qf!011002" names a unit that was never built, "!qf!010150" a
// good unit and a missing nation. "!qf!01" is too short and "!vh!0x0032" has a letter among its
// digits. "!wb!" takes no number; it fails because no area is selected in this test.
INSTANTIATE_TEST_SUITE_P(Arguments, ArgumentNamingNoRecord,
                         ::testing::Values("!qf!999002", "!qf!011002", "!qf!010150", "!vh!010900", "!vh!550032",
                                           "!kd!150002", "!kd!020999", "!zt!777", "!yx!600", "!qf!01", "!vh!0x0032",
                                           "!wb!"));

TEST_F(TypedCommands, BothUnitEditorCommandsAskTheMapToOpenTheEditor)
{
    unit_selected = kCorps;
    // Both commands clear the text when they succeed, so the next one can be typed straight after.
    EXPECT_TRUE(type("!jp!").open_unit_editor);
    EXPECT_EQ(unit_selected, kCorps) << "the editor edits the selected unit";
    EXPECT_TRUE(type("!fo!").open_unit_editor);
    EXPECT_EQ(unit_selected, -1) << "the editor creates a garrison";
    EXPECT_FALSE(type("!jp!", false).open_unit_editor);
}

TEST_F(TypedCommands, ASecondEnterAfterTheLendCommandLendsAgain)
{
    // The loan keeps its text without the Enter, so one more Enter completes the same command
    // again. Lender 0 shows that Austria, the holder by then, was not recorded as the lender.
    type("!qf!010002");
    map_key_typed('\r', true);
    EXPECT_EQ(unit_info[kCorps].nation, 2);
    EXPECT_EQ(unit_info[kCorps].lender, 0) << "the loan went back to France and was made again";
}

TEST_F(TypedCommands, AfterTheUnitCountTheNextCommandWorksOnlyOnceTheBackquoteClearedTheText)
{
    // "!g!" leaves its Enter in the text, so the next keys are appended to it and the message
    // count stays at 1.
    type("!g!");
    type("A#");
    EXPECT_EQ(seam.messages.size(), 1u) << "\"\\rA#\" names no command";
    map_key_typed(kClearTypedCommandKey, true);
    EXPECT_EQ(std::string(typed_command), "");
    type("A#");
    EXPECT_EQ(seam.messages.size(), 2u);
}

TEST_F(TypedCommands, EachKeyIsShownOnTheStatusLineAndTheTextHoldsAtMost254Characters)
{
    map_key_typed('!', true);
    map_key_typed('g', true);
    EXPECT_EQ(status_line().text, "!g");
    // With "!g" that makes 302 keys, of which the last 48 are dropped; no Enter is typed, so no
    // command runs.
    for (int i = 0; i < 300; ++i) map_key_typed('x', true);
    EXPECT_EQ(std::string(typed_command).size(), 254u);
}

TEST_F(TypedCommands, KeysThatTypeNoCharacterAreNoPartOfTheText)
{
    // Backspace is ignored like the other control keys: it does not take back the 'A'.
    for (char key : {'A', '\x1b', '\b', '\t', '\x7f', '#'}) map_key_typed(key, true);
    EXPECT_EQ(std::string(typed_command), "A#");
}

// Argument 1 is characters 5 to 7 and argument 2 characters 8 to 10. Missing or non-digit
// characters give -1, but 999 comes back as it is: whether a record has that number is for the
// command to check.
TEST(TypedCommandArgument, ReadsThreeDigitsAtCharactersFiveAndEight)
{
    EXPECT_EQ(typed_command_argument("!vh!010032", 1), 10);
    EXPECT_EQ(typed_command_argument("!vh!010032", 2), 32);
    EXPECT_EQ(typed_command_argument("!vh!010", 2), -1);
    EXPECT_EQ(typed_command_argument("!vh!1 3", 1), -1);
    EXPECT_EQ(typed_command_argument("!vh!999999", 2), 999);
}

}  // namespace
}  // namespace ardensk
