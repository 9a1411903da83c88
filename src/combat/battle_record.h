// Battle records: one BATTLE per battle slot of an area, the COMBAT_BLOCK of
// the battle being fought, and the BATTLE_DICE that both players of a
// play-by-e-mail battle share. All three are stored byte for byte in the game
// state and in battle exchange files, so their offsets are file offsets.
//
// Side 0 is the attacker and side 1 the defender. Troop types index the
// eight factor kinds: 0 guard, 1 infantry, 2 militia, 3 cavalry,
// 4 artillery, 5 heavy ships, 6 light ships, 7 transports.
#pragma once

#include <cstring>

#include "model/layout/record_layout.h"

namespace ardensk {

/// Kind of a battle (BATTLE.type). Naval: 4, 7, 8, 12; land: 5, 6, 9, 10.
enum BATTLE_TYPE : int {
    BATTLE_TYPE_NAVAL = 4,            ///< naval battle in an area or in its blockade box
    BATTLE_TYPE_FIELD = 5,            ///< field battle ("Battle Of %s")
    BATTLE_TYPE_SIEGE = 6,            ///< siege ("Siege Of %s")
    BATTLE_TYPE_INTERCEPTION = 7,     ///< interception of a moving fleet stack, or a forced blockade run
    BATTLE_TYPE_PORT_ATTACK = 8,      ///< attack on a port from its blockade box
    BATTLE_TYPE_GARRISON_ATTACK = 9,  ///< garrison attack ("Garrison Attack At %s")
    BATTLE_TYPE_TRIVIAL = 10,         ///< trivial combat ("Trivial Combat In %s")
    BATTLE_TYPE_FLEET_ENTRY = 12,     ///< moving fleet stack entering an area held by enemy fleets
};

/// Attack chit of a day: its index in the column order of the combat-options
/// table; the values below are those of the standard table.
enum ATTACK_CHIT : int {
    ATTACK_CHIT_NONE = -1,        ///< no chit picked yet
    ATTACK_CHIT_OUTFLANK = 0,     ///< "Outflank"
    ATTACK_CHIT_ASSAULT = 1,      ///< "Assault"
    ATTACK_CHIT_ESC_ASSAULT = 2,  ///< "Esc Assault"
    ATTACK_CHIT_ECHELON = 3,      ///< "Echelon"
    ATTACK_CHIT_PROBE = 4,        ///< "Probe"
};

/// Defence chit of a day: its index in the row order of the combat-options
/// table; the values below are those of the standard table.
enum DEFENSE_CHIT : int {
    DEFENSE_CHIT_NONE = -1,                ///< no chit picked yet
    DEFENSE_CHIT_OUTFLANK = 0,             ///< "Outflank"
    DEFENSE_CHIT_COUNTER_ATTACK = 1,       ///< "Counter Attack"
    DEFENSE_CHIT_ESC_COUNTER_ATTACK = 2,   ///< "Esc Counter Attack"
    DEFENSE_CHIT_CORDON = 3,               ///< "Cordon"
    DEFENSE_CHIT_WITHDRAW = 4,             ///< "Withdraw"
    DEFENSE_CHIT_DEFEND = 5,               ///< "Defend"
};

/// Attack chits in the standard table (indices 0..4).
inline constexpr int kAttackChitCount = 5;
/// Defence chits in the standard table (indices 0..5).
inline constexpr int kDefenseChitCount = 6;
/// Key of both chits in trivial combat.
inline constexpr const char* kTrivialChitKey = "Trivial";
/// BATTLE.winner while a battle is undecided or ended in a tie.
inline constexpr int kBattleNoWinner = -255;
/// Days of a battle that the combat block keeps.
inline constexpr int kCombatBlockDays = 6;

#pragma pack(push, 1)

/// One battle slot of an area (battles[area][slot]).
struct BATTLE {
    std::uint8_t in_use_flag;              ///< 1 while the slot holds a battle, else 0
    std::uint8_t undecided;                ///< 1 from creation until the battle is decided, then 0
    std::uint8_t reserved_2[2];            ///< alignment, stored with the record
    std::int32_t area;                     ///< area of the battle (0..849), the record's first index
    std::int32_t slot;                     ///< the record's slot, 0 or 1 (battles are created in 0)
    std::int32_t round;                    ///< round of the current day from 0 (0..2; 4 while pursuit losses are taken)
    std::int32_t day;                      ///< current day from 1 (the combat block keeps days 1..6)
    std::int32_t reserved_a;               ///< -1 after a clear; carries nothing
    std::int32_t winner;                   ///< winning nation 0..99; -255 while undecided or after a tie
    std::int32_t attacker;                 ///< attacking nation 0..99 (a minor's controlling power), -1 none
    std::int32_t defender;                 ///< defending nation 0..99, -1 none
    std::int32_t type;                     ///< BATTLE_TYPE of the battle
    std::int32_t units[2][550];            ///< [side][unit] main group: -1 not in it, else the unit's size class 1..3
    std::int32_t outflank_units[2][550];   ///< [side][unit] outflanking group: -1 not in it, else the size class 1..3
    std::int32_t side_total[2];            ///< [side] factors over all groups and troop types
    std::int32_t reserved_b[2];            ///< 0 after a clear; carries nothing
    std::int32_t tally[2][4][8];           ///< [side][group][troop type] current factors; groups 0 main, 1 outflank, 2..3 unused
    std::int32_t start_tally[2][4][8];     ///< [side][group][troop type] factors at the start of the battle, for the report
    std::uint8_t reserved_c[8];            ///< carries nothing
    float morale[2];                       ///< [side] morale for the current day; -1.0 after a clear
    std::int32_t strategic[2];             ///< [side] commander's strategic rating; -1 after a clear
    std::int32_t tactical[2];              ///< [side] commander's tactical rating after the command penalty; -1 after a clear
    std::int32_t dominant_type[2];         ///< [side] troop type 0..7 with the largest factor total; -1 after a clear
    std::uint8_t reserved_d[2];            ///< 0 after a clear; carries nothing
    std::uint8_t alt_row_flag[2];          ///< [side] not 0: the chit-table lookup uses its alternate rows
    std::uint8_t river_assault[2];         ///< [side] 1 when every attacking unit crossed a river or strait into the area
    std::uint8_t reserved_9414[2];         ///< alignment, stored with the record
    std::int32_t die_modifier[2];          ///< [side] die roll modifier, kept in -1..1
    std::int32_t reserved_e[2][2];         ///< two pairs, 0 after a clear; carry nothing
    std::int32_t corps_count[2];           ///< corps counts 0..3 of the two sides: [0] the DEFENDER's, [1] the attacker's
    union {
        std::int32_t siege_marker;         ///< land battle, slot 0: 1000 + besieged side's box (1001, 1003) while a siege is lifted for it; -1 or 0 none
        std::int32_t wind_gauge;           ///< naval battle: 0 attacker holds the wind gauge, 1 the defender, -1 neither (both fire at once)
    };
    std::int32_t cavalry_bonus_side;       ///< side 0/1 whose cavalry is at least twice the other's, -1 none
    std::int32_t start_leader[2];          ///< [side] commanding leader (unit 0..549) on the first day, -1 none
    std::int32_t start_counts[8];          ///< at the start: attacker corps, attacker fleets, defender corps, defender fleets,
                                           ///< attacker land factors, defender land factors, attacker ships, defender ships

    /// A slot is used while it holds a battle.
    bool in_use() const { return in_use_flag != 0; }
    /// Only undecided battles are saved with the game.
    bool is_stored() const { return undecided == 1; }
    /// Empties the slot: no battle, no winner, day 1, no nations, no units listed.
    void clear();
};

/// Transient state of the one battle being fought (combat_block). Day tables
/// hold days 1..6 in rows [day - 1]; a row of the four round tables is
/// indexed [side * 3 + round].
struct COMBAT_BLOCK {
    std::int32_t days;                          ///< current day number from 1
    std::int32_t attacker_retreated;            ///< 1 when the attacker left the battle
    std::int32_t evaded;                        ///< 1 when the defender left the battle (evaded, withdrew or retreated)
    std::int32_t chit_chosen[2];                ///< [side] 1 when the side has picked its chit for the day
    std::int32_t picked_unit;                   ///< unit 0..549 picked on the battle field, -1 none
    std::int32_t loss_troop_type;               ///< troop type 0..7 the next casualty pick takes, -1 none
    std::int32_t intercept_move[4];             ///< interception move values: [0] third, [1] fourth, [2] first (start area), [3] second (start box)
    std::int32_t day_chit[6][2];                ///< [day - 1][side] chit index picked (attack for side 0, defence for side 1), -1 none
    std::int32_t day_die[6][6];                 ///< [day - 1][side * 3 + round] modified die of the round, 0..7
    std::int32_t day_die_modifier[6][6];        ///< [day - 1][side * 3 + round] die modifier used in the round, -1..1
    std::int32_t day_loss_percent[6][6];        ///< [day - 1][side * 3 + round] loss percentage of the round
    float day_morale_loss[6][6];                ///< [day - 1][side * 3 + round] morale loss of the round
    char round_chit_text[6][2][3][5];           ///< [day - 1][side][round] results cell of a land round as "%d-%d"
    std::int32_t losses_owed[2];                ///< [side] factors still to remove in the current step
    std::int32_t light_ship_losses_allowed[2];  ///< [side] share of a naval round's losses that may fall on light ships
    std::int32_t land_strength[2];              ///< [side] fighting strength: land factors fighting, or ship factors at sea
    std::int32_t fire_strength[2];              ///< [side] factors firing in the current round
    std::int32_t pursuit_flag[2];               ///< [side] pursuit flags of the combat steps
    std::int32_t outflank_chosen[2];            ///< [side] 1 when the chit table gave the side an outflank
    std::int32_t outflank_made[2];              ///< [side] 1 when the side's outflank succeeded and its outflank group fights
    std::int32_t guard_commitment[2];           ///< [side] guard commitment chosen, 0 none
    std::int32_t guard_remaining[2];            ///< [side] guard factors left after the commitment's cost
    std::int32_t reserved_920;                  ///< 0 after a reset; carries nothing
    std::int32_t pick_type[2][100];             ///< [side][pick] troop type of a pending casualty pick, -1 free
    std::int32_t pick_unit[2][100];             ///< [side][pick] unit 0..549 the pick takes from
    std::int32_t pick_count[2][100];            ///< [side][pick] factors the pick removes
    std::int32_t pick_owed[2][100];             ///< [side][pick] owed-loss units the pick pays
    std::int32_t pick_cavalry_rule[2][100];     ///< [side][pick] 1 when the pick used up the cavalry loss rule, else -1
    std::int32_t combat_loss_table[8];          ///< [troop type] factors lost in the current step (computer's loss allocation)
    char message[256];                          ///< last combat event text
    std::int32_t city_controller_at_start;      ///< the area's city controller when a siege or garrison attack began; restored on a tie
    std::int32_t reinforcement_state[2];        ///< [side] reinforcement values of the battle window
    float start_morale[2];                      ///< [side] morale at the start of the battle
    std::uint8_t cavalry_loss_due[2];           ///< [side] 1 when the step's losses must include one cavalry factor
    std::uint8_t reserved_5234[2];              ///< alignment, stored with the block
    std::int32_t attack_chit;                   ///< ATTACK_CHIT picked for the current day, -1 none
    std::int32_t defense_chit;                  ///< DEFENSE_CHIT picked for the current day, -1 none
    std::int32_t resumed;                       ///< low byte 1 when the battle was loaded from a battle file and goes on from its saved step
    std::int32_t day_casualties[6][2][3][8];    ///< [day - 1][side][round][troop type] factors lost
    char battle_log[100][255];                  ///< the battle's log lines; the first empty line ends the log
    std::int32_t rounds_resolved;               ///< land rounds resolved since the last reset, over all days
    std::uint8_t reserved_31904[16];            ///< carries nothing
    std::int32_t pursuit_result[8];             ///< [troop type] pursuit results
    std::int32_t side_eliminated_factors[2][8]; ///< [side][troop type] factors lost in pursuit
    std::int32_t wind_dice[8];                  ///< wind-gauge roll: attacker die, defender die, attacker bonus, defender bonus,
                                                ///< attacker leader bonus, defender leader bonus, automatic flag, automatic result

    void terminate_texts();
};

/// Dice rolled once for a battle (1d6 each), stored directly after the combat
/// block so that both players of a play-by-e-mail battle fight with the same
/// dice. Per-round sets are indexed [side * 3 + round].
struct BATTLE_DICE {
    std::uint8_t rolled;              ///< 1 when the dice are rolled, 0 when they are to be rolled
    std::uint8_t reserved_1[3];       ///< alignment, stored with the dice
    std::int32_t combat_die[6];       ///< [side * 3 + round] combat die of each side and round, 1..6
    std::int32_t bombard_die[6];      ///< [side * 3 + round] artillery bombardment die, 1..6
    std::int32_t outflank_die[6];     ///< [side * 3 + round - 1] outflank die for rounds 1 and 2, 1..6
    std::int32_t guard_die[2];        ///< [side] guard commitment die, 1..6
    std::int32_t withdraw_die[2];     ///< [1] the defender's withdraw die, 1..6; [0] rolled for the attacker, never used
    std::int32_t pursuit_die[2];      ///< [side] pursuit die, 1..6
    std::int32_t spare_cursor[2];     ///< [side] next spare die to use, 0..100; 0 after rolling
    std::int32_t spare_dice[200];     ///< [side * 100 + n] spare dice, 1..6
};

#pragma pack(pop)

ARDENSK_CHECK_SIZE(BATTLE, 9496);
ARDENSK_CHECK_OFFSET(BATTLE, in_use_flag, 0);
ARDENSK_CHECK_OFFSET(BATTLE, undecided, 1);
ARDENSK_CHECK_OFFSET(BATTLE, reserved_2, 2);
ARDENSK_CHECK_OFFSET(BATTLE, area, 4);
ARDENSK_CHECK_OFFSET(BATTLE, slot, 8);
ARDENSK_CHECK_OFFSET(BATTLE, round, 12);
ARDENSK_CHECK_OFFSET(BATTLE, day, 16);
ARDENSK_CHECK_OFFSET(BATTLE, reserved_a, 20);
ARDENSK_CHECK_OFFSET(BATTLE, winner, 24);
ARDENSK_CHECK_OFFSET(BATTLE, attacker, 28);
ARDENSK_CHECK_OFFSET(BATTLE, defender, 32);
ARDENSK_CHECK_OFFSET(BATTLE, type, 36);
ARDENSK_CHECK_OFFSET(BATTLE, units, 40);
ARDENSK_CHECK_OFFSET(BATTLE, units[1], 2240);
ARDENSK_CHECK_OFFSET(BATTLE, outflank_units, 4440);
ARDENSK_CHECK_OFFSET(BATTLE, outflank_units[1], 6640);
ARDENSK_CHECK_OFFSET(BATTLE, side_total, 8840);
ARDENSK_CHECK_OFFSET(BATTLE, reserved_b, 8848);
ARDENSK_CHECK_OFFSET(BATTLE, tally, 8856);
ARDENSK_CHECK_OFFSET(BATTLE, start_tally, 9112);
ARDENSK_CHECK_OFFSET(BATTLE, reserved_c, 9368);
ARDENSK_CHECK_OFFSET(BATTLE, morale, 9376);
ARDENSK_CHECK_OFFSET(BATTLE, strategic, 9384);
ARDENSK_CHECK_OFFSET(BATTLE, tactical, 9392);
ARDENSK_CHECK_OFFSET(BATTLE, dominant_type, 9400);
ARDENSK_CHECK_OFFSET(BATTLE, reserved_d, 9408);
ARDENSK_CHECK_OFFSET(BATTLE, alt_row_flag, 9410);
ARDENSK_CHECK_OFFSET(BATTLE, river_assault, 9412);
ARDENSK_CHECK_OFFSET(BATTLE, reserved_9414, 9414);
ARDENSK_CHECK_OFFSET(BATTLE, die_modifier, 9416);
ARDENSK_CHECK_OFFSET(BATTLE, reserved_e, 9424);
ARDENSK_CHECK_OFFSET(BATTLE, reserved_e[1], 9432);
ARDENSK_CHECK_OFFSET(BATTLE, corps_count, 9440);
ARDENSK_CHECK_OFFSET(BATTLE, siege_marker, 9448);
ARDENSK_CHECK_OFFSET(BATTLE, wind_gauge, 9448);
ARDENSK_CHECK_OFFSET(BATTLE, cavalry_bonus_side, 9452);
ARDENSK_CHECK_OFFSET(BATTLE, start_leader, 9456);
ARDENSK_CHECK_OFFSET(BATTLE, start_counts, 9464);

ARDENSK_CHECK_SIZE(COMBAT_BLOCK, 32048);
ARDENSK_CHECK_OFFSET(COMBAT_BLOCK, days, 0);
ARDENSK_CHECK_OFFSET(COMBAT_BLOCK, attacker_retreated, 4);
ARDENSK_CHECK_OFFSET(COMBAT_BLOCK, evaded, 8);
ARDENSK_CHECK_OFFSET(COMBAT_BLOCK, chit_chosen, 12);
ARDENSK_CHECK_OFFSET(COMBAT_BLOCK, picked_unit, 20);
ARDENSK_CHECK_OFFSET(COMBAT_BLOCK, loss_troop_type, 24);
ARDENSK_CHECK_OFFSET(COMBAT_BLOCK, intercept_move, 28);
ARDENSK_CHECK_OFFSET(COMBAT_BLOCK, day_chit, 44);
ARDENSK_CHECK_OFFSET(COMBAT_BLOCK, day_die, 92);
ARDENSK_CHECK_OFFSET(COMBAT_BLOCK, day_die_modifier, 236);
ARDENSK_CHECK_OFFSET(COMBAT_BLOCK, day_loss_percent, 380);
ARDENSK_CHECK_OFFSET(COMBAT_BLOCK, day_morale_loss, 524);
ARDENSK_CHECK_OFFSET(COMBAT_BLOCK, round_chit_text, 668);
ARDENSK_CHECK_OFFSET(COMBAT_BLOCK, losses_owed, 848);
ARDENSK_CHECK_OFFSET(COMBAT_BLOCK, light_ship_losses_allowed, 856);
ARDENSK_CHECK_OFFSET(COMBAT_BLOCK, land_strength, 864);
ARDENSK_CHECK_OFFSET(COMBAT_BLOCK, fire_strength, 872);
ARDENSK_CHECK_OFFSET(COMBAT_BLOCK, pursuit_flag, 880);
ARDENSK_CHECK_OFFSET(COMBAT_BLOCK, outflank_chosen, 888);
ARDENSK_CHECK_OFFSET(COMBAT_BLOCK, outflank_made, 896);
ARDENSK_CHECK_OFFSET(COMBAT_BLOCK, guard_commitment, 904);
ARDENSK_CHECK_OFFSET(COMBAT_BLOCK, guard_remaining, 912);
ARDENSK_CHECK_OFFSET(COMBAT_BLOCK, reserved_920, 920);
ARDENSK_CHECK_OFFSET(COMBAT_BLOCK, pick_type, 924);
ARDENSK_CHECK_OFFSET(COMBAT_BLOCK, pick_unit, 1724);
ARDENSK_CHECK_OFFSET(COMBAT_BLOCK, pick_count, 2524);
ARDENSK_CHECK_OFFSET(COMBAT_BLOCK, pick_owed, 3324);
ARDENSK_CHECK_OFFSET(COMBAT_BLOCK, pick_cavalry_rule, 4124);
ARDENSK_CHECK_OFFSET(COMBAT_BLOCK, combat_loss_table, 4924);
ARDENSK_CHECK_OFFSET(COMBAT_BLOCK, message, 4956);
ARDENSK_CHECK_OFFSET(COMBAT_BLOCK, city_controller_at_start, 5212);
ARDENSK_CHECK_OFFSET(COMBAT_BLOCK, reinforcement_state, 5216);
ARDENSK_CHECK_OFFSET(COMBAT_BLOCK, start_morale, 5224);
ARDENSK_CHECK_OFFSET(COMBAT_BLOCK, cavalry_loss_due, 5232);
ARDENSK_CHECK_OFFSET(COMBAT_BLOCK, reserved_5234, 5234);
ARDENSK_CHECK_OFFSET(COMBAT_BLOCK, attack_chit, 5236);
ARDENSK_CHECK_OFFSET(COMBAT_BLOCK, defense_chit, 5240);
ARDENSK_CHECK_OFFSET(COMBAT_BLOCK, resumed, 5244);
ARDENSK_CHECK_OFFSET(COMBAT_BLOCK, day_casualties, 5248);
ARDENSK_CHECK_OFFSET(COMBAT_BLOCK, battle_log, 6400);
ARDENSK_CHECK_OFFSET(COMBAT_BLOCK, rounds_resolved, 31900);
ARDENSK_CHECK_OFFSET(COMBAT_BLOCK, reserved_31904, 31904);
ARDENSK_CHECK_OFFSET(COMBAT_BLOCK, pursuit_result, 31920);
ARDENSK_CHECK_OFFSET(COMBAT_BLOCK, side_eliminated_factors, 31952);
ARDENSK_CHECK_OFFSET(COMBAT_BLOCK, wind_dice, 32016);

ARDENSK_CHECK_SIZE(BATTLE_DICE, 908);
ARDENSK_CHECK_OFFSET(BATTLE_DICE, rolled, 0);
ARDENSK_CHECK_OFFSET(BATTLE_DICE, reserved_1, 1);
ARDENSK_CHECK_OFFSET(BATTLE_DICE, combat_die, 4);
ARDENSK_CHECK_OFFSET(BATTLE_DICE, bombard_die, 28);
ARDENSK_CHECK_OFFSET(BATTLE_DICE, outflank_die, 52);
ARDENSK_CHECK_OFFSET(BATTLE_DICE, guard_die, 76);
ARDENSK_CHECK_OFFSET(BATTLE_DICE, withdraw_die, 84);
ARDENSK_CHECK_OFFSET(BATTLE_DICE, pursuit_die, 92);
ARDENSK_CHECK_OFFSET(BATTLE_DICE, spare_cursor, 100);
ARDENSK_CHECK_OFFSET(BATTLE_DICE, spare_dice, 108);

inline void BATTLE::clear()
{
    std::memset(static_cast<void*>(this), 0, sizeof *this);
    in_use_flag = 0;
    undecided = 0;
    day = 1;
    reserved_a = -1;
    winner = kBattleNoWinner;
    attacker = -1;
    defender = -1;
    for (int side = 0; side < 2; ++side) {
        for (int unit = 0; unit < 550; ++unit) {
            units[side][unit] = -1;
            outflank_units[side][unit] = -1;
        }
        morale[side] = -1.0f;
        strategic[side] = -1;
        tactical[side] = -1;
        dominant_type[side] = -1;
    }
}

inline void COMBAT_BLOCK::terminate_texts()
{
    for (int day = 0; day < 6; ++day)
        for (int side = 0; side < 2; ++side)
            for (int r = 0; r < 3; ++r) round_chit_text[day][side][r][4] = '\0';
    terminate_text(message);
    for (int line = 0; line < 100; ++line) battle_log[line][254] = '\0';
}

}  // namespace ardensk
