// The standing missions of the computer's fleets: stay, blockade or sortie,
// by its naval strength at sea with its allies and dependants against that
// of its enemies with theirs.
#include "ai/diplomacy/diplomacy_steps.h"
#include "model/areas/strength_sums.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "model/units/move_stack_table.h"
#include "model/units/unit_classes.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/naval_searches.h"
#include "rules/units/operation_orders.h"

namespace ardensk {

namespace {

constexpr int kMissionStay = 0;
constexpr int kMissionBlockade = 1;
constexpr int kMissionSortie = 3;

bool allied_either_way(int a, int b)
{
    return relation_of(a, b) == RELATION_ALLIED || relation_of(b, a) == RELATION_ALLIED;
}

// Whether `other` stands with the nation in the relation the test names, by
// itself or through its controlling power.
template <class Tie>
bool tied(int nation, int other, Tie&& tie)
{
    const int controller = controlling_power(other);
    return tie(nation, other) || (controller >= 0 && controller != nation && tie(nation, controller));
}

// The naval strength at sea of the nation, its allies and the nations it
// controls (a controlled ally counted twice).
int own_strength(int nation)
{
    int sum = sum_fleets_at_sea(nation, 1);
    for (int other = 0; other < kNationCount; ++other) {
        if (other == nation || !nation_info.used(other)) continue;
        int weight = tied(nation, other, allied_either_way) ? 1 : 0;
        if (controlling_power(other) == nation) ++weight;
        if (weight > 0) sum += weight * sum_fleets_at_sea(other, 1);
    }
    return sum;
}

int enemy_strength(int nation)
{
    int sum = 0;
    for (int other = 0; other < kNationCount; ++other) {
        if (other == nation || !nation_info.used(other)) continue;
        if (tied(nation, other, at_war_either_way)) sum += sum_fleets_at_sea(other, 1);
    }
    return sum;
}

int mission_of(const COUNTER& fleet, int own, int enemy, int blockaded_sea)
{
    int mission = kMissionStay;
    if (own > 0 && enemy > 0 && own > enemy) mission = kMissionSortie;
    // France keeps its fleets in port while Britain rules the sea.
    if (fleet.nation == MAJOR_FRANCE && sum_fleets_at_sea(MAJOR_GREAT_BRITAIN, 1) > sum_fleets_at_sea(MAJOR_FRANCE, 1))
        mission = kMissionStay;
    if (own > 0 && enemy > 0 && blockaded_sea != -1) mission = kMissionBlockade;
    if (enemy == 0 || fleet.factors[FACTOR_TRANSPORTS][COUNTER::factor_current] > 0) mission = kMissionStay;
    if (!is_major_power(fleet.nation)) mission = kMissionStay;
    return mission;
}

}  // namespace

void ai_set_fleet_missions(int nation)
{
    if (!nation_info.used(nation)) return;
    const int own = own_strength(nation);
    const int enemy = enemy_strength(nation) * 5 / 4;
    const int blockaded_sea = find_enemy_troop_fleet_at_sea(nation);
    for (int i : unit_info.used_indices()) {
        const COUNTER& fleet = unit_info[i];
        if (fleet.nation != nation && controlling_power(fleet.nation) != nation) continue;
        if (unit_kind(i) != UNIT_KIND_FLEET || !ainfo.valid_index(fleet.area) || fleet.movement_points <= 0) continue;
        clear_move_stack();
        const int mission = mission_of(fleet, own, enemy, blockaded_sea);
        if (fleet.standing_orders == mission) continue;
        set_standing_orders(i, mission);
    }
}

}  // namespace ardensk
