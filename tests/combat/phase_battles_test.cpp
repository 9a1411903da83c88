// The battles of a phase on the small map: which kind of battle the paired
// units make (field, siege, garrison attack, trivial, naval), that the
// current nation always attacks, how opposing units are paired, the
// clearing of battles and the lookups over the battle list.
#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "combat/battle_creation.h"
#include "combat/phase_battles.h"
#include "model/tables/game_definition_record.h"

namespace ardensk::battle_test {
namespace {

class PhaseBattles : public BattleFixture {
protected:
    // Units of the pair in the area are engaged in contact pair 1.
    static void engage(std::initializer_list<int> units)
    {
        // The creation step groups units by this number. Setting it by hand lets a test choose who
        // fights without running the pairing in `mark_battle_areas`.
        for (int u : units) unit_info[u].battle_state = 1;
    }

    // Looks at slot 0, where these tests expect the battle created in an area. Further battles of
    // the area would lie in later slots.
    static const BATTLE& made(int area) { return battles[area][0]; }
};

TEST_F(PhaseBattles, ASiegeWinsOverAFieldBattle)
{
    struct Case {
        int siege;
        int expected;
    };
    for (const Case c : {Case{0, BATTLE_TYPE_FIELD}, Case{1, BATTLE_TYPE_SIEGE}}) {
        // Each case needs a fresh map, or the units and the battle of the previous one would still
        // be there.
        reset_context();
        build(s);
        // A field pair and a city pair are engaged at the same time, with identical units in both
        // cases. The siege flag alone decides which kind of battle results.
        unit(30, kBritain, kCorpsClass, kLorraine, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 6}});
        unit(31, kFrance, kCorpsClass, kLorraine, AREALOC_FIELD_OPPOSING, {{FACTOR_INFANTRY, 5}});
        unit(32, kBritain, kCorpsClass, kLorraine, AREALOC_CITY_FIRST, {{FACTOR_INFANTRY, 4}});
        unit(33, kFrance, kCorpsClass, kLorraine, AREALOC_CITY_OPPOSING, {{FACTOR_INFANTRY, 5}});
        engage({30, 31, 32, 33});
        ainfo[kLorraine].siege = static_cast<std::uint8_t>(c.siege);
        // Britain holds the city, so the French units in it are the besiegers and not the
        // garrison.
        ainfo[kLorraine].city_controller = kBritain;
        ainfo[kLorraine].battle_pending = 1;
        phase(kFrance, PHASE_LAND_MOVE);
        // An area of -1 covers the whole map; passing an area number restricts the work to that
        // one.
        create_phase_battles(PHASE_LAND_MOVE, -1);
        ASSERT_TRUE(made(kLorraine).in_use()) << "siege " << c.siege;
        EXPECT_EQ(made(kLorraine).type, c.expected) << "siege " << c.siege;
        EXPECT_EQ(made(kLorraine).attacker, kFrance);
        EXPECT_EQ(made(kLorraine).defender, kBritain);
        EXPECT_EQ(made(kLorraine).winner, kBattleNoWinner);
    }
}

TEST_F(PhaseBattles, ASiegeOfOwnCityThatTheCityOutnumbersIsAGarrisonAttack)
{
    struct Case {
        int relief;  ///< infantry of the French corps in the field
        int expected;
    };
    for (const Case c : {Case{10, BATTLE_TYPE_GARRISON_ATTACK}, Case{1, BATTLE_TYPE_SIEGE}}) {
        reset_context();
        build(s);
        // France attacks out of its own besieged city: a garrison of 2 faces 3 British infantry,
        // and a French corps stands in the field.
        unit(30, kFrance, kGarrisonClass, kParis, AREALOC_CITY_FIRST, {{FACTOR_INFANTRY, 2}});
        unit(31, kBritain, kCorpsClass, kParis, AREALOC_CITY_OPPOSING, {{FACTOR_INFANTRY, 3}});
        unit(32, kFrance, kCorpsClass, kParis, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, c.relief}});
        // The field corps is left out of the pair, yet its size changes the result: with 10
        // infantry the battle is a garrison attack, with 1 it stays a siege.
        engage({30, 31});
        ainfo[kParis].siege = 1;
        ainfo[kParis].battle_pending = 1;
        phase(kFrance, PHASE_LAND_MOVE);
        create_phase_battles(PHASE_LAND_MOVE, kParis);
        EXPECT_EQ(made(kParis).type, c.expected) << "relief of " << c.relief;
        EXPECT_EQ(made(kParis).attacker, kFrance);
    }
}

TEST_F(PhaseBattles, OverwhelmingRatioAndDepotDefendersMakeTrivialCombat)
{
    struct Case {
        const char* what;
        int french;
        int british;
        bool british_depot;
        int expected;
    };
    // The ratio is a whole number and must reach 6: 12 / 2 = 6 is trivial, while 11 / 2 is cut to
    // 5 and remains a field battle. It works in either direction, so a weak attacker is covered
    // too. The depot row has a ratio of 3 and is trivial because of its defender.
    const Case cases[] = {
        {"12 against 2: ratio 6", 12, 2, false, BATTLE_TYPE_TRIVIAL},
        {"11 against 2: ratio 5", 11, 2, false, BATTLE_TYPE_FIELD},
        {"2 against 12: the attacker is the weaker", 2, 12, false, BATTLE_TYPE_TRIVIAL},
        {"a defender of one depot holding infantry", 3, 1, true, BATTLE_TYPE_TRIVIAL},
    };
    for (const Case& c : cases) {
        reset_context();
        build(s);
        unit(30, kFrance, kCorpsClass, kLorraine, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, c.french}});
        unit(31, kBritain, c.british_depot ? kDepotClass : kCorpsClass, kLorraine, AREALOC_FIELD_OPPOSING,
             {{FACTOR_INFANTRY, c.british}});
        engage({30, 31});
        ainfo[kLorraine].battle_pending = 1;
        phase(kFrance, PHASE_LAND_MOVE);
        create_phase_battles(PHASE_LAND_MOVE, -1);
        EXPECT_EQ(made(kLorraine).type, c.expected) << c.what;
        // The ratio test by itself must say no for the depot row, although the battle is trivial,
        // because that result has a different cause.
        EXPECT_EQ(overwhelming_land_ratio(kLorraine, 0), c.expected == BATTLE_TYPE_TRIVIAL && !c.british_depot ? 1 : -1)
            << c.what;
    }
}

TEST_F(PhaseBattles, TheCurrentNationAttacksFromEitherBox)
{
    unit(30, kBritain, kCorpsClass, kLorraine, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 6}});
    // The phasing French stand in the opposing box, so taking the attacker from the first box
    // would give Britain. The ratings are set to see them arrive on side 0.
    COUNTER& french = unit(31, kFrance, kCorpsClass, kLorraine, AREALOC_FIELD_OPPOSING, {{FACTOR_INFANTRY, 5}});
    french.strategic_rating = 4;
    french.tactical_rating = 3;
    engage({30, 31});
    ainfo[kLorraine].battle_pending = 1;
    phase(kFrance, PHASE_LAND_MOVE);
    create_phase_battles(PHASE_LAND_MOVE, -1);
    const BATTLE& b = made(kLorraine);
    EXPECT_EQ(b.attacker, kFrance);
    EXPECT_EQ(b.defender, kBritain);
    // A `units` entry of -1 means the unit is not listed on that side; other values mean it is.
    EXPECT_NE(b.units[0][31], -1) << "France's corps is listed with the attacker";
    EXPECT_NE(b.units[1][30], -1);
    EXPECT_EQ(b.units[0][30], -1);
    EXPECT_EQ(b.strategic[0], 4);
    EXPECT_EQ(b.tactical[0], 3);
}

TEST_F(PhaseBattles, NoBattleWithoutBothSidesLeavesTheSlotEmpty)
{
    unit(30, kFrance, kCorpsClass, kLorraine, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 6}});
    unit(31, kBritain, kCorpsClass, kLorraine, AREALOC_FIELD_OPPOSING, {{FACTOR_INFANTRY, 5}});
    // The British corps is in the area but not engaged, so the battle would have a single side.
    engage({30});
    ainfo[kLorraine].battle_pending = 1;
    phase(kFrance, PHASE_LAND_MOVE);
    create_phase_battles(PHASE_LAND_MOVE, -1);
    EXPECT_FALSE(made(kLorraine).in_use());
    // The French corps may have been entered before the other side was found missing, so the entry
    // is checked as well as the in-use flag.
    EXPECT_EQ(made(kLorraine).units[0][30], -1) << "nothing stays listed in an empty slot";
}

TEST_F(PhaseBattles, PairingNumbersOpposingUnitsAndPairsTheWholeCityBox)
{
    // The field box holds one Briton against one Frenchman, the city box two Britons against one
    // Frenchman. A pairing strictly one to one would leave unit 33 without an opponent.
    unit(30, kBritain, kCorpsClass, kLorraine, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 6}});
    unit(31, kFrance, kCorpsClass, kLorraine, AREALOC_FIELD_OPPOSING, {{FACTOR_INFANTRY, 5}});
    unit(32, kBritain, kGarrisonClass, kLorraine, AREALOC_CITY_FIRST, {{FACTOR_INFANTRY, 2}});
    unit(33, kBritain, kCorpsClass, kLorraine, AREALOC_CITY_FIRST, {{FACTOR_INFANTRY, 3}});
    unit(34, kFrance, kCorpsClass, kLorraine, AREALOC_CITY_OPPOSING, {{FACTOR_INFANTRY, 4}});
    unit(35, kPrussia, kCorpsClass, kLorraine, AREALOC_FIELD_OPPOSING, {{FACTOR_INFANTRY, 4}});
    phase(kFrance, PHASE_LAND_MOVE);
    // This does what `engage` and the pending flag do by hand in other tests: it finds the
    // enemies, numbers the pair and marks the area.
    mark_battle_areas(-1);
    EXPECT_EQ(ainfo[kLorraine].battle_pending, 1);
    EXPECT_EQ(unit_info[30].battle_state, 1);
    EXPECT_EQ(unit_info[31].battle_state, 1);
    EXPECT_EQ(unit_info[32].battle_state, 1);
    EXPECT_EQ(unit_info[34].battle_state, 1);
    EXPECT_EQ(unit_info[33].battle_state, 1) << "the city box is paired past the end of the field box";
    EXPECT_EQ(unit_info[35].battle_state, 0) << "Prussia is at peace with both";

    create_phase_battles(PHASE_LAND_MOVE, -1);
    const BATTLE& b = made(kLorraine);
    EXPECT_EQ(b.type, BATTLE_TYPE_FIELD);
    EXPECT_EQ(b.attacker, kFrance);
    // Field and city units of a nation end up in the same battle, because all of them carry pair
    // number 1.
    for (int u : {31, 34}) EXPECT_NE(b.units[0][u], -1) << u;
    for (int u : {30, 32, 33}) EXPECT_NE(b.units[1][u], -1) << u;
    EXPECT_EQ(b.units[0][35], -1);
}

TEST_F(PhaseBattles, NavalMovementPhaseBuildsTheBattleOfThePairedFleets)
{
    unit(30, kBritain, kFleetClass, kKent, AREALOC_PORT, {{FACTOR_HEAVY_SHIPS, 2}});
    unit(31, kFrance, kFleetClass, kKent, AREALOC_BLOCKADE, {{FACTOR_HEAVY_SHIPS, 3}});
    unit(32, kPrussia, kFleetClass, kKent, AREALOC_PORT, {{FACTOR_LIGHT_SHIPS, 1}});
    // Prussia's fleet gets the same pair number on purpose. It must still be left out, so the
    // number alone does not admit a unit: it also has to be at war.
    engage({30, 31, 32});
    ainfo[kKent].battle_pending = 1;
    phase(kFrance, PHASE_NAVAL_MOVE);
    create_phase_battles(PHASE_NAVAL_MOVE, -1);
    const BATTLE& b = made(kKent);
    ASSERT_TRUE(b.in_use());
    EXPECT_EQ(b.type, BATTLE_TYPE_NAVAL);
    EXPECT_EQ(b.attacker, kFrance);
    EXPECT_EQ(b.defender, kBritain);
    EXPECT_NE(b.units[0][31], -1);
    EXPECT_NE(b.units[1][30], -1);
    EXPECT_EQ(b.units[1][32], -1) << "Prussia's fleet is at war with nobody there";
}

TEST_F(PhaseBattles, ClearingAllBattlesAlsoEmptiesASlotNotInUseThatStillListsUnits)
{
    unit(30, kFrance, kCorpsClass, kLorraine, 0, {{FACTOR_INFANTRY, 3}});
    engage({30});
    // Slot 1 is never opened, so its in-use flag is off. A clearing that skipped such slots would
    // leave these entries behind for the next battle put there.
    BATTLE& b = battles[kLorraine][1];
    b.outflank_units[1][30] = 2;
    b.units[0][30] = 1;
    clear_all_battles();
    EXPECT_EQ(b.units[0][30], -1);
    EXPECT_EQ(b.outflank_units[1][30], -1);
    // The unit is released through its entry in the unused slot, so the list has to be read before
    // it is emptied.
    EXPECT_EQ(unit_info[30].battle_state, 0);
}

TEST_F(PhaseBattles, ClearingBattlesAndTheCombatBlock)
{
    BATTLE& b = open(kLorraine, kFrance, kBritain, BATTLE_TYPE_FIELD);
    list(b, 0, unit(30, kFrance, kCorpsClass, kLorraine, 0, {{FACTOR_INFANTRY, 3}}).id);
    // Unit 31 is engaged below but not entered in the battle, which separates units reached
    // through the list from those merely standing in the area.
    unit(31, kBritain, kCorpsClass, kLorraine, 2, {{FACTOR_INFANTRY, 3}});
    engage({30, 31});
    // The fields get values that differ from their cleared state, so each later check can tell a
    // kept value from a reset one.
    b.tally[0][0][FACTOR_INFANTRY] = 3;
    b.round = 2;
    combat_block.days = 4;
    combat_block.day_die_modifier[0][0] = 1;
    combat_block.intercept_move[0] = 77;
    combat_block.pick_type[0][3] = FACTOR_INFANTRY;
    set_text(combat_block.battle_log[0], "R1: France Lost: 1 Infantry");

    // The first and lighter of two clearings: it frees the slots and releases listed units, but
    // leaves the tallies and the combat block alone.
    clear_all_battles();
    EXPECT_FALSE(b.in_use());
    EXPECT_EQ(b.units[0][30], -1);
    EXPECT_EQ(unit_info[30].battle_state, 0) << "a listed unit leaves the battle";
    EXPECT_EQ(unit_info[31].battle_state, 1) << "an unlisted one keeps its state";
    EXPECT_EQ(b.tally[0][0][FACTOR_INFANTRY], 3) << "the tallies are kept";
    EXPECT_EQ(combat_block.days, 4) << "the combat block is not touched";

    // The fuller clearing resets the tallies and much of the combat block. Some fields survive it
    // on purpose of the checks below: round, die modifiers and interception move.
    clear_battle(kLorraine, 0);
    EXPECT_EQ(b.tally[0][0][FACTOR_INFANTRY], 0);
    EXPECT_EQ(b.round, 2) << "the round keeps its value";
    EXPECT_EQ(b.area, kLorraine);
    EXPECT_EQ(b.winner, kBattleNoWinner);
    EXPECT_EQ(b.morale[1], -1.0f);
    EXPECT_EQ(combat_block.days, 1);
    EXPECT_EQ(combat_block.day_chit[5][1], -1);
    EXPECT_EQ(combat_block.attack_chit, ATTACK_CHIT_NONE);
    EXPECT_EQ(combat_block.pick_type[0][3], -1);
    EXPECT_EQ(combat_block.battle_log[0][0], '\0');
    EXPECT_EQ(combat_block.day_die_modifier[0][0], 1) << "the die modifiers are kept";
    EXPECT_EQ(combat_block.intercept_move[0], 77) << "the interception move is kept";
}

TEST_F(PhaseBattles, BattleListLookupsByPhaseAndAttacker)
{
    // The second argument of `find_next_battle_area` is an index into these definitions, not a
    // phase type: 1 is naval combat, 2 land combat and 3 neither.
    game_context.game_definition.phase_defs[1].type = PHASE_NAVAL_COMBAT;
    game_context.game_definition.phase_defs[2].type = PHASE_LAND_COMBAT;
    game_context.game_definition.phase_defs[3].type = PHASE_ECONOMIC;
    open(kParis, kBritain, kFrance, BATTLE_TYPE_FIELD);
    open(kLorraine, kFrance, kBritain, BATTLE_TYPE_FIELD);
    open(kChannel, kFrance, kBritain, BATTLE_TYPE_NAVAL);
    // Kent's slot 0 stays empty and its battle is put in slot 1, to prove that the lookups search
    // past the first slot.
    BATTLE& second = battles[kKent][1];
    empty_battle_record(second, false);
    second.in_use_flag = 1;
    second.attacker = kFrance;
    for (int a : {kParis, kLorraine, kChannel, kKent}) ainfo[a].battle_pending = 1;

    EXPECT_EQ(find_attacker_battle_slot(kFrance, kLorraine), 0);
    EXPECT_EQ(find_attacker_battle_slot(kFrance, kKent), 1);
    EXPECT_EQ(find_attacker_battle_slot(kFrance, kParis), -1) << "France defends there";
    EXPECT_EQ(find_attacker_battle_slot(kFrance, -1), -1);
    EXPECT_EQ(find_next_battle_area(kFrance, 2), kLorraine) << "a land phase: Paris is Britain's attack";
    EXPECT_EQ(find_next_battle_area(kFrance, 1), kChannel) << "a naval phase skips the field battles";
    EXPECT_EQ(find_next_battle_area(kFrance, 3), kLorraine) << "another phase takes every kind";
    EXPECT_EQ(find_next_battle_area(kBritain, 2), kParis);
    // The battle record in Lorraine is still in use, but without the area's pending flag the
    // search passes it by.
    ainfo[kLorraine].battle_pending = 0;
    EXPECT_EQ(find_next_battle_area(kFrance, 2), kKent) << "the flag counts; slot 1 is France's";
    EXPECT_EQ(find_next_battle_area(kPrussia, 2), -1);

    // Works on sea areas: the Channel loses its flag, while the land area Kent keeps it.
    clear_sea_contact_flags();
    EXPECT_EQ(ainfo[kChannel].battle_pending, 0);
    EXPECT_EQ(ainfo[kKent].battle_pending, 1);
}

TEST_F(PhaseBattles, LentUnitsOfANationAtPeaceStayOut)
{
    BATTLE& b = open(kKent, kFrance, kBritain, BATTLE_TYPE_FIELD);
    list(b, 0, unit(30, kFrance, kCorpsClass, kKent, 2, {{FACTOR_INFANTRY, 3}}).id);
    list(b, 1, unit(31, kBritain, kCorpsClass, kKent, 0, {{FACTOR_INFANTRY, 3}}).id);
    COUNTER& lent = unit(32, kBritain, kCorpsClass, kKent, 0, {{FACTOR_INFANTRY, 3}});
    // The corps is British by nation but lent by Prussia, so Prussia's relations decide whether it
    // may fight France.
    lent.lender = kPrussia;
    list(b, 1, 32);
    EXPECT_EQ(get_side_lender_nation(kKent, 0, 1), kPrussia);
    drop_uncommitted_loans(kKent, 0);
    EXPECT_EQ(b.units[1][32], -1) << "Prussia is at peace with France";
    EXPECT_NE(b.units[1][31], -1);
    // With the lent corps gone, the lookup falls back to the nation of the side itself, so a
    // result equal to the side's nation means no loan is left.
    EXPECT_EQ(get_side_lender_nation(kKent, 0, 1), kBritain);
}

}  // namespace
}  // namespace ardensk::battle_test
