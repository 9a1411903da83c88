// The queries over a battle's sides: the corps count and its rounding, the
// commanding leader, heavy-ship superiority, transport fleets, depot-only
// sides, guerrilla attackers, the half-up rounding and the day rows; and
// that no query reads outside its tables.
#include <gtest/gtest.h>

#include <cstring>

#include "battle_fixture.h"
#include "combat/battle_record_leaders.h"
#include "model/queries/battle_record_sides.h"
#include "model/units/unit_classes.h"

namespace ardensk::battle_test {
namespace {

// Checks the battle queries against records built by hand: open gives an area a battle, place
// fills a counter, and list enters its number for a side. The queries draw on these lists, the
// counters behind them and the tally, which a test either writes directly or fills with
// tally_battle_side_factors once the units are listed. Loops that list units start from a new
// battle in each pass, so that one case leaves nothing for the next. Where a query looks for a
// unit, side or row, -1 means none, while counts fall back to 0.
class BattleRecords : public BattleFixture {};

TEST_F(BattleRecords, CorpsCountRoundsHalvesUpAndKeepsOneToThree)
{
    struct Case {
        int small_corps;  ///< corps of size class 2
        int large_corps;  ///< corps of size class 3
        int expected;
    };
    // A small corps weighs a half and a large one 1: three small ones give 1.5, rounded to 2, one
    // of each also gives 2, and eight small ones give 4, cut to 3.
    const Case cases[] = {{0, 0, 0}, {1, 0, 1}, {3, 0, 2}, {5, 0, 3}, {8, 0, 3}, {0, 1, 1}, {1, 1, 2}, {0, 5, 3}};
    for (const Case& c : cases) {
        BATTLE& b = open(kLorraine, kFrance, kBritain, BATTLE_TYPE_FIELD);
        int unit = 100;
        // Only the list entry is written, since the size class stored there is what is counted;
        // the numbers from 100 up get no counter.
        for (int i = 0; i < c.small_corps; ++i) b.units[0][unit++] = 2;
        for (int i = 0; i < c.large_corps; ++i) b.units[0][unit++] = 3;
        EXPECT_EQ(count_battle_side_corps(kLorraine, 0, 0), c.expected)
            << c.small_corps << " small and " << c.large_corps << " large corps";
    }
}

TEST_F(BattleRecords, CorpsCountOfSiegesGarrisonAttacksAndDepotDefenders)
{
    BATTLE& b = open(kParis, kBritain, kFrance, BATTLE_TYPE_SIEGE);
    // The attacker lists no unit, so the 1 comes from the siege of a fort alone.
    EXPECT_EQ(count_battle_side_corps(kParis, 0, 0), 1) << "Paris is fortified";
    ainfo[kParis].fort = 0;
    EXPECT_EQ(count_battle_side_corps(kParis, 0, 1), 0) << "no fort, no French corps or fleet";
    b.type = BATTLE_TYPE_GARRISON_ATTACK;
    // A listed large corps would count 1, so the 0 below is due to the battle type.
    b.units[0][100] = 3;
    EXPECT_EQ(count_battle_side_corps(kParis, 0, 0), 0);

    BATTLE& field = open(kLorraine, kBritain, kFrance, BATTLE_TYPE_FIELD);
    list(field, 1, place(s, 30, kFrance, kDepotClass, kLorraine, 2, {{FACTOR_INFANTRY, 2}}).id);
    // A size class of 2 would round up to 1 for a corps; the depot check has to overrule it.
    field.units[1][30] = 2;
    EXPECT_EQ(count_battle_side_corps(kLorraine, 0, 1), 0) << "a defender of depots only";
}

TEST_F(BattleRecords, CommandingLeaderBySeniorityThenRatingsThenCapacity)
{
    // A lower seniority number ranks higher: in the first case below, 1 beats 2 although the
    // ratings are far worse.
    auto leader = [&](int id, int seniority, int strategic, int tactical, int tmr) {
        COUNTER& u = place(s, id, kFrance, kLeaderClass, kLorraine, 0);
        u.seniority = static_cast<std::int8_t>(seniority);
        u.strategic_rating = static_cast<std::int8_t>(strategic);
        u.tactical_rating = static_cast<std::int8_t>(tactical);
        u.tmr = static_cast<std::int8_t>(tmr);
        return id;
    };
    struct Case {
        const char* what;
        int first[4];   ///< seniority, strategic, tactical, tmr of leader 40
        int second[4];  ///< the same of leader 41
        int expected;
    };
    // The last two cases differ in tmr only: leader 41 replaces an equal 40 when his own value is
    // above 0 and otherwise leaves him in command.
    const Case cases[] = {
        {"the more senior leader commands", {2, 5, 5, 0}, {1, 1, 1, 0}, 41},
        {"equal seniority: the higher ratings", {1, 3, 3, 0}, {1, 2, 3, 0}, 40},
        {"all equal: the later one with a command capacity", {1, 3, 3, 0}, {1, 3, 3, 2}, 41},
        {"all equal, no capacity: the first stays", {1, 3, 3, 2}, {1, 3, 3, 0}, 40},
    };
    for (const Case& c : cases) {
        reset_context();
        build(s);
        BATTLE& b = open(kLorraine, kFrance, kBritain, BATTLE_TYPE_FIELD);
        list(b, 0, leader(40, c.first[0], c.first[1], c.first[2], c.first[3]));
        list(b, 0, leader(41, c.second[0], c.second[1], c.second[2], c.second[3]));
        EXPECT_EQ(get_battle_side_leader(kLorraine, 0, 0), c.expected) << c.what;
    }
}

TEST_F(BattleRecords, AttachedLeaderAndTheLeaderShownInTheWindow)
{
    BATTLE& b = open(kLorraine, kBritain, kFrance, BATTLE_TYPE_FIELD);
    COUNTER& corps = place(s, 30, kFrance, kCorpsClass, kLorraine, 2, {{FACTOR_INFANTRY, 8}});
    COUNTER& junior = place(s, 31, kFrance, kLeaderClass, kLorraine, 2);
    junior.seniority = 3;
    COUNTER& senior = place(s, 32, kFrance, kLeaderClass, kLorraine, 2);
    senior.seniority = 1;
    // Leader 32 is not listed himself and is found only through this link; his seniority of 1 then
    // beats the 3 of the listed leader 31.
    corps.leader_link = 32;
    list(b, 1, 30);
    list(b, 1, 31);
    EXPECT_EQ(get_battle_side_leader(kLorraine, 0, 1), 32) << "the leader attached to a listed corps";

    SCREEN& screen = battle_window(3);
    // The control name ties the shown leader to the defender; there he overrides seniority, and
    // the attacker still gets -1.
    set_text(screen.control_name[7], "Dleader");
    screen.control_unit[0][7] = 31;
    EXPECT_EQ(get_battle_side_leader(kLorraine, 0, 1), 31) << "the window's defender leader commands";
    EXPECT_EQ(get_battle_side_leader(kLorraine, 0, 0), -1) << "the attacker lists nobody";
}

TEST_F(BattleRecords, HeavyShipSuperiorityNeedsMoreThanHalfAgain)
{
    struct Case {
        int attacker;
        int defender;
        int expected;
    };
    // The limit is one and a half times the other side and must be exceeded: 3 against 2 only
    // equals it, 7 against 5 falls short of 7.5, and 8 against 5 passes.
    const Case cases[] = {{3, 2, -1}, {4, 2, 0}, {2, 4, 1}, {0, 0, -1}, {1, 0, 0}, {7, 5, -1}, {8, 5, 0}};
    BATTLE& b = open(kChannel, kFrance, kBritain, BATTLE_TYPE_NAVAL);
    for (const Case& c : cases) {
        b.tally[0][0][FACTOR_HEAVY_SHIPS] = c.attacker;
        b.tally[1][0][FACTOR_HEAVY_SHIPS] = c.defender;
        EXPECT_EQ(heavy_ship_superior_side(kChannel, 0), c.expected) << c.attacker << " against " << c.defender;
    }
}

TEST_F(BattleRecords, TransportFleetOnlyWithoutWarshipsWhateverTheOrder)
{
    for (bool transports_first : {true, false}) {
        reset_context();
        build(s);
        BATTLE& b = open(kChannel, kFrance, kBritain, BATTLE_TYPE_NAVAL);
        // The lists are indexed by unit number, so swapping 30 and 31 puts the transports before
        // or after the light ships; a search that trusts the first or the last fleet would fail
        // one pass.
        const int transports = transports_first ? 30 : 31;
        const int light = transports_first ? 31 : 30;
        list(b, 0, place(s, transports, kFrance, kFleetClass, kChannel, 4, {{FACTOR_TRANSPORTS, 3}}).id);
        EXPECT_EQ(find_side_transport_fleet(kChannel, 0, 0), transports);
        list(b, 0, place(s, light, kFrance, kFleetClass, kChannel, 4, {{FACTOR_LIGHT_SHIPS, 1}}).id);
        EXPECT_EQ(find_side_transport_fleet(kChannel, 0, 0), -1) << "transports first: " << transports_first;
        // Light ships spoil the transport fleet but are not heavy ships, so this answer stays 1.
        EXPECT_EQ(side_has_no_heavy_ships(kChannel, 0, 0), 1);
    }
}

TEST_F(BattleRecords, SideSumsCountTransportsOnlyForATransportSide)
{
    BATTLE& b = open(kChannel, kFrance, kBritain, BATTLE_TYPE_NAVAL);
    list(b, 0, place(s, 30, kFrance, kFleetClass, kChannel, 4, {{FACTOR_HEAVY_SHIPS, 2}, {FACTOR_TRANSPORTS, 3}}).id);
    list(b, 1, place(s, 31, kBritain, kFleetClass, kChannel, 5, {{FACTOR_TRANSPORTS, 4}}).id);
    tally_battle_side_factors(kChannel, 0);
    EXPECT_EQ(get_battle_factor_count(kChannel, 0, 0, FACTOR_TRANSPORTS, 0), 3);
    // The 3 transports are left out beside 2 heavy ships, although the plain count above still
    // reports them.
    EXPECT_EQ(sum_battle_side_factors(kChannel, 0, 0, 1, 0), 2) << "warships carry the day";
    EXPECT_EQ(sum_battle_side_factors(kChannel, 0, 1, 1, 0), 4) << "a side of transports only";
    EXPECT_EQ(sum_battle_side_factors(kChannel, 0, 0, 0, 0), 0) << "no land factors";
    EXPECT_EQ(get_battle_factor_total(kChannel, 0, 1, FACTOR_TRANSPORTS), 4);
}

TEST_F(BattleRecords, DepotOnlySidesAndBestTacticalUnit)
{
    BATTLE& b = open(kLorraine, kBritain, kFrance, BATTLE_TYPE_FIELD);
    list(b, 1, place(s, 30, kFrance, kDepotClass, kLorraine, 2, {{FACTOR_INFANTRY, 1}}).id);
    list(b, 1, place(s, 31, kFrance, kDepotClass, kLorraine, 2, {{FACTOR_MILITIA, 1}}).id);
    // The result is a unit number, here the last depot listed, and not a yes or no.
    EXPECT_EQ(find_depot_only_side(kLorraine, 0, 1), 31);
    EXPECT_EQ(find_depot_only_side(kLorraine, 0, 0), -1) << "nothing listed";
    COUNTER& corps = place(s, 32, kFrance, kCorpsClass, kLorraine, 2, {{FACTOR_INFANTRY, 4}});
    corps.tactical_rating = 2;
    unit_info[30].tactical_rating = 5;
    list(b, 1, 32);
    EXPECT_EQ(find_depot_only_side(kLorraine, 0, 1), -1) << "a corps stands with the depots";
    EXPECT_EQ(find_best_tactical_unit(kLorraine, 0, 1), 32) << "a depot's ratings count as 0";
    // The queries are not pure reads: the depot's stored rating itself has become 0.
    EXPECT_EQ(unit_info[30].tactical_rating, 0);
}

TEST_F(BattleRecords, GuerrillaAttackerOnlyWhenEveryUnitIsOne)
{
    BATTLE& b = open(kLorraine, kBritain, kFrance, BATTLE_TYPE_FIELD);
    EXPECT_EQ(battle_attacker_has_special3(kLorraine, 0), 0) << "nobody listed";
    list(b, 0, place(s, 30, kBritain, kCorpsClass, kLorraine, 0, {{FACTOR_INFANTRY, 4}}).id);
    COUNTER& guerrilla = place(s, 31, kBritain, kCorpsClass, kLorraine, 0, {{FACTOR_MILITIA, 1}});
    // This code is what marks the counter as a guerrilla; its class remains that of a corps.
    set_text(guerrilla.type_code, "1300000000000000");
    list(b, 0, 31);
    EXPECT_EQ(battle_attacker_has_special3(kLorraine, 0), 0) << "the last unit listed is a guerrilla, the first not";
    // -1 takes the regular corps off the list; the leader added next does not spoil the answer.
    b.units[0][30] = -1;
    list(b, 0, place(s, 32, kBritain, kLeaderClass, kLorraine, 0).id);
    EXPECT_EQ(battle_attacker_has_special3(kLorraine, 0), 1) << "guerrillas with their leader";
}

TEST_F(BattleRecords, RoundingAndDayRows)
{
    struct Case {
        double value;
        int expected;
    };
    // Halves go up, 0.5 to 1 and 2.5 to 3, where rounding to the even number would give 0 and 2.
    const Case cases[] = {{0.5, 1}, {1.5, 2}, {2.5, 3}, {1.05, 1}, {1.4, 1}, {2.0, 2}, {0.0, 0}, {1.05 * 1.0, 1}};
    for (const Case& c : cases) EXPECT_EQ(round_first_decimal(c.value), c.expected) << c.value;
    EXPECT_EQ(combat_day_row(1), 0);
    EXPECT_EQ(combat_day_row(6), 5);
    EXPECT_EQ(combat_day_row(7), -1) << "the block keeps six days";
    EXPECT_EQ(combat_day_row(0), -1);
    // combat_day applies the same step from day to row to different day tables: day 6 is index 5,
    // and a day without a row gives a null pointer.
    EXPECT_EQ(combat_day(combat_block.day_die, 6), &combat_block.day_die[5]);
    EXPECT_EQ(combat_day(combat_block.day_casualties, 1), &combat_block.day_casualties[0]);
    EXPECT_EQ(combat_day(combat_block.day_chit, 7), nullptr) << "a seventh day reads no row";
    EXPECT_EQ(combat_round_entry(1, 2), 5);
    EXPECT_EQ(combat_round_entry(2, 0), -1);
    EXPECT_EQ(combat_round_entry(0, 3), -1);
}

TEST_F(BattleRecords, IndicesOutsideTheTablesReadAsNone)
{
    BATTLE& b = open(kLorraine, kBritain, kFrance, BATTLE_TYPE_FIELD);
    b.units[0][30] = 2;  // a listed unit number whose counter slot is free
    for (int area : {-1, kAreaCount}) {
        EXPECT_EQ(get_battle_factor_count(area, 0, 0, 0, 0), 0);
        EXPECT_EQ(count_battle_side_corps(area, 0, 0), 0);
        EXPECT_EQ(get_battle_side_leader(area, 0, 0), -1);
        EXPECT_EQ(battle_needs_no_defender_input(area, 0), -1);
        EXPECT_EQ(heavy_ship_superior_side(area, 0), -1);
        clear_battle(area, 0);
    }
    EXPECT_EQ(get_battle_factor_count(kLorraine, 2, 0, 0, 0), 0) << "slot 2";
    EXPECT_EQ(get_battle_factor_count(kLorraine, 0, 2, 0, 0), 0) << "side 2";
    EXPECT_EQ(get_battle_factor_count(kLorraine, 0, 0, 8, 0), 0) << "troop type 8";
    EXPECT_EQ(get_battle_factor_count(kLorraine, 0, 0, 0, 4), 0) << "group 4";
    // The list entry leads to a counter that is not in use, so a query has to check the counter
    // and not just the list.
    EXPECT_EQ(get_side_first_unit_box(kLorraine, 0, 0), -1) << "a free counter slot";
    EXPECT_EQ(get_side_minor_nation(kLorraine, 0, 0), -1);
    EXPECT_EQ(find_side_unit_with_cavalry(kLorraine, 0, -1), -1);
    EXPECT_EQ(pick_random_side_leader(kLorraine, 0, 0), -1);
    tally_battle_side_factors(kLorraine, 0);
    EXPECT_EQ(get_battle_factor_total(kLorraine, 0, 0, FACTOR_INFANTRY), 0);
}

}  // namespace
}  // namespace ardensk::battle_test
