// The map's movement and battle actions, headless, run by their names:
// the tests of the selection, undoing moves, entering and leaving cities
// and the assault of a besieged city.
#include "ui/move_actions.h"

#include <cstring>

#include "combat/battle_record.h"
#include "map_action_fixture.h"
#include "model/context/game_context.h"
#include "model/queries/dice.h"
#include "model/units/move_stack_table.h"
#include "rules/movement/move_paths.h"
#include "rules/nations/nation_record.h"
#include "support/case_print.h"

namespace ardensk {
namespace {

using namespace query_scenario;

// Runs the map's actions by name through run() and checks what they leave behind. A test builds a
// scenario with the builder s, sets the selection by hand in unit_selected and Edit_Area, and then
// calls run(), because the action takes its unit and area from those globals and not from
// arguments. Results are read back from the shared records unit_info, ainfo and battles. What the
// player would see comes from status(), from the calls recorded by window and host, and from the
// questions and messages kept by seam. Phase, dice and answers have to be set before run(), as the
// action uses them while it runs.
constexpr int kCorps = 1;
constexpr int kSecondCorps = 2;
constexpr int kGarrison = 3;

// Places a French corps of five infantry with its full 4 points and with its start area and box
// set to where it stands, the place the undo tests expect it back at. The reference returned lets
// a caller change one field in the same statement, such as battle_state = 1 for an engaged
// besieger.
COUNTER& mobile_corps(ScenarioBuilder& s, int id, int area, int box)
{
    COUNTER& corps = place(s, id, kFrance, kCorpsClass, area, box, {{FACTOR_INFANTRY, 5}});
    corps.movement = 4;
    corps.movement_points = 4;
    corps.land_flag = 1;
    corps.start_area = area;
    corps.start_slot = box;
    return corps;
}

class MoveActions : public MapActionTest {};

// Every action that works on the selected unit refuses with error 0 while
// none is selected, and changes nothing.
class ActionsWithoutSelection : public MapActionTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ActionsWithoutSelection, ShowTheNoUnitErrorAndChangeNothing)
{
    // A corps does stand on the map, so the refusal comes from the empty selection and not from a
    // lack of units.
    mobile_corps(s, kCorps, kParis, AREALOC_FIELD_FIRST);
    unit_selected = -1;
    Edit_Area = -1;
    run(GetParam());
    EXPECT_EQ(status(), "No Unit Selected!");
    EXPECT_TRUE(status_line().is_error);
    EXPECT_EQ(unit_info[kCorps].area, kParis);
    // A mode other than 0 would mean that the refused action still waits for a further click.
    EXPECT_EQ(map_action_mode, 0);
}

INSTANTIATE_TEST_SUITE_P(MapActions, ActionsWithoutSelection,
                         ::testing::Values("undomove", "movetocity", "movefromcity", "attackport", "clearleader",
                                           "lendunit", "unitlevy", "deletecounter", "loadunit", "unloadunit",
                                           "toggleins", "setleader", "unittounit", "addtounit", "stackmove"));

// Unlike the actions tested above, the assault depends on the selected area and not on a unit, and
// without one it stays silent: no error text and no window call.
TEST_F(MoveActions, AnAssaultWithoutASelectedAreaDoesNothing)
{
    Edit_Area = -1;
    run("assaultcity");
    EXPECT_EQ(status(), "");
    EXPECT_TRUE(window.calls.empty());
}

TEST_F(MoveActions, UndoingASingleUnitPutsItBackAndDropsItsForage)
{
    mobile_corps(s, kCorps, kParis, AREALOC_FIELD_FIRST);
    // The step has to succeed, which it reports with -1. If the corps had stayed in Paris, the
    // check of its area after the undo would pass without any undo.
    ASSERT_EQ(move_unit_step(kCorps, kLorraine, AREALOC_FIELD_FIRST), -1);
    unit_info[kCorps].forage_status = 1;
    unit_selected = kCorps;
    Edit_Area = kLorraine;
    run("undomove");
    EXPECT_EQ(unit_info[kCorps].area, kParis);
    EXPECT_EQ(unit_info[kCorps].movement_points, 4);
    // A unit undone alone loses its forage mark and has exactly its 4 points again. The stack test
    // below expects the opposite for a foraged member.
    EXPECT_EQ(unit_info[kCorps].forage_status, 0);
    EXPECT_EQ(unit_selected, -1);
    EXPECT_EQ(window.count("unit panel 1"), 1);
    EXPECT_EQ(status(), "");
}

TEST_F(MoveActions, UndoingAStackPutsEveryMemberBackAndKeepsAPointForAForagedOne)
{
    mobile_corps(s, kCorps, kParis, AREALOC_FIELD_FIRST);
    mobile_corps(s, kSecondCorps, kParis, AREALOC_FIELD_FIRST);
    ASSERT_EQ(move_unit_step(kCorps, kLorraine, AREALOC_FIELD_FIRST), -1);
    ASSERT_EQ(move_unit_step(kSecondCorps, kLorraine, AREALOC_FIELD_FIRST), -1);
    // Just one of the two members has foraged, so the undo has to treat the members one by one and
    // not the stack as a whole.
    unit_info[kSecondCorps].forage_status = 1;
    // The stack is written by hand into the shared table. The formed flag makes the undo work on
    // the table's members, although only the first of them is the selected unit.
    move_stack[0] = kCorps;
    move_stack[1] = kSecondCorps;
    move_stack_formed = 1;
    unit_selected = kCorps;
    run("undomove");
    EXPECT_EQ(unit_info[kCorps].area, kParis);
    EXPECT_EQ(unit_info[kSecondCorps].area, kParis);
    EXPECT_EQ(unit_info[kCorps].movement_points, 4);
    // The full 4 points and the one kept for the forage make 5, one more than the corps' own
    // movement, while forage_status stays 1.
    EXPECT_EQ(unit_info[kSecondCorps].movement_points, 5) << "the foraged member keeps a point";
    EXPECT_EQ(unit_info[kSecondCorps].forage_status, 1);
    EXPECT_EQ(unit_selected, -1);
    EXPECT_EQ(window.count("unit panel -1"), 2);
}

TEST_F(MoveActions, AStackIsFormedFromTheSelectedUnitsBox)
{
    mobile_corps(s, kCorps, kParis, AREALOC_FIELD_FIRST);
    // The members have unequal points, 4 and 2, and can still form a stack together.
    mobile_corps(s, kSecondCorps, kParis, AREALOC_FIELD_FIRST).movement_points = 2;
    unit_selected = kCorps;
    Edit_Area = kParis;
    run("stackmove");
    EXPECT_EQ(move_stack_formed, 1);
    EXPECT_EQ(status(), "Stack Formed: Click Destination...");
    EXPECT_EQ(window.count("cursor drag"), 1);
    EXPECT_EQ(map_action_mode, 0) << "the click dispatch moves the formed stack";
}

TEST_F(MoveActions, UndoWithAFleetInLandMovementDoesNothing)
{
    place(s, kCorps, kFrance, kFleetClass, kBrest, AREALOC_PORT, {{FACTOR_HEAVY_SHIPS, 2}});
    unit_selected = kCorps;
    run("undomove");
    // A completed undo sets the selection to -1, so the fleet still being selected shows that the
    // action stopped before doing anything.
    EXPECT_EQ(unit_selected, kCorps);
    EXPECT_TRUE(window.calls.empty());
    EXPECT_EQ(status(), "");
}

TEST_F(MoveActions, AUnitEntersItsOwnCityAndLeavesItAgain)
{
    mobile_corps(s, kCorps, kParis, AREALOC_FIELD_FIRST);
    unit_selected = kCorps;
    Edit_Area = kParis;
    // The action works as a switch on the selected unit's box: from the field into the city, and
    // from the city back to the field. The third run below puts the corps inside again so that
    // movefromcity has a unit to lead out.
    run("movetocity");
    EXPECT_EQ(unit_info[kCorps].slot, AREALOC_CITY_FIRST);
    // Entering a city of one's own side raises neither a siege nor a pending battle.
    EXPECT_EQ(ainfo[kParis].siege, 0);
    EXPECT_EQ(ainfo[kParis].battle_pending, 0);
    run("movetocity");
    EXPECT_EQ(unit_info[kCorps].slot, AREALOC_FIELD_FIRST) << "the same action leads it out again";
    run("movetocity");
    ASSERT_EQ(unit_info[kCorps].slot, AREALOC_CITY_FIRST);
    run("movefromcity");
    EXPECT_EQ(unit_info[kCorps].slot, AREALOC_FIELD_FIRST);
    EXPECT_EQ(map_action_mode, 0);
}

TEST_F(MoveActions, TwoUnitsMovingIntoAWarringHoldersCityStartASiegeBattle)
{
    mobile_corps(s, kCorps, kLondon, AREALOC_FIELD_OPPOSING);
    // The second corps shares the box but is not selected, and it still goes in with the first. It
    // is also the one difference in the setup from the next test, where a single corps takes the
    // city without a siege.
    mobile_corps(s, kSecondCorps, kLondon, AREALOC_FIELD_OPPOSING);
    unit_selected = kCorps;
    Edit_Area = kLondon;
    run("movetocity");
    EXPECT_EQ(unit_info[kCorps].slot, AREALOC_CITY_OPPOSING);
    EXPECT_EQ(unit_info[kSecondCorps].slot, AREALOC_CITY_OPPOSING) << "the whole box goes in";
    EXPECT_EQ(ainfo[kLondon].siege, 1);
    EXPECT_EQ(ainfo[kLondon].battle_pending, 1);
}

TEST_F(MoveActions, AUnitEnteringAnEmptyEnemyCityTakesIt)
{
    mobile_corps(s, kCorps, kLondon, AREALOC_FIELD_OPPOSING);
    unit_selected = kCorps;
    Edit_Area = kLondon;
    run("movetocity");
    EXPECT_EQ(unit_info[kCorps].slot, AREALOC_CITY_OPPOSING);
    // Control of the city passes on entry, with no assault and with siege left at 0.
    EXPECT_EQ(ainfo[kLondon].city_controller, kFrance);
    EXPECT_EQ(ainfo[kLondon].siege, 0);
}

TEST_F(MoveActions, AFleetCannotEnterACity)
{
    place(s, kCorps, kFrance, kFleetClass, kBrest, AREALOC_PORT, {{FACTOR_HEAVY_SHIPS, 2}});
    unit_selected = kCorps;
    Edit_Area = kBrest;
    run("movetocity");
    EXPECT_EQ(status(), "Not Allowed For This Unit!");
}

// London besieged: a British garrison in its city, a French corps engaged
// before its walls, in land combat.
struct AssaultCase {
    // Written to the garrison's standing_orders, which decide what follows the breach: of the
    // values run here, 8 leads to a battle, 7 and 12 to a surrender.
    int garrison_orders;
    bool battle_window;        ///< the assault battle is fought
    // Still Britain when a battle opens, since the fight has yet to be decided, and France at once
    // when the garrison gives up.
    int city_controller_after;
};

// Prints the orders alone, which is enough to tell the cases apart in GoogleTest's output.
void PrintTo(const AssaultCase& c, std::ostream* os)
{
    print_fields(os, "garrison_orders", c.garrison_orders);
}

class AssaultThatBreaches : public MapActionTest, public ::testing::WithParamInterface<AssaultCase> {};

TEST_P(AssaultThatBreaches, BreachesAndFightsOrSurrenders)
{
    const AssaultCase c = GetParam();
    phase(PHASE_LAND_COMBAT);
    COUNTER& garrison = place(s, kGarrison, kBritain, kGarrisonClass, kLondon, AREALOC_CITY_FIRST, {{FACTOR_INFANTRY, 3}});
    garrison.standing_orders = static_cast<std::int8_t>(c.garrison_orders);
    // A battle_state of 1 marks the corps as engaged. Without it the assault is refused with
    // "Besiegers Not Engaged!", as a later test shows.
    mobile_corps(s, kCorps, kLondon, AREALOC_FIELD_OPPOSING).battle_state = 1;
    ainfo[kLondon].siege = 1;
    ainfo[kLondon].fort = 0;
    script_dice({5});  // the assault die a 6: the walls are breached
    Edit_Area = kLondon;
    run("assaultcity");
    // The mark is set whether the garrison fights or surrenders, and it is what refuses a second
    // assault in the same phase.
    EXPECT_EQ(ainfo[kLondon].siege_battle_done, 1);
    // The corps may end inside the city or still before it; the test accepts both boxes and rules
    // out any other.
    EXPECT_EQ(unit_info[kCorps].slot == AREALOC_CITY_OPPOSING || unit_info[kCorps].slot == AREALOC_FIELD_OPPOSING, true);
    EXPECT_EQ(host.count("battle window 16 0"), c.battle_window ? 1 : 0);
    // The battle record is checked only where a battle is fought, as a surrender opens no battle
    // window.
    if (c.battle_window) {
        EXPECT_EQ(battles[kLondon][0].type, BATTLE_TYPE_GARRISON_ATTACK);
    }
    EXPECT_EQ(ainfo[kLondon].city_controller, c.city_controller_after);
}

TEST_F(MoveActions, ACityIsAssaultedOncePerPhase)
{
    phase(PHASE_LAND_COMBAT);
    place(s, kGarrison, kBritain, kGarrisonClass, kLondon, AREALOC_CITY_FIRST, {{FACTOR_INFANTRY, 3}});
    mobile_corps(s, kCorps, kLondon, AREALOC_FIELD_OPPOSING).battle_state = 1;
    ainfo[kLondon].siege = 1;
    // The setup would otherwise allow an assault: land combat, an engaged corps and a siege. This
    // mark alone brings the refusal.
    ainfo[kLondon].siege_battle_done = 1;
    Edit_Area = kLondon;
    run("assaultcity");
    EXPECT_EQ(status(), "Already Assaulted!");
    EXPECT_EQ(host.count("battle window 16 0"), 0);
}

INSTANTIATE_TEST_SUITE_P(MapActions, AssaultThatBreaches,
                         ::testing::Values(AssaultCase{8, true, kBritain}, AssaultCase{7, false, kFrance},
                                           AssaultCase{12, false, kFrance}));

TEST_F(MoveActions, AnAssaultOfUnengagedBesiegersIsRefused)
{
    phase(PHASE_LAND_COMBAT);
    place(s, kGarrison, kBritain, kGarrisonClass, kLondon, AREALOC_CITY_FIRST, {{FACTOR_INFANTRY, 3}});
    mobile_corps(s, kCorps, kLondon, AREALOC_FIELD_OPPOSING);
    Edit_Area = kLondon;
    run("assaultcity");
    EXPECT_EQ(status(), "Besiegers Not Engaged!");
    // A refused assault does not use up the one assault allowed in the phase.
    EXPECT_EQ(ainfo[kLondon].siege_battle_done, 0);
}

// A French fleet off Kent's port, at war with its British holder.
class PortAttack : public MapActionTest {
protected:
    PortAttack()
    {
        // The copy is limited to one byte less than the field, and strncpy fills the rest of that
        // length with zeros, so the short name is properly ended.
        std::strncpy(ainfo[kKent].city_name, "Dover", sizeof ainfo[kKent].city_name - 1);
        place(s, kCorps, kFrance, kFleetClass, kKent, AREALOC_BLOCKADE, {{FACTOR_HEAVY_SHIPS, 3}});
        unit_selected = kCorps;
        Edit_Area = kKent;
    }
};

TEST_F(PortAttack, AnEmptyPortIsNamedOnTheStatusLineNeverAnUnfilledText)
{
    run("attack");
    EXPECT_TRUE(seam.questions.empty());
    EXPECT_EQ(status(), "Nothing To Attack In The Port Of Dover");
}

TEST_F(PortAttack, ADeclinedAttackShowsTheQuestionOnTheStatusLine)
{
    place(s, kSecondCorps, kBritain, kFleetClass, kKent, AREALOC_PORT, {{FACTOR_HEAVY_SHIPS, 2}});
    // The answer is queued before run(), because the question is put and answered inside the
    // action.
    seam.answer(ANSWER_NO);
    run("attack");
    ASSERT_EQ(seam.questions.size(), 1u);
    EXPECT_EQ(seam.questions[0].text, "You Are About To Attack The Port Of Dover\nProceed (No Undo)?");
    // After a refusal the status line repeats just the first line of the question, up to the line
    // break.
    EXPECT_EQ(status(), "You Are About To Attack The Port Of Dover");
}

TEST_F(PortAttack, AnAcceptedAttackSelectsTheDefendersFleetInPort)
{
    place(s, kSecondCorps, kBritain, kFleetClass, kKent, AREALOC_PORT, {{FACTOR_HEAVY_SHIPS, 2}});
    seam.answer(ANSWER_YES);
    run("attack");
    EXPECT_EQ(battles[kKent][0].type, BATTLE_TYPE_PORT_ATTACK);
    EXPECT_EQ(battles[kKent][0].attacker, kFrance);
    // The selection passes from the attacker's fleet, unit 1, to the defender's in the port, unit
    // 2.
    EXPECT_EQ(unit_selected, kSecondCorps);
}

TEST_F(PortAttack, WithoutASelectedUnitItAsksForTheStack)
{
    // Takes back the selection made by the fixture's constructor.
    unit_selected = -1;
    run("attack");
    // An assertion, since back() on an empty list is undefined.
    ASSERT_FALSE(seam.messages.empty());
    EXPECT_EQ(seam.messages.back().text, "Select Stack To Attack From!");
}

TEST_F(MoveActions, NextBattleWithoutAPendingAttackShowsError44AndChangesNothing)
{
    Edit_Area = kParis;
    // The slot starts at 1 so that a reset to 0 would show up in the check below.
    battle_slot = 1;
    run("nextbattle");
    EXPECT_EQ(status(), "No Battles To Fight!");
    EXPECT_EQ(Edit_Area, kParis);
    EXPECT_EQ(battle_slot, 1);
}

TEST_F(MoveActions, CancelInADiplomacyPhaseWithdrawsAPendingDeclaration)
{
    phase(PHASE_DIPLOMACY);
    relate(kFrance, kPrussia, RELATION_DOW_PENDING);
    Edit_Area = kBerlin;
    // Read before the action, because the test compares before and after: it fixes that
    // withdrawing costs points, not how many.
    const int points = nation_info[kFrance].pp_adjustment;
    run("cancelaction");
    EXPECT_EQ(nation_info[kFrance].relation[kPrussia], RELATION_NEUTRAL);
    EXPECT_EQ(nation_info[kPrussia].relation[kFrance], RELATION_NEUTRAL);
    EXPECT_LT(nation_info[kFrance].pp_adjustment, points);
    EXPECT_EQ(status(), "Canceled Declaration Of War On Prussia");
    EXPECT_EQ(window.count("nation panel 3"), 1);
}

TEST_F(MoveActions, CancelElsewhereDropsTheSelection)
{
    mobile_corps(s, kCorps, kParis, AREALOC_FIELD_FIRST);
    unit_selected = kCorps;
    Edit_Area = kParis;
    run("cancelaction");
    EXPECT_EQ(unit_selected, -1);
    EXPECT_EQ(Edit_Area, -1);
    // The dropped selection is not lost: the unit and the area move to the previous_ variables
    // while the current ones become -1.
    EXPECT_EQ(previous_unit_selected, kCorps);
    EXPECT_EQ(previous_edit_area, kParis);
    EXPECT_EQ(status(), "Action Canceled!");
}

}  // namespace
}  // namespace ardensk
