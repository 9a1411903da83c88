// The order-of-moves rules: a nation that leads a phase drops to last
// unless held back (first turn, a roll, Britain's dominance or France's grip
// on Britain's allies); any other tries to move to first, at a 40 % chance.
#include "ai/moves/move_order.h"

#include "ai/knowledge/fixed_lists.h"
#include "model/areas/area_enemy_sums.h"
#include "model/headlines/debug_log.h"
#include "model/headlines/headline_log.h"
#include "model/queries/dice.h"
#include "model/queries/game_clock.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/play_order.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/tables/game_definition_record.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

constexpr int kPhaseRecords = 10;
constexpr int kLastPosition = 10;

int percentile()
{
    return random(100) + 1;
}

const char* phase_label(int index)
{
    const int type = phase_type_at(index);
    if (type == PHASE_NAVAL_MOVE) return "Naval Move";
    if (type == PHASE_LAND_MOVE) return "Land Move";
    return phase_name_at(index);
}

int enemy_naval_strength_everywhere(int nation)
{
    int sum = 0;
    for (int area = 0; area < kAreaCount; ++area) sum += enemy_naval_strength(nation, area);
    return sum;
}

bool france_controls(int minor)
{
    return controlling_power(minor) == MAJOR_FRANCE;
}

// The reasons a nation leading the phase stays first.
bool stays_first(int nation, int index)
{
    if (game_state.turn <= 1) return true;
    if (count_major_enemies(nation) == 0 && phase_type_at(index) == PHASE_NAVAL_MOVE && percentile() <= 39) return true;
    if (nation != MAJOR_GREAT_BRITAIN) return false;
    if (nation_info[nation].dominance == 2) return true;
    return game_state.year == k1805 && france_controls(15) &&
           (france_controls(7) || france_controls(33) || france_controls(35));
}

// The reasons a nation behind the first stays where it is; `stop` ends the
// whole routine.
bool stays_behind(int nation, int index, int enemy_ships, bool& stop)
{
    if (nation != MAJOR_GREAT_BRITAIN || enemy_ships == 0) {
        if (percentile() > 40 || (count_major_enemies(nation) > 0 && phase_type_at(index) == PHASE_NAVAL_MOVE)) {
            stop = true;
            return true;
        }
    }
    if (nation != MAJOR_FRANCE) return false;
    if (nation_info[nation].dominance == 2) return true;
    const bool quarter_end = is_one_of(game_state.month, {2, 5, 8, 11});
    return phase_type_at(index) == PHASE_LAND_MOVE && quarter_end &&
           (at_war_either_way(nation, MAJOR_PRUSSIA) || at_war_either_way(nation, MAJOR_AUSTRIA));
}

void move_to_last(int nation, int index, int position)
{
    debug_log(bounded_text("<CHANGING MOVE> <PHASE>%s <LAST>", phase_label(index)));
    add_headline(bounded_text("%s Changed %s Order To Last", nation_info[nation].name, phase_label(index)));
    for (int p = position + 1; p < kLastPosition; ++p) {
        const int other = nation_at_play_position(index, p);
        if (other < 0) break;
        swap_play_order(nation, other, index);
    }
}

void move_to_first(int nation, int index, int position)
{
    debug_log(bounded_text("<CHANGING MOVE> <PHASE>%s <FIRST>", phase_label(index)));
    add_headline(bounded_text("%s Changed %s Order To First", nation_info[nation].name, phase_label(index)));
    for (int p = position - 1; p >= 0; --p) {
        const int other = nation_at_play_position(index, p);
        if (other >= 0) swap_play_order(nation, other, index);
    }
}

}  // namespace

void ai_change_move_order(int nation)
{
    if (!nation_info.used(nation)) return;
    for (int index = 0; index < kPhaseRecords; ++index) {
        // Phases outside the groups of the order of play have no chooser.
        if (phase_group_of_type(phase_type_at(index)) < 0 || play_order_chooser(index) != nation) continue;
        const int position = play_order_position(nation, index);
        if (position < 0) continue;
        const int enemy_ships = enemy_naval_strength_everywhere(nation);
        if (position == 0 && (nation != MAJOR_GREAT_BRITAIN || (phase_type_at(index) == PHASE_NAVAL_MOVE && enemy_ships == 0))) {
            if (!stays_first(nation, index)) move_to_last(nation, index, position);
            continue;
        }
        bool stop = false;
        const bool stays = stays_behind(nation, index, enemy_ships, stop);
        if (stop) return;
        // A nation already first has nowhere to move.
        if (!stays && position > 0) move_to_first(nation, index, position);
    }
}

}  // namespace ardensk
