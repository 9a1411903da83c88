#include "ui/action_dialog_forms.h"

#include <string>

#include "model/areas/force_pools.h"
#include "model/headlines/headline_log.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_record.h"
#include "platform/window_seam.h"
#include "rules/areas/port_ship_orders.h"
#include "rules/lookups/lookups_economy.h"
#include "rules/nations/diplomatic_texts.h"
#include "rules/nations/nation_marks.h"
#include "rules/questions/questions.h"

namespace ardensk {
namespace {

const char* factor_name(int type)
{
    static const char* const kNames[FACTOR_TYPE_COUNT] = {"Guard",     "Infantry",  "Militia",  "Cavalry",
                                                          "Artillery", "Heavy Ship", "Light Ship", "Transport"};
    return type >= 0 && type < FACTOR_TYPE_COUNT ? kNames[type] : "";
}

struct FactorPrice {
    int money = 0;
    int manpower = 0;
    int ready_turn = 0;
};

// The factor's price, or nothing when the rules table lacks it.
bool price_of(int type, FactorPrice& price)
{
    int time = 0;
    if (get_build_cost(type, price.money, price.manpower, time) == 0) return false;
    price.ready_turn = game_state.turn + (time > 0 ? time : 0);
    return true;
}

bool affordable(int nation, const FactorPrice& price)
{
    return nation_info[nation].money >= price.money && nation_info[nation].manpower >= price.manpower;
}

void pay(int nation, const FactorPrice& price)
{
    nation_info[nation].money -= price.money;
    nation_info[nation].manpower -= price.manpower;
    mark_nation_changed(nation);
}

// Offers the types in order while `room` lasts; `store` puts one factor away.
// The factors bought; a cancel ends the offers.
template <typename Store>
int offer_factors(int nation, std::initializer_list<int> types, int room, const std::string& title,
                  const char* offer, Store store)
{
    int bought = 0;
    for (int type : types) {
        FactorPrice price;
        if (!price_of(type, price)) continue;
        while (bought < room && affordable(nation, price)) {
            const int answer = ask_yes_no(nation, title, bounded_text(offer, factor_name(type), price.money,
                                                                       price.manpower));
            if (answer == ANSWER_CANCEL) return bought;
            if (answer != ANSWER_YES) break;
            if (!store(type, price)) return bought;
            pay(nation, price);
            ++bought;
        }
    }
    return bought;
}

}  // namespace

int ask_land_builds(int buyer)
{
    if (!nation_info.used(buyer)) return 0;
    const std::string title = bounded_text("Build Land Factors For %s", nation_name_of(buyer));
    return offer_factors(buyer, {FACTOR_INFANTRY, FACTOR_CAVALRY, FACTOR_ARTILLERY, FACTOR_MILITIA, FACTOR_GUARD},
                         kNationPoolEntries * 100, title, "Buy 1 %s Factor ($%d, %d Manpower)?",
                         [buyer](int type, const FactorPrice& price) {
                             if (force_pool_add(buyer, price.ready_turn, type, 1) < 0) return false;
                             add_headline(bounded_text("%s Buys 1 %s Factor For $%d", nation_name_of(buyer),
                                                       factor_name(type), price.money));
                             return true;
                         });
}

int ask_ship_builds(int builder, int area, int room)
{
    if (!nation_info.used(builder) || !ainfo.used(area) || room <= 0) return 0;
    const std::string title = bounded_text("Build Ships In %s", ainfo[area].name);
    return offer_factors(builder, {FACTOR_HEAVY_SHIPS, FACTOR_LIGHT_SHIPS, FACTOR_TRANSPORTS}, room, title,
                         "Order 1 %s Factor ($%d, %d Manpower)?",
                         [builder, area](int type, const FactorPrice& price) {
                             if (area_pool_add(area, price.ready_turn, type, 1) < 0) return false;
                             add_headline(bounded_text("%s Orders 1 %s Factor In %s", nation_name_of(builder),
                                                       factor_name(type), ainfo[area].name));
                             return true;
                         });
}

}  // namespace ardensk
