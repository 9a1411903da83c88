/*
 * Answers whether a war may be declared and which alliance it would break, without changing any
 * state. The refusals are tested one after another and the first that applies is returned, so the
 * order of the blocks decides what the player is told. A refusal arrives either as an error line
 * or as a message, and a caller has to look at both.
 */
#include "rules/orders/war_declaration_checks.h"

#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "rules/areas/ai_routes.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/provinces.h"
#include "rules/orders/map_action_checks.h"

namespace ardensk {

namespace {

constexpr int kErrorProvinceHeld = 107;  // the declarer holds a province of the target's

}  // namespace

DeclarationRefusal declaration_refusal(int declarer, int target)
{
    DeclarationRefusal refusal;
    refusal.error_line = check_map_action(kMapActionDeclareWar, declarer, target);
    if (refusal.error_line != -1) {
        if (refusal.error_line == kErrorProvinceHeld) refusal.held_area = area_of_province_held(target, declarer);
        return refusal;
    }
    if (unit_in_own_province(declarer, target) >= 0) {
        // error_line is still -1 here; the message alone carries the refusal.
        refusal.message = "You Have Forces In This Nation Which Prevents A DOW!";
        return refusal;
    }
    if (is_major_power(target) && count_enemy_corps_in_homeland(declarer) > 0) {
        refusal.message = "You CANNOT Declare War On Another Major Power While Enemy Forces Are Inside of Your "
                          "Home Nation!";
        return refusal;
    }
    if (nation_kind_of(target) == NATION_KIND_MINOR) {
        if (area_control_kind(target) == -2) {
            refusal.message = "You CANNOT Declare War On An Ally's Influenced Or Allied Minor Country!";
            return refusal;
        }
        int by_sea = 0;
        // Being out of reach is a warning, not a refusal: error_line stays -1 and the message
        // stays empty.
        refusal.unreachable = ai_route_to_target(declarer, target, by_sea) == -1;
    }
    return refusal;
}

int broken_minor_alliance(int declarer, int target)
{
    // The first match in index order is returned, even if several partners qualify.
    for (int partner : nation_info.used_indices())
        if (partner != declarer && partner != target && !is_major_power(partner) &&
            relation_of(target, partner) == RELATION_ALLIED && relation_of(partner, declarer) == RELATION_ALLIED)
            return partner;
    return -1;
}

}  // namespace ardensk
