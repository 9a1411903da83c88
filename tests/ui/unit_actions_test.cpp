// The map's unit organisation actions, headless, run by their names:
// lending with a leader, the feudal levy, removal to the pool by phase and
// kind, loading and unloading fleets, and the insurrection areas.
#include "ui/unit_actions.h"

#include <cstring>

#include "map_action_fixture.h"
#include "model/queries/carrier_queries.h"
#include "model/units/unit_names.h"
#include "rules/nations/nation_record.h"
#include "support/case_print.h"
#include "ui/unit_pick_list.h"

namespace ardensk {
namespace {

using namespace query_scenario;

constexpr int kCorps = 1;
constexpr int kLeader = 2;
constexpr int kFleet = 5;
constexpr int kPassenger = 6;

// Copies at most one character less than the field holds and never touches the last byte, so the
// record's last byte must already be zero. Shorter codes are padded with zeros, which wipes out a
// longer earlier one.
void set_type_code(COUNTER& u, const char* code) { std::strncpy(u.type_code, code, sizeof u.type_code - 1); }

class UnitActions : public MapActionTest {
protected:
    // A French fleet carrying a corps in the port box of the area (Brest's
    // port, or the Channel at sea) is told to unload.
    void unload_from(int area)
    {
        place(s, kFleet, kFrance, kFleetClass, area, AREALOC_PORT, {{FACTOR_TRANSPORTS, 4}});
        // The corps starts in Brest's field even when the fleet is in the Channel; load_unit is
        // what puts it aboard.
        place(s, kPassenger, kFrance, kCorpsClass, kBrest, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 2}});
        // ASSERT_NE leaves the function by a plain return, so this helper has to stay void.
        ASSERT_NE(load_unit(kFleet, kPassenger), -1);
        unit_selected = kFleet;
        Edit_Area = area;
        run("unloadunit");
    }
};

TEST_F(UnitActions, LendingALeaderLendsTheCorpsItCommandsWithIt)
{
    COUNTER& corps = place(s, kCorps, kFrance, kCorpsClass, kParis, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 4}});
    COUNTER& leader = place(s, kLeader, kFrance, kLeaderClass, kParis, AREALOC_FIELD_FIRST);
    // The link runs from the corps to its leader, and the leader's own link stays -1. Lending the
    // leader therefore has to find the corps that points to it.
    corps.leader_link = kLeader;
    leader.leader_link = -1;
    // The borrower is chosen from a list of allies, so Prussia has to be one.
    relate(kFrance, kPrussia, RELATION_ALLIED);
    unit_selected = kLeader;
    // Answers are queued before the action, since it asks its questions while it runs.
    seam.answer(ANSWER_YES);                // the loan
    window.nation_answers = {{kPrussia}};  // the borrower
    run("lendunit");
    EXPECT_EQ(corps.nation, kPrussia);
    EXPECT_EQ(corps.lender, kFrance);
    EXPECT_EQ(leader.nation, kPrussia);
    EXPECT_EQ(leader.lender, kFrance);
    // One choice of nation serves both units; the corps does not bring up a list of its own.
    EXPECT_EQ(window.count("nations Select Ally..."), 1);
    ASSERT_FALSE(seam.messages.empty());
    EXPECT_NE(seam.messages.back().text.find("Have Been Loaned To Prussia"), std::string::npos);
}

TEST_F(UnitActions, ALeaderIsAttachedThroughThePickAndDetachedWithAHeadline)
{
    COUNTER& corps = place(s, kCorps, kFrance, kCorpsClass, kParis, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 4}});
    COUNTER& leader = place(s, kLeader, kFrance, kLeaderClass, kParis, AREALOC_FIELD_FIRST);
    corps.leader_link = -1;
    leader.leader_link = -1;
    leader.land_flag = 1;  // a leader of land forces, who may command the corps
    unit_selected = kCorps;
    run("setleader");
    // The action stops here: it remembers the corps, opens the pick list and waits. No leader is
    // attached yet.
    EXPECT_EQ(map_action_mode, MAP_MODE_ATTACH_LEADER);
    EXPECT_EQ(action_arg1, kCorps);
    EXPECT_EQ(window.count("unit pick"), 1);

    // The link is made by hand in place of a pick, and the waiting mode is reset, so that the
    // second half starts as if the leader had been attached normally.
    corps.leader_link = kLeader;
    map_action_mode = 0;
    run("clearleader");
    EXPECT_EQ(corps.leader_link, -1);
    EXPECT_EQ(corps.move_flag, 1) << "the unit may not move further this phase";
}

TEST_F(UnitActions, ALeaderCommandingNothingCannotBeLent)
{
    // No corps is placed, so none can point to this leader. The refusal speaks of no unit although
    // the leader is selected, and the lender stays at -1, the value for a unit not on loan.
    place(s, kLeader, kFrance, kLeaderClass, kParis, AREALOC_FIELD_FIRST).leader_link = -1;
    unit_selected = kLeader;
    run("lendunit");
    EXPECT_EQ(status(), "No Unit Selected!");
    EXPECT_EQ(unit_info[kLeader].lender, -1);
}

// The feudal levy by month and kind of unit.
struct LevyCase {
    // Months count from 0: 11 is December, and 10 is already refused.
    int month;
    const char* type_code;
    // The expected refusal; left empty where the levy is allowed, because the test then builds the
    // prompt itself from the province and unit names.
    const char* status;
    int mode_after;
};

// gtest finds this by argument lookup, so it must stay in the namespace of LevyCase.
void PrintTo(const LevyCase& c, std::ostream* os) { print_fields(os, "month", c.month, "type_code", c.type_code); }

class FeudalLevy : public MapActionTest, public ::testing::WithParamInterface<LevyCase> {};

TEST_P(FeudalLevy, IsRaisedOnlyInDecemberForAFeudalUnit)
{
    const LevyCase c = GetParam();
    game_state.month = static_cast<std::int8_t>(c.month);
    COUNTER& unit = place(s, kCorps, kFrance, kCorpsClass, kParis, AREALOC_FIELD_FIRST, {{FACTOR_MILITIA, 2}});
    set_type_code(unit, c.type_code);
    std::strncpy(unit.name, "Breton Levy", sizeof unit.name - 1);
    // The home province supplies both the name in the prompt and the second argument left for the
    // click on the map.
    unit.home_provinces[0] = kProvinceFrance;
    unit_selected = kCorps;
    run("unitlevy");
    // Checked for every row: a refusal must leave no mode waiting for a click, and an accepted
    // levy must wait for its area.
    EXPECT_EQ(map_action_mode, c.mode_after);
    if (c.mode_after == MAP_MODE_PLACE_SPECIAL) {
        EXPECT_EQ(status(), std::string("Select Area In Ile de France Province To Raise ") +
                                get_unit_display_name(kCorps) + " Unit...");
        EXPECT_EQ(action_arg1, kCorps);
        EXPECT_EQ(action_arg2, kProvinceFrance);
    } else {
        EXPECT_EQ(status(), c.status);
    }
}

// Each refused row differs from the accepted one in a single value, the month or the type code, so
// its message can be traced to that value.
INSTANTIATE_TEST_SUITE_P(MapActions, FeudalLevy,
                         ::testing::Values(LevyCase{11, "14", "", MAP_MODE_PLACE_SPECIAL},
                                           LevyCase{10, "14", "Levies Only In December!", 0},
                                           LevyCase{11, "0", "Not Allowed For This Unit!", 0}));

TEST_F(UnitActions, ALevyWithAnEnemyInTheHomeProvinceIsRefused)
{
    game_state.month = 11;
    COUNTER& unit = place(s, kCorps, kFrance, kCorpsClass, kParis, AREALOC_FIELD_FIRST, {{FACTOR_MILITIA, 2}});
    set_type_code(unit, "14");
    unit.home_provinces[0] = kProvinceFrance;
    // The enemy stands in Lorraine while the levy unit is in Paris: the whole home province is
    // searched, not just the unit's own area. No relation is set here, so the test relies on
    // Britain being an enemy from the start.
    place(s, 9, kBritain, kCorpsClass, kLorraine, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 2}});
    unit_selected = kCorps;
    run("unitlevy");
    EXPECT_EQ(status(), "Enemy In Home Province!");
}

// Removal to the pool by phase and kind; the questions are answered yes.
struct RemovalCase {
    int phase;
    int class_index;
    const char* type_code;
    // A removed unit keeps its record, and its area field then holds one of the LOCATION_ values
    // instead of an area.
    int area_after;        ///< where the unit ends; the area it stood in when it stays
    const char* status;    ///< the status line afterwards
};

void PrintTo(const RemovalCase& c, std::ostream* os)
{
    print_fields(os, "phase", c.phase, "class_index", c.class_index, "type_code", c.type_code);
}

class RemovalToThePool : public MapActionTest, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(RemovalToThePool, SendsTheUnitWhereItsPhaseAndKindSay)
{
    const RemovalCase c = GetParam();
    phase(c.phase);
    // A default answer covers however many questions a row brings up, so the rows need not know
    // their number.
    seam.default_answer = ANSWER_YES;
    // The three infantry matter in the builds phase, where a unit that still has strength is not
    // removed.
    COUNTER& unit = place(s, kCorps, kFrance, c.class_index, kLorraine, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 3}});
    set_type_code(unit, c.type_code);
    unit_selected = kCorps;
    run("deletecounter");
    EXPECT_EQ(unit_info[kCorps].area, c.area_after);
    EXPECT_EQ(status(), c.status);
}

// In setup the corps goes back to the unplaced units, later to the force pool. While moving on
// land, codes "14" and "15" may go and "0" may not; in the economic phase "11" may. In the builds
// phase "14" is refused for its kind, but "0" gets past that check and is refused for its strength
// of 3.
INSTANTIATE_TEST_SUITE_P(
    MapActions, RemovalToThePool,
    ::testing::Values(RemovalCase{PHASE_SETUP, kCorpsClass, "0", LOCATION_UNPLACED, ""},
                      RemovalCase{PHASE_LAND_MOVE, kCorpsClass, "0", kLorraine, "Not Allowed For This Unit!"},
                      RemovalCase{PHASE_LAND_MOVE, kCorpsClass, "14", LOCATION_FORCE_POOL, ""},
                      RemovalCase{PHASE_LAND_MOVE, kCorpsClass, "15", LOCATION_FORCE_POOL, ""},
                      RemovalCase{PHASE_ECONOMIC, kCorpsClass, "11", LOCATION_FORCE_POOL, ""},
                      RemovalCase{PHASE_ECONOMIC, kCorpsClass, "0", kLorraine, "Not Allowed For This Unit!"},
                      RemovalCase{PHASE_BUILDS, kCorpsClass, "14", kLorraine, "Not Allowed For This Unit!"},
                      RemovalCase{PHASE_BUILDS, kCorpsClass, "0", kLorraine, "Unit Still Has Strength!"}));

// A garrison in a port city may leave it: Paris given a port.
TEST_F(UnitActions, ADeclinedDemobilisationShowsItsOwnErrorLine)
{
    phase(PHASE_BUILDS);
    ainfo[kParis].port = PORT_MEDIUM;
    place(s, kCorps, kFrance, kGarrisonClass, kParis, AREALOC_CITY_FIRST, {{FACTOR_INFANTRY, 3}});
    unit_selected = kCorps;
    // The two answers are used up in this order, so the first question is accepted and the second
    // declined.
    seam.answer(ANSWER_YES);  // "Remove ..."
    seam.answer(ANSWER_NO);   // "Demobilize ... Garrison"
    run("deletecounter");
    EXPECT_EQ(status(), "Unit Still Has Strength!") << "never the answer taken as a line number";
    EXPECT_EQ(status_line().error_number, 23);
    EXPECT_EQ(unit_info[kCorps].area, kParis);
    // Declining must also leave the strength alone: all three infantry are still there.
    EXPECT_EQ(unit_info[kCorps].factors[FACTOR_INFANTRY][COUNTER::factor_current], 3);
}

TEST_F(UnitActions, AnAcceptedDemobilisationTakesTheGarrisonOffTheMap)
{
    phase(PHASE_BUILDS);
    ainfo[kParis].port = PORT_MEDIUM;
    place(s, kCorps, kFrance, kGarrisonClass, kParis, AREALOC_CITY_FIRST, {{FACTOR_INFANTRY, 3}});
    unit_selected = kCorps;
    seam.default_answer = ANSWER_YES;
    run("deletecounter");
    // Passes if the record was freed or if it is still in use somewhere other than Paris. The
    // `used` test comes first, so the area is read just for a record in use.
    EXPECT_FALSE(unit_info.used(kCorps) && unit_info[kCorps].area == kParis);
    // The selection must not go on pointing to a unit that has left the map.
    EXPECT_EQ(unit_selected, -1);
}

TEST_F(UnitActions, UnloadingInAPortLandsAtOnce)
{
    // A fleet in port needs no choice of coast: the corps is put ashore in the same area, and no
    // mode is left waiting for a click.
    unload_from(kBrest);
    EXPECT_EQ(unit_info[kPassenger].area, kBrest);
    EXPECT_EQ(unit_info[kPassenger].slot, AREALOC_FIELD_FIRST);
    EXPECT_EQ(status(), "Units Landed.");
    EXPECT_EQ(map_action_mode, 0);
}

TEST_F(UnitActions, UnloadingAtSeaWaitsForTheClickOnACoast)
{
    unload_from(kChannel);
    EXPECT_EQ(map_action_mode, MAP_MODE_UNLOAD);
    // The fleet and its sea area are kept in the two arguments for the click that finishes the
    // landing.
    EXPECT_EQ(action_arg1, kFleet);
    EXPECT_EQ(action_arg2, kChannel);
    EXPECT_EQ(status(), "Select Area To Land...");
    EXPECT_EQ(window.count("landing outline 6 20"), 1);
}

TEST_F(UnitActions, AClickOnTheCoastCompletesTheUnloadingAtSea)
{
    unload_from(kChannel);
    ASSERT_EQ(map_action_mode, MAP_MODE_UNLOAD);
    // The corps was placed in Brest before loading, so without this check the test could pass with
    // nothing having moved.
    ASSERT_NE(unit_info[kPassenger].area, kBrest) << "carried";
    // Turns the area number into a pixel: 30 areas to a row, 120 pixels apart, the first at 60.
    // Area 31 would be at x 180, and its y of 180 becomes 220 with the extra 40.
    map_press(window, MAP_BUTTON_LEFT, 60 + (kBrest % 30) * 120, 60 + (kBrest / 30) * 120 + 40);
    EXPECT_EQ(unit_info[kPassenger].area, kBrest);
    EXPECT_EQ(get_first_passenger(kFleet), -1);
    EXPECT_NE(map_action_mode, MAP_MODE_UNLOAD);
}

TEST_F(UnitActions, LoadingOutsideAPortIsRefused)
{
    // The fleet is at sea although its slot is the port one, so it is the area that decides. Its
    // four transports rule out a lack of room as the reason.
    place(s, kFleet, kFrance, kFleetClass, kChannel, AREALOC_PORT, {{FACTOR_TRANSPORTS, 4}});
    unit_selected = kFleet;
    run("loadunit");
    EXPECT_EQ(status(), "Fleet Must Be In Port!");
}

TEST_F(UnitActions, LoadingInAPortOffersTheUnitsThere)
{
    place(s, kFleet, kFrance, kFleetClass, kBrest, AREALOC_PORT, {{FACTOR_TRANSPORTS, 4}});
    COUNTER& passenger = place(s, kPassenger, kFrance, kCorpsClass, kBrest, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 2}});
    // The corps gets the land flag and its full movement, 4 of 4, so that neither can keep it off
    // the list.
    passenger.land_flag = 1;
    passenger.movement = 4;
    passenger.movement_points = 4;
    unit_selected = kFleet;
    run("loadunit");
    EXPECT_EQ(window.count("unit pick"), 1);
    // The corps is only offered so far; loading waits for a pick from the list.
    EXPECT_EQ(map_action_mode, MAP_MODE_LOAD);
    EXPECT_EQ(action_arg1, kFleet);
}

TEST_F(UnitActions, AUnitToUnitTransferOffersTheUnitsBesideIt)
{
    place(s, kCorps, kFrance, kCorpsClass, kParis, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 4}});
    // Same nation, same area and same slot: the second corps is a neighbour that can take factors.
    place(s, kPassenger, kFrance, kCorpsClass, kParis, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 2}});
    unit_selected = kCorps;
    Edit_Area = kParis;
    run("unittounit");
    EXPECT_EQ(map_action_mode, MAP_MODE_TRANSFER);
    EXPECT_EQ(action_arg1, kCorps);
    EXPECT_EQ(window.count("unit pick"), 1);
}

TEST_F(UnitActions, ThePickedUnitTakesTheFactorsItHasRoomFor)
{
    COUNTER& from = place(s, kCorps, kFrance, kCorpsClass, kParis, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 4}});
    COUNTER& to = place(s, kPassenger, kFrance, kCorpsClass, kParis, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 2}});
    // The receiver holds 2 and may hold 5, so it has room for 3 of the 4 offered: it ends with 5
    // and the giver with 1.
    to.factors[FACTOR_INFANTRY][COUNTER::factor_maximum] = 5;
    unit_selected = kCorps;
    Edit_Area = kParis;
    run("unittounit");
    // Looks the corps up by its number, so the test does not depend on the order of the list. The
    // limit of 30 ends the search if it is missing, and the ASSERT below then stops the test
    // before a wrong row is picked.
    int row = 0;
    while (row < 30 && unit_pick_row(row).unit != kPassenger) ++row;
    ASSERT_LT(row, 30);
    seam.answer(ANSWER_YES);
    on_unit_list_pick(window, row);
    EXPECT_EQ(to.factors[FACTOR_INFANTRY][COUNTER::factor_current], 5);
    EXPECT_EQ(from.factors[FACTOR_INFANTRY][COUNTER::factor_current], 1);
    // The selection moves to the unit that took the factors, and the -1 in the next check shows
    // that no giver is remembered any longer.
    EXPECT_EQ(unit_selected, kPassenger);
    EXPECT_EQ(action_arg1, -1);
}

TEST_F(UnitActions, NoFactorsAreTransferredUnderSiege)
{
    place(s, kCorps, kFrance, kCorpsClass, kLondon, AREALOC_CITY_FIRST, {{FACTOR_INFANTRY, 4}});
    place(s, 9, kBritain, kCorpsClass, kLondon, AREALOC_CITY_OPPOSING, {{FACTOR_INFANTRY, 4}});
    ainfo[kLondon].city_controller = kFrance;
    // France holds the city with a British corps opposing it there; together with this flag that
    // makes the French corps the besieged side.
    ainfo[kLondon].siege = 1;
    unit_selected = kCorps;
    Edit_Area = kLondon;
    run("unittounit");
    ASSERT_FALSE(seam.messages.empty());
    EXPECT_EQ(seam.messages.back().text, "You CANNOT Transfer Factors Under Siege!");
    // The refusal comes before any list is opened, so no transfer is left waiting.
    EXPECT_EQ(map_action_mode, 0);
}

TEST_F(UnitActions, AGarrisonWithNoEnemyNearTransfersItsFactors)
{
    // The counterpart of the siege test: the units stand in the same city slot, but no enemy is
    // there and the siege value is 0.
    place(s, kCorps, kFrance, kCorpsClass, kParis, AREALOC_CITY_FIRST, {{FACTOR_INFANTRY, 4}});
    place(s, kPassenger, kFrance, kCorpsClass, kParis, AREALOC_CITY_FIRST, {{FACTOR_INFANTRY, 2}});
    ainfo[kParis].city_controller = kFrance;
    ASSERT_EQ(ainfo[kParis].siege, 0);
    unit_selected = kCorps;
    Edit_Area = kParis;
    run("unittounit");
    // Reports the text of each message as a failure, so a wrong refusal shows its reason in the
    // test output.
    for (const auto& m : seam.messages) ADD_FAILURE() << "unexpected message: " << m.text;
    EXPECT_EQ(map_action_mode, MAP_MODE_TRANSFER);
    EXPECT_EQ(window.count("unit pick"), 1);
}

TEST_F(UnitActions, AFourthInsurrectionAreaIsRefused)
{
    NATION& france = nation_info[kFrance];
    france.insurrection_areas[0] = kParis;
    france.insurrection_areas[1] = kBrest;
    // This fills the last of the three places. Munich is not among them, so the command below is a
    // request to add a fourth.
    france.insurrection_areas[2] = kLorraine;
    Edit_Area = kMunich;
    run("toggleins");
    ASSERT_FALSE(seam.messages.empty());
    EXPECT_EQ(seam.messages.back().text, "Maximum Number Of Insurrection Areas (3) Already Set!");
}

}  // namespace
}  // namespace ardensk
