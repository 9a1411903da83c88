/*
 * Checks the battle lookups against the tables and the battle that the shared fixture sets up:
 * letter bonuses, chits, terrain, tactical modifiers, guard commitment, round values and casualty
 * rolls. A test changes the battle, the stored dice, the seats or a table, calls one lookup, and
 * compares its return code, its outputs and the messages recorded by the seam. Dice are stored
 * beforehand, so the results are fixed numbers. Outputs often start at a marker such as -9, which
 * tells a value left alone from one set to zero. Some lookups also write to the battle, so the
 * order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include "games/player_record.h"
#include "lookup_fixture.h"
#include "model/context/developer_dice_switches.h"
#include "model/lookups/lookups_combat_mods.h"
#include "model/lookups/lookups_combat_results.h"
#include "model/units/unit_record.h"
#include "model/util/version.h"
#include "support/case_print.h"

namespace ardensk {
namespace {

using CombatLookups = TableLookupsTest;

// A result of 1 means the letter applies to the side, -1 that it does not.
struct LetterCase {
    char letter;
    int side;
    int result;
    // Not compared when the result is -1; those cases just put 0 here.
    int die;  // with morale, casualty, strategic and tactical the next four numbers
};

void PrintTo(const LetterCase& c, std::ostream* os)
{
    // The letter is turned into a string of length one to be printed as text.
    print_fields(os, "letter", std::string(1, c.letter), "side", c.side, "die", c.die);
}

class CombatLetters : public TableLookupsTest, public ::testing::WithParamInterface<LetterCase> {};

TEST_P(CombatLetters, ApplyToTheSidesTheyServe)
{
    const LetterCase& c = GetParam();
    // No table cell holds -9, so an output that still has it was not written.
    int out[5] = {-9, -9, -9, -9, -9};
    EXPECT_EQ(tb_get_combat_letter_bonus(kBattleArea, 0, c.side, c.letter, out[0], out[1], out[2], out[3], out[4]),
              c.result);
    // When the letter applies, the outputs are five consecutive numbers, 21 to 25 for F. When it
    // does not, all five must be untouched.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(out[k], c.result == 1 ? c.die + k : -9) << k;
    EXPECT_TRUE(seam.messages.empty());
}

// F serves both sides but names France: it applies to side 0, where the French unit stands, and
// not to side 1, which has just a British one.
INSTANTIATE_TEST_SUITE_P(Letters, CombatLetters,
                         ::testing::Values(LetterCase{'B', 0, 1, 1}, LetterCase{'B', 1, -1, 0},
                                           LetterCase{'C', 0, -1, 0},  // serves the defender, though no nation is named
                                           LetterCase{'C', 1, 1, 11},
                                           LetterCase{'F', 0, 1, 21},  // France attacks with a French unit
                                           LetterCase{'F', 1, -1, 0}));

// France stays the attacker throughout, yet F stops applying once the French unit is gone: being
// the attacking nation is not enough. The Bavarian unit among the outflanking units does not stand
// in for it, as Bavaria is a minor.
TEST_F(CombatLookups, ALetterNamingANationNeedsAMajorPowersUnitOnItsSide)
{
    // A slot of -1 is empty. This takes out the French corps that the fixture placed.
    battles[kBattleArea][0].units[0][1] = -1;
    land_unit(3, kBavaria, 0, 2, 0, 0, 0);
    battles[kBattleArea][0].outflank_units[0][3] = 1;
    int out[5] = {};
    EXPECT_EQ(tb_get_combat_letter_bonus(kBattleArea, 0, 0, 'F', out[0], out[1], out[2], out[3], out[4]), -1);

    // Putting the corps back is the sole change before the second call, so the changed result
    // comes from that unit.
    battles[kBattleArea][0].units[0][1] = 1;
    EXPECT_EQ(tb_get_combat_letter_bonus(kBattleArea, 0, 0, 'F', out[0], out[1], out[2], out[3], out[4]), 1);
}

// G has a row but names an unknown nation, while Z has no row at all. Both give -255 and a beep,
// with different texts.
TEST_F(CombatLookups, LetterBonusFailures)
{
    int out[5] = {};
    EXPECT_EQ(tb_get_combat_letter_bonus(kBattleArea, 0, 0, 'G', out[0], out[1], out[2], out[3], out[4]), -255);
    EXPECT_EQ(seam.count_messages("Invalid Nation get_table_results In tb_get_combat_letter_bonus"), 1);
    EXPECT_EQ(tb_get_combat_letter_bonus(kBattleArea, 0, 0, 'Z', out[0], out[1], out[2], out[3], out[4]), -255);
    EXPECT_EQ(seam.count_messages("Invalid Return From get_table_results In tb_get_combat_letter_bonus"), 1);
    EXPECT_EQ(seam.beeps, 2);

    // Removed last, as the calls above need the table. The missing table gives -1 and adds no
    // message, so the total stays at 2.
    remove_table("combatmods");
    EXPECT_EQ(tb_get_combat_letter_bonus(kBattleArea, 0, 0, 'B', out[0], out[1], out[2], out[3], out[4]), -1);
    EXPECT_EQ(seam.messages.size(), 2u);
}

// "Assault" against "Defend" holds "BxF". The seven outputs are three leading numbers, then die,
// morale, strategic and tactical; F's casualty value of 23 is skipped between 22 and 24.
TEST_F(CombatLookups, ChitsTakeTheLastLetterThatApplies)
{
    int out[7] = {-9, -9, -9, -9, -9, -9, -9};
    ASSERT_EQ(tb_wqm_get_nation_combat_mod(kBattleArea, 0, 0, "Assault", "Defend", out[0], out[1], out[2], out[3],
                                           out[4], out[5], out[6]),
              1);
    // B and F both serve the French attacker; F is read last. Its casualty value is not passed on.
    const int expected[7] = {1, 0, 0, 21, 22, 24, 25};
    for (int k = 0; k < 7; ++k) EXPECT_EQ(out[k], expected[k]) << k;

    // "Probe" against "Defend" holds just C, which serves the defender. For the attacker nothing
    // applies, so the result is -1 without a message, and the first output keeps its marker.
    int none[7] = {-9, -9, -9, -9, -9, -9, -9};
    EXPECT_EQ(tb_wqm_get_nation_combat_mod(kBattleArea, 0, 0, "Probe", "Defend", none[0], none[1], none[2], none[3],
                                           none[4], none[5], none[6]),
              -1);
    EXPECT_EQ(none[0], -9);
    EXPECT_TRUE(seam.messages.empty());
}

// A trivial chit on both sides succeeds with all outputs zero, even though the store is empty. The
// outputs start at 5 to show that the zeros are really written.
TEST_F(CombatLookups, TrivialChitsNeedNoTable)
{
    reset_rules_tables();
    int out[7] = {5, 5, 5, 5, 5, 5, 5};
    EXPECT_EQ(tb_wqm_get_nation_combat_mod(kBattleArea, 0, 1, "Trivial", "Trivial", out[0], out[1], out[2], out[3],
                                           out[4], out[5], out[6]),
              1);
    for (int v : out) EXPECT_EQ(v, 0);
    EXPECT_TRUE(seam.messages.empty());
}

struct TerrainCase {
    int terrain;
    // The side the terrain serves, as stored in the table: 0 attacker, 1 defender, -1 both. -255
    // means that no row was found.
    int result;
    int attacker_casualty, attacker_morale, defender_casualty, defender_morale;
};

void PrintTo(const TerrainCase& c, std::ostream* os) { print_fields(os, "terrain", c.terrain); }

class TerrainMods : public TableLookupsTest, public ::testing::WithParamInterface<TerrainCase> {};

// The outputs come as casualty then morale, attacker before defender, whereas the fixture writes
// morale first. Terrain 0 has morale 1 and casualty 2, so the attacker gets 2 and 1.
TEST_P(TerrainMods, GoToTheSidesTheTerrainServes)
{
    const TerrainCase& c = GetParam();
    // Replaces the marsh that the fixture sets.
    ainfo[kBattleArea].terrain = static_cast<std::int8_t>(c.terrain);
    int ac = -9, am = -9, dc = -9, dm = -9;
    EXPECT_EQ(tb_get_terrain_mod(kBattleArea, ac, am, dc, dm), c.result);
    EXPECT_EQ(ac, c.attacker_casualty);
    EXPECT_EQ(am, c.attacker_morale);
    EXPECT_EQ(dc, c.defender_casualty);
    EXPECT_EQ(dm, c.defender_morale);
}

// A side that is not served gets 0, not the old -9. Terrain 4 has no row in the table, and there
// too all four outputs are set to zero.
INSTANTIATE_TEST_SUITE_P(Terrains, TerrainMods,
                         ::testing::Values(TerrainCase{0, 0, 2, 1, 0, 0}, TerrainCase{1, 1, 0, 0, 4, 3},
                                           TerrainCase{2, -1, 6, 5, 6, 5}, TerrainCase{4, -255, 0, 0, 0, 0}));

// The first argument is the column key and the second the row key; the two outputs come from the
// two layers of one place.
TEST_F(CombatLookups, TacticalModsReadTwoLayers)
{
    int first = -9, second = -9;
    EXPECT_EQ(tb_get_tactical_mods(3, 2, first, second), 1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, -2);
    EXPECT_EQ(tb_get_tactical_mods(4, 1, first, second), 1);
    EXPECT_EQ(first, 5);
    EXPECT_EQ(second, 6);
    // No column has the key "9". The outputs still hold 5 and 6 from the call before, so the zeros
    // below prove that a failed lookup clears them.
    EXPECT_EQ(tb_get_tactical_mods(9, 1, first, second), -1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
}

// The first argument is the commitment and the second the side. Side 0 has die 2, so commitment 1
// gives 2 x 10 + 1 = 21; side 1 has die 5, so commitment 2 gives 52.
TEST_F(CombatLookups, GuardCommitmentReadsTheSidesGuardDie)
{
    battle_dice.guard_die[0] = 2;
    battle_dice.guard_die[1] = 5;
    EXPECT_EQ(tb_commit_guard(1, 0), 21);
    EXPECT_EQ(tb_commit_guard(2, 1), 52);
    EXPECT_TRUE(seam.messages.empty());
    // There is no side 2: the lookup answers -1 and shows its message.
    EXPECT_EQ(tb_commit_guard(1, 2), -1);
    EXPECT_EQ(seam.count_messages("Invalid Return From tb_commit_guard"), 1);
}

// The combat table "infantry": key "5", column "6"; sub-row 0 "1020-3",
// 1 "11#122", 2 "30##32", 3 "##4142".
class CombatTableValues : public TableLookupsTest {
public:
    // Sets the round on every call, but leaves the river assault flags and the block as the test
    // has them, so flags carry over from one call to the next.
    int value(int side, int round)
    {
        battles[kBattleArea][0].round = round;
        return tb_wqm_get_tables(kBattleArea, 0, block, "infantry", "5", "6", side);
    }
    // Lets a test see whether a lookup cleared the side's flag.
    std::uint8_t river(int side) { return battles[kBattleArea][0].river_assault[side]; }

    // Starts at zero, which means no outflank; tests set outflank_made before calling value.
    COMBAT_BLOCK block{};
};

// Round r takes the two characters at position 2r: "1020-3" splits into 10, 20 and -3. Without an
// outflank or river assault the side number is the sub-row, so side 1 reads "11#122", with 11 in
// round 0 and 22 in round 2.
TEST_F(CombatTableValues, EachRoundReadsItsOwnPlaceInTheSidesRow)
{
    EXPECT_EQ(value(0, 0), 10);
    EXPECT_EQ(value(0, 1), 20);
    EXPECT_EQ(value(0, 2), -3);
    EXPECT_EQ(value(0, 4), 10);  // any other round reads the first value
    EXPECT_EQ(value(1, 0), 11);
    EXPECT_EQ(value(1, 2), 22);
}

// Either flag moves the read down by two sub-rows: side 0 goes to "30##32" and side 1 to "##4142".
// The flag may belong to the other side, as side 0 reads 30 while the outflank is set for side 1.
TEST_F(CombatTableValues, AnOutflankOrARiverAssaultReadsTheLowerSubRows)
{
    block.outflank_made[1] = 1;
    EXPECT_EQ(value(0, 0), 30);
    EXPECT_EQ(value(1, 1), 41);
    // Cleared so that the next read can reach the lower sub-rows through the river assault alone.
    block.outflank_made[1] = 0;
    battles[kBattleArea][0].river_assault[0] = 1;
    EXPECT_EQ(value(0, 2), 32);
    // The value was found at once, so the flag is kept.
    EXPECT_EQ(river(0), 1);
}

// Both sides' flags are cleared, not just that of the side asking. A later lookup in the same
// battle therefore reads the upper sub-rows.
TEST_F(CombatTableValues, AMissingValueClearsTheRiverAssaultsAndIsReadAgainOnce)
{
    battles[kBattleArea][0].river_assault[0] = 1;
    battles[kBattleArea][0].river_assault[1] = 1;
    EXPECT_EQ(value(0, 1), 20);  // "##" in sub-row 2, then "20" in sub-row 0
    EXPECT_EQ(river(0), 0);
    EXPECT_EQ(river(1), 0);
}

// Covers the ways in which the second read finds nothing new, plus a cell that is too short. None
// of them shows a message, as the keys were all found.
TEST_F(CombatTableValues, AValueStillMissingAfterTheSecondReadGivesMinusOne)
{
    // One "#" is enough to make the value missing, even with a digit after it.
    EXPECT_EQ(value(1, 1), -1);  // "#1" in sub-row 1 whatever the flags
    // The second read clears river assaults but not an outflank, so it lands on the same "##".
    block.outflank_made[0] = 1;
    EXPECT_EQ(value(1, 0), -1);  // "##" in sub-row 3, and the outflank stays

    // A flag of 2 still leads to the lower sub-row but is not cleared, so round 1 of side 0 meets
    // "##" twice. With a flag of 1 the result would be 20, as in the test above.
    battles[kBattleArea][0].river_assault[0] = 2;  // only flags that are 1 are cleared
    block.outflank_made[0] = 0;
    EXPECT_EQ(value(0, 1), -1);
    EXPECT_EQ(river(0), 2);

    battles[kBattleArea][0].river_assault[0] = 0;
    // Writes the cell of sub-row 0 directly, in place of "1020-3".
    set_text(rules_tables[find_table("infantry")].cells[0][0][0], "7");
    EXPECT_EQ(value(0, 0), -1);  // a value needs both characters
    EXPECT_TRUE(seam.messages.empty());
}

// Each call is wrong in a single argument, so each text appears once. Side 2 is refused with -1
// but no message, which keeps the total at 3.
TEST_F(CombatTableValues, MissingTableOrKeys)
{
    EXPECT_EQ(tb_wqm_get_tables(kBattleArea, 0, block, "cavalry", "5", "6", 0), -1);
    EXPECT_EQ(tb_wqm_get_tables(kBattleArea, 0, block, "infantry", "5", "7", 0), -1);
    EXPECT_EQ(tb_wqm_get_tables(kBattleArea, 0, block, "infantry", "4", "6", 0), -1);
    EXPECT_EQ(seam.count_messages("Could Not Find Table In tb_wqm_get_tables"), 1);
    EXPECT_EQ(seam.count_messages("Could Not CKEY In tb_wqm_get_tables"), 1);
    EXPECT_EQ(seam.count_messages("Could Not RKEY In tb_wqm_get_tables"), 1);
    EXPECT_EQ(tb_wqm_get_tables(kBattleArea, 0, block, "infantry", "5", "6", 2), -1);
    EXPECT_EQ(seam.messages.size(), 3u);
}

// "wqmcombatresults": rows 0..7 below key "3" hold losses 10 x roll and
// morale loss roll + 0.5 in the columns "2L" and "2M".
struct CasualtyCase {
    const char* name;
    // Artillery rolls from the bombardment dice, the infantry cases from the combat dice.
    int kind;
    int side;
    int round;
    int die;           // the stored die the roll starts from
    int die_modifier;  // BATTLE.die_modifier of the side before the lookup
    // Player types of France and Great Britain, which can raise the roll of a computer player.
    int attacker_seat, defender_seat;
    // The expected final roll, after any bonus, modifier and limit.
    int roll;
    // What the lookup leaves in the battle, since it writes the limited modifier back: 5 becomes 1
    // and -3 becomes -1.
    int stored_modifier;
};

void PrintTo(const CasualtyCase& c, std::ostream* os) { *os << c.name; }

class CasualtyRolls : public TableLookupsTest, public ::testing::WithParamInterface<CasualtyCase> {};

// The roll is seen three times: as the output itself, as the losses, and as the morale loss read
// from the same row.
TEST_P(CasualtyRolls, RollFromTheStoredDice)
{
    const CasualtyCase& c = GetParam();
    // Three dice per side, one per round: side 1 in round 2 uses die 5.
    const int index = c.side * 3 + c.round;
    // The die that should not be read is set to 1, so that using the wrong array changes the roll
    // in cases whose own die differs from 1.
    battle_dice.combat_die[index] = c.kind == FACTOR_ARTILLERY ? 1 : c.die;
    battle_dice.bombard_die[index] = c.kind == FACTOR_ARTILLERY ? c.die : 1;
    BATTLE& b = battles[kBattleArea][0];
    b.round = c.round;
    b.die_modifier[c.side] = c.die_modifier;
    seat(MAJOR_FRANCE, c.attacker_seat);
    seat(MAJOR_GREAT_BRITAIN, c.defender_seat);

    int roll = -1, losses = -1;
    float morale_loss = -1.0f;
    ASSERT_EQ(tb_get_wqm_casualties(kBattleArea, 0, c.side, c.kind, 2, 3, roll, losses, morale_loss), 1);
    EXPECT_EQ(roll, c.roll);
    EXPECT_EQ(losses, 10 * c.roll);
    EXPECT_FLOAT_EQ(morale_loss, static_cast<float>(c.roll) + 0.5f);
    EXPECT_EQ(b.die_modifier[c.side], c.stored_modifier);
}

// The modifier is held between -1 and 1, so die 3 with modifier 5 rolls 4. A computer side facing
// a human gets a bonus: in a bombardment 2 for hard and 1 for medium, in a normal round 1 for hard
// alone. That bonus stops at 5 and the modifier comes after it: hard artillery with die 4 and
// modifier 1 goes to 6, is cut to 5, and ends at 6. Two computer players get no bonus, and the
// final roll stays within 0 to 7.
INSTANTIATE_TEST_SUITE_P(
    Rolls, CasualtyRolls,
    ::testing::Values(CasualtyCase{"plain", FACTOR_INFANTRY, 0, 0, 3, 0, PLAYER_TYPE_HUMAN, PLAYER_TYPE_HUMAN, 3, 0},
                      CasualtyCase{"defender_round_2", FACTOR_INFANTRY, 1, 2, 4, 0, PLAYER_TYPE_HUMAN, PLAYER_TYPE_HUMAN, 4, 0},
                      CasualtyCase{"modifier_kept_in_range", FACTOR_INFANTRY, 0, 1, 3, 5, PLAYER_TYPE_HUMAN, PLAYER_TYPE_HUMAN, 4, 1},
                      CasualtyCase{"negative_modifier", FACTOR_INFANTRY, 1, 0, 1, -3, PLAYER_TYPE_HUMAN, PLAYER_TYPE_HUMAN, 0, -1},
                      CasualtyCase{"six_plus_one", FACTOR_INFANTRY, 0, 0, 6, 1, PLAYER_TYPE_HUMAN, PLAYER_TYPE_HUMAN, 7, 1},
                      CasualtyCase{"damaged_die_kept_in_range", FACTOR_INFANTRY, 0, 0, 9, 1, PLAYER_TYPE_HUMAN, PLAYER_TYPE_HUMAN, 7, 1},
                      CasualtyCase{"bombardment_die", FACTOR_ARTILLERY, 0, 1, 2, 0, PLAYER_TYPE_HUMAN, PLAYER_TYPE_HUMAN, 2, 0},
                      CasualtyCase{"hard_bombardment", FACTOR_ARTILLERY, 0, 0, 2, 0, PLAYER_TYPE_HARD_AI, PLAYER_TYPE_HUMAN, 4, 0},
                      CasualtyCase{"medium_bombardment", FACTOR_ARTILLERY, 0, 0, 2, 0, PLAYER_TYPE_MED_AI, PLAYER_TYPE_HUMAN, 3, 0},
                      CasualtyCase{"hard_bombardment_capped", FACTOR_ARTILLERY, 0, 0, 4, 0, PLAYER_TYPE_HARD_AI, PLAYER_TYPE_HUMAN, 5, 0},
                      CasualtyCase{"cap_before_modifier", FACTOR_ARTILLERY, 0, 0, 4, 1, PLAYER_TYPE_HARD_AI, PLAYER_TYPE_HUMAN, 6, 1},
                      CasualtyCase{"easy_bombardment", FACTOR_ARTILLERY, 0, 0, 2, 0, PLAYER_TYPE_EASY_AI, PLAYER_TYPE_HUMAN, 2, 0},
                      CasualtyCase{"hard_round", FACTOR_INFANTRY, 0, 0, 2, 0, PLAYER_TYPE_HARD_AI, PLAYER_TYPE_HUMAN, 3, 0},
                      CasualtyCase{"medium_round", FACTOR_INFANTRY, 0, 0, 2, 0, PLAYER_TYPE_MED_AI, PLAYER_TYPE_HUMAN, 2, 0},
                      CasualtyCase{"hard_round_capped", FACTOR_INFANTRY, 0, 0, 5, 0, PLAYER_TYPE_HARD_AI, PLAYER_TYPE_HUMAN, 5, 0},
                      CasualtyCase{"both_computer", FACTOR_ARTILLERY, 0, 0, 2, 0, PLAYER_TYPE_HARD_AI, PLAYER_TYPE_HARD_AI, 2, 0},
                      CasualtyCase{"defender_computer", FACTOR_INFANTRY, 1, 0, 2, 0, PLAYER_TYPE_HUMAN, PLAYER_TYPE_HARD_AI, 3, 0}),
    [](const ::testing::TestParamInfo<CasualtyCase>& p) { return std::string(p.param.name); });

// With a minor as defender the hard player loses its bombardment bonus, so die 2 stays 2, but
// keeps the bonus of a normal round, where die 2 becomes 3. Both dice are 2, so the difference
// comes from the kind alone.
TEST_F(TableLookupsTest, ComputerBombardmentEdgeOnlyAgainstAMajor)
{
    BATTLE& b = battles[kBattleArea][0];
    b.defender = kBavaria;
    seat(MAJOR_FRANCE, PLAYER_TYPE_HARD_AI);
    battle_dice.bombard_die[0] = 2;
    battle_dice.combat_die[0] = 2;
    int roll = 0, losses = 0;
    float morale_loss = 0.0f;
    ASSERT_EQ(tb_get_wqm_casualties(kBattleArea, 0, 0, FACTOR_ARTILLERY, 2, 3, roll, losses, morale_loss), 1);
    EXPECT_EQ(roll, 2);
    ASSERT_EQ(tb_get_wqm_casualties(kBattleArea, 0, 0, FACTOR_INFANTRY, 2, 3, roll, losses, morale_loss), 1);
    EXPECT_EQ(roll, 3);
}

struct DeveloperCase {
    const char* name;
    int nation;
    bool always_six, all_ones, use_die;
    // The first character is the attacker's roll and the second the defender's: "52" means 5 and
    // 2.
    const char* die_text;
    int side;
    // The roll expected in a developer build; other builds expect 4 in every case.
    int roll;
};

void PrintTo(const DeveloperCase& c, std::ostream* os) { *os << c.name; }

class DeveloperDiceRolls : public TableLookupsTest, public ::testing::WithParamInterface<DeveloperCase> {};

TEST_P(DeveloperDiceRolls, OverrideTheRollOnlyWhenTheyApply)
{
    const DeveloperCase& c = GetParam();
    // Held by reference, so the assignments change the switches the lookup reads. Each case sets
    // all five, leaving none of them from an earlier case.
    DeveloperDiceSwitches& sw = developer_dice_switches();
    sw.nation = c.nation;
    sw.always_roll_six = c.always_six;
    sw.all_rolls_one = c.all_ones;
    sw.use_die = c.use_die;
    set_text(sw.die_text, c.die_text);
    battle_dice.combat_die[0] = 3;
    // Die 3 is the defender's first round, 1 x 3 + 0, so both sides start from the same stored
    // value.
    battle_dice.combat_die[3] = 3;
    battles[kBattleArea][0].die_modifier[0] = 1;
    battles[kBattleArea][0].die_modifier[1] = 1;
    int roll = -1, losses = 0;
    float morale_loss = 0.0f;
    ASSERT_EQ(tb_get_wqm_casualties(kBattleArea, 0, c.side, FACTOR_INFANTRY, 2, 3, roll, losses, morale_loss), 1);
    // Only a developer build reads the switches: elsewhere every side rolls
    // its stored die 3 with its modifier 1.
    EXPECT_EQ(roll, is_dev_build() ? c.roll : 4);
}

// A forced six still takes the modifier, 6 + 1 = 7, while a forced one stays 1. Forced rolls apply
// just to the chosen nation, and ones win over sixes. Typed dice win over both, need no nation and
// ignore the modifier: "5" gives 5, and "9" is limited to 7. In "x" the defender has no character,
// so the roll is 0.
INSTANTIATE_TEST_SUITE_P(
    Switches, DeveloperDiceRolls,
    ::testing::Values(DeveloperCase{"all_off", -1, false, false, false, "", 0, 4},
                      DeveloperCase{"six_for_the_attacker", MAJOR_FRANCE, true, false, false, "", 0, 7},
                      DeveloperCase{"six_not_for_the_defender", MAJOR_FRANCE, true, false, false, "", 1, 4},
                      DeveloperCase{"ones", MAJOR_GREAT_BRITAIN, false, true, false, "", 1, 1},
                      DeveloperCase{"ones_win_over_six", MAJOR_FRANCE, true, true, false, "", 0, 1},
                      DeveloperCase{"typed_attacker", -1, false, false, true, "52", 0, 5},
                      DeveloperCase{"typed_defender", -1, false, false, true, "52", 1, 2},
                      DeveloperCase{"typed_wins", MAJOR_FRANCE, true, true, true, "9", 0, 7},
                      DeveloperCase{"typed_nothing", -1, false, false, true, "x", 1, 0}),
    [](const ::testing::TestParamInfo<DeveloperCase>& p) { return std::string(p.param.name); });

// The damage builds up from call to call, so the order matters: wrong keys first, then a renamed
// column, and the missing table last, as it would hide the other failures.
TEST_F(TableLookupsTest, CasualtyFailures)
{
    int roll = 0, losses = 0;
    float morale_loss = 0.0f;
    EXPECT_EQ(tb_get_wqm_casualties(kBattleArea, 0, 0, FACTOR_INFANTRY, 2, 9, roll, losses, morale_loss), -1);
    EXPECT_EQ(tb_get_wqm_casualties(kBattleArea, 0, 0, FACTOR_INFANTRY, 5, 3, roll, losses, morale_loss), -1);
    // Replaces "2M" and leaves "2L", so the losses are found and just the morale loss column is
    // missing.
    set_text(rules_tables[find_table("wqmcombatresults")].column_keys[1], "2X");
    EXPECT_EQ(tb_get_wqm_casualties(kBattleArea, 0, 0, FACTOR_INFANTRY, 2, 3, roll, losses, morale_loss), -1);
    // The renamed column is still in place, so if side 2 were not refused first, the "[ml]" text
    // would be counted twice below.
    EXPECT_EQ(tb_get_wqm_casualties(kBattleArea, 0, 2, FACTOR_INFANTRY, 2, 3, roll, losses, morale_loss), -1);
    remove_table("wqmcombatresults");
    EXPECT_EQ(tb_get_wqm_casualties(kBattleArea, 0, 0, FACTOR_INFANTRY, 2, 3, roll, losses, morale_loss), -1);
    EXPECT_EQ(seam.count_messages("[y] Could Not RKEY In tb_get_wqm_casualties"), 1);
    EXPECT_EQ(seam.count_messages("[x] Could Not CKEY In tb_get_wqm_casualties"), 1);
    EXPECT_EQ(seam.count_messages("[ml] Could Not CKEY In tb_get_wqm_casualties"), 1);
    EXPECT_EQ(seam.count_messages("Could Not Find Table In tb_get_wqm_casualties"), 1);
    // Five calls fail but four messages appear, as the invalid side is refused silently.
    EXPECT_EQ(seam.messages.size(), 4u);
}

}  // namespace
}  // namespace ardensk
