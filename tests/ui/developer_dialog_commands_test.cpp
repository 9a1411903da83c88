// The developer dialog's commands on a small scenario: victory points, the
// order-of-moves search, buying corps from the pool, moving and deleting
// units, seat types and the battle file header taken from a received file.
#include <gtest/gtest.h>

#include <string>

#include "games/comm_file_writer.h"
#include "games/player_record.h"
#include "model/areas/area_boxes.h"
#include "model/session/map_selection.h"
#include "model/session/pending_interactions.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "platform/scripted_seam.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"
#include "ui/developer_dialog_commands.h"

namespace ardensk {
namespace {

// Calls the functions behind the developer dialog's commands directly, passing the texts its boxes
// would hold, and checks what they did to the global records. The fixture fills those records
// through the scenario builder before each test, while the scripted seam collects messages and
// beeps instead of showing them. Commands on a unit find it either in their listed-unit argument
// or in the global unit_selected, where -1 means none. A refused command is checked twice over: by
// its return value and by records that stayed as they were.
constexpr int kFrance = 0;
constexpr int kParis = 31;
constexpr int kLyon = 32;
constexpr int kCorps = 10;
constexpr int kGarrison = 11;
constexpr int kFleet = 12;
constexpr int kLeader = 13;
constexpr int kDepot = 14;
constexpr int kPoolCorps = 15;
constexpr int kPoolGarrison = 16;

// France with Paris and Lyon; a corps in Paris's field box and a garrison
// in its city; a fleet, a leader, a depot, a corps and a garrison of France
// in the force pool.
class DeveloperCommands : public ContextTest {
protected:
    // The number after the nation in each unit is its class from the list above it, so the classes
    // 1 to 5 decide what the commands take a unit for. The last argument of a unit on the map is
    // its box: 0 is the field, 1 the city.
    DeveloperCommands()
    {
        b.nation(kFrance, "France", NATION_KIND_MAJOR).vp = 20;
        b.nation(2, "Spain", NATION_KIND_MAJOR);
        b.province(0, "Ile", kFrance);
        b.land_area(kParis, "Paris", kFrance, 0);
        b.land_area(kLyon, "Lyon", kFrance, 0);
        b.unit_class(1, "Corps", UNIT_KIND_CORPS, kFrance);
        b.unit_class(2, "Garrison", UNIT_KIND_GARRISON, kFrance);
        b.unit_class(3, "Fleet", UNIT_KIND_FLEET, kFrance);
        b.unit_class(4, "Leader", UNIT_KIND_LEADER, kFrance);
        b.unit_class(5, "Depot", UNIT_KIND_DEPOT, kFrance);
        set_unit_factors(b.unit(kCorps, "FR I Corps", kFrance, 1, kParis, 0), {{FACTOR_INFANTRY, 6}});
        set_unit_factors(b.unit(kGarrison, "Paris", kFrance, 2, kParis, 1), {{FACTOR_INFANTRY, 3}});
        b.unit_off_map(kFleet, "FR Fleet", kFrance, 3, LOCATION_FORCE_POOL);
        b.unit(kLeader, "Ney", kFrance, 4, kParis, 0);
        b.unit_off_map(kDepot, "FR Depot", kFrance, 5, LOCATION_FORCE_POOL);
        set_unit_factors(b.unit_off_map(kPoolCorps, "FR II Corps", kFrance, 1, LOCATION_FORCE_POOL),
                         {{FACTOR_INFANTRY, 4}});
        b.unit_off_map(kPoolGarrison, "FR Garrison", kFrance, 2, LOCATION_FORCE_POOL);
        // A known phase, so that the move-order test can tell that a failed search left it alone.
        game_state.phase = 4;
        // With nothing selected, a test that needs a selected unit has to set one itself.
        unit_selected = -1;
    }

    ScriptedSeam seam;
    ScenarioBuilder b;
};

// The points come first and the nation number second, both as text: 20 with "-5" gives 15. The
// message count is taken before the call with "77", so it covers only the refusal of "Fr".
TEST_F(DeveloperCommands, AddGpsWithMinusFiveLowersThePointsAndLettersChangeNothing)
{
    EXPECT_TRUE(developer_add_gps("-5", "0"));
    EXPECT_EQ(nation_info[kFrance].vp, 15);
    EXPECT_FALSE(developer_add_gps("3", "Fr"));
    EXPECT_EQ(nation_info[kFrance].vp, 15);
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages.front().text, "'Fr' is not a valid integer value");
    EXPECT_FALSE(developer_add_gps("3", "77")) << "a nation number without a record";
    EXPECT_EQ(nation_info[kFrance].vp, 15);
}

// France chooses the order of no phase, so the search ends with -1 and one beep. It shows no
// message and the game stays in phase 4.
TEST_F(DeveloperCommands, MoveOrderForANationThatChoosesNoOrderOnlyBeeps)
{
    EXPECT_EQ(developer_move_order("0", "7"), -1);
    EXPECT_EQ(seam.beeps, 1);
    EXPECT_TRUE(seam.messages.empty());
    EXPECT_EQ(game_state.phase, 4);
}

// The result counts the corps made ready. France has four units in the pool, but the fleet, depot
// and garrison are passed over, which leaves 1.
TEST_F(DeveloperCommands, PurchaseUnitsReadiesOnlyTheCorpsOfThePool)
{
    EXPECT_EQ(developer_purchase_units(kFrance), 1);
    EXPECT_EQ(unit_info[kPoolCorps].area, LOCATION_UNPLACED);
    for (const int unit : {kFleet, kDepot, kPoolGarrison}) EXPECT_EQ(unit_info[unit].area, LOCATION_FORCE_POOL) << unit;
    EXPECT_EQ(unit_info[kCorps].area, kParis) << "a corps on the map stays";
    EXPECT_EQ(developer_purchase_units(-1), 0) << "no nation chosen";
}

// Both sources of a unit are empty here: -1 is passed as the listed unit, and the constructor left
// unit_selected at -1.
TEST_F(DeveloperCommands, MovetoWithNoUnitSelectedOrListedSaysSoAndChangesNothing)
{
    EXPECT_FALSE(developer_move_unit_to(-1, "32", "0"));
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages.front().text, "No Unit Selected");
    EXPECT_EQ(unit_info[kCorps].area, kParis);
}

// A unit's place is kept twice, in its own area field and in the box lists of the area, and the
// two must agree. The old box is checked as well, since a unit left there would stand in two
// places.
TEST_F(DeveloperCommands, MovetoPutsTheListedUnitIntoTheTypedBox)
{
    EXPECT_TRUE(developer_move_unit_to(kCorps, "32", "0"));
    EXPECT_EQ(unit_info[kCorps].area, kLyon);
    EXPECT_NE(box_index_of_unit(kLyon, 0, kCorps), -1);
    EXPECT_EQ(box_index_of_unit(kParis, 0, kCorps), -1);
}

// One destination that must be refused, with area and box as the text a person would type.
struct NowhereCase {
    const char* name;
    const char* area;
    const char* box;
};

class DeveloperMoveNowhere : public DeveloperCommands, public ::testing::WithParamInterface<NowhereCase> {};

// The unit comes from unit_selected this time, as the listed unit is -1. A refusal shows exactly
// one message and must not leave the corps taken out of its old box without a new one.
TEST_P(DeveloperMoveNowhere, LeavesTheUnitInItsOwnBox)
{
    unit_selected = kCorps;
    EXPECT_FALSE(developer_move_unit_to(-1, GetParam().area, GetParam().box));
    EXPECT_EQ(unit_info[kCorps].area, kParis);
    EXPECT_NE(box_index_of_unit(kParis, 0, kCorps), -1) << "the unit still stands in a box";
    EXPECT_EQ(seam.messages.size(), 1u);
}

// The first two rows pair a bad area with box 0, the last two pair Lyon, which exists, with a bad
// box, so each row fails for a single reason.
INSTANTIATE_TEST_SUITE_P(Destinations, DeveloperMoveNowhere,
                         ::testing::Values(NowhereCase{"AreaWithoutRecord", "400", "0"},
                                           NowhereCase{"AreaOutsideTheMap", "5000", "0"},
                                           NowhereCase{"NegativeBox", "32", "-3"},
                                           NowhereCase{"BoxOutsideTheArea", "32", "25"}),
                         [](const ::testing::TestParamInfo<NowhereCase>& row) { return std::string(row.param.name); });

TEST_F(DeveloperCommands, AMoveIntoAFullBoxPutsTheUnitBackIntoItsOwnBox)
{
    // Every slot of Lyon's field box is taken by numbers from 100 up, which no unit of the
    // scenario has, so there is no room for one more.
    for (int i = 0; i < AREALOC_BOX_CAPACITY; ++i) ainfo[kLyon].loc_units[0][i] = 100 + i;
    unit_selected = kCorps;
    EXPECT_FALSE(developer_move_unit_to(-1, "32", "0"));
    EXPECT_EQ(unit_info[kCorps].area, kParis);
    EXPECT_NE(box_index_of_unit(kParis, 0, kCorps), -1);
    // The 10 in the message is kCorps, the unit that found no room.
    EXPECT_EQ(seam.count_messages(std::string("FR I Corps add_to_area Error! Unit num 10")), 1);
}

// A unit from the pool has no box to go back to, so the refusal has to restore its force pool
// location instead.
TEST_F(DeveloperCommands, AMoveOfAUnitInThePoolThatIsRefusedLeavesItInThePool)
{
    for (int i = 0; i < AREALOC_BOX_CAPACITY; ++i) ainfo[kLyon].loc_units[0][i] = 100 + i;
    EXPECT_FALSE(developer_move_unit_to(kPoolCorps, "32", "0"));
    EXPECT_EQ(unit_info[kPoolCorps].area, LOCATION_FORCE_POOL);
}

// A leader keeps its record and only leaves the map, with its slot in Paris emptied. A garrison
// loses the record itself, so its number is no longer in use. With nothing selected the command
// returns false.
TEST_F(DeveloperCommands, DeleteMakesALeaderReadyToPlaceAndFreesAGarrison)
{
    unit_selected = kLeader;
    ASSERT_TRUE(developer_delete_unit());
    EXPECT_EQ(unit_info[kLeader].area, LOCATION_UNPLACED);
    EXPECT_EQ(box_index_of_unit(kParis, 0, kLeader), -1);
    unit_selected = kGarrison;
    ASSERT_TRUE(developer_delete_unit());
    EXPECT_FALSE(unit_info.used(kGarrison));
    unit_selected = -1;
    EXPECT_FALSE(developer_delete_unit());
}

// The two 4s are unrelated: the first is a strategy planted so that its reset to -1 shows, the
// second is the row of "Email Host" in the list. Reading a type back gives its row, or -1 for a
// type the list does not offer.
TEST_F(DeveloperCommands, ChangePlayerTypeWritesTheTypeItsItemNames)
{
    ai_nation[kFrance].grand_strategy = 4;
    ASSERT_TRUE(developer_change_player_type(kFrance, 4));
    EXPECT_EQ(player_info[kFrance].type, PLAYER_TYPE_EMAIL_HOST);
    EXPECT_EQ(ai_nation[kFrance].grand_strategy, -1);
    EXPECT_EQ(developer_player_type_item(kFrance), 4);
    player_info[kFrance].type = PLAYER_TYPE_HOST_IP;
    EXPECT_EQ(developer_player_type_item(kFrance), -1) << "the list holds no \"Host IP\"";
}

// The mode and one seat start with other values, so that both changes can be seen. Every seat is
// then checked, including those whose nations this scenario never made.
TEST_F(DeveloperCommands, MakeHumanGameSeatsAHumanEverywhere)
{
    game_state.play_mode = PLAY_MODE_PBEM_HOST;
    player_info[3].type = PLAYER_TYPE_HARD_AI;
    developer_make_human_game();
    EXPECT_EQ(game_state.play_mode, PLAY_MODE_LOCAL);
    for (int seat = 0; seat < kPlayerCount; ++seat) EXPECT_EQ(player_info[seat].type, PLAYER_TYPE_HUMAN) << seat;
}

// The first header has 9000 where the battle's area belongs. The second names Paris there, which
// leaves the 7 in param3 to be refused. Each refusal shows one message, hence two at the end.
TEST_F(DeveloperCommands, RollPbemDieRefusesAHeaderNamingNoBattleOfTheMap)
{
    comm_header.sender = 0;
    comm_header.next_nation = 2;
    comm_header.param2 = 9000;
    comm_header.param3 = 0;
    EXPECT_FALSE(developer_roll_pbem_die());
    comm_header.param2 = kParis;
    comm_header.param3 = 7;
    EXPECT_FALSE(developer_roll_pbem_die());
    EXPECT_EQ(seam.messages.size(), 2u);
}

TEST_F(DeveloperCommands, TheListDoubleClicksMarkTheUnitAndFreeTheNationsInteractions)
{
    clear_change_marks();
    developer_mark_unit(kCorps);
    EXPECT_EQ(change_marks.changed_units[kCorps], 1);
    // The interaction must really have been added, or slot 0 would be free below even if the
    // clearing did nothing.
    ASSERT_GE(add_pending_interaction(kFrance, 1, 0, 0, 0, "a message"), 0);
    developer_clear_interactions(kFrance);
    EXPECT_EQ(free_interaction_slot(kFrance), 0);
    developer_mark_nation(kFrance);
    EXPECT_EQ(change_marks.changed_nations[kFrance], 1);
}

// Without an area the naval command returns false and stays silent. The land command accepts even
// "4x" and "junk" and still reports, so two messages are expected; only their beginning is
// compared, as the rest is the pool's answer.
TEST_F(DeveloperCommands, TheBuildsCommandsReportThePoolsAnswer)
{
    Edit_Area = -1;
    EXPECT_FALSE(developer_add_naval_builds(FACTOR_HEAVY_SHIPS, "2", "3")) << "no area selected";
    EXPECT_TRUE(seam.messages.empty());
    Edit_Area = kParis;
    EXPECT_TRUE(developer_add_naval_builds(FACTOR_HEAVY_SHIPS, "2", "3"));
    developer_add_land_builds(FACTOR_INFANTRY, "4x", "junk");
    ASSERT_EQ(seam.messages.size(), 2u);
    for (const auto& shown : seam.messages) EXPECT_EQ(shown.text.rfind("Add Builds RETURNED ", 0), 0u) << shown.text;
}

// A text longer than the field is cut to one character less than its size, which keeps room for
// the closing zero.
TEST_F(DeveloperCommands, SetDbVersionCutsTheTextToItsField)
{
    developer_set_db_version("1.27.05");
    EXPECT_STREQ(db_header.version, "1.27.05");
    developer_set_db_version(std::string(400, 'v'));
    EXPECT_EQ(std::string(db_header.version).size(), sizeof db_header.version - 1);
}

// Both bad numbers give -1, but only 900 is answered with a message.
TEST_F(DeveloperCommands, ZoomToTakesOnlyAreasOfTheMap)
{
    EXPECT_EQ(developer_zoom_area("32"), kLyon);
    EXPECT_EQ(developer_zoom_area("-4"), -1);
    EXPECT_TRUE(seam.messages.empty()) << "a negative area is ignored";
    EXPECT_EQ(developer_zoom_area("900"), -1);
    EXPECT_EQ(seam.messages.size(), 1u);
}

// Unlike the nation number of developer_add_gps, where "Fr" is refused with a message, these texts
// never fail: reading stops at the first character that does not fit.
TEST_F(DeveloperCommands, LenientNumbersTakeTheLeadingNumberAndOtherwiseZero)
{
    EXPECT_EQ(developer_lenient_number("12ab"), 12);
    EXPECT_EQ(developer_lenient_number("-3"), -3);
    EXPECT_EQ(developer_lenient_number("ab"), 0);
    EXPECT_EQ(developer_lenient_number(""), 0);
}

}  // namespace
}  // namespace ardensk
