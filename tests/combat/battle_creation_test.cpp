// The naval battles a move creates at once on the small map: fleets meeting
// at sea with their die modifiers, an interception at a port France
// blockades, a fight in the blockade box and an attack on a port.
#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "combat/battle_creation.h"
#include "model/areas/box_queries.h"
#include "model/session/map_selection.h"
#include "model/units/move_stack_table.h"

namespace ardensk::battle_test {
namespace {

// Places fleets on the fixture's small map, sets the phase, calls one of the setup functions and
// reads the battle record that results. A setup function returns 1 when it made a battle and 0
// when it did not, and then the slot must not be in use. The record lists units by side, 0 for the
// attacker and 1 for the defender, with -1 for a unit that takes no part. Which fleets attack can
// depend on the move stack, a shared table that a test fills or clears before the call.
class BattleCreation : public BattleFixture {
protected:
    // Clears the table before filling it, so units from an earlier stack cannot stay behind the
    // new, shorter one.
    static void stack(std::initializer_list<int> units)
    {
        clear_move_stack();
        int i = 0;
        for (int u : units) move_stack[i++] = u;
    }
};

TEST_F(BattleCreation, FleetsMeetingAtSeaWithTheirDieModifiers)
{
    unit(30, kFrance, kFleetClass, kChannel, 4, {{FACTOR_HEAVY_SHIPS, 4}});
    unit(31, kBritain, kFleetClass, kChannel, 4, {{FACTOR_HEAVY_SHIPS, 2}});
    unit(32, kBritain, kFleetClass, kNorthSea, 4, {{FACTOR_LIGHT_SHIPS, 2}});
    // This fleet differs from the one before it by having been halted and by its heavy ships. Had
    // it joined, the British would have 4 heavy ships, level with France, and the modifier of 1
    // expected below would have no ground.
    unit(33, kBritain, kFleetClass, kNorthSea, 4, {{FACTOR_HEAVY_SHIPS, 2}}).move_flag = 1;
    phase(kFrance, PHASE_NAVAL_MOVE);
    ASSERT_EQ(setup_battle(kChannel, kFrance, kBritain, BATTLE_TYPE_NAVAL), 1);
    const BATTLE& b = battles[kChannel][0];
    EXPECT_TRUE(b.in_use());
    EXPECT_EQ(b.undecided, 1);
    EXPECT_EQ(b.type, BATTLE_TYPE_NAVAL);
    EXPECT_EQ(b.attacker, kFrance);
    EXPECT_EQ(b.defender, kBritain);
    // Any value but -1 means the unit is on that side's list. The number itself is not what is
    // tested here.
    EXPECT_NE(b.units[0][30], -1);
    EXPECT_NE(b.units[1][31], -1);
    EXPECT_NE(b.units[1][32], -1) << "a free fleet next to the area joins the defender";
    EXPECT_EQ(b.units[1][33], -1) << "a halted fleet does not";
    EXPECT_EQ(unit_info[30].move_flag, 1) << "the attacker's fleets are halted";
    EXPECT_EQ(b.die_modifier[0], 1) << "4 heavy ships against 2";
    EXPECT_EQ(b.die_modifier[1], 0);
    // The modifier is also copied into the combat block's row for the first day, where the round's
    // reckoning can find it.
    EXPECT_EQ(combat_block.day_die_modifier[0][0], 1);
    EXPECT_EQ(combat_block.day_die_modifier[0][3], 0);
    EXPECT_EQ(ainfo[kChannel].battle_pending, 1);
}

TEST_F(BattleCreation, ASideWithoutShipsLosesOneAndAnEmptySideMakesNoBattle)
{
    unit(30, kFrance, kFleetClass, kChannel, 4, {{FACTOR_LIGHT_SHIPS, 3}});
    phase(kFrance, PHASE_NAVAL_MOVE);
    // France is alone in the channel, so there is nobody to fight. The attacker's fleet must not
    // stay listed in the slot after the failed setup, because the next call uses that same slot.
    EXPECT_EQ(setup_battle(kChannel, kFrance, kBritain, BATTLE_TYPE_NAVAL), 0);
    EXPECT_FALSE(battles[kChannel][0].in_use());
    EXPECT_EQ(battles[kChannel][0].units[0][30], -1) << "the slot stays cleared";

    unit(31, kBritain, kFleetClass, kChannel, 4, {{FACTOR_LIGHT_SHIPS, 1}});
    ASSERT_EQ(setup_battle(kChannel, kFrance, kBritain, BATTLE_TYPE_NAVAL), 1);
    // What counts is the lack of heavy ships: both sides have light ones only and both get -1,
    // although France has 3 against 1.
    EXPECT_EQ(battles[kChannel][0].die_modifier[0], -1);
    EXPECT_EQ(battles[kChannel][0].die_modifier[1], -1);
}

TEST_F(BattleCreation, AStackThatGaveNobodyFallsBackOnFreeFleets)
{
    unit(30, kBavaria, kFleetClass, kNorthSea, 4, {{FACTOR_HEAVY_SHIPS, 2}});
    unit(31, kBritain, kFleetClass, kChannel, 4, {{FACTOR_HEAVY_SHIPS, 2}});
    phase(kFrance, PHASE_NAVAL_MOVE);
    // An empty stack names no attacking fleet, so the setup has to find one itself. The
    // interception does not look beyond the area and fails, while the fleet entry reaches into the
    // North Sea.
    clear_move_stack();
    EXPECT_EQ(setup_battle(kChannel, kFrance, kBritain, BATTLE_TYPE_INTERCEPTION), 0)
        << "an interception takes only fleets in the area";
    ASSERT_EQ(setup_battle(kChannel, kFrance, kBritain, BATTLE_TYPE_FLEET_ENTRY), 1);
    const BATTLE& b = battles[kChannel][0];
    EXPECT_NE(b.units[0][30], -1) << "France's free state's fleet next to the area";
    EXPECT_EQ(b.attacker, kFrance);

    // Asked for with Bavaria as the attacker, yet the record names France, because France is at
    // war with Britain too.
    ASSERT_EQ(setup_battle(kNorthSea, kBavaria, kBritain, BATTLE_TYPE_NAVAL), 1);
    EXPECT_NE(battles[kNorthSea][0].units[1][31], -1) << "the British fleet next door defends";
    EXPECT_EQ(battles[kNorthSea][0].attacker, kFrance) << "a minor fights under its controlling power at war";
    // France leaves the war and Bavaria is put at war with Britain in its own right, in both
    // directions. The same request now keeps the minor as the attacker.
    relate(kFrance, kBritain, RELATION_NEUTRAL);
    nation_info[kBavaria].relation[kBritain] = RELATION_WAR;
    nation_info[kBritain].relation[kBavaria] = RELATION_WAR;
    ASSERT_EQ(setup_battle(kNorthSea, kBavaria, kBritain, BATTLE_TYPE_NAVAL), 1);
    EXPECT_EQ(battles[kNorthSea][0].attacker, kBavaria) << "its controlling power is at peace: the minor stays";
}

TEST_F(BattleCreation, InterceptionAtAPortThatFranceBlockades)
{
    unit(30, kBritain, kFleetClass, kKent, AREALOC_PORT, {{FACTOR_HEAVY_SHIPS, 2}});
    unit(31, kFrance, kFleetClass, kKent, AREALOC_BLOCKADE, {{FACTOR_HEAVY_SHIPS, 3}});
    phase(kBritain, PHASE_NAVAL_MOVE);
    stack({30});
    // The nation found to be blockading has the number 0, so a search that took 0 for nobody would
    // miss this battle.
    ASSERT_EQ(setup_interception_battle(kKent, -1, 30, 1, kKent, AREALOC_PORT, kChannel, 4), 1)
        << "France, nation 0, blockades the port";
    const BATTLE& b = battles[kKent][0];
    EXPECT_EQ(b.type, BATTLE_TYPE_INTERCEPTION);
    EXPECT_EQ(b.attacker, kBritain);
    EXPECT_EQ(b.defender, kFrance);
    EXPECT_NE(b.units[0][30], -1);
    EXPECT_NE(b.units[1][31], -1);
    // The interrupted move is kept with its two places in the other order from the call: the
    // channel and its slot, passed last, come first, and the port follows.
    const std::int32_t expected_move[4] = {kChannel, 4, kKent, AREALOC_PORT};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(combat_block.intercept_move[i], expected_move[i]) << i;

    // Starts again from an empty game and rebuilds the map, so the French blockading fleet is
    // gone. Its absence is what makes the next call fail.
    reset_context();
    build(s);
    unit(30, kBritain, kFleetClass, kKent, AREALOC_PORT, {{FACTOR_HEAVY_SHIPS, 2}});
    stack({30});
    EXPECT_EQ(setup_interception_battle(kKent, -1, 30, 1, kKent, AREALOC_PORT, kChannel, 4), 0)
        << "nobody blockades";
    EXPECT_FALSE(battles[kKent][0].in_use());
    // A missing unit or area, given as -1, is answered with 0 before it can serve as an index.
    EXPECT_EQ(setup_interception_battle(kKent, -1, -1, 1, kKent, AREALOC_PORT, kChannel, 4), 0) << "no unit";
    EXPECT_EQ(setup_interception_battle(-1, -1, 30, 1, kKent, AREALOC_PORT, kChannel, 4), 0) << "no area";
}

TEST_F(BattleCreation, BlockadeBoxBattleAndPortAttack)
{
    unit(30, kFrance, kFleetClass, kKent, AREALOC_BLOCKADE, {{FACTOR_HEAVY_SHIPS, 3}});
    unit(31, kBritain, kFleetClass, kKent, AREALOC_BLOCKADE, {{FACTOR_HEAVY_SHIPS, 2}});
    unit(32, kBritain, kFleetClass, kKent, AREALOC_PORT, {{FACTOR_HEAVY_SHIPS, 2}});
    phase(kFrance, PHASE_NAVAL_MOVE);
    stack({30});
    ASSERT_EQ(setup_blockade_box_battle(kKent, kFrance, kBritain, 30), 1);
    const BATTLE& b = battles[kKent][0];
    EXPECT_EQ(b.type, BATTLE_TYPE_NAVAL);
    EXPECT_EQ(b.wind_gauge, 0) << "the attacker holds the gauge";
    EXPECT_NE(b.units[0][30], -1);
    EXPECT_NE(b.units[1][31], -1);
    EXPECT_EQ(b.units[1][32], -1) << "the fleet in port is not in the blockade box";
    // In the blockade box the defending fleet is halted as well, not just the attacker's.
    EXPECT_EQ(unit_info[31].move_flag, 1);

    // Selects a British fleet on purpose. The setup has to find the French leading fleet by
    // itself, since it is given -1, and must put nothing of its own into the player's selection.
    unit_selected = 31;
    ASSERT_EQ(setup_port_attack_battle(kKent, kFrance, kBritain, -1), 1) << "France's own fleet leads";
    // The second battle takes over slot 0, so the reference taken above now shows the port attack
    // instead of the fight in the box.
    EXPECT_EQ(b.type, BATTLE_TYPE_PORT_ATTACK);
    EXPECT_EQ(b.attacker, kFrance);
    EXPECT_NE(b.units[0][30], -1);
    EXPECT_NE(b.units[1][32], -1);
    EXPECT_EQ(b.units[1][31], -1) << "only the fleets in port defend it";
    EXPECT_EQ(unit_selected, 31) << "the map's selection is the map's own";
    EXPECT_EQ(find_nation_unit_at(kBritain, kKent, AREALOC_PORT), 32);
    // Britain has a fleet in the port and one in the blockade box but none at this location, so
    // the answer is -1 and not some other fleet of the area.
    EXPECT_EQ(find_nation_unit_at(kBritain, kKent, 20), -1);
}

TEST_F(BattleCreation, APortAttackWithoutAnAttackingFleetIsNotCreated)
{
    unit(32, kBritain, kFleetClass, kKent, AREALOC_PORT, {{FACTOR_HEAVY_SHIPS, 2}});
    phase(kFrance, PHASE_NAVAL_MOVE);
    // The defender alone is not enough. With no French fleet to be found for the leading unit of
    // -1, the slot has to stay free.
    EXPECT_EQ(setup_port_attack_battle(kKent, kFrance, kBritain, -1), 0);
    EXPECT_FALSE(battles[kKent][0].in_use());
}

}  // namespace
}  // namespace ardensk::battle_test
