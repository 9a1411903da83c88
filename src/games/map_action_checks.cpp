/*
 * Decides whether one nation may declare war on another. The order of the tests matters, since the
 * first that fails names the refusal.
 */
#include "games/map_action_checks.h"

#include "model/store/store.h"
#include "rules/diplomacy/war_between.h"
#include "rules/nations/relation_reads.h"

namespace ardensk {
namespace {

constexpr int kSelfTarget = 9;
constexpr int kNoTarget = 7;
constexpr int kCannotReceiveDow = 5;
constexpr int kAlreadyAtWar = 10;

}  // namespace

// Least form until the map actions' checks are built.
int check_map_action(int kind, int acting, int target)
{
    if (kind != kMapActionDeclareWar) return -1;
    if (acting == target) return kSelfTarget;
    // Stands before the two tests below, which look up the target.
    if (!nation_info.used(target)) return kNoTarget;
    if (cannot_receive_dow(target) == 1) return kCannotReceiveDow;
    const int code = relation_of(acting, target);
    // A pending declaration counts as war.
    if (code == RELATION_WAR || code == RELATION_DOW_PENDING || code == RELATION_DOW_PENDING_ALLY) return kAlreadyAtWar;
    return -1;
}

}  // namespace ardensk
