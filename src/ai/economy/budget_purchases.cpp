/*
 * Turns the figures of an AiBudget into purchases, and the purchases into pool entries. Land
 * factors, ships, extra infantry and militia are bought in that order, because each step lives on
 * what the one before left over. Buying only counts factors in built and notes their build times,
 * so ai_deliver_forces must run afterwards on the same budget to write them into the force pool
 * and the area pools. Money and manpower sink with each factor bought, while the land and sea pots
 * limit what a type is offered.
 */
#include "ai/economy/budget_purchases.h"

#include <string>

#include "ai/economy/budget.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/force_pools.h"
#include "model/headlines/debug_log.h"
#include "model/lookups/lookups_economy.h"
#include "model/session/bounded_text.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "rules/areas/port_ship_orders.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

constexpr const char* kFixedTypeNames[FACTOR_TYPE_COUNT] = {"Guard",     "Infantry", "Militia", "Cavalry",
                                                            "Artillery", "Hvy Ship", "Lt Ship", "Xport"};
constexpr int kFrenchFleetArea = kToulon;
constexpr int kRussianFleetArea = kSevastopol;
// The order matters, since money a type can't use is carried to the next. Infantry comes last and
// has no room limit, so it soaks up the remainder.
constexpr int kLandOrder[] = {FACTOR_ARTILLERY, FACTOR_GUARD, FACTOR_CAVALRY, FACTOR_INFANTRY};
constexpr int kSeaOrder[] = {FACTOR_HEAVY_SHIPS, FACTOR_LIGHT_SHIPS, FACTOR_TRANSPORTS};
// Transports have no share of their own and are bought only from what heavy and light ships leave
// over.
constexpr int kSeaShare[] = {85, 15, 0};

// Shares of the land money and manpower in percent, by FACTOR_TYPE
// (militia is bought from its own reserve).
struct LandShares {
    int pct[FACTOR_TYPE_COUNT] = {};
};

// Poland is tested first, so its row holds whatever its other flags say. Each row adds up to 100.
// A larger sum would let buy_by_share offer more than the pot holds, because unspent offers are
// carried on.
LandShares land_shares(const AiBudget& b)
{
    LandShares s;
    auto set = [&s](int guard, int infantry, int cavalry, int artillery) {
        s.pct[FACTOR_GUARD] = guard;
        s.pct[FACTOR_INFANTRY] = infantry;
        s.pct[FACTOR_CAVALRY] = cavalry;
        s.pct[FACTOR_ARTILLERY] = artillery;
    };
    if (b.nation == kPoland) set(15, 25, 60, 0);
    else if (b.major) b.guerrilla ? set(10, 55, 25, 10) : set(15, 40, 30, 15);
    else b.guerrilla ? set(0, 0, 100, 0) : set(0, 30, 70, 0);
    return s;
}

// One factor's cost; false when the table gives none or a factor that
// would cost nothing at all (it would be bought without end).
struct FactorCost {
    int money = 0;
    int manpower = 0;
    int time = 0;
};

bool factor_cost(const AiBudget& b, int type, FactorCost& cost)
{
    // The table price is read first and then partly replaced for minors, whose manpower cost and
    // build time still come from the table.
    if (get_build_cost(type, cost.money, cost.manpower, cost.time) == 0) return false;
    if (!b.major) {
        // Minors pay fixed prices for horses and ships.
        if (type == FACTOR_CAVALRY || type == FACTOR_HEAVY_SHIPS) cost.money = 6;
        if (type == FACTOR_LIGHT_SHIPS) cost.money = 4;
    }
    return cost.money > 0 || cost.manpower > 0;
}

// The budget of one type, carried on to the next.
struct TypeBudget {
    int money = 0;
    int manpower = 0;
};

// Buys the type from `offer`, taking each factor from `pot` (the land or
// sea money) and the run's money and manpower; room -1 sets no limit.
void buy_type(AiBudget& b, int type, int room, TypeBudget& offer, int& pot, const char* prefix)
{
    FactorCost cost;
    if (!factor_cost(b, type, cost)) return;
    int bought = 0;
    // The room is compared with the run's total for the type, not with this call's purchases. The
    // loop ends because factor_cost refuses a type without any cost, so each pass shrinks the
    // offer.
    while (offer.money >= cost.money && offer.manpower >= cost.manpower && (room < 0 || b.built[type] < room)) {
        ++b.built[type];
        ++bought;
        b.time[type] = cost.time;
        offer.money -= cost.money;
        offer.manpower -= cost.manpower;
        b.money -= cost.money;
        pot -= cost.money;
        b.manpower -= cost.manpower;
    }
    if (bought > 0)
        debug_log(bounded_text("%s%s [$/M Cost:%d/%d] [Budget $/M:%d/%d] Built:%d", prefix, troop_type_name(type).c_str(),
                               cost.money, cost.manpower, offer.money, offer.manpower, bought));
}

// What the units lack, less what already waits in the force pool. With 4 lacking and 6 waiting the
// result is -2.
int room_for(const AiBudget& b, int type)
{
    return ai_factor_shortfall(b.nation, type) - force_pool_count(b.nation, -1, type);
}

void buy_by_share(AiBudget& b, int type, int pct, int& pot, TypeBudget& carried, bool room_test)
{
    // The share is taken from the pot as it stands now, after earlier purchases. With a pot of
    // 100, a 15 percent share offers 15. At a price of 6 two factors are bought, 3 is carried and
    // the pot falls to 88, so a next share of 15 percent offers 13 + 3 = 16.
    TypeBudget offer{pct * pot / 100 + carried.money, pct * b.manpower / 100 + carried.manpower};
    const int room = room_test ? room_for(b, type) : -1;
    // A room of 0 or less must stop here, because buy_type reads a negative room as no limit.
    if (!room_test || room > 0) buy_type(b, type, room, offer, pot, "");
    carried = offer;
}

TypeBudget buy_land(AiBudget& b)
{
    const LandShares shares = land_shares(b);
    TypeBudget carried;
    for (int type : kLandOrder) buy_by_share(b, type, shares.pct[type], b.land, carried, type != FACTOR_INFANTRY);
    // The whole remaining pot is handed back. The last carried offer is already part of it and is
    // dropped.
    return {b.land, b.manpower};
}

TypeBudget buy_ships(AiBudget& b, TypeBudget carried)
{
    // Money left from land joins the sea pot, and the manpower kept for ships is released only
    // now, so that land purchases could not use it. The carried figures are then cleared, or they
    // would be counted twice.
    b.sea += carried.money;
    b.manpower = carried.manpower + b.ship_manpower;
    carried = {};
    for (int k = 0; k < 3; ++k) buy_by_share(b, kSeaOrder[k], kSeaShare[k], b.sea, carried, true);
    return {b.sea, b.manpower};
}

void buy_extra_infantry(AiBudget& b, TypeBudget rest)
{
    if (rest.money <= 2 || rest.manpower <= 1) return;
    // The rest is one sum without a pot behind it, so the pot argument is a throwaway. The run's
    // money and manpower are still charged.
    int unused = 0;
    buy_type(b, FACTOR_INFANTRY, -1, rest, unused, "Suppl ");
}

// The limit follows the infantry bought in this run: 5 infantry allow 10 militia for Prussia or a
// nation with a guerrilla target, and 7 for the others. Prussia under grand strategy 2 instead
// takes a fifth of the nation's recorded manpower, whatever infantry was bought.
int militia_limit(const AiBudget& b)
{
    const NATION& n = nation_info[b.nation];
    if (b.nation == MAJOR_PRUSSIA && ai_nation[b.nation].grand_strategy == 2) return n.manpower / 5;
    if (b.nation == MAJOR_PRUSSIA || b.guerrilla) return 2 * b.built[FACTOR_INFANTRY];
    return 3 * b.built[FACTOR_INFANTRY] / 2;
}

void buy_militia(AiBudget& b)
{
    if (!b.major || b.nation == MAJOR_TURKEY) return;
    // The reserve is added only here, so the earlier steps could not spend it. Militia is paid in
    // manpower alone and may also use up what those steps left.
    b.manpower += b.militia;
    FactorCost cost;
    if (get_build_cost(FACTOR_MILITIA, cost.money, cost.manpower, cost.time) == 0) return;
    const int limit = militia_limit(b);
    const int before = b.manpower;
    int offer = before;
    while (offer >= cost.manpower && b.built[FACTOR_MILITIA] < limit) {
        ++b.built[FACTOR_MILITIA];
        b.time[FACTOR_MILITIA] = cost.time;
        offer -= cost.manpower;
        b.manpower -= cost.manpower;
    }
    if (b.built[FACTOR_MILITIA] > 0)
        debug_log(bounded_text("Militia [M Cost:%d] [Budget M:%d] Built:%d", cost.manpower, before,
                               b.built[FACTOR_MILITIA]));
}

// Ships are entered one turn before they are ready, as a port's pool
// counts them from the turn after their stamp.
void ships_to_area(int area, int type, int quantity, int time)
{
    debug_log(bounded_text("<BUILD> (AREA)%s [%s] (QTY)%d", ainfo[area].name, kFixedTypeNames[type], quantity));
    // At turn 10 a build time of 3 gives the stamp 12.
    if (area_pool_add(area, game_state.turn + time - 1, type, quantity) == -1)
        debug_log("ERROR, PC Could Not Add Ships To Port");
}

// The area where a French or Russian heavy fleet may take one new heavy
// ship, -1 when none: the first fleet of the nation there that has room
// beyond the ships already waiting in that area's pool.
int heavy_fleet_area(int nation)
{
    const int area = nation == MAJOR_FRANCE ? kFrenchFleetArea : nation == MAJOR_RUSSIA ? kRussianFleetArea : -1;
    if (area == -1 || !ainfo.used(area) || count_nation_heavy_fleets(nation, area) == 0) return -1;
    for (int i : unit_info.used_indices()) {
        const COUNTER& u = unit_info[i];
        if (u.nation != nation || u.area != area || u.factors[FACTOR_HEAVY_SHIPS][COUNTER::factor_maximum] == 0)
            continue;
        // Ships waiting in the area count against this fleet: a maximum of 8 with 5 present and 2
        // waiting leaves room for 1.
        const int room = u.factors[FACTOR_HEAVY_SHIPS][COUNTER::factor_maximum] -
                         u.factors[FACTOR_HEAVY_SHIPS][COUNTER::factor_current] -
                         area_pool_count(area, -1, FACTOR_HEAVY_SHIPS);
        return room > 0 ? area : -1;
    }
    return -1;
}

}  // namespace

void ai_buy_forces(AiBudget& b)
{
    TypeBudget rest = buy_land(b);
    // Without a port the land remainder goes straight to extra infantry.
    if (b.port != -1) rest = buy_ships(b, rest);
    buy_extra_infantry(b, rest);
    buy_militia(b);
}

void ai_deliver_forces(const AiBudget& b)
{
    for (int type = FACTOR_GUARD; type < FACTOR_FIRST_SHIP; ++type) {
        if (b.built[type] <= 0) continue;
        debug_log(bounded_text("<BUILD> [%s] (QTY)%d", kFixedTypeNames[type], b.built[type]));
        // Land factors carry the full build time in their stamp, without the one turn that
        // ships_to_area takes off.
        if (force_pool_add(b.nation, game_state.turn + b.time[type], type, b.built[type]) == -1)
            debug_log("ERROR, PC Could Not Add Forces To Pool");
    }
    if (b.port == -1) return;
    for (int type = FACTOR_FIRST_SHIP; type < FACTOR_TYPE_COUNT; ++type) {
        int quantity = b.built[type];
        if (quantity <= 0) continue;
        // A single heavy ship stays with the port. Of 5, the port gets 4 and the fleet's area 1,
        // both with the same build time.
        if (type == FACTOR_HEAVY_SHIPS && quantity > 1) {
            const int fleet_area = heavy_fleet_area(b.nation);
            if (fleet_area != -1) {
                ships_to_area(b.port, type, quantity - 1, b.time[type]);
                ships_to_area(fleet_area, type, 1, b.time[type]);
                continue;
            }
        }
        ships_to_area(b.port, type, quantity, b.time[type]);
    }
}

}  // namespace ardensk
