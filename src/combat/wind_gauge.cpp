/*
 * Settles which side of a naval battle holds the wind and stores the answer in the battle record,
 * where the naval round reads it to order the fire. Port attacks, and interceptions of a stack
 * moving from a land area, are settled without dice. Otherwise die, bonus and leader are written
 * side by side into the shared wind_dice and the totals are summed from there. A repeated call
 * rolls afresh and overwrites both results.
 */
#include "combat/wind_gauge.h"

#include <algorithm>

#include "combat/battle_creation.h"
#include "combat/battle_record_leaders.h"
#include "games/player_record.h"
#include "model/lookups/lookups_politics.h"
#include "model/queries/battle_records.h"
#include "model/queries/battle_record_sides.h"
#include "model/queries/dice.h"
#include "model/queries/lookups_record_reads.h"
#include "model/queries/nation_queries.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

constexpr int kDominant = 2;

// An invalid nation index counts as 0, so wind_gauge_nation_bonus can pass the lender on
// unchecked.
int battle_bonus(int nation) { return nation_info.valid_index(nation) ? nation_info[nation].battle_bonus : 0; }

bool dominant(int nation) { return nation_info.valid_index(nation) && nation_info[nation].dominance == kDominant; }

// The computer's edge of a computer side against a human major power.
int computer_edge(int own, int other, bool attacking)
{
    if (is_computer_player(own) == 0 || is_computer_player(other) != 0) return 0;
    if (!nation_info.valid_index(other) || nation_info[other].kind != NATION_KIND_MAJOR) return 0;
    const int zone = get_zone(other);
    const int level = lookup_reads::seat_player_type(own);
    if (level == PLAYER_TYPE_MED_AI && zone == 3) return 1;
    if (level == PLAYER_TYPE_HARD_AI && zone == 2) return 1;
    // The one case in which attacking matters: the edge is 2 for the attacker and 1 for the
    // defender.
    if (level == PLAYER_TYPE_HARD_AI && zone == 3) return attacking ? 2 : 1;
    return 0;
}

bool has_leader(int area, int slot, int side)
{
    const int leader = get_battle_side_leader(area, slot, side);
    return leader != -1 && unit_kind(leader) == UNIT_KIND_LEADER;
}

}  // namespace

int wind_gauge_nation_bonus(int area, int slot, int side)
{
    const BATTLE* b = find_battle(area, slot);
    if (b == nullptr || !valid_side(side)) return 0;
    const int nation = side == 0 ? b->attacker : b->defender;
    const int lender = get_side_lender_nation(area, slot, side);
    // The test differs by side: a negative bonus of the lender still counts for the attacker, but
    // not for the defender.
    const bool lender_counts = side == 0 ? battle_bonus(lender) != 0 : battle_bonus(lender) >= 1;
    int bonus = 0;
    if (battle_bonus(nation) >= 1 && lender_counts && get_side_minor_nation(area, slot, side) == -1)
        bonus = battle_bonus(nation);
    const bool british = nation == MAJOR_GREAT_BRITAIN || (side == 0 && lender == MAJOR_GREAT_BRITAIN);
    // The dominance rules replace the bonus instead of adding to it, and the later one wins: a
    // dominant Prussia attacking with a dominant Great Britain as lender is set to 0 here and to 1
    // below.
    if (british && dominant(MAJOR_GREAT_BRITAIN)) bonus = 0;
    if ((nation == MAJOR_PRUSSIA || nation == MAJOR_AUSTRIA) && dominant(nation)) bonus = 1;
    return bonus;
}

int roll_wind_gauge(int area, int slot)
{
    BATTLE* b = find_battle(area, slot);
    if (b == nullptr || !b->in_use()) return -1;
    std::int32_t* dice = combat_block.wind_dice;
    // All eight entries are cleared so that a gauge given without a roll does not show dice left
    // from an earlier call.
    std::fill(dice, dice + 8, 0);

    if (b->type == BATTLE_TYPE_INTERCEPTION) {
        // This is a reference into the combat block, so the fallback to the battle's own area
        // remains stored there after the call. A moving area at sea goes on to the dice.
        std::int32_t& moving_area = combat_block.intercept_move[2];
        if (!ainfo.used(moving_area)) moving_area = area;
        if (ainfo.used(moving_area) && ainfo[moving_area].is_sea == 0) {
            // A stack caught leaving its port: the blockaders hold the wind.
            b->wind_gauge = 1;
            dice[WIND_DEFENDER_AUTOMATIC] = 1;
            return 1;
        }
    }
    if (b->type == BATTLE_TYPE_PORT_ATTACK) {
        // exchange_fire counts the losses from the port's guns in its branch for gauge 0 alone, so
        // a port attack depends on this value.
        b->wind_gauge = 0;
        dice[WIND_ATTACKER_AUTOMATIC] = 1;
        return 0;
    }

    dice[WIND_ATTACKER_DIE] = random(6) + 1;
    dice[WIND_DEFENDER_DIE] = random(6) + 1;
    dice[WIND_ATTACKER_BONUS] = wind_gauge_nation_bonus(area, slot, 0) + computer_edge(b->attacker, b->defender, true);
    dice[WIND_DEFENDER_BONUS] = wind_gauge_nation_bonus(area, slot, 1) + computer_edge(b->defender, b->attacker, false);
    dice[WIND_ATTACKER_LEADER] = has_leader(area, slot, 0) ? 1 : 0;
    dice[WIND_DEFENDER_LEADER] = has_leader(area, slot, 1) ? 1 : 0;

    // The cap applies to the sum and can turn a lead into a tie: 6 + 1 + 1 and 5 + 1 both count 6.
    // The gauge is then -1, and both sides fire at full strength.
    const int attacker = std::min(kWindGaugeCap, dice[0] + dice[2] + dice[4]);
    const int defender = std::min(kWindGaugeCap, dice[1] + dice[3] + dice[5]);
    b->wind_gauge = attacker > defender ? 0 : defender > attacker ? 1 : -1;
    return b->wind_gauge;
}

}  // namespace ardensk
