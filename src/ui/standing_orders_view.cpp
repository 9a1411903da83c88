/*
 * Turns the order fields of a unit into lists with a selection, and hands the selections back for
 * storing. A choice travels as its position in a list, so the order of the texts in
 * open_standing_orders is part of the meaning and must match what store_unit_standing_orders
 * expects. Fields whose values are not positions are translated when the dialog opens, and -1
 * stands for no selection throughout.
 */
#include "ui/standing_orders_view.h"

#include "model/queries/battle_records.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"

namespace ardensk {

namespace {

constexpr int kPresetChits = 10;

int item_of(const int* orders, int count, int value)
{
    for (int i = 0; i < count; ++i)
        if (orders[i] == value) return i;
    return -1;
}

// A selection only when it names an item of the list.
int checked_selection(int value, const StandingOrdersList& list)
{
    // With four items 3 stays 3 and 4 becomes -1; an empty list turns every value into -1.
    return value >= 0 && value < static_cast<int>(list.items.size()) ? value : -1;
}

std::vector<std::string> preset_chits(int side)
{
    std::vector<std::string> items;
    for (int i = 0; i < kPresetChits; ++i) {
        std::string name = battle_chit_name(side, i);
        // Stopping at the first empty name, rather than skipping it, keeps each item's position
        // equal to its chit number.
        if (name.empty()) break;
        items.push_back(std::move(name));
    }
    return items;
}

void fill(StandingOrdersList& list, bool shown, std::string heading, std::vector<std::string> items)
{
    list.shown = shown;
    list.heading = std::move(heading);
    list.items = std::move(items);
}

}  // namespace

StandingOrdersDialog open_standing_orders(int kind, int unit)
{
    StandingOrdersDialog dialog;
    const COUNTER* u = unit_info.find(unit);
    if (u == nullptr) return dialog;
    auto& [first, second, third] = dialog.lists;
    switch (kind) {
    case STANDING_ORDERS_FLEET:
        dialog.title = label_text(117);
        fill(first, true, label_text(116), {label_text(118), label_text(119), label_text(120), label_text(121)});
        fill(second, true, "Interception Attempt Range", {"Intercept same area only", "Intercept ALL eligible"});
        fill(third, true, "Evasion orders", {label_text(179), label_text(181), label_text(180)});
        // The selections come after the fills because they are checked against the items; on an
        // unfilled list they would all be -1.
        first.selected = checked_selection(u->standing_orders, first);
        second.selected = checked_selection(u->intercept_mode, second);
        third.selected = checked_selection(u->defense_chit, third);
        break;
    case STANDING_ORDERS_LEADER:
        dialog.title = "Preset Leader's Chit Selection";
        // The hidden lists are filled and selected too, so that OK passes on the unit's present
        // attack chit and orders instead of -1.
        fill(first, false, "Attack Chit", preset_chits(0));
        fill(second, true, "Defense Chit", preset_chits(1));
        fill(third, false, "Orders", {"None", "Anti-Guerrilla"});
        first.selected = checked_selection(u->attack_chit, first);
        second.selected = checked_selection(u->defense_chit, second);
        third.selected = u->standing_orders == 0 ? 0 : u->standing_orders == kStandingOrderAntiGuerrilla ? 1 : -1;
        break;
    case STANDING_ORDERS_GARRISON:
        dialog.title = "Garrison Orders";
        fill(first, true, label_text(116),
             {"Breach:Stand Sortie:N", "Breach:Stand Sortie:Y", "Breach:Surrender Sortie:N", "Breach:Surrender Sortie:Y"});
        // Garrison orders are stored as values from a table, so the selected item is the value's
        // position there, -1 for an unlisted value.
        first.selected = item_of(kGarrisonStandingOrders, kGarrisonStandingOrderCount, u->standing_orders);
        break;
    case STANDING_ORDERS_IRREGULAR:
        dialog.title = "Cossack/Freikorps Orders";
        fill(first, true, label_text(116), {"Stand", "Retreat"});
        first.selected = u->standing_orders == kStandingOrderStand     ? kIrregularsStandItem
                         : u->standing_orders == kStandingOrderRetreat ? kIrregularsRetreatItem
                                                                       : -1;
        break;
    default:
        return dialog;
    }
    // Set only for a known kind; the default case leaves both at -1.
    dialog.kind = kind;
    dialog.unit = unit;
    return dialog;
}

bool store_standing_orders(const StandingOrdersDialog& dialog)
{
    const auto& [first, second, third] = dialog.lists;
    return store_unit_standing_orders(dialog.unit, dialog.kind, checked_selection(first.selected, first),
                                      checked_selection(second.selected, second),
                                      checked_selection(third.selected, third)) == kOrderDone;
}

}  // namespace ardensk
