// The map window's setup actions: the dialogs' filter, the name a chosen
// file is saved under, and what the status line shows after each action.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "games/setup_files.h"
#include "model/headlines/headline_log.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "platform/scripted_seam.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/file_bytes.h"
#include "support/scenario_builder.h"
#include "support/temp_folder.h"
#include "ui/setup_file_actions.h"

namespace ardensk {
namespace {

// Each test gets its own temporary game folder, with France as the nation on turn and "demo" in
// the scenario header. Those two supply the "Frdemo_" that the tests expect in front of file
// names.
class SetupActions : public ContextTest {
protected:
    SetupActions()
    {
        build.header("Demo", "demo", "");
        build.nation(0, "France", NATION_KIND_MAJOR);
        build.land_area(1, "Paris", 0, 0);
        build.unit_class(0, "French Corps", UNIT_KIND_CORPS, 0);
        build.unit(5, "I Corps", 0, 0, 1, AREALOC_FIELD_FIRST);
        game_state.current_nation = 0;
        // The lists must be longer than the highest line number written into them. Other lines
        // stay empty, so a message taken from a wrong line would fail the comparison.
        std::vector<std::string> labels(80, "");
        labels[kSetupSavedLabelLine] = "Setup Saved";
        set_program_text_lines(TEXT_LABELS, labels);
        std::vector<std::string> errors(50, "");
        errors[kSetupSaveErrorLine] = "Could Not Save Setup";
        errors[kSetupLoadErrorLine] = "Could Not Load Setup";
        set_program_text_lines(TEXT_ERRORS, errors);
        std::filesystem::create_directories(setups());
    }

    std::filesystem::path setups() const { return folder.path() / "Setups"; }

    TempGameFolder folder;
    ScenarioBuilder build;
    ScriptedSeam seam;
};

TEST_F(SetupActions, TheDialogsOfferTheNationsSetupsOfThisScenario)
{
    EXPECT_EQ(setup_dialog_filter(), "Unit Setup Files|Frdemo_*.set");
}

TEST_F(SetupActions, ANewNameGetsThePrefixAndAnExistingFileKeepsItsOwn)
{
    // With and without the extension the result is the same, so ".set" is added only where it is
    // lacking.
    EXPECT_EQ(setup_save_name((setups() / "spring").string()), "Frdemo_spring.set");
    EXPECT_EQ(setup_save_name((setups() / "spring.set").string()), "Frdemo_spring.set");
    // The file has to be on disk before the call, because this case is about a chosen name that
    // already exists: it must not become "Frdemo_Frdemo_autumn.set".
    write_file_bytes(setups() / "Frdemo_autumn.set", Bytes(40, '\0'));
    EXPECT_EQ(setup_save_name((setups() / "Frdemo_autumn.set").string()), "Frdemo_autumn.set");
}

TEST_F(SetupActions, ASavedSetupIsReportedOnTheStatusLineAndLoadsBack)
{
    EXPECT_EQ(save_setup_action((setups() / "spring").string()), kSetupDone);
    EXPECT_EQ(status_line().text, "Setup Saved");
    ASSERT_TRUE(std::filesystem::exists(setups() / "Frdemo_spring.set"));
    // Loading needs the name on disk, not the "spring" that was chosen, since saving added the
    // prefix and the extension.
    EXPECT_EQ(load_setup_action((setups() / "Frdemo_spring.set").string()), kSetupDone);
    EXPECT_EQ(unit_info[5].area, 1);
    EXPECT_EQ(seam.beeps, 0);
}

TEST_F(SetupActions, FailuresShowTheirErrorLineWithABeep)
{
    // The fixture made this folder, so it has to go before a plain file can take its name. Nothing
    // can then be opened below that path.
    std::filesystem::remove_all(setups());
    write_file_bytes(setups(), Bytes(1, 'x'));  // a file where the folder should be
    EXPECT_EQ(save_setup_action((folder.path() / "spring").string()), kSetupCannotOpen);
    EXPECT_EQ(status_line().text, "Could Not Save Setup");
    EXPECT_TRUE(status_line().is_error);
    // Beeps add up over the test: one for the failed save and one for this failed load make the 2
    // expected below.
    EXPECT_EQ(load_setup_action((folder.path() / "missing.set").string()), kSetupCannotOpen);
    EXPECT_EQ(status_line().text, "Could Not Load Setup");
    EXPECT_EQ(seam.beeps, 2);
}

}  // namespace
}  // namespace ardensk
