// The full unit report on a small game of France, Great Britain and their
// free states: the rows of its three modes, the area a row sends the map
// to (area 0 included), the units not yet available of the local nation
// alone, and the release of a prisoner leader by a double click.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/player_record.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "platform/scripted_seam.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/golden_text.h"
#include "support/scenario_builder.h"
#include "ui/unit_report_view.h"

namespace ardensk {
namespace {

constexpr int kSaxony = 20;
constexpr int kPortugal = 21;
// Paris is area 0 on purpose: a valid area may be 0, and code that takes 0 for "no area" would
// fail the jump test. The value for no area is -1.
constexpr int kParis = 0;
constexpr int kDresden = 1;
constexpr int kLondon = 2;
constexpr int kChannel = 3;

// Numbers start at 1 and follow the order of declaration. The reports list their rows in unit
// order, so a unit inserted in the middle changes the numbers and rows in the golden file.
enum Unit : int {
    kFirstCorps = 1,
    kBrestFleet,
    kParisGarrison,
    kParisDepot,
    kMurat,
    kSaxonCorps,
    kPoolCorps,
    kMoore,
    kBritishCorps,
    kLateCorps,
    kPortugueseCorps,
    kLateSaxonCorps,
    kNey,
};

// Sets up one small game with units in play, held as prisoners and not yet available, on both the
// French and the British side. The tests build a report from it by mode, with France to play
// unless they change that.
class UnitReportModes : public ContextTest {
protected:
    void SetUp() override
    {
        build.nation(MAJOR_FRANCE, "France", NATION_KIND_MAJOR).capital_area = kParis;
        build.nation(MAJOR_GREAT_BRITAIN, "Great Britain", NATION_KIND_MAJOR).capital_area = kLondon;
        build.nation(kSaxony, "Saxony", NATION_KIND_MINOR);
        build.nation(kPortugal, "Portugal", NATION_KIND_MINOR);
        // These relations tie each minor to its major. Saxon units count as French in the reports
        // through the first one, while the Portuguese belong with Great Britain.
        nation_info[MAJOR_FRANCE].relation[kSaxony] = RELATION_FREE_STATE;
        nation_info[MAJOR_GREAT_BRITAIN].relation[kPortugal] = RELATION_FREE_STATE;
        build.land_area(kParis, "Paris", MAJOR_FRANCE, -1);
        build.land_area(kDresden, "Dresden", kSaxony, -1);
        build.land_area(kLondon, "London", MAJOR_GREAT_BRITAIN, -1);
        build.sea_area(kChannel, "Channel");
        build.unit_class(0, "Corps", UNIT_KIND_CORPS, -1);
        build.unit_class(1, "Fleet", UNIT_KIND_FLEET, -1);
        build.unit_class(2, "Garrison", UNIT_KIND_GARRISON, -1);
        build.unit_class(3, "Depot", UNIT_KIND_DEPOT, -1);
        build.unit_class(4, "Leader", UNIT_KIND_LEADER, -1);
        COUNTER& first = build.unit(kFirstCorps, "FR 1st", MAJOR_FRANCE, 0, kParis, 0);
        set_unit_factors(first, {{FACTOR_INFANTRY, 6}, {FACTOR_CAVALRY, 2}});
        // Lowered after the factors are set, so that the corps stands at 4 of its 6 infantry and
        // its current strength differs from its full one.
        first.factors[FACTOR_INFANTRY][COUNTER::factor_current] = 4;
        first.supply_state = 1;
        COUNTER& fleet = build.unit(kBrestFleet, "FR Brest", MAJOR_FRANCE, 1, kChannel, 4);
        set_unit_factors(fleet, {{FACTOR_HEAVY_SHIPS, 3}, {FACTOR_LIGHT_SHIPS, 4}});
        fleet.supply_state = 1;
        set_unit_factors(build.unit(kParisGarrison, "FR Paris", MAJOR_FRANCE, 2, kParis, 1), {{FACTOR_INFANTRY, 2}});
        build.unit(kParisDepot, "FR Paris", MAJOR_FRANCE, 3, kParis, 0);
        // A unit without a place on the map: it has no area that a click could send the map to.
        build.unit_off_map(kMurat, "FR Murat", MAJOR_FRANCE, 4, LOCATION_UNPLACED);
        COUNTER& saxons = build.unit(kSaxonCorps, "SX 1st", kSaxony, 0, kDresden, 0);
        set_unit_factors(saxons, {{FACTOR_MILITIA, 3}});
        saxons.supply_state = -1;
        build.unit_off_map(kPoolCorps, "FR 9th", MAJOR_FRANCE, 0, LOCATION_FORCE_POOL);
        // For a captured unit the slot holds the nation that keeps it prisoner, not a place in an
        // area. Moore and the British corps are therefore in French hands, and Ney below in
        // British hands.
        build.unit_off_map(kMoore, "GB Moore", MAJOR_GREAT_BRITAIN, 4, LOCATION_CAPTURED).slot = MAJOR_FRANCE;
        build.unit_off_map(kBritishCorps, "GB 2nd", MAJOR_GREAT_BRITAIN, 0, LOCATION_CAPTURED).slot = MAJOR_FRANCE;
        // The negative areas -1005 and -1010 keep these three corps off the map and put them in
        // the mode of units not yet available.
        build.unit_off_map(kLateCorps, "FR 10th", MAJOR_FRANCE, 0, -1005);
        build.unit_off_map(kPortugueseCorps, "PO 1st", kPortugal, 0, -1005);
        build.unit_off_map(kLateSaxonCorps, "SX 2nd", kSaxony, 0, -1010);
        build.unit_off_map(kNey, "FR Ney", MAJOR_FRANCE, 4, LOCATION_CAPTURED).slot = MAJOR_GREAT_BRITAIN;
        game_state.current_nation = MAJOR_FRANCE;
    }

    // Gives the row number as the view counts it, where 0 is the header: the unit at index 0 of
    // the rows is in row 1. The result is -1 when the unit has no row, so a test that expects a
    // row must not mistake -1 for one.
    static int row_of(const UnitReport& report, int unit)
    {
        for (std::size_t r = 0; r < report.rows.size(); ++r)
            if (report.rows[r].unit == unit) return static_cast<int>(r) + 1;
        return -1;
    }

    ScenarioBuilder build;
    ScriptedSeam seam;
};

TEST_F(UnitReportModes, EachModeListsItsUnitsInUnitOrderWithTheirPlaceSupplyAndFactors)
{
    std::vector<std::string> lines;
    for (int mode : {UNIT_REPORT_IN_PLAY, UNIT_REPORT_PRISONERS, UNIT_REPORT_NOT_AVAILABLE}) {
        const UnitReport report = unit_report(mode);
        lines.push_back("mode " + std::to_string(mode) + ": " + report.title);
        for (const UnitReportRow& row : report.rows) {
            std::string line = std::to_string(row.unit);
            // A bar goes before each cell and one more after the last, so empty cells stay visible
            // in the golden file: unit 1 with cells "A" and "" becomes "1|A||".
            for (const std::string& cell : row.cells) line += "|" + cell;
            lines.push_back(line + "|");
        }
    }
    expect_golden("ui/golden/unit_report_modes.txt", lines);
}

TEST_F(UnitReportModes, ANationWithNothingInAModeGetsNoRowsBelowTheHeader)
{
    // The British units are prisoners and the Portuguese corps is not yet available, so nothing is
    // left in play. The one prisoner in British hands is Ney.
    game_state.current_nation = MAJOR_GREAT_BRITAIN;
    EXPECT_TRUE(unit_report(UNIT_REPORT_IN_PLAY).rows.empty());
    EXPECT_EQ(unit_report(UNIT_REPORT_PRISONERS).rows.size(), 1U);
}

TEST_F(UnitReportModes, TheUnitsNotYetAvailableAreThoseOfTheLocalNationAndItsFreeStatesAlone)
{
    // France plays at this machine by e-mail while Great Britain is to play.
    game_state.play_mode = PLAY_MODE_PBEM_HOST;
    // Makes France the local nation, although the current nation below is Great Britain. The
    // report must follow the former, which its nation field confirms.
    player_info[MAJOR_FRANCE].type = PLAYER_TYPE_EMAIL_HOST;
    game_state.current_nation = MAJOR_GREAT_BRITAIN;
    const UnitReport report = unit_report(UNIT_REPORT_NOT_AVAILABLE);
    EXPECT_EQ(report.nation, MAJOR_FRANCE);
    EXPECT_NE(row_of(report, kLateCorps), -1);
    // The Saxon corps comes in through the free state relation with France. The Portuguese corps
    // stays out although its protector is the nation to play.
    EXPECT_NE(row_of(report, kLateSaxonCorps), -1);
    EXPECT_EQ(row_of(report, kPortugueseCorps), -1);
}

TEST_F(UnitReportModes, AUnitOnTheMapSendsTheMapToItsAreaAreaZeroIncluded)
{
    const UnitReport report = unit_report(UNIT_REPORT_IN_PLAY);
    // The expected value here is 0, a real jump, which only differs from a refusal because that is
    // -1.
    EXPECT_EQ(unit_report_jump_area(report, row_of(report, kFirstCorps)), kParis);
    EXPECT_EQ(unit_report_jump_area(report, row_of(report, kBrestFleet)), kChannel);
    EXPECT_EQ(unit_report_jump_area(report, row_of(report, kMurat)), -1);
    // Valid rows run from 1 to the number of rows. The header at 0 and the row just past the end
    // are both refused: with five rows, 6 gives -1.
    EXPECT_EQ(unit_report_jump_area(report, 0), -1);
    EXPECT_EQ(unit_report_jump_area(report, static_cast<int>(report.rows.size()) + 1), -1);
    const UnitReport prisoners = unit_report(UNIT_REPORT_PRISONERS);
    EXPECT_EQ(unit_report_jump_area(prisoners, row_of(prisoners, kMoore)), -1);
    const UnitReport later = unit_report(UNIT_REPORT_NOT_AVAILABLE);
    EXPECT_EQ(unit_report_jump_area(later, row_of(later, kLateCorps)), -1);
}

TEST_F(UnitReportModes, AReleasedPrisonerLeaderGoesToHisCapitalAndLeavesTheList)
{
    UnitReport report = unit_report(UNIT_REPORT_PRISONERS);
    // The answer must be in place before the call, because the question is asked and answered
    // inside it.
    seam.answer(ANSWER_YES);
    EXPECT_TRUE(release_prisoner_row(report, row_of(report, kMoore)));
    ASSERT_EQ(seam.questions.size(), 1U);
    EXPECT_EQ(seam.questions[0].text, "Leader Prisoner Release\nRelease Moore To Great Britain?");
    // London is the capital area that the fixture gave to Great Britain, so the leader returns to
    // his own nation and not to his captor's.
    EXPECT_EQ(unit_info[kMoore].area, kLondon);
    // The same report object is searched again without being built anew: the release itself takes
    // the row out, and the other prisoner keeps his.
    EXPECT_EQ(row_of(report, kMoore), -1);
    EXPECT_NE(row_of(report, kBritishCorps), -1);
}

TEST_F(UnitReportModes, APrisonerCorpsIsAskedAboutButNothingMoves)
{
    UnitReport report = unit_report(UNIT_REPORT_PRISONERS);
    seam.answer(ANSWER_YES);
    // Even a yes has no effect on a corps. The question is counted to show that the refusal comes
    // after it, not before.
    EXPECT_FALSE(release_prisoner_row(report, row_of(report, kBritishCorps)));
    EXPECT_EQ(seam.questions.size(), 1U);
    EXPECT_EQ(unit_info[kBritishCorps].area, LOCATION_CAPTURED);
}

TEST_F(UnitReportModes, ADoubleClickOutsideThePrisonersAsksNothing)
{
    UnitReport report = unit_report(UNIT_REPORT_IN_PLAY);
    // The mode of the report decides here: no question may appear, so no answer is prepared until
    // the prisoner case below.
    EXPECT_FALSE(release_prisoner_row(report, row_of(report, kFirstCorps)));
    EXPECT_TRUE(seam.questions.empty());
    UnitReport prisoners = unit_report(UNIT_REPORT_PRISONERS);
    seam.answer(ANSWER_NO);
    // A no gives the same false result as a refused row, so the leader's area is checked too.
    EXPECT_FALSE(release_prisoner_row(prisoners, row_of(prisoners, kMoore)));
    EXPECT_EQ(unit_info[kMoore].area, LOCATION_CAPTURED);
}

}  // namespace
}  // namespace ardensk
