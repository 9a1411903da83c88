#include "rules/orders/map_action_checks.h"

#include "model/areas/area_record.h"
#include "model/context/game_context.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/option_queries.h"
#include "model/store/store.h"
#include "model/units/unit_record.h"
#include "rules/diplomacy/war_between.h"
#include "rules/nations/kingdoms.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/rules_library.h"

namespace ardensk {
namespace {

constexpr int kNoUnit = 0;
constexpr int kCannotReceiveDow = 5;
constexpr int kNoTarget = 7;
constexpr int kSelfTarget = 9;
constexpr int kAlreadyAtWar = 10;
constexpr int kNotAMajorPower = 13;
constexpr int kNotAMinor = 14;
constexpr int kAreaNotControlled = 15;
constexpr int kNoPort = 16;
constexpr int kBritainAndFrance = 11;
constexpr int kNotYourUnit = 24;
constexpr int kNotAtWar = 35;
constexpr int kNoMoney = 38;
constexpr int kNoLeaderAttached = 41;
constexpr int kTradesWithAmericanTrader = 39;
constexpr int kAmericanTraderWithoutAgreement = 40;
constexpr int kNoLightShips = 46;
constexpr int kNotConqueredByYou = 51;
constexpr int kNotControlledByYou = 52;
constexpr int kNeitherMajorNorFreeState = 94;
constexpr int kBothManipulationSlotsUsed = 66;
constexpr int kAlreadyManipulated = 67;
constexpr int kNoSpecialRule8 = 11;
constexpr int kVictoryPointRule = 8;

bool war_or_declaration(int a, int b)
{
    for (int code : {relation_of(a, b), relation_of(b, a)})
        if (code == RELATION_WAR || code == RELATION_DOW_PENDING || code == RELATION_DOW_PENDING_ALLY) return true;
    return false;
}

// The tests every action against another nation starts with.
int target_checks(int acting, int target)
{
    if (acting == target) return kSelfTarget;
    if (!nation_info.used(target)) return kNoTarget;
    return -1;
}

bool trades_with_american_trader(int nation)
{
    const NATION* n = nation_info.find(nation);
    if (n == nullptr) return false;
    for (int partner : nation_info.used_indices())
        if (partner != nation && n->trade[partner] == 1 && nation_info[partner].us_trade == 1) return true;
    return false;
}

int area_checks(int acting, bool needs_port)
{
    const AINFO* area = ainfo.find(game_context.selection.Edit_Area);
    if (area == nullptr) return kAreaNotControlled;
    const int controller = area->controller;
    if (controller != acting && controlling_power(controller) != acting) return kAreaNotControlled;
    if (needs_port && area->port == 0) return kNoPort;
    return -1;
}

// Whether the acting nation commands units of the nation: its own, those
// of a nation it controls, and those of a nation whose capital is held by
// a creatable state it controls.
bool commands_units_of(int acting, int nation)
{
    if (acting < 0) return false;
    if (nation == acting || controlling_power(nation) == acting) return true;
    const int holder = free_state_of_capital(nation);
    return holder != -1 && controlling_power(holder) == acting;
}

// The tests every action on the selected unit starts with: one is
// selected, and the acting nation commands it.
int selected_unit_checks(int acting, const COUNTER*& unit)
{
    unit = unit_info.find(game_context.selection.unit_selected);
    if (unit == nullptr) return kNoUnit;
    if (!commands_units_of(acting, unit->nation)) return kNotYourUnit;
    return -1;
}

int mission_checks(int acting)
{
    const COUNTER* fleet = nullptr;
    if (const int reason = selected_unit_checks(acting, fleet); reason != -1) return reason;
    if (fleet->factors[FACTOR_LIGHT_SHIPS][COUNTER::factor_maximum] <= 0) return kNoLightShips;
    return -1;
}

int unassign_checks(int acting)
{
    const COUNTER* unit = nullptr;
    if (const int reason = selected_unit_checks(acting, unit); reason != -1) return reason;
    if (unit->leader_link == -1) return kNoLeaderAttached;
    return -1;
}

int trade_checks(int kind, int acting, int target)
{
    if (const int reason = target_checks(acting, target); reason != -1) return reason;
    if (war_or_declaration(acting, target)) return kAlreadyAtWar;
    if (!is_major_power(target)) return kNotAMajorPower;
    if (kind == kMapActionTrade && trades_with_american_trader(acting)) return kTradesWithAmericanTrader;
    if (kind == kMapActionStopTrade && nation_info[target].us_trade == 1 && nation_info[acting].trade[target] != 1)
        return kAmericanTraderWithoutAgreement;
    return -1;
}

int minor_checks(int kind, int acting, int target)
{
    if (is_major_power(target)) return kNotAMinor;
    if (const int reason = target_checks(acting, target); reason != -1) return reason;
    const int code = relation_of(target, acting);
    if (kind == kMapActionCreateFreeState && code != RELATION_CONQUERED) return kNotConqueredByYou;
    if (kind == kMapActionDowngrade && code != RELATION_INFLUENCED && code != RELATION_ALLIED &&
        code != RELATION_FREE_STATE && code != RELATION_CONQUERED)
        return kNotControlledByYou;
    return -1;
}

// The tests between two nations, one flag each, run in the order below.
enum PairTest : unsigned {
    kTestNotMinor = 1U << 0,
    kTestSelf = 1U << 1,
    kTestNoTarget = 1U << 2,
    kTestBritainAndFrance = 1U << 3,
    kTestCannotReceiveDow = 1U << 4,
    kTestAtWarOrDeclaring = 1U << 5,
    kTestNotMajor = 1U << 6,
    kTestNotAtWar = 1U << 7,
    kTestSlotsUsed = 1U << 8,
    kTestAlreadyManipulated = 1U << 9,
    kTestNoSpecialRule8 = 1U << 10,
};

struct PairKind {
    int kind;        ///< the check_map_action kind
    unsigned tests;  ///< the PairTest flags it runs
};

const PairKind kPairKinds[] = {
    {kMapActionManipulation, kTestNotMinor | kTestSelf | kTestNoTarget | kTestCannotReceiveDow |
                                 kTestAtWarOrDeclaring | kTestSlotsUsed | kTestAlreadyManipulated},
    {kMapActionDeclareWar, kTestSelf | kTestNoTarget | kTestCannotReceiveDow | kTestAtWarOrDeclaring},
    {kMapActionCallAlly, 0},
    {kMapActionInformalPeace, kTestSelf | kTestNoTarget | kTestBritainAndFrance | kTestNotMajor | kTestNotAtWar},
    {kMapActionAccess, kTestSelf | kTestNoTarget | kTestAtWarOrDeclaring | kTestNotMajor},
    {kMapActionDeductVictoryPoints, kTestSelf | kTestNoTarget | kTestNotMajor | kTestNotAtWar | kTestNoSpecialRule8},
};

const PairKind* find_pair_kind(int kind)
{
    for (const PairKind& entry : kPairKinds)
        if (entry.kind == kind) return &entry;
    return nullptr;
}

bool britain_and_france(int a, int b)
{
    return (a == MAJOR_FRANCE && b == MAJOR_GREAT_BRITAIN) || (a == MAJOR_GREAT_BRITAIN && b == MAJOR_FRANCE);
}

bool manipulates(int acting, int target)
{
    for (int slot : nation_info[acting].manipulation_target)
        if (slot == target) return true;
    return false;
}

bool both_manipulation_slots_used(int acting)
{
    for (int slot : nation_info[acting].manipulation_target)
        if (slot == -1) return false;
    return true;
}

// The nation-pair tests of one kind; the tests that read a nation's record
// run only for a nation in use (an acting nation out of range fails the
// first of them that needs it with the no-target code).
int pair_checks(unsigned tests, int acting, int target)
{
    const bool has_target = nation_info.used(target);
    const bool has_acting = nation_info.used(acting);
    const auto on = [tests](PairTest test) { return (tests & test) != 0; };
    if (on(kTestNotMinor) && target != -1 && has_target && nation_kind_of(target) != NATION_KIND_MINOR)
        return kNotAMinor;
    if (on(kTestSelf) && acting == target) return kSelfTarget;
    if (on(kTestNoTarget) && !has_target) return kNoTarget;
    if (on(kTestBritainAndFrance) && britain_and_france(acting, target) && no_british_french_alliance_option_on())
        return kBritainAndFrance;
    if (!has_target || !has_acting) return tests == 0 ? -1 : kNoTarget;
    if (on(kTestCannotReceiveDow) && cannot_receive_dow(target) == 1) return kCannotReceiveDow;
    if (on(kTestAtWarOrDeclaring)) {
        const int code = relation_of(acting, target);
        if (code == RELATION_WAR || code == RELATION_DOW_PENDING || code == RELATION_DOW_PENDING_ALLY)
            return kAlreadyAtWar;
    }
    if (on(kTestNotMajor) && !is_major_power(target)) return kNotAMajorPower;
    if (on(kTestNotAtWar) && relation_of(acting, target) != RELATION_WAR) return kNotAtWar;
    if (on(kTestSlotsUsed) && both_manipulation_slots_used(acting)) return kBothManipulationSlotsUsed;
    if (on(kTestAlreadyManipulated) && manipulates(acting, target)) return kAlreadyManipulated;
    if (on(kTestNoSpecialRule8) && nation_special_rule(acting, kVictoryPointRule) == 0) return kNoSpecialRule8;
    return -1;
}

int gift_checks(int acting, int target)
{
    if (const int reason = target_checks(acting, target); reason != -1) return reason;
    if (!nation_info.used(acting) || nation_info[acting].money <= 0) return kNoMoney;
    if (!is_major_power(target) && relation_of(target, acting) != RELATION_FREE_STATE)
        return kNeitherMajorNorFreeState;
    return -1;
}

}  // namespace

// Least form until every kind of the map actions' checks is built.
int check_map_action(int kind, int acting, int target)
{
    if (const PairKind* pair = find_pair_kind(kind)) return pair_checks(pair->tests, acting, target);
    switch (kind) {
    case kMapActionBuildShips: return area_checks(acting, true);
    case kMapActionBuildLand: return area_checks(acting, false);
    case kMapActionTrade:
    case kMapActionStopTrade: return trade_checks(kind, acting, target);
    case kMapActionUnassignLeader: return unassign_checks(acting);
    case kMapActionMission: return mission_checks(acting);
    case kMapActionCreateFreeState:
    case kMapActionDowngrade: return minor_checks(kind, acting, target);
    case kMapActionGiveMoney: return gift_checks(acting, target);
    default: return -1;
    }
}

}  // namespace ardensk
