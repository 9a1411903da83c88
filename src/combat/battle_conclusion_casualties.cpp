// Leaders hit in battle: two sixes hit one of a side's leaders, a further
// six kills it, anything less keeps it out for that many months.
#include "combat/battle_conclusion.h"
#include "combat/battle_record_leaders.h"
#include "model/headlines/headline_log.h"
#include "model/queries/battle_records.h"
#include "model/queries/dice.h"
#include "model/session/option_queries.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_record.h"
#include "rules/movement/leader_moves.h"
#include "rules/movement/move_step_context.h"
#include "rules/questions/questions.h"
#include "rules/units/leaders.h"

namespace ardensk {

namespace {

// Lies far above the 1 to 5 months of a wound, so one number can carry both results.
constexpr int kKilledMonths = 255;
constexpr int kTwoSixes = 10;  // two draws 0..5 that total 10

void kill_leader(int leader)
{
    detach_leader(leader);
    // The leader leaves the game as its own nation's record.
    move_leader(leader, LOCATION_OUT_OF_GAME, LOCATION_OUT_OF_GAME);
    mark_unit_changed(leader);
}

// Takes the leader off the map and codes its return in the area field. The move comes first, so
// that the coded value is what remains in the field.
void wound_leader(int leader, int months)
{
    detach_leader(leader);
    move_leader(leader, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
    // The turn of return is stored as a distance below the base: in turn 10 with 3 months out, the
    // area becomes the base minus 13.
    unit_info[leader].area = LOCATION_AVAILABLE_BASE - (game_state.turn + months);
    mark_unit_changed(leader);
}

}  // namespace

void roll_leader_casualty(int area, int slot, int side, int& leader, int& months)
{
    // Both results start at -1, so every early return below reads as nobody hit.
    leader = -1;
    months = -1;
    if (!battle_index_valid(area, slot) || (side != 0 && side != 1)) return;
    const BATTLE& b = battles[area][slot];
    if (b.type == BATTLE_TYPE_SIEGE || !is_leader_casualties_on()) return;
    if (combat_block.attacker_retreated != 0 || combat_block.evaded != 0) return;
    const int first = random(6);
    const int second = random(6);
    // Only 5 and 5 reach 10, one chance in 36; 5 and 4 give 9 and end the roll.
    if (first + second != kTwoSixes) return;
    const int hit = pick_random_side_leader(area, slot, side);
    // The leader is drawn after the dice succeed. If the side has none, or the one drawn is off
    // the map, the hit is lost and no other is drawn.
    if (hit == -1 || unit_info[hit].area < 0) return;
    const int die = roll_d6();
    leader = hit;
    // A die of 6 becomes 255, while a 4 stays 4 months.
    months = die == 6 ? kKilledMonths : die;
}

void apply_leader_casualties(int area, int slot)
{
    if (!battle_index_valid(area, slot)) return;
    const int type = battles[area][slot].type;
    // Garrison attacks are ruled out here, because roll_leader_casualty itself turns away just the
    // sieges.
    if (type == BATTLE_TYPE_SIEGE || type == BATTLE_TYPE_GARRISON_ATTACK) return;
    // The sides roll separately, so one battle can cost both of them a leader.
    for (int side = 0; side < 2; ++side) {
        int leader = -1;
        int months = -1;
        roll_leader_casualty(area, slot, side, leader, months);
        if (leader == -1) continue;
        std::string text;
        if (months == kKilledMonths) {
            kill_leader(leader);
            text = format_text("%s KILLED In Combat!", unit_info[leader].name);
        } else {
            wound_leader(leader, months);
            text = format_text(side == 0 ? "%s WOUNDED! Out for %d Months!" : "%s WOUNDED! Out For %d Months!",
                               unit_info[leader].name, months);
        }
        show_game_message(game_state.current_nation, text, true);
        add_headline(text);
    }
}

}  // namespace ardensk
