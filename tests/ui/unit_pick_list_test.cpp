/*
 * Exercises the popup that lists units and the pick made from it. A fill, from a stack box, a
 * carrier's cargo or the unit marks, writes unit numbers into picked_units; on_unit_list_pick then
 * acts on one item as map_action_mode demands: it selects the unit, or completes an attachment, a
 * removal or a reinforcement. The mode, its two arguments, the selection, the marks and the list
 * are all shared state, so tests set them before the call and empty the list between fills, since
 * a fill adds to what is there. Refusals show as a beep from the scripted seam with the records
 * unchanged.
 */
#include "ui/unit_pick_list.h"

#include <gtest/gtest.h>

#include <string>

#include "games/interaction_record.h"
#include "model/headlines/headline_log.h"
#include "model/queries/battle_records.h"
#include "model/session/map_selection.h"
#include "model/session/pending_interactions.h"
#include "model/session/screen_layouts.h"
#include "model/units/mark_lists.h"
#include "model/units/unit_names.h"
#include "model/units/unit_queries.h"
#include "platform/scripted_seam.h"
#include "rules/areas/area_placement.h"
#include "support/context_test.h"
#include "support/null_map_window.h"
#include "support/query_scenario.h"
#include "ui/map_action_mode_codes.h"

namespace ardensk {
namespace {

using namespace query_scenario;

class UnitPick : public ContextTest {
protected:
    UnitPick()
    {
        build(s);
        game_state.current_nation = kBritain;
        // The list is shared state and a fill adds to it, so every test has to start from an empty
        // one.
        reset_unit_pick_list();
    }

    // Reads only the items in use; those behind the count hold -1 and would spoil a comparison
    // with the expected units.
    std::vector<int> listed() const
    {
        std::vector<int> units;
        for (int item = 0; item < unit_pick_count(); ++item) units.push_back(picked_units[item]);
        return units;
    }

    ScenarioBuilder s;
    ScriptedSeam seam;
    NullMapWindow pick_window;
};

TEST_F(UnitPick, AStackBoxListsTheUnitsTheNationCommands)
{
    crowd_kent(s);
    EXPECT_TRUE(fill_stack_pick_menu(kBritain, kKent, 0, kPickOwnUnits));
    // The Cossack and Prussia's loan are among these four; the transfer test below shows them left
    // out again.
    EXPECT_EQ(listed(), (std::vector<int>{20, 21, 22, 23}));
    reset_unit_pick_list();
    EXPECT_EQ(unit_pick_count(), 0);
    // The reset clears the items as well as the count, so a later pick cannot reach a unit of the
    // previous list.
    EXPECT_EQ(picked_units[0], -1);
    for (int filter : {kPickOwnUnits, kPickAnyUnits})
        EXPECT_FALSE(fill_stack_pick_menu(kBritain, kKent, 2, filter)) << "only foreign corps: the popup stays shut";
    EXPECT_FALSE(fill_stack_pick_menu(kBritain, -1, 0, kPickOwnUnits));
    EXPECT_FALSE(fill_stack_pick_menu(kBritain, kKent, 20, kPickOwnUnits));
    // For kCargoArea the third argument is not a box but the number of the carrying unit, so -1
    // names no fleet.
    EXPECT_FALSE(fill_stack_pick_menu(kBritain, kCargoArea, -1, kPickOwnUnits)) << "no carrier";
}

TEST_F(UnitPick, TheLeaderFilterListsAndMarksLeadersOnly)
{
    crowd_kent(s);
    place(s, 40, kBritain, kLeaderClass, kKent, 0);
    // Filling also marks the units it lists, so old marks must go before the marks of 40 and 20
    // can tell anything.
    clear_unit_marks();
    EXPECT_TRUE(fill_stack_pick_menu(kBritain, kKent, 0, kPickLeaders));
    EXPECT_EQ(listed(), (std::vector<int>{40}));
    EXPECT_EQ(unit_marks[40], 1);
    EXPECT_EQ(unit_marks[20], 0);
}

TEST_F(UnitPick, TheUnitToUnitTransferListsOnlyUnitsThatMayTakeFactors)
{
    crowd_kent(s);
    place(s, 40, kBritain, kLeaderClass, kKent, 0);
    // The mode narrows the same fill that lists 20 to 23 in plain selection. action_arg1 is the
    // unit giving the factors, which cannot also receive them.
    map_action_mode = 11;
    action_arg1 = 20;
    EXPECT_TRUE(fill_stack_pick_menu(kBritain, kKent, 0, kPickOwnUnits));
    // Not the source, not the Cossack, not Prussia's loan, not the leader.
    EXPECT_EQ(listed(), (std::vector<int>{21}));
}

TEST_F(UnitPick, ACarriersCargoIsListedWhole)
{
    crowd_kent(s);
    place(s, 41, kFrance, kCorpsClass, kParis, 0, {{FACTOR_INFANTRY, 2}});
    remove_from_area(kParis, 0, 41);  // aboard the fleet, in no box
    // The cargo starts at place 3 to show that unused places before it are skipped. The list keeps
    // the cargo's order, 41 before 26, and not that of the unit numbers, and it takes in the
    // French corps too.
    unit_info[28].cargo[3] = 41;
    unit_info[28].cargo[4] = 26;
    EXPECT_TRUE(fill_stack_pick_menu(kBritain, kCargoArea, 28, kPickAnyUnits));
    EXPECT_EQ(listed(), (std::vector<int>{41, 26}));
    EXPECT_EQ(unit_marks[41], 1);
}

TEST_F(UnitPick, MarkedUnitsAreListedInNumberOrderAndSetTheMode)
{
    crowd_kent(s);
    clear_unit_marks();
    EXPECT_FALSE(fill_unit_pick_menu(5));
    EXPECT_EQ(map_action_mode, 0) << "nothing listed keeps the mode";
    // Marks 1 and 2 are both listed, and 3 is not. They are set out of order on purpose: the list
    // must still run 21, 26.
    unit_marks[26] = 1;
    unit_marks[21] = 2;
    unit_marks[24] = 3;  // not a mark the popup lists
    EXPECT_TRUE(fill_unit_pick_menu(19));
    EXPECT_EQ(map_action_mode, 19);
    EXPECT_EQ(listed(), (std::vector<int>{21, 26}));
    // In mode 19 an item stands for an action and not for a unit, so it has a fixed text, no
    // counter and no details, although unit 21 lies behind it.
    EXPECT_EQ(unit_pick_caption(0), "Build Garrison");
    EXPECT_EQ(unit_pick_row(0).text, "Create Garrison");
    EXPECT_FALSE(unit_pick_row(0).counter);
    EXPECT_TRUE(unit_pick_row(0).details.empty());
}

TEST_F(UnitPick, ThePopupHoldsThirtyItems)
{
    // Exactly thirty corps fill the popup to its last item.
    for (int id = 100; id < 130; ++id) place(s, id, kBritain, kCorpsClass, kLondon, 0, {{FACTOR_INFANTRY, 1}});
    EXPECT_TRUE(fill_stack_pick_menu(kBritain, kLondon, 0, kPickOwnUnits));
    EXPECT_EQ(unit_pick_count(), 30);
    clear_unit_marks();
    for (int id = 100; id < 130; ++id) unit_marks[id] = 1;
    // The list is not emptied first, so no marked unit finds room. The result tells whether this
    // fill added anything, hence false although thirty items are listed.
    EXPECT_FALSE(fill_unit_pick_menu(5)) << "a second fill adds nothing past thirty";
    EXPECT_EQ(unit_pick_count(), 30);
}

TEST_F(UnitPick, AnItemReadsItsNameRatingsAndFactors)
{
    crowd_kent(s);
    COUNTER& leader = place(s, 40, kBritain, kLeaderClass, kKent, 0);
    leader.seniority = 2;
    leader.strategic_rating = 4;
    leader.tactical_rating = 3;
    leader.tmr = 2;
    unit_info[20].leader_link = 40;
    clear_unit_marks();
    // The rows follow the unit numbers: 0 is corps 20, 1 is fleet 25 and 2 is leader 40.
    unit_marks[20] = unit_marks[25] = unit_marks[40] = 1;
    ASSERT_TRUE(fill_unit_pick_menu(0));
    EXPECT_GT(unit_pick_caption(0).size(), 24u);
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the caption begins with the unit's name.
    EXPECT_EQ(unit_pick_caption(0).rfind(get_unit_display_name(20), 0), 0u);
    UnitPickRow corps = unit_pick_row(0);
    EXPECT_TRUE(corps.counter);
    const std::string corps_name = get_unit_display_name(20);
    const std::string leader_name = get_unit_display_name(40);
    EXPECT_EQ(corps.text, corps_name + " (" + leader_name + ")");
    EXPECT_EQ(corps.details, (std::vector<std::string>{"6/6 Inf", "2/2 Cav"}));
    EXPECT_EQ(unit_pick_row(1).details, (std::vector<std::string>{"3/3 Hvy", "2/2 Lt"}));
    UnitPickRow general = unit_pick_row(2);
    // Seniority is told as a letter, 2 as B, while the three other ratings stay numbers.
    EXPECT_EQ(general.text, leader_name + " (SEN: B)");
    EXPECT_EQ(general.details, (std::vector<std::string>{"STRATEGIC: 4", "TACTICAL: 3", "TMR: 2"}));
    // Three ways to have no unit: an item behind the last one listed, a negative item and one past
    // the thirty. Each gives a row with unit -1.
    EXPECT_EQ(unit_pick_row(3).unit, -1) << "an empty item";
    EXPECT_EQ(unit_pick_row(-1).unit, -1);
    EXPECT_EQ(unit_pick_row(30).unit, -1);
}

TEST_F(UnitPick, APickSelectsTheUnitAndPutsItOnTopOfItsBox)
{
    crowd_kent(s);
    Edit_Area = kKent;
    unit_selected = 20;
    ASSERT_TRUE(fill_stack_pick_menu(kBritain, kKent, 0, kPickOwnUnits));
    const UnitPickOutcome outcome = on_unit_list_pick(pick_window, 2);
    EXPECT_EQ(unit_selected, 22);
    EXPECT_EQ(previous_unit_selected, 20);
    // loc_top holds a position within the box and not a unit number: 22 is the third of 20, 21,
    // 22, 23, so the value is 2.
    EXPECT_EQ(ainfo[kKent].loc_top[0], 2);
    EXPECT_EQ(outcome.unit_panel, 22);
    EXPECT_TRUE(outcome.redraw);
}

TEST_F(UnitPick, AnEmptyItemOrOneOutOfRangeDoesNothing)
{
    crowd_kent(s);
    unit_selected = 20;
    // Nothing has been filled, so even 0 is an empty item; 29 is the last place of the popup and
    // 30 the first one beyond it. The panel value -2 stands apart from any unit number.
    for (int item : {-1, 0, 29, 30}) {
        const UnitPickOutcome outcome = on_unit_list_pick(pick_window, item);
        EXPECT_EQ(outcome.unit_panel, -2) << item;
        EXPECT_EQ(unit_selected, 20) << item;
    }
}

TEST_F(UnitPick, APickThatCompletesAnOrderWithNoUnitChosenRefusesAndChangesNothing)
{
    constexpr int kPooledCorps = 45;
    struct Case {
        const char* name;
        int mode;
        int selected;      ///< the unit selected before the pick
        int error_number;  ///< the error line shown, -1 a beep alone
    } cases[] = {
        {"loading onto no fleet", 5, -1, -1},
        {"attaching a leader to no unit", 7, -1, 27},
        {"removing no corps", 8, -1, -1},
        {"removing a corps already in the force pool", 8, kPooledCorps, -1},
        {"removing no fleet", 9, -1, -1},
        {"sending no leader away", 15, -1, -1},
    };
    crowd_kent(s);
    // Area -5 is the force pool. This corps has the right kind and nation, so only its being in
    // the pool already can cause the refusal.
    s.unit_off_map(kPooledCorps, "Pooled", kBritain, kCorpsClass, -5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(fill_stack_pick_menu(kBritain, kKent, 0, kPickOwnUnits));
        map_action_mode = c.mode;
        unit_selected = c.selected;
        action_arg1 = -1;
        action_arg2 = kBritain;
        // Clears the status line before the pick, so an error line from an earlier case is not
        // taken for this one's.
        show_status("");
        // The seam counts beeps over the whole test, so each case compares with the count just
        // before its pick.
        const int beeps = seam.beeps;
        on_unit_list_pick(pick_window, 0);
        EXPECT_EQ(status_line().error_number, c.error_number);
        EXPECT_EQ(seam.beeps, beeps + 1);
        // Item 0 is unit 20. It must not be taken in place of the missing selected unit, so it has
        // to stay in its box in Kent.
        EXPECT_EQ(unit_info[20].area, kKent);
        EXPECT_EQ(unit_info[20].slot, 0);
        EXPECT_EQ(unit_info[kPooledCorps].area, -5);
        reset_unit_pick_list();
    }
}

TEST_F(UnitPick, RemovingTheSelectedCorpsTakesItsLeaderAndCountsDown)
{
    crowd_kent(s);
    place(s, 40, kBritain, kLeaderClass, kKent, 0);
    unit_info[20].leader_link = 40;
    unit_info[40].leader_link = -128;
    unit_info[20].factors[FACTOR_MILITIA][COUNTER::factor_current] = 2;
    map_action_mode = 8;
    // In this mode action_arg1 counts the corps still to be removed and action_arg2 is the nation
    // that has to give them up.
    action_arg1 = 2;
    action_arg2 = kBritain;
    unit_selected = 20;
    ASSERT_TRUE(fill_stack_pick_menu(kBritain, kKent, 0, kPickOwnUnits));
    // Item 1 is unit 21, yet unit 20 leaves: a removal acts on the selected unit, and the item
    // picked only sets it off.
    const UnitPickOutcome outcome = on_unit_list_pick(pick_window, 1);
    EXPECT_TRUE(outcome.redraw);
    EXPECT_EQ(unit_info[20].area, -5);
    EXPECT_EQ(unit_info[20].slot, -1);
    EXPECT_EQ(unit_info[20].factors[FACTOR_INFANTRY][COUNTER::factor_current], 0);
    EXPECT_EQ(unit_info[20].factors[FACTOR_MILITIA][COUNTER::factor_current], 2) << "militia stays";
    EXPECT_EQ(unit_info[40].area, -5) << "the corps' leader leaves with it";
    EXPECT_EQ(unit_info[20].leader_link, -1);
    EXPECT_EQ(action_arg1, 1);
    EXPECT_EQ(seam.beeps, 0);
}

TEST_F(UnitPick, TheInteractionKeepsTheCountOfRemovalsStillToDo)
{
    crowd_kent(s);
    // The 2 becomes the interaction's value1. It has to follow action_arg1 down, or the pending
    // interaction would still ask for corps already given up.
    const int slot = add_pending_interaction(kBritain, INTERACTION_KIND_REMOVE_CORPS, 2, kBritain, -1, "");
    ASSERT_NE(slot, -1);
    map_action_mode = 8;
    action_arg1 = 2;
    action_arg2 = kBritain;
    for (int corps : {20, 21}) {
        unit_selected = corps;
        reset_unit_pick_list();
        ASSERT_TRUE(fill_stack_pick_menu(kBritain, kKent, 0, kPickOwnUnits));
        on_unit_list_pick(pick_window, 0);
        // Checked only after the first corps, when the count has gone from 2 to 1; the second
        // removal brings it to 0 and closes the entry.
        if (corps == 20) {
            EXPECT_EQ(pending_interactions[kBritain][slot].value1, 1);
        }
    }
    EXPECT_EQ(action_arg1, 0);
    EXPECT_FALSE(pending_interactions[kBritain][slot].in_use()) << "closed once no removal is left";
}

TEST_F(UnitPick, ARemovalOfAUnitThatDoesNotQualifyBeeps)
{
    crowd_kent(s);
    struct Case {
        int mode;
        int selected;
        const char* what;
    };
    // Mode 8 wants a corps, 9 a fleet and 15 a leader, each owned by the nation in action_arg2.
    // Every case breaks one of these conditions, and the count must stay at 1, so a refusal does
    // not use up a removal.
    for (const Case& c : {Case{8, -1, "nothing selected"}, Case{8, 25, "a fleet for a corps"},
                          Case{9, 20, "a corps for a fleet"}, Case{8, 26, "another nation's corps"},
                          Case{15, 20, "a corps for a leader"}}) {
        map_action_mode = c.mode;
        action_arg1 = 1;
        action_arg2 = kBritain;
        unit_selected = c.selected;
        reset_unit_pick_list();
        ASSERT_TRUE(fill_stack_pick_menu(kBritain, kKent, 0, kPickOwnUnits));
        const int beeps = seam.beeps;
        on_unit_list_pick(pick_window, 0);
        EXPECT_EQ(seam.beeps, beeps + 1) << c.what;
        EXPECT_EQ(action_arg1, 1) << c.what;
    }
    EXPECT_EQ(unit_info[20].area, kKent);
}

TEST_F(UnitPick, ALeaderRemovedForAnInteractionComesBackInTwelveMonths)
{
    crowd_kent(s);
    place(s, 40, kBritain, kLeaderClass, kKent, 0);
    game_state.turn = 7;
    map_action_mode = 15;
    action_arg2 = kBritain;
    unit_selected = 40;
    ASSERT_TRUE(fill_stack_pick_menu(kBritain, kKent, 0, kPickOwnUnits));
    on_unit_list_pick(pick_window, 0);
    // The area encodes the turn of return as -1000 minus that turn: 7 + 12 = 19 gives -1019.
    EXPECT_EQ(unit_info[40].area, -1000 - 19);
}

TEST_F(UnitPick, AttachingAPickedLeaderPutsItInCommand)
{
    crowd_kent(s);
    place(s, 40, kBritain, kLeaderClass, kKent, 0).land_flag = 1;
    map_action_mode = 7;
    // The corps that is to get the leader waits in action_arg1 while the leader is picked from the
    // list.
    action_arg1 = 20;
    ASSERT_TRUE(fill_stack_pick_menu(kBritain, kKent, 0, kPickLeaders));
    const UnitPickOutcome outcome = on_unit_list_pick(pick_window, 0);
    EXPECT_EQ(unit_info[20].leader_link, 40);
    // The selection goes to the corps and the picked leader becomes the previous one. action_arg1
    // falls back to -1, so the finished order leaves no target behind.
    EXPECT_EQ(unit_selected, 20);
    EXPECT_EQ(previous_unit_selected, 40);
    EXPECT_EQ(outcome.unit_panel, 20);
    EXPECT_EQ(action_arg1, -1);
    EXPECT_EQ(unit_info[20].move_flag, 1);
}

TEST_F(UnitPick, AReinforcementPickedInTheBattleModeJoinsTheDefendersList)
{
    crowd_kent(s);
    place(s, 30, kBritain, kCorpsClass, kLondon, 0, {{FACTOR_INFANTRY, 4}});
    BATTLE& b = s.battle(kKent, 0, kFrance, kBritain);
    b.round = 1;
    // The pick looks for the battle screen's unit lists by control name, so the test sets up a
    // layout with both defender controls and fills every place with -1, meaning empty.
    SCREEN& layout = screens[5];
    clear_record(layout);
    set_text(layout.name, "wqmlcombat");
    for (auto& layer : layout.control_unit)
        for (std::int32_t& unit : layer) unit = -1;
    set_text(layout.control_name[0], "Dunits");
    set_text(layout.control_name[1], "Dleader");
    screen_select("wqmlcombat");
    Edit_Area = kKent;
    battle_slot = 0;
    // Together with the battle slot and Edit_Area this step tells the pick which side is being
    // reinforced: Britain, the defender.
    combat_step = 6;  // the defender's loss step
    clear_unit_marks();
    unit_marks[30] = 1;
    ASSERT_TRUE(fill_unit_pick_menu(MAP_MODE_REINFORCE));
    on_unit_list_pick(pick_window, 0);
    EXPECT_EQ(seam.beeps, 0);
    EXPECT_EQ(unit_selected, 30);
    EXPECT_EQ(screen_find_unit_control(30), "Dunits");
    EXPECT_EQ(unit_info[30].area, kKent) << "moved into the battle's area";
    // Side 1 is the defender, and the entry at the unit's number holds its size class.
    EXPECT_EQ(b.units[1][30], get_unit_size_class(30));
    EXPECT_EQ(unit_marks[30], 0);

    // Item 0 still names unit 30, so the refusal comes from the unit having joined already and not
    // from an empty item.
    on_unit_list_pick(pick_window, 0);
    EXPECT_EQ(seam.beeps, 1) << "a unit joins once";
}

}  // namespace
}  // namespace ardensk
