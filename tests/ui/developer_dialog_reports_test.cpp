// The developer dialog's reports on a small scenario: units listed twice,
// the money and men a nation draws on, the supply grid, the change marks
// and the listing of a received file's header.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/comm_file_writer.h"
#include "model/headlines/debug_log.h"
#include "model/session/map_selection.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "platform/scripted_seam.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"
#include "ui/developer_dialog_reports.h"

namespace ardensk {
namespace {

// Checks reports that write their result to the debug log as lines of text. Each test sets up
// records in the global stores, runs one report and reads the lines back, mostly comparing the
// complete log so that an extra or missing line fails. Reports that can refuse their input return
// false or a negative number and must leave the log empty.
constexpr int kFrance = 0;
constexpr int kSpain = 2;
constexpr int kItaly = 20;
constexpr int kParis = 31;
constexpr int kLyon = 32;
constexpr int kCorps = 10;

class DeveloperReports : public ContextTest {
protected:
    // Only what the tests share is made here; areas, provinces and units differ from test to test
    // and are added there. The log starts empty because the tests compare all of its lines.
    DeveloperReports()
    {
        b.nation(kFrance, "France", NATION_KIND_MAJOR);
        b.nation(kSpain, "Spain", NATION_KIND_MAJOR);
        b.unit_class(1, "Corps", UNIT_KIND_CORPS, kFrance);
        clear_debug_log();
    }

    ScriptedSeam seam;
    ScenarioBuilder b;
};

// Where the corps is listed, and whether the report should name it for that.
struct CloneCase {
    const char* name;
    bool in_own_box;        // the corps is listed in its own box of Paris
    bool in_lyon;           // the corps is listed in a box of Lyon too
    bool clone_line;        // "Find Clone" names it
};

class DeveloperFindClone : public DeveloperReports, public ::testing::WithParamInterface<CloneCase> {};

TEST_P(DeveloperFindClone, NamesOnlyAUnitListedInItsOwnBoxAndInAnotherArea)
{
    const CloneCase& c = GetParam();
    b.land_area(kParis, "Paris", kFrance, 0);
    b.land_area(kLyon, "Lyon", kFrance, 0);
    b.unit(kCorps, "FR I Corps", kFrance, 1, kParis, 0);
    b.unit_off_map(11, "FR II Corps", kFrance, 1, LOCATION_FORCE_POOL);
    // Empties the slot that placing the corps had filled, while its own record still says Paris.
    if (!c.in_own_box) ainfo[kParis].loc_units[0][0] = -1;
    // Lists the corps a second time in box 2 of Lyon without touching its own record, which makes
    // it a clone.
    if (c.in_lyon) ainfo[kLyon].loc_units[2][0] = kCorps;
    developer_find_clone_report();
    std::vector<std::string> expected;
    if (c.clone_line) expected.push_back(std::string(get_unit_display_name(kCorps)) + " Is In Paris And Lyon");
    // The count goes by the units' own records, not by the box lists. It stays at 1 of 2 when the
    // corps is listed twice and also when its own box has lost it.
    expected.push_back("1 Units On The Board, 2 Units Total!");
    EXPECT_EQ(debug_log_lines(), expected);
}

// In the last row the corps is listed in Lyon alone. That is one listing rather than two, so no
// clone is named.
INSTANTIATE_TEST_SUITE_P(Games, DeveloperFindClone,
                         ::testing::Values(CloneCase{"Consistent", true, false, false},
                                           CloneCase{"ListedInAnotherArea", true, true, true},
                                           CloneCase{"MissingFromItsOwnBox", false, true, false}),
                         [](const ::testing::TestParamInfo<CloneCase>& row) { return std::string(row.param.name); });

// Each province is a different mix of owner, controller and holder of the city. Three of the six
// count for France, and the expected lines follow from which ones.
TEST_F(DeveloperReports, MoneyAndMenCountOnlyTheProvincesTheNationDrawsOn)
{
    // This line is missing from the expected log, so the report must clear the log before it
    // writes.
    debug_log("cleared first");
    b.paying_province(0, "Ile", kFrance, kParis, 10, 3);
    ainfo[kParis].city_controller = kFrance;
    // Spain's province with both the control and the city in French hands: it pays its 7 money,
    // but its 4 men are listed as 0.
    PROVINCE& castile = b.paying_province(1, "Castile", kSpain, 40, 7, 4);
    castile.controller = kFrance;
    ainfo[40].city_controller = kFrance;
    // France controls this one too, but Spain holds the city, so it gives nothing and gets no
    // line.
    PROVINCE& aragon = b.paying_province(2, "Aragon", kSpain, 41, 6, 2);
    aragon.controller = kFrance;
    ainfo[41].city_controller = kSpain;
    // A conquered minor is listed under the nation's name, not the province's, and gives men as
    // well as money.
    NATION& italy = b.nation(kItaly, "Italy", NATION_KIND_MINOR);
    b.paying_province(3, "Lombardy", kItaly, 50, 5, 2);
    italy.relation[kFrance] = RELATION_CONQUERED;
    italy.capital_area = 50;
    ainfo[50].city_controller = kFrance;
    // France's own province, but both control and city are Spain's, so its 9 and 9 are left out.
    PROVINCE& picardy = b.paying_province(4, "Picardy", kFrance, 42, 9, 9);
    picardy.controller = kSpain;
    ainfo[42].city_controller = kSpain;
    // Here only the city is lost, and that is enough to leave the province out.
    PROVINCE& alsace = b.paying_province(5, "Alsace", kFrance, 43, 8, 8);
    ainfo[43].city_controller = kSpain;
    (void)alsace;
    developer_money_men_report(kFrance);
    // Money is 10 + 7 + 5 = 22 and men are 3 + 0 + 2 = 5.
    const std::vector<std::string> expected = {
        "Ile                 \t\t\tMoney:10\t\tMen:3", "Castile             \t\t\tMoney:7\t\tMen:0",
        "Italy               \t\t\tMoney:5\t\tMen:2", "Totals\t\t\t\tMoney:22\t\tMen:5"};
    EXPECT_EQ(debug_log_lines(), expected);
}

// With no nation the grid keeps its full shape of ten rows with eight values, all of them -1,
// instead of being left out.
TEST_F(DeveloperReports, SupplyGridWithNoNationPrintsTenRowsOfMinusOne)
{
    developer_supply_grid_report(-1);
    const std::vector<std::string> expected(
        10, "< -1> --> [ -1] [ -1] [ -1] [ -1] [ -1] [ -1] [ -1] [ -1]");
    EXPECT_EQ(debug_log_lines(), expected);
}

TEST_F(DeveloperReports, TheClipboardListsTheMarkedRecordsOrSaysItIsEmpty)
{
    b.land_area(kParis, "Paris", kFrance, 0);
    b.unit(kCorps, "FR I Corps", kFrance, 1, kParis, 0);
    // Drops marks left from building the scenario, so that the first report finds none and the
    // second only the two set below.
    clear_change_marks();
    developer_clipboard_report();
    EXPECT_EQ(debug_log_lines(), std::vector<std::string>{"Clipboard Empty!"});
    clear_debug_log();
    mark_nation_changed(kSpain);
    mark_unit_changed(kCorps);
    developer_clipboard_report();
    // Each heading ends with the number of marked records. Nations follow by name, units by number
    // and name.
    const std::vector<std::string> expected = {"CLIP BOARD INFO (NATIONS) 1", "Spain", "CLIP BOARD INFO (UNITS) 1",
                                               "10 FR I Corps"};
    EXPECT_EQ(debug_log_lines(), expected);
}

struct HeaderCase {
    const char* name;
    int phase, sender, player_count;
};

class DeveloperHeaderReport : public DeveloperReports, public ::testing::WithParamInterface<HeaderCase> {};

// The fields go straight into the global header, with no file involved. An empty log shows that
// the header is refused before its first line is written.
TEST_P(DeveloperHeaderReport, AHeaderFieldOutsideItsTableListsNothing)
{
    comm_header.phase = GetParam().phase;
    comm_header.sender = GetParam().sender;
    comm_header.player_count = GetParam().player_count;
    EXPECT_FALSE(developer_comm_header_report());
    EXPECT_TRUE(debug_log_lines().empty());
}

// Each row spoils one field and keeps the other two at phase 3, sender 0 and one seat, the values
// the next test sees accepted.
INSTANTIATE_TEST_SUITE_P(Fields, DeveloperHeaderReport,
                         ::testing::Values(HeaderCase{"PhaseTooHigh", 10, 0, 1}, HeaderCase{"PhaseNegative", -1, 0, 1},
                                           HeaderCase{"SenderWithoutSeat", 3, 40, 1},
                                           HeaderCase{"SenderNegative", 3, -2, 1},
                                           HeaderCase{"TooManySeats", 3, 0, 11},
                                           HeaderCase{"NegativeSeatCount", 3, 0, -1}),
                         [](const ::testing::TestParamInfo<HeaderCase>& row) { return std::string(row.param.name); });

TEST_F(DeveloperReports, AHeaderInRangeIsListedSeatBySeat)
{
    comm_header.sequence = 12;
    comm_header.phase = 3;
    comm_header.sender = 0;
    comm_header.player_count = 1;
    ASSERT_TRUE(developer_comm_header_report());
    const std::vector<std::string> lines = debug_log_lines();
    // Ten lines, 0 to 9, come before the seats, so a header with one seat has at least eleven and
    // its seat 0 is at index 10.
    ASSERT_GE(lines.size(), 11u);
    EXPECT_EQ(lines[0], "Seq Num:12");
    EXPECT_EQ(lines[10].rfind("NUM:0  NAME:", 0), 0u);
}

// An Edit_Area of -1 means that no area is selected. Both commands then return false and write
// nothing, whatever text is passed.
TEST_F(DeveloperReports, ThePursuitAndTheOwnerNeedASelectedArea)
{
    Edit_Area = -1;
    EXPECT_FALSE(developer_pursuit_report("0"));
    EXPECT_FALSE(developer_determine_owner());
    EXPECT_TRUE(debug_log_lines().empty());
}

// The problem is shown as a message and told to the caller by a negative result; no header line
// reaches the log.
TEST_F(DeveloperReports, LoadPbemOfAFileThatCannotBeReadShowsTheProblem)
{
    EXPECT_LT(developer_load_pbem_report("Commin/none_such.pbm"), 0);
    EXPECT_EQ(seam.count_messages("PBEM File Problem! Contact Host!"), 1);
    EXPECT_TRUE(debug_log_lines().empty());
}

}  // namespace
}  // namespace ardensk
