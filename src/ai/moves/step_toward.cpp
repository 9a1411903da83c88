/*
 * Picks the next area for a land force by looking one step ahead: neighbours the force may not
 * enter are dropped, and the nearest to the target of the rest is kept if it improves on the
 * present distance. No route is searched or remembered, so a way round that first leads away from
 * the target is not found and the answer is -1.
 */
#include "ai/moves/step_toward.h"

#include "model/areas/area_enemy_sums.h"
#include "model/areas/box_queries.h"
#include "model/areas/geography.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

constexpr int kTurkishCapitalGate = kIsmail;      // Russia's road to Constantinople runs through it
constexpr int kRussianBlackSeaShore[] = {223, 224, 253, 254, 289, 290};
constexpr int kPrussianCapital = kBerlin;
constexpr int kPolishMarch = kWarsaw;
constexpr int kWarsawBorderAreas[] = {273, 274};

bool one_of(int value, const auto& list)
{
    for (int v : list)
        if (v == value) return true;
    return false;
}

// Only the owner is checked here; the nation indexes the access table directly and is validated at
// the entry point.
bool grants_access(int owner, int nation)
{
    return nation_info.valid_index(owner) && nation_info[owner].access[nation] > 0;
}

// The area's owner lets the nation in: its own land or its partner's, an
// ally's, an enemy's, or one that granted it access.
bool open_to(int nation, int area)
{
    const int owner = ainfo[area].nation;
    if (owner == nation) return true;
    if (!nation_info.valid_index(owner)) return false;
    // For a major power the partner stays the owner itself, so the partner tests below just repeat
    // the owner's.
    int partner = owner;
    int code = relation_of(nation, owner);
    if (!is_major_power(owner)) political_status(owner, partner, code);
    if (partner == nation || code == RELATION_ALLIED) return true;
    // Reads the owner's relation afresh, because for a minor political_status may have replaced
    // the code.
    if (relation_of(nation, owner) == RELATION_WAR || relation_of(nation, partner) == RELATION_WAR) return true;
    return grants_access(owner, nation) || grants_access(partner, nation);
}

bool enterable(int nation, int target, int from, int b)
{
    const AINFO& area = ainfo[b];
    const int owner = area.nation;
    // Only Russia crosses a strait into its own land.
    if (border_type(from, b) == BORDER_STRAIT && owner != MAJOR_RUSSIA) return false;
    if (area.terrain == TERRAIN_MARSH && owner != nation) return false;
    if (nation == MAJOR_RUSSIA && (target == kPrussianCapital || target == kPolishMarch) &&
        (owner == kFinland || one_of(b, kWarsawBorderAreas)))
        return false;
    // Stops the force before it reaches an area bordering a defended target; the next test also
    // bars the defended target itself.
    if (border_type(b, target) != BORDER_NONE && sum_enemy_land_factors_in_area(nation, target) > 0) return false;
    if (sum_enemy_land_factors_in_area(nation, b) > 0) return false;
    if (area.is_sea != 0 || owner == -1) return false;
    if (!open_to(nation, b)) return false;
    if (enemy_faces_box(nation, b, AREALOC_FIELD_FIRST, 0) != 0 || enemy_faces_box(nation, b, AREALOC_FIELD_OPPOSING, 0) != 0)
        return false;
    return area.battle_pending == 0 && area.siege == 0;
}

}  // namespace

int ai_step_toward_area(int nation, int target, int from)
{
    if (!ainfo.used(from) || !ainfo.used(target) || !nation_info.valid_index(nation)) return -1;
    // The swap comes before any distance is taken, so both the comparison and the entry rules work
    // toward the gate.
    if (nation == MAJOR_RUSSIA && target == nation_info[MAJOR_TURKEY].capital_area && one_of(from, kRussianBlackSeaShore))
        target = kTurkishCapitalGate;
    int best = -1;
    // Starting from the present distance demands real progress. From 300 away, with neighbours at
    // 320, 260 and 260, the first is dropped and the earlier 260 wins, since a tie does not
    // replace it.
    int best_distance = area_distance(from, target);
    for (int b : ainfo[from].neighbours) {
        if (!ainfo.used(b) || !enterable(nation, target, from, b)) continue;
        const int distance = area_distance(b, target);
        if (distance < best_distance) {
            best = b;
            best_distance = distance;
        }
    }
    return best;
}

}  // namespace ardensk
