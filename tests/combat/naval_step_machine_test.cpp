// A naval battle run through the battle window's step machine: the
// defender's evasion roll, then the forced retreat of a side without heavy
// ships, to the battle's conclusion.
#include <gtest/gtest.h>

#include "combat/battle_setup.h"
#include "combat/combat_step_machine.h"
#include "combat/naval_evasion.h"
#include "model/session/map_selection.h"
#include "platform/scripted_seam.h"
#include "rules/nations/nation_codes.h"
#include "theatre_fixture.h"

namespace ardensk {
namespace {

class NavalSteps : public TheatreTest {
protected:
    // In the tests of this class `seam` means this object, and messages are counted on it.
    ScriptedSeam seam;

    // France's heavy ships against British light ships in the North Sea; the
    // British evade when they can.
    void light_british_squadron()
    {
        fleet(1, MAJOR_FRANCE, kNorthSea, 7, 3, 0);
        fleet(2, MAJOR_GREAT_BRITAIN, kNorthSea, 8, 0, 4);
        battle_of(BATTLE_TYPE_NAVAL, kNorthSea, MAJOR_FRANCE, MAJOR_GREAT_BRITAIN, {1}, {2});
        // Evasion needs all of this together: an order on the defending fleet, a battle of the
        // naval type and the naval combat phase.
        unit_info[2].defense_chit = EVASION_ALWAYS;
        set_phase_type(PHASE_NAVAL_COMBAT);
        // The step machine continues from these globals. They must name the battle's area and
        // slot, and the step must be the attacker's, before the button is pressed.
        Edit_Area = kNorthSea;
        battle_slot = 0;
        combat_step = STEP_ATTACKER;
    }
};

TEST_F(NavalSteps, AFailedEvasionLeavesTheDefenderWithoutHeavyShipsToRetreat)
{
    light_british_squadron();
    seed_for_d6({5});
    // One press carries the battle through the failed roll, the retreat and the conclusion, so no
    // further press is expected.
    EXPECT_EQ(press_continue_button(Edit_Area, battle_slot), ContinueOutcome::closes) << "the forced retreat ends the battle at once";
    EXPECT_EQ(combat_step, STEP_OVER);
    // Counting exactly one message also catches a roll that is made or announced twice.
    EXPECT_EQ(seam.count_messages("Great Britain Attempts To Evade France\n1d6 (1 Or 2 Succeeds) Roll:5 FAILED!"), 1);
    EXPECT_EQ(seam.count_messages("Great Britain Forced to Retreat From France"), 1);
    EXPECT_FALSE(battles[kNorthSea][0].in_use()) << "concluded on the map";
    EXPECT_NE(unit_info[2].area, kNorthSea) << "the British squadron left the area";
}

TEST_F(NavalSteps, ASuccessfulEvasionEndsTheBattleBeforeAnyRound)
{
    light_british_squadron();
    // A 2 is the highest die that still evades, so this is the edge of success.
    seed_for_d6({2});
    EXPECT_EQ(press_continue_button(Edit_Area, battle_slot), ContinueOutcome::closes);
    EXPECT_EQ(seam.count_messages("Great Britain Attempts To Evade France\n1d6 (1 Or 2 Succeeds) Roll:2 GOOD!"), 1);
    // Both an evasion and a forced retreat close the battle. The missing retreat message tells
    // which of them ended it.
    EXPECT_EQ(seam.count_messages("Great Britain Forced to Retreat From France"), 0);
    EXPECT_EQ(combat_block.rounds_resolved, 0);
    EXPECT_FALSE(battles[kNorthSea][0].in_use());
}

TEST_F(NavalSteps, AnAttackerWithoutHeavyShipsRetreatsBeforeAnyRound)
{
    // The helper is not used because the roles are reversed: here the attacker has light ships
    // alone. The defender gets no evasion order, so no evasion roll comes before the retreat.
    fleet(1, MAJOR_FRANCE, kNorthSea, 7, 0, 3);
    fleet(2, MAJOR_GREAT_BRITAIN, kNorthSea, 8, 2, 2);
    battle_of(BATTLE_TYPE_NAVAL, kNorthSea, MAJOR_FRANCE, MAJOR_GREAT_BRITAIN, {1}, {2});
    Edit_Area = kNorthSea;
    battle_slot = 0;
    combat_step = STEP_ATTACKER;
    EXPECT_EQ(press_continue_button(Edit_Area, battle_slot), ContinueOutcome::closes);
    // The nation named first is the one that leaves, here the attacker, while the defender with
    // heavy ships stays.
    EXPECT_EQ(seam.count_messages("France Forced to Retreat From Great Britain"), 1);
    EXPECT_EQ(combat_block.rounds_resolved, 0);
    EXPECT_FALSE(battles[kNorthSea][0].in_use());
    EXPECT_NE(unit_info[1].area, kNorthSea) << "the French squadron left the area";
}

}  // namespace
}  // namespace ardensk
