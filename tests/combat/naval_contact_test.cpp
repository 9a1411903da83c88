/*
 * Puts a French and a British force on a small scenario map and checks the naval rules on evasion,
 * interception, the wind gauge and blockade runs. The first two fixtures place opposing fleets at
 * sea; the third blockades a port. Tests change shared records such as `unit_info`, `nation_info`,
 * `ainfo` and `combat_block`, call one rule, then read its return value together with what it
 * wrote back to those records. Dice are seeded or scripted before the call that consumes them, so
 * the order of seeding and rolling matters.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "combat/battle_setup.h"
#include "combat/blockade_run.h"
#include "combat/interception.h"
#include "combat/naval_evasion.h"
#include "combat/wind_gauge.h"
#include "games/player_record.h"
#include "model/areas/geography.h"
#include "model/context/developer_dice_switches.h"
#include "model/queries/dice.h"
#include "model/session/map_selection.h"
#include "model/units/unit_names.h"
#include "model/util/version.h"
#include "rules/nations/nation_codes.h"
#include "theatre_fixture.h"

namespace ardensk {

namespace {

class NavalContact : public TheatreTest {
protected:
    // Later tests refer to these fleets by unit number and box: unit 1 in box 7 is the attacker,
    // unit 2 in box 8 the defender. The last numbers are heavy ships, then light ships, with
    // transports as an optional further one.
    NavalContact()
    {
        fleet(1, MAJOR_FRANCE, kNorthSea, 7, 3, 0);
        fleet(2, MAJOR_GREAT_BRITAIN, kNorthSea, 8, 2, 2).standing_orders = INTERCEPT_ALWAYS;
        battle_of(BATTLE_TYPE_NAVAL, kNorthSea, MAJOR_FRANCE, MAJOR_GREAT_BRITAIN, {1}, {2});
    }

    BATTLE& b() { return battles[kNorthSea][0]; }
};

TEST_F(NavalContact, EvasionOnlyInANavalCombatPhaseAndANavalBattle)
{
    set_phase_type(PHASE_NAVAL_COMBAT);
    EXPECT_EQ(naval_evasion_possible(kNorthSea, 0), -1);  // no evasion order (255)
    // The order that counts is the defender's, so it is set on unit 2 and not on the French fleet.
    unit_info[2].defense_chit = EVASION_ALWAYS;
    EXPECT_EQ(naval_evasion_possible(kNorthSea, 0), 1);
    // The evasion order still stands here, so the refusal comes from the battle type alone. Type
    // and phase are broken one at a time and restored in between.
    b().type = BATTLE_TYPE_INTERCEPTION;
    EXPECT_EQ(naval_evasion_possible(kNorthSea, 0), -1);
    b().type = BATTLE_TYPE_NAVAL;
    set_phase_type(PHASE_LAND_COMBAT);
    EXPECT_EQ(naval_evasion_possible(kNorthSea, 0), -1);
    set_phase_type(PHASE_NAVAL_COMBAT);
    unit_info[2].defense_chit = EVASION_IF_OUTNUMBERED;
    // Outnumbered is a strict comparison: 6 against 6 refuses, while a defender with 5 against 6
    // may evade. The totals are written by hand, so they need not agree with the ships of the
    // fleets.
    b().side_total[0] = 6;
    b().side_total[1] = 6;
    EXPECT_EQ(naval_evasion_possible(kNorthSea, 0), -1);
    b().side_total[1] = 5;
    EXPECT_EQ(naval_evasion_possible(kNorthSea, 0), 1);
    // Slot 1 of the area holds no battle, which gives the same -1 as a refused evasion.
    EXPECT_EQ(naval_evasion_possible(kNorthSea, 1), -1);
}

TEST_F(NavalContact, EvasionSucceedsOnOneOrTwo)
{
    // The passes share one `combat_block`. Dice 1 and 2 leave `evaded` at 1, so the 0 expected
    // from die 3 onward shows that a failed roll writes the flag too.
    for (int die = 1; die <= 6; ++die) {
        seed_for_d6({die});
        EXPECT_EQ(roll_evasion_die(kNorthSea, 0), die);
        EXPECT_EQ(combat_block.evaded, die <= 2 ? 1 : 0) << die;
    }
}

TEST_F(NavalContact, OrdersOfABoxAreItsWarshipsHighest)
{
    fleet(3, MAJOR_GREAT_BRITAIN, kNorthSea, 8, 0, 0, 5).standing_orders = 5;  // transports only: ignored
    unit_info[2].defense_chit = EVASION_IF_OUTNUMBERED;
    // One light ship is enough to count as a warship. Its order ranks below the INTERCEPT_ALWAYS
    // of unit 2 in the same box, so the higher one must come back.
    fleet(4, MAJOR_GREAT_BRITAIN, kNorthSea, 8, 0, 1).standing_orders = INTERCEPT_IF_MATCHED;
    // The interception order is checked through the return value and the evasion order through its
    // out parameter. The two may come from different orders of the same box.
    int intercept = -1, evasion = -1;
    EXPECT_EQ(get_interception_need(kNorthSea, 8, intercept, evasion), INTERCEPT_ALWAYS);
    EXPECT_EQ(evasion, EVASION_IF_OUTNUMBERED);
    // An empty box and an area of -1 both report order 0, whereas the mode lookup below reports an
    // empty box as -1.
    EXPECT_EQ(get_interception_need(kNorthSea, 9, intercept, evasion), 0);
    EXPECT_EQ(get_interception_need(-1, 8, intercept, evasion), 0);
    EXPECT_EQ(box_intercept_mode(kNorthSea, 9), -1);
    // The mode is set on unit 4 alone, yet it is reported for the whole box 8, which unit 2
    // shares.
    unit_info[4].intercept_mode = 21;
    EXPECT_EQ(box_intercept_mode(kNorthSea, 8), 21);
    EXPECT_EQ(box_intercept_mode(kNorthSea, 20), -1);
}

TEST_F(NavalContact, PortAttackAndLeavingAPortGiveTheGaugeWithoutDice)
{
    // A port attack hands the gauge to the attacker, side 0. The automatic entry is marked and the
    // die entry stays 0, which shows that no die was needed.
    b().type = BATTLE_TYPE_PORT_ATTACK;
    EXPECT_EQ(roll_wind_gauge(kNorthSea, 0), 0);
    EXPECT_EQ(combat_block.wind_dice[WIND_ATTACKER_AUTOMATIC], 1);
    EXPECT_EQ(combat_block.wind_dice[WIND_ATTACKER_DIE], 0);

    b().type = BATTLE_TYPE_INTERCEPTION;
    combat_block.intercept_move[2] = kUlm;  // the stack left a port on land
    EXPECT_EQ(roll_wind_gauge(kNorthSea, 0), 1);
    EXPECT_EQ(b().wind_gauge, 1);
    EXPECT_EQ(combat_block.wind_dice[WIND_DEFENDER_AUTOMATIC], 1);
    // The port attack above had set this entry to 1. A new roll must clear what the last one left,
    // or both sides would seem to hold the gauge automatically.
    EXPECT_EQ(combat_block.wind_dice[WIND_ATTACKER_AUTOMATIC], 0);

    combat_block.intercept_move[2] = -1;  // unknown: the battle's own sea, so the dice roll
    roll_wind_gauge(kNorthSea, 0);
    // The unknown origin is replaced in the combat block by the sea that was used, so the -1 does
    // not survive the call.
    EXPECT_EQ(combat_block.intercept_move[2], kNorthSea);
    // The dice are not seeded here, so no exact value can be expected. A rolled d6 is at least 1,
    // and 0 would mean that no die was thrown.
    EXPECT_GE(combat_block.wind_dice[WIND_ATTACKER_DIE], 1);
    EXPECT_EQ(combat_block.wind_dice[WIND_DEFENDER_AUTOMATIC], 0);
    EXPECT_EQ(roll_wind_gauge(kNorthSea, 1), -1);
}

TEST_F(NavalContact, TotalsAreCappedAtSix)
{
    // With a bonus of 5 even a die of 1 reaches 6, so both sides stand at the cap whatever they
    // roll.
    nation_info[MAJOR_FRANCE].battle_bonus = 5;
    nation_info[MAJOR_GREAT_BRITAIN].battle_bonus = 5;
    leader(5, MAJOR_FRANCE, kNorthSea, 7, 3, 3, 1);
    // A leader counts when listed in the battle on its side, so unit 5 is entered under side 0.
    // France's lowest sum is then 5 + 1 + 1 = 7 and would beat a British 6 if totals were not
    // capped.
    b().units[0][5] = 1;
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        seed_dice(seed);
        // Both totals are cut to 6, and the tie gives the gauge to nobody, returned as -1. Thirty
        // seeds vary the dice to show that the result does not depend on them.
        EXPECT_EQ(roll_wind_gauge(kNorthSea, 0), -1) << seed;
        // The separate entries keep their full values; the cap applies to the total and not to its
        // parts.
        EXPECT_EQ(combat_block.wind_dice[WIND_ATTACKER_BONUS], 5);
        EXPECT_EQ(combat_block.wind_dice[WIND_DEFENDER_BONUS], 5);
        EXPECT_EQ(combat_block.wind_dice[WIND_ATTACKER_LEADER], 1);
        EXPECT_EQ(combat_block.wind_dice[WIND_DEFENDER_LEADER], 0);
    }
}

TEST_F(NavalContact, HigherTotalHoldsTheGauge)
{
    // The first die is the attacker's and the second the defender's. So 5 against 2 gives side 0
    // the gauge, and 1 against 4 gives it to side 1.
    seed_for_d6({5, 2});
    EXPECT_EQ(roll_wind_gauge(kNorthSea, 0), 0);
    seed_for_d6({1, 4});
    EXPECT_EQ(roll_wind_gauge(kNorthSea, 0), 1);
    EXPECT_EQ(b().wind_gauge, 1);
}

TEST_F(NavalContact, DominanceSetsTheBonusOnceWhateverTheRecomputations)
{
    // The battle's attacker and the nation of its fleet are changed together, so that record and
    // counter still agree.
    b().attacker = MAJOR_PRUSSIA;
    unit_info[1].nation = MAJOR_PRUSSIA;
    nation_info[MAJOR_PRUSSIA].dominance = 2;
    // Britain's own bonus of 3 should not show while its dominance is 2: the roll below expects 0
    // for Britain and 1 for Prussia, each with dominance 2.
    nation_info[MAJOR_GREAT_BRITAIN].battle_bonus = 3;
    nation_info[MAJOR_GREAT_BRITAIN].dominance = 2;
    // A bonus added to a stored value would grow to 2 and then 3 over the passes. Expecting 1 each
    // time requires it to be worked out afresh.
    for (int n = 0; n < 3; ++n) {
        roll_wind_gauge(kNorthSea, 0);
        EXPECT_EQ(combat_block.wind_dice[WIND_ATTACKER_BONUS], 1);
        EXPECT_EQ(combat_block.wind_dice[WIND_DEFENDER_BONUS], 0);
    }
    // Without dominance the 3 set above comes back, so the earlier rolls did not overwrite the
    // nation's own bonus.
    nation_info[MAJOR_GREAT_BRITAIN].dominance = 0;
    EXPECT_EQ(wind_gauge_nation_bonus(kNorthSea, 0, 1), 3);
}

TEST_F(NavalContact, ComputerEdgeAgainstAHumanMajorByZone)
{
    // The one-row table turns political points into a zone: 10 points fall in zone 2 and 20 points
    // in zone 3.
    RulesTableBuilder status = table("Politicalstatus");
    status.rows({"zone"}).columns({"10", "20"}).cell(0, 0, "2").cell(0, 1, "3");
    struct Case {
        // `defender_pp` is given to the human nation, also in the row where the human is the
        // attacker.
        int level, defender_pp;
        bool computer_attacks;
        int bonus;
    };
    // Against a human in zone 3 a hard computer gets 2 when attacking and 1 when defending; in
    // zone 2 its attack gets 1. The medium level is one lower in both attacking rows shown, and
    // the easy level gets nothing even in zone 3.
    const Case cases[] = {
        {PLAYER_TYPE_HARD_AI, 20, true, 2}, {PLAYER_TYPE_HARD_AI, 20, false, 1}, {PLAYER_TYPE_HARD_AI, 10, true, 1},
        {PLAYER_TYPE_MED_AI, 20, true, 1},  {PLAYER_TYPE_MED_AI, 10, true, 0},   {PLAYER_TYPE_EASY_AI, 20, true, 0},
    };
    for (const Case& c : cases) {
        const int computer = c.computer_attacks ? MAJOR_FRANCE : MAJOR_GREAT_BRITAIN;
        const int human = c.computer_attacks ? MAJOR_GREAT_BRITAIN : MAJOR_FRANCE;
        // Both seats are set in each pass because the second row swaps the roles. Otherwise the
        // third row would inherit a human France and a computer Britain.
        player_info[human].type = PLAYER_TYPE_HUMAN;
        computer_seat(computer, c.level);
        nation_info[human].pp = c.defender_pp;
        roll_wind_gauge(kNorthSea, 0);
        const int side = c.computer_attacks ? 0 : 1;
        // The index arithmetic needs the defender's bonus entry to follow directly after the
        // attacker's. With side 1 the first check reads the defender's entry and the second the
        // attacker's.
        EXPECT_EQ(combat_block.wind_dice[WIND_ATTACKER_BONUS + side], c.bonus) << c.level << " " << c.defender_pp;
        EXPECT_EQ(combat_block.wind_dice[WIND_DEFENDER_BONUS - side], 0);
    }
}

class Interception : public TheatreTest {
protected:
    // France's stack in the North Sea is the one to be intercepted. One British fleet shares its
    // sea; the other lies in the Channel and needs its mode of 1 to act into a neighbouring area.
    Interception()
    {
        fleet(1, MAJOR_FRANCE, kNorthSea, 7, 3, 0);
        fleet(2, MAJOR_GREAT_BRITAIN, kNorthSea, 8, 2, 2).standing_orders = INTERCEPT_ALWAYS;
        COUNTER& far = fleet(3, MAJOR_GREAT_BRITAIN, kChannel, 7, 2, 2);
        far.standing_orders = INTERCEPT_ALWAYS;
        far.intercept_mode = 1;
    }

    // A message must have been shown before this is called, since `back()` on an empty list is
    // undefined.
    const std::string& last_message() const { return seam.messages.back().text; }
};

TEST_F(Interception, NeedWithAndWithoutALeader)
{
    struct Case {
        int from;
        bool leader;
        int die;
        bool intercepts;
    };
    // In the same sea a total of 3 or less intercepts, from a neighbouring one 1 or less. A leader
    // takes 1 off the die: 4 - 1 = 3 succeeds in the North Sea and 5 - 1 = 4 fails, while from the
    // Channel 2 - 1 = 1 succeeds and 3 - 1 = 2 fails.
    const Case cases[] = {
        {kNorthSea, false, 3, true}, {kNorthSea, false, 4, false}, {kNorthSea, true, 4, true},
        {kNorthSea, true, 5, false}, {kChannel, false, 1, true},   {kChannel, false, 2, false},
        {kChannel, true, 2, true},   {kChannel, true, 3, false},
    };
    leader(4, MAJOR_SPAIN, kNorthSea, 8, 3, 3, 1);
    leader(5, MAJOR_SPAIN, kChannel, 7, 3, 3, 1);
    for (const Case& c : cases) {
        // Leaders are switched on and off by ownership: as Spanish counters they stay in their
        // boxes but do not help the British fleets.
        for (int unit : {4, 5}) unit_info[unit].nation = c.leader ? MAJOR_GREAT_BRITAIN : MAJOR_SPAIN;
        // A success sets this flag on the interceptors' area, so it is cleared before each row.
        // The dice flag starts at 1 instead, which lets a failure be seen to reset it to 0.
        ainfo[c.from].battle_pending = 0;
        battle_dice.rolled = 1;
        seed_for_d6({c.die});
        InterceptionRoll roll;
        const int result = roll_interception(MAJOR_FRANCE, kNorthSea, c.from, roll);
        EXPECT_EQ(result, c.intercepts ? MAJOR_GREAT_BRITAIN : -1) << c.from << c.leader << c.die;
        EXPECT_EQ(roll.die, c.die);
        EXPECT_EQ(roll.modifier, c.leader ? -1 : 0);
        EXPECT_EQ(ainfo[c.from].battle_pending, c.intercepts ? 1 : 0);
        EXPECT_EQ(battle_dice.rolled, c.intercepts ? 1 : 0);
    }
}

TEST_F(Interception, TextsOfSuccessAndFailure)
{
    seed_for_d6({2});
    InterceptionRoll roll;
    roll_interception(MAJOR_FRANCE, kNorthSea, kNorthSea, roll);
    // A success names the nation that was caught, a failure the nation that tried. The needed
    // numbers include 0 because a leader can bring a die of 1 down to 0.
    EXPECT_EQ(last_message(), "France Intercepted From North Sea!\nNeed (0, 1, 2 or 3) Roll(2), Mod(0): Total(2)");
    seed_for_d6({6});
    roll_interception(MAJOR_FRANCE, kNorthSea, kChannel, roll);
    EXPECT_EQ(last_message(),
              "Great Britain Interception Attempt From Channel To North Sea!\nNeed (0 or 1) Roll(6), Mod(0): Total(6)");
}

TEST_F(Interception, AlwaysInterceptCountsTheDieAsZero)
{
    developer_dice_switches().always_intercept = true;
    seed_for_d6({6});
    InterceptionRoll roll;
    const int result = roll_interception(MAJOR_FRANCE, kNorthSea, kChannel, roll);
    // The real die stays in the result. The zero from the switch shows up in the outcome and the
    // message only.
    EXPECT_EQ(roll.die, 6);
    if (is_dev_build()) {
        EXPECT_EQ(result, MAJOR_GREAT_BRITAIN);
        EXPECT_EQ(last_message(), "France Intercepted From Channel!\nNeed (0 or 1) Roll(0), Mod(0): Total(0)");
    } else {
        // Only a developer build reads the switch: the 6 rolled fails.
        EXPECT_EQ(result, -1);
        EXPECT_EQ(last_message(),
                  "Great Britain Interception Attempt From Channel To North Sea!\nNeed (0 or 1) Roll(6), Mod(0): Total(6)");
    }
}

TEST_F(Interception, BoxesThatDoNotAct)
{
    script_dice({0, 0, 0, 0, 0, 0, 0, 0});  // every die a 1: any box that acts intercepts
    InterceptionRoll roll;
    // Interception into neighbouring areas is not allowed by the mode.
    unit_info[3].intercept_mode = 0;
    // Unit 3 still has the order to intercept always, so its mode is what holds it back.
    EXPECT_EQ(roll_interception(MAJOR_FRANCE, kNorthSea, kChannel, roll), -1);
    // Order 1 acts only when the interceptors' strength in the area matches
    // the stack's (6).
    unit_info[2].standing_orders = INTERCEPT_IF_MATCHED;
    // The cut leaves unit 2 one heavy and two light ships, too weak to match the three French
    // heavy ships.
    unit_info[2].factors[FACTOR_HEAVY_SHIPS][COUNTER::factor_current] = 1;
    EXPECT_EQ(roll_interception(MAJOR_FRANCE, kNorthSea, kNorthSea, roll), -1);
    // Neither refusal above shows a message; a box that does not act is silent, unlike one that
    // rolls and fails.
    EXPECT_TRUE(seam.messages.empty());
    // The extra heavy ship stands in box 9 and unit 2 in box 8, so strength is added up over the
    // area and not per box.
    fleet(6, MAJOR_GREAT_BRITAIN, kNorthSea, 9, 1, 0);
    EXPECT_EQ(roll_interception(MAJOR_FRANCE, kNorthSea, kNorthSea, roll), MAJOR_GREAT_BRITAIN);
    // A nation at peace with the mover does not intercept.
    nation_info[MAJOR_GREAT_BRITAIN].relation[MAJOR_FRANCE] = RELATION_NEUTRAL;
    nation_info[MAJOR_FRANCE].relation[MAJOR_GREAT_BRITAIN] = RELATION_NEUTRAL;
    EXPECT_EQ(roll_interception(MAJOR_FRANCE, kNorthSea, kNorthSea, roll), -1);
    EXPECT_EQ(roll_interception(MAJOR_FRANCE, -1, kNorthSea, roll), -1);
}

TEST_F(Interception, FleetsInABlockadedPortNeverIntercept)
{
    script_dice({0, 0, 0, 0, 0, 0, 0, 0});  // every die a 1: any box that acts intercepts
    AINFO& brest = scenario.land_area(30, "Brest", MAJOR_GREAT_BRITAIN, 1);
    brest.port = 1;
    // The port needs this link to the North Sea; without it the refusal below could come from
    // distance and not from the blockade.
    scenario.connect(30, kNorthSea, BORDER_PORT_LINK);
    COUNTER& in_port = fleet(7, MAJOR_GREAT_BRITAIN, 30, AREALOC_PORT, 2, 0);
    in_port.standing_orders = INTERCEPT_ALWAYS;
    in_port.intercept_mode = 1;
    fleet(8, MAJOR_FRANCE, 30, AREALOC_BLOCKADE, 1, 0);  // France, nation 0, blockades
    brest.portblockade = 1;
    InterceptionRoll roll;
    EXPECT_EQ(roll_interception(MAJOR_FRANCE, kNorthSea, 30, roll), -1);
    // The blockade is both a flag and a fleet in the blockade box, so both are removed. The same
    // fleet, orders and dice then intercept, which pins the earlier refusal on the blockade.
    brest.portblockade = 0;
    unit_info[8].area = -1;
    EXPECT_EQ(roll_interception(MAJOR_FRANCE, kNorthSea, 30, roll), MAJOR_GREAT_BRITAIN);
}

TEST_F(Interception, OnlyIntoASeaWithoutABattle)
{
    // The outputs start at 0, which is France's number, so the -1 expected below must have been
    // written by the call.
    int nation = 0, area = 0;
    EXPECT_EQ(try_interception(kUlm, nation, area), -1);
    EXPECT_EQ(nation, -1);
    EXPECT_EQ(area, -1);
    // Unit 2 in this sea has the order to intercept always, yet a battle already pending there
    // rules out another interception.
    ainfo[kNorthSea].battle_pending = 1;
    EXPECT_EQ(try_interception(kNorthSea, nation, area), -1);
    EXPECT_EQ(try_interception(-1, nation, area), -1);
}

}  // namespace

}  // namespace ardensk

namespace ardensk {

namespace {

class BlockadeRun : public TheatreTest {
protected:
    // Builds a British port closed by a French fleet. Since France is nation 0, code that treats
    // the blockading nation as a truth value would see no blockade here.
    BlockadeRun()
    {
        AINFO& brest = scenario.land_area(kBrest, "Brest", MAJOR_GREAT_BRITAIN, 1);
        set_text(brest.city_name, "Brest");
        brest.port = 1;
        brest.city_controller = MAJOR_GREAT_BRITAIN;
        scenario.connect(kBrest, kNorthSea, 6);
        // France, nation 0, blockades the port.
        fleet(8, MAJOR_FRANCE, kBrest, AREALOC_BLOCKADE, 2, 0);
        brest.portblockade = 1;
    }

    static constexpr int kBrest = 30;
};

TEST_F(BlockadeRun, PortFleetsRunTheBlockadeOfNationZero)
{
    fleet(7, MAJOR_GREAT_BRITAIN, kBrest, AREALOC_PORT, 2, 1);
    force_blockade_run(kBrest, 1);
    EXPECT_EQ(headlines_written(),
              (std::vector<std::string>{"Great Britain Fleets MUST Evacuate Brest And Are Forced To Run Blockade!"}));
    EXPECT_EQ(last_battle.type, BATTLE_TYPE_INTERCEPTION) << "the run is fought as an interception";
    // The nation breaking out is the attacker, and the blockading fleet defends.
    EXPECT_EQ(last_battle.attacker, MAJOR_GREAT_BRITAIN);
    EXPECT_EQ(unit_selected, -1) << "the map's selection is the map's own";
    EXPECT_EQ(seam.messages.size(), 2u);  // both players are at this machine
}

TEST_F(BlockadeRun, TransportsAloneAreTakenInsteadOfFighting)
{
    fleet(7, MAJOR_GREAT_BRITAIN, kBrest, AREALOC_PORT, 0, 0, 3);
    // Points and name are read beforehand, because the run lowers the points and moves the fleet
    // to the force pool.
    const int points = nation_info[MAJOR_GREAT_BRITAIN].pp;
    const std::string fleet_name = get_unit_display_name(7);
    force_blockade_run(kBrest, 1);
    EXPECT_EQ(unit_info[7].area, LOCATION_FORCE_POOL);
    EXPECT_EQ(headlines_written(), (std::vector<std::string>{"Great Britain " + fleet_name + " Scuttled",
                                                             "Great Britain Loses 1 PP"}))
        << "the trapped transports are scuttled, one political point each";
    // The loss stops at zero, so the check also holds if the scenario starts Britain without
    // points.
    EXPECT_EQ(nation_info[MAJOR_GREAT_BRITAIN].pp, std::max(points - 1, 0));
    EXPECT_EQ(ainfo[kBrest].battle_pending, 0);
}

TEST_F(BlockadeRun, NothingWithoutAWarBothWaysOrAPortFleet)
{
    // Three calls that must do nothing: first with no fleet in the port, then with a Spanish fleet
    // that has no war to fight, last with no area. The checks follow all three, so a headline from
    // any of them fails the test.
    force_blockade_run(kBrest, 1);
    fleet(7, MAJOR_SPAIN, kBrest, AREALOC_PORT, 2, 1);
    force_blockade_run(kBrest, 1);
    force_blockade_run(-1, 1);
    EXPECT_TRUE(headlines_written().empty());
    EXPECT_EQ(ainfo[kBrest].battle_pending, 0);
    EXPECT_EQ(unit_selected, -1);
}

}  // namespace

}  // namespace ardensk
