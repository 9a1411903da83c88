// The developer dialog's logic on a small scenario: the lines it shows on
// activation, OK's checked phase and nation, the city controller box, and
// the three mouse actions on the "Current Unit" line.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/headlines/debug_log.h"
#include "model/session/map_selection.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "platform/scripted_seam.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"
#include "support/temp_folder.h"
#include "ui/developer_dialog.h"

namespace ardensk {
namespace {

// The three indexes also stand as literal digits in the expected texts below: 31 in the area line,
// 10 and 11 in the unit lines. Changing a value here means changing those strings too.
constexpr int kParis = 31;
constexpr int kCorps = 10;
constexpr int kGarrison = 11;

// France and Spain; a French corps in Paris's field box and Paris's
// garrison in its city box.
class DeveloperDialog : public ContextTest {
protected:
    DeveloperDialog()
    {
        // Records 0 and 2 are the two nations made here, which is why the OK cases can use "2" as
        // a valid nation and "55" as one without a record.
        b.nation(0, "France", NATION_KIND_MAJOR);
        b.nation(2, "Spain", NATION_KIND_MAJOR);
        b.province(0, "Ile", 0);
        b.land_area(kParis, "Paris", 0, 0).city_controller = 0;
        b.unit_class(1, "Corps", UNIT_KIND_CORPS, 0);
        b.unit_class(2, "Garrison", UNIT_KIND_GARRISON, 0);
        // The last argument is the box, 0 for the corps and 1 for the garrison. The box decides
        // which slot the double click empties and which label line the left press shows.
        set_unit_factors(b.unit(kCorps, "FR I Corps", 0, 1, kParis, 0),
                         {{FACTOR_INFANTRY, 6}, {FACTOR_CAVALRY, 2}, {FACTOR_ARTILLERY, 1}});
        set_unit_factors(b.unit(kGarrison, "Paris", 0, 2, kParis, 1), {{FACTOR_INFANTRY, 3}});
        // Phase 4 and nation 0 are the values a refused OK has to leave behind, so the table of OK
        // cases repeats them as its "after" columns.
        game_state.phase = 4;
        game_state.current_nation = 0;
        std::vector<std::string> labels(90);
        for (int line = 84; line < 90; ++line) labels[static_cast<std::size_t>(line)] = "Box line " + std::to_string(line);
        set_program_text_lines(TEXT_LABELS, labels);
    }

    ScriptedSeam seam;
    ScenarioBuilder b;
};

TEST_F(DeveloperDialog, WithNothingSelectedBothLinesReadNone)
{
    Edit_Area = -1;
    unit_selected = -1;
    const DeveloperDialogView view = activate_developer_dialog();
    EXPECT_EQ(view.area_line, "None!");
    EXPECT_EQ(view.unit_line, "None!");
    EXPECT_FALSE(view.area_selected);
    EXPECT_EQ(view.phase_text, "4");
    EXPECT_EQ(view.nation_text, "0");
}

TEST_F(DeveloperDialog, WhileTheLogFileIsThereEachActivationShowsItsLinesInPlaceOfTheRunsLog)
{
    TempGameFolder folder;
    std::filesystem::create_directories(folder.path() / "Data");
    const std::filesystem::path file = folder.path() / "Data" / "wqmnw.log";
    // The two lines end differently, in CR LF and in LF, and the expected lines hold neither
    // ending. The unnamed stream closes at the end of this statement, so the text is on disk
    // before the dialog reads it.
    std::ofstream(file) << "France Goal 1\r\nFrance Rolls 4\n";
    debug_log("logged in this run");
    activate_developer_dialog();
    EXPECT_EQ(debug_log_lines(), (std::vector<std::string>{"France Goal 1", "France Rolls 4"}));
    debug_log("logged after the first activation");
    activate_developer_dialog();
    EXPECT_EQ(debug_log_lines(), (std::vector<std::string>{"France Goal 1", "France Rolls 4"}));

    // With the file gone, activation leaves the log alone: the two lines loaded before stay and
    // the new one follows them.
    std::filesystem::remove(file);
    debug_log("logged without the file");
    activate_developer_dialog();
    EXPECT_EQ(debug_log_lines(),
              (std::vector<std::string>{"France Goal 1", "France Rolls 4", "logged without the file"}));
}

TEST_F(DeveloperDialog, ActivationShowsTheSelectionTheRecordSizesAndEveryUnitRecord)
{
    Edit_Area = kParis;
    unit_selected = kCorps;
    const DeveloperDialogView view = activate_developer_dialog();
    EXPECT_EQ(view.area_line, "Selected Area :Paris Edit_Area :31");
    EXPECT_EQ(view.unit_line, "Selected Unit :FR I Corps unit_selected :10");
    EXPECT_EQ(view.city_controller_text, "0");
    // These sizes are compared as exact texts, so a change to a record that alters its reported
    // size has to be matched here.
    const std::array<std::string, 5> sizes = {"AINFO SIZE - 4316", "NATION SIZE - 40948", "COUNTER SIZE - 640",
                                              "MINICODE SIZE - 376", "INTEGER SIZE - 4"};
    EXPECT_EQ(view.record_size_lines, sizes);
    // The amounts of memory differ between machines, so just the labels are checked. rfind with
    // position 0 can match at the very start alone, which makes it a prefix test.
    EXPECT_EQ(view.memory_line.rfind("Total Memory = ", 0), 0u);
    EXPECT_NE(view.memory_line.find("  Free Memory = "), std::string::npos);
    // This stops the test on a wrong count, because the next lines index into the list.
    ASSERT_EQ(view.unit_items.size(), 550u);
    EXPECT_EQ(view.unit_items[kCorps], "10>FR I Corps");
    EXPECT_EQ(view.unit_items[0], "0>") << "free records are listed too";
}

struct PhaseNationCase {
    // The generator at the end of the table turns this into part of the test's name, so it must be
    // unique and made of letters and digits.
    const char* name;
    const char* phase;
    const char* nation;
    // Also tells whether a message is expected: an applied OK shows none, a refused one shows at
    // least one.
    bool applied;
    int phase_after, nation_after;
};

class DeveloperDialogOk : public DeveloperDialog, public ::testing::WithParamInterface<PhaseNationCase> {};

TEST_P(DeveloperDialogOk, AppliesPhaseAndNationOnlyWithinTheirRanges)
{
    const PhaseNationCase& c = GetParam();
    EXPECT_EQ(apply_developer_phase_and_nation(c.phase, c.nation), c.applied);
    EXPECT_EQ(game_state.phase, c.phase_after);
    EXPECT_EQ(game_state.current_nation, c.nation_after);
    EXPECT_EQ(seam.messages.empty(), c.applied);
}

// "abc" and the empty text both read as 0, which is a valid phase and nation, so they are applied.
// In the last two cases phase 3 is valid by itself, yet the phase stays 4 because a bad nation
// refuses both values together.
INSTANTIATE_TEST_SUITE_P(
    Boxes, DeveloperDialogOk,
    ::testing::Values(PhaseNationCase{"Applied", "7", "2", true, 7, 2},
                      PhaseNationCase{"TextReadsAsZero", "abc", "", true, 0, 0},
                      PhaseNationCase{"PhaseTooHigh", "10", "2", false, 4, 0},
                      PhaseNationCase{"PhaseNegative", "-1", "2", false, 4, 0},
                      PhaseNationCase{"NationWithoutRecord", "3", "55", false, 4, 0},
                      PhaseNationCase{"NationOutsideTheTable", "3", "300", false, 4, 0}),
    [](const ::testing::TestParamInfo<PhaseNationCase>& row) { return std::string(row.param.name); });

TEST_F(DeveloperDialog, TheCityControllerIsStoredAtOnceAndBadTextIsRefused)
{
    Edit_Area = kParis;
    EXPECT_TRUE(change_developer_city_controller("2"));
    EXPECT_EQ(ainfo[kParis].city_controller, 2);
    // Unlike the phase and nation boxes, this one does not read bad text as zero. "2x" is no
    // number and "77" is a number that is refused; each adds one message, and the 2 stored before
    // stays.
    EXPECT_FALSE(change_developer_city_controller("2x"));
    EXPECT_FALSE(change_developer_city_controller("77"));
    EXPECT_EQ(ainfo[kParis].city_controller, 2);
    ASSERT_EQ(seam.messages.size(), 2u);
    EXPECT_EQ(seam.messages.front().text, "'2x' is not a valid integer value");
    // -1 is accepted although it names no nation record.
    EXPECT_TRUE(change_developer_city_controller("-1"));
    EXPECT_EQ(ainfo[kParis].city_controller, -1);
}

TEST_F(DeveloperDialog, ALeftPressListsTheUnitAfterClearingTheLog)
{
    debug_log("an earlier line");
    unit_selected = kGarrison;
    ASSERT_TRUE(developer_unit_left_press());
    const std::vector<std::string> expected = {"UNIT: " + std::string(get_unit_display_name(kGarrison)),
                                               "AREA: Paris", "LOC : Box line 86"};
    EXPECT_EQ(debug_log_lines(), expected) << "box 1 takes line 86";
}

TEST_F(DeveloperDialog, BoxesTakeTheirOwnLabelLines)
{
    const int lines[] = {84, 86, 85, 87, 88, 89};
    for (int box = 0; box < 6; ++box) EXPECT_EQ(developer_box_text(box), "Box line " + std::to_string(lines[box]));
    // Indexes on either side of 0 to 5 give an empty text.
    EXPECT_EQ(developer_box_text(6), "");
    EXPECT_EQ(developer_box_text(-1), "");
}

TEST_F(DeveloperDialog, ARightPressZeroesAllButTheArtilleryAndLeavesTheLog)
{
    debug_log("kept");
    unit_selected = kCorps;
    ASSERT_TRUE(developer_unit_right_press());
    // A reference to the live record, so the checks see what the press wrote: infantry 6 and
    // cavalry 2 go to 0, while the artillery keeps its 1.
    const COUNTER& u = unit_info[kCorps];
    EXPECT_EQ(u.factors[FACTOR_INFANTRY][COUNTER::factor_current], 0);
    EXPECT_EQ(u.factors[FACTOR_CAVALRY][COUNTER::factor_current], 0);
    EXPECT_EQ(u.factors[FACTOR_ARTILLERY][COUNTER::factor_current], 1);
    EXPECT_EQ(debug_log_lines(), std::vector<std::string>{"kept"});
}

TEST_F(DeveloperDialog, ADoubleClickSendsACorpsToThePoolAndDeletesAGarrison)
{
    unit_selected = kCorps;
    ASSERT_TRUE(developer_unit_double_click());
    // The corps keeps its record and just changes its area, whereas the garrison's record is freed
    // further down.
    EXPECT_EQ(unit_info[kCorps].area, LOCATION_FORCE_POOL);
    EXPECT_EQ(ainfo[kParis].loc_units[0][0], -1) << "the corps left its box";
    unit_selected = kGarrison;
    ASSERT_TRUE(developer_unit_double_click());
    EXPECT_FALSE(unit_info.used(kGarrison));
}

TEST_F(DeveloperDialog, WithNoUnitSelectedTheThreeMouseActionsDoNothing)
{
    debug_log("kept");
    unit_selected = -1;
    EXPECT_FALSE(developer_unit_left_press());
    EXPECT_FALSE(developer_unit_right_press());
    EXPECT_FALSE(developer_unit_double_click());
    EXPECT_EQ(debug_log_lines(), std::vector<std::string>{"kept"});
    // The corps of the fixture serves as a witness that no action fell back on some unit when none
    // was selected.
    EXPECT_EQ(unit_info[kCorps].area, kParis);
    EXPECT_EQ(unit_info[kCorps].factors[FACTOR_INFANTRY][COUNTER::factor_current], 6);
}

TEST_F(DeveloperDialog, TheUnitListSelectsTheUnit)
{
    // The call returns the new "Current Unit" line and also moves the shared selection, which the
    // next check reads.
    EXPECT_EQ(choose_developer_unit(kGarrison), "Selected Unit :Paris unit_selected :11");
    EXPECT_EQ(unit_selected, kGarrison);
}

}  // namespace
}  // namespace ardensk
