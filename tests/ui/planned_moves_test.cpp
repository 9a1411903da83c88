// Whose planned moves the map shows as arrows, and which steps of a path
// become arrows: up to the unit's present position, between area centres
// for an army and between the boxes it used for a fleet.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <vector>

#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"
#include "ui/planned_moves.h"

namespace ardensk {
namespace {

// Sets up three corps with the same finished move and asks for arrows in two ways:
// unit_move_arrows for one unit, and planned_move_arrows for the units that the current mode lets
// through. The first group of tests changes a path or a position and checks the number of arrows,
// their ends and colour. The table of modes at the end sets aar_mode and unit_selected, both
// global, and compares the set of units that have arrows.
constexpr int kFrenchCorps = 10;
constexpr int kAustrianCorps = 11;
constexpr int kBavarianCorps = 12;
constexpr int kFleet = 13;

// Writes all 36 steps, so nothing of an earlier path remains: areas past the end of the list
// become -1 and boxes become 0.
void set_path(COUNTER& unit, std::vector<int> areas, std::vector<int> boxes = {})
{
    for (int i = 0; i < 36; ++i) {
        unit.move_path[i] = i < static_cast<int>(areas.size()) ? areas[i] : -1;
        unit.move_slots[i] = i < static_cast<int>(boxes.size()) ? boxes[i] : 0;
    }
}

// France (blue) and Austria, Bavaria a free state of France; land areas
// 31, 32, 33 in a row (centres 180, 300 and 420 on the line y 180), seas
// 4 and 5. Each corps moved 31 -> 32 -> 33 this turn.
class PlannedMoves : public ContextTest {
protected:
    PlannedMoves()
    {
        b.nation(0, "France", NATION_KIND_MAJOR).color = 0x00FF0000;
        b.nation(2, "Austria", NATION_KIND_MAJOR).color = 0x00FFFFFF;
        b.nation(20, "Bavaria", NATION_KIND_MINOR).relation[0] = RELATION_FREE_STATE;
        b.province(0, "Ile", 0);
        for (int area : {31, 32, 33}) b.land_area(area, "Land", 0, 0);
        b.sea_area(4, "Channel");
        b.sea_area(5, "Atlantic");
        b.unit_class(1, "Corps", UNIT_KIND_CORPS, 0);
        b.unit_class(2, "Fleet", UNIT_KIND_FLEET, 0);
        // Each corps stands in 33, the last area of its path, so without further changes both of
        // its steps count as made.
        for (auto [unit, nation] : {std::pair{kFrenchCorps, 0}, std::pair{kAustrianCorps, 2}, std::pair{kBavarianCorps, 20}})
            set_path(b.unit(unit, "Corps", nation, 1, 33, 0), {31, 32, 33});
        game_state.current_nation = 0;
    }

    std::set<int> units_with_arrows()
    {
        // A corps has one arrow per step, two here; the set reduces them to one entry per unit.
        std::set<int> units;
        for (const PlannedMoveArrow& arrow : planned_move_arrows()) units.insert(arrow.unit);
        return units;
    }

    ScenarioBuilder b;
};

TEST_F(PlannedMoves, AnArmysArrowsRunFromAreaCentreToAreaCentreUpToWhereItStands)
{
    const std::vector<PlannedMoveArrow> arrows = unit_move_arrows(kFrenchCorps);
    ASSERT_EQ(arrows.size(), 2u);
    EXPECT_EQ(arrows[0].from.x, 180);
    EXPECT_EQ(arrows[0].to.x, 300);
    EXPECT_EQ(arrows[1].from.x, 300);
    EXPECT_EQ(arrows[1].to.x, 420);
    EXPECT_EQ(arrows[1].to.y, 180);
    EXPECT_EQ(arrows[1].corners[4].x, 420) << "the tip is the end of the step";
    EXPECT_EQ(arrows[0].fill_colour, 0x00FF0000);
}

TEST_F(PlannedMoves, AUnitThatCameBackShowsItsPathUpToItsLastVisitOfTheArea)
{
    COUNTER& corps = unit_info[kFrenchCorps];
    set_path(corps, {31, 32, 33, 32, 31});
    // The unit's area 32 is at positions 1 and 3 of the path. The last visit counts, so the steps
    // 31-32, 32-33 and 33-32 give 3 arrows; stopping at the first visit would give 1.
    corps.area = 32;  // the arrows read only where the unit stands
    EXPECT_EQ(unit_move_arrows(kFrenchCorps).size(), 3u);
}

TEST_F(PlannedMoves, AUnitStillInItsStartAreaOrOffItsPathShowsNoArrow)
{
    // The corps stands in 33. A path of 33 alone has a start and no step, and the path 31, 32 does
    // not contain 33 at all, so both give nothing.
    set_path(unit_info[kFrenchCorps], {33});
    EXPECT_TRUE(unit_move_arrows(kFrenchCorps).empty());
    set_path(unit_info[kFrenchCorps], {31, 32});
    EXPECT_TRUE(unit_move_arrows(kFrenchCorps).empty()) << "33 is not on the path after its start";
}

TEST_F(PlannedMoves, AFleetsArrowRunsBetweenTheBoxesItUsed)
{
    // The fleet stands in box 7 of sea 5. The second list gives the box for each area of the path,
    // so the arrow leaves from box 4 of sea 4 and ends at box 7 of sea 5.
    set_path(b.unit(kFleet, "Fleet", 0, 2, 5, 7), {4, 5}, {4, 7});
    const std::vector<PlannedMoveArrow> arrows = unit_move_arrows(kFleet);
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_EQ(arrows[0].from.x, ainfo[4].loc_pos[4].x);
    EXPECT_EQ(arrows[0].from.y, ainfo[4].loc_pos[4].y);
    EXPECT_EQ(arrows[0].to.x, ainfo[5].loc_pos[7].x);
    EXPECT_EQ(arrows[0].to.y, ainfo[5].loc_pos[7].y);
}

TEST_F(PlannedMoves, AFreeStatesArrowsTakeTheColourOfItsMajorPowerAndTheSelectedUnitIsMarked)
{
    unit_selected = kBavarianCorps;
    const std::vector<PlannedMoveArrow> arrows = unit_move_arrows(kBavarianCorps);
    ASSERT_FALSE(arrows.empty());
    EXPECT_EQ(arrows[0].fill_colour, 0x00FF0000);
    EXPECT_TRUE(arrows[0].selected);
    EXPECT_FALSE(unit_move_arrows(kFrenchCorps)[0].selected);
}

struct ModeCase {
    const char* name;
    int mode;
    int selected;
    std::set<int> shown;
};

// GoogleTest prints a parameter with this operator, so a failing case shows its name.
std::ostream& operator<<(std::ostream& out, const ModeCase& c) { return out << c.name; }

class PlannedMoveModes : public PlannedMoves, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(PlannedMoveModes, ShowTheUnitsTheMenuItemNames)
{
    aar_mode = GetParam().mode;
    unit_selected = GetParam().selected;
    EXPECT_EQ(units_with_arrows(), GetParam().shown);
}

// -1 stands for no selected unit, which leaves the two selection modes empty. With the Bavarian
// corps selected, the nation mode takes in the French corps too, as Bavaria is a free state of
// France. The last row selects the Austrian corps to show that the current nation mode ignores the
// selection: France is to move, so French and Bavarian units appear.
INSTANTIATE_TEST_SUITE_P(
    Menu, PlannedMoveModes,
    ::testing::Values(ModeCase{"Off", AAR_MODE_NONE, kFrenchCorps, {}},
                      ModeCase{"AllUnits", AAR_MODE_ALL_UNITS, -1, {kFrenchCorps, kAustrianCorps, kBavarianCorps}},
                      ModeCase{"SelectedUnit", AAR_MODE_SELECTED_UNIT, kAustrianCorps, {kAustrianCorps}},
                      ModeCase{"SelectedUnitWithNoneSelected", AAR_MODE_SELECTED_UNIT, -1, {}},
                      ModeCase{"SelectedUnitsNation", AAR_MODE_SELECTED_NATION, kBavarianCorps, {kFrenchCorps, kBavarianCorps}},
                      ModeCase{"SelectedUnitsNationWithNoneSelected", AAR_MODE_SELECTED_NATION, -1, {}},
                      ModeCase{"CurrentNation", AAR_MODE_CURRENT_NATION, kAustrianCorps, {kFrenchCorps, kBavarianCorps}}),
    [](const ::testing::TestParamInfo<ModeCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace ardensk
