/*
 * Rolls one die for an attempt on a city's walls and books the one-factor loss that a sortie
 * costs. assault_city adjusts the die and reports it in the headlines; only the lowest net results
 * reach offer_sortie, which asks the defender and passes the loss to assault_factor_loss. That
 * function takes factors from one unit and, if the unit is gone afterwards, settles the fate of
 * the city and of the unit's leader. A rolled failure or sortie clears the area's battle_pending,
 * while a breach leaves it as it was.
 */
#include "combat/city_assault.h"

#include <cstdio>

#include "model/areas/area_scan.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/sieges.h"
#include "model/headlines/headline_log.h"
#include "model/queries/dice.h"
#include "model/queries/nation_queries.h"
#include "model/queries/rule_options.h"
#include "model/session/map_selection.h"
#include "model/session/program_texts.h"
#include "model/store/change_marks.h"
#include "model/units/unit_names.h"
#include "platform/window_seam.h"
#include "rules/areas/city_control.h"
#include "rules/movement/leader_moves.h"
#include "rules/questions/questions.h"
#include "rules/questions/question_codes.h"
#include "rules/units/factor_operations.h"
#include "rules/units/unit_factors.h"

namespace ardensk {

namespace {

template <typename... Args>
void headline(const char* format, Args... args)
{
    char text[256];
    // snprintf cuts a long text to 255 characters; a negative result means the formatting failed,
    // and an empty headline is logged instead.
    if (std::snprintf(text, sizeof text, format, args...) < 0) text[0] = '\0';
    add_headline(text);
}

void result_headline(int label) { headline("ASSAULT ATTEMPT Result: %s", label_text(label).c_str()); }

// The defender's answer to the sortie offer, and what the sortie costs.
void offer_sortie(int nation, int area)
{
    const int attacker = controlling_power(nation);
    const int defender = controlling_power(ainfo[area].city_controller);
    action_arg1 = attacker;
    action_arg2 = defender;
    if (ask_about_battle(attacker, defender, QUESTION_SORTIE, area, 0) != ANSWER_YES) {
        headline("Defender Chose Not To %s", label_text(107).c_str());
        return;
    }
    headline("Defender Chose To %s", label_text(107).c_str());
    // A 5 or 6 takes the factor from the city's side, a 1 to 4 from the attacker, so an accepted
    // sortie favours the defender two to one.
    if (random(6) + 1 >= 5) {
        assault_factor_loss(nation, area, 1, 1);
        add_headline("Defender Loses 1 Factor");
    } else {
        assault_factor_loss(nation, area, 1, 0);
        add_headline("Attacker Loses 1 Factor");
    }
}

}  // namespace

int assault_city(int nation, int area)
{
    if (!ainfo.used(area)) return ASSAULT_FAILED;
    AINFO& a = ainfo[area];
    headline("%s ASSAULTING %s", nation_name_of(nation), a.city_name);
    // Under this option no die is rolled and battle_pending is left alone.
    if (get_rule_option("standard combat") == 1) return ASSAULT_BREACHED;

    int modifier = 0;
    if (city_box_below_capacity(area) == 1) {
        add_headline("City Under Garrisoned +1");
        modifier = 1;
    }
    if (a.fort > 0) {
        headline("City Fortification Bonus -%d", a.fort);
        modifier -= a.fort;
    }
    // With a fort of 2 and a thin garrison the modifier is 1 - 2 = -1: a 5 or 6 nets at least 4
    // and breaches, a 3 or 4 nets 2 or 3 and fails, a 1 or 2 leads to the sortie offer.
    const int die = random(6) + 1;
    const int net = die + modifier;
    headline("%s Die Roll:%d Mod:%d Net:%d", nation_name_of(nation), die, modifier, net);
    if (net >= 4) {
        result_headline(105);
        return ASSAULT_BREACHED;
    }
    if (net >= 2) {
        result_headline(108);
        a.battle_pending = 0;
        return ASSAULT_FAILED;
    }
    offer_sortie(nation, area);
    a.battle_pending = 0;
    return ASSAULT_SORTIE;
}

void assault_factor_loss(int attacker, int area, int count, int defender)
{
    if (!ainfo.used(area)) return;
    const int owner = defender == 1 ? ainfo[area].city_controller : attacker;
    // The first unit of the side in a city box that has factors to lose.
    const int unit = area_scan::first_unit_in(area, [&](int, const COUNTER& u) {
        return area_scan::in_city_box(u) && (u.nation == owner || controlling_power(u.nation) == owner) &&
               area_scan::land_factors(u) > 0;
    });
    if (unit == -1) return;
    // Nation, box and leader are read before the deduction, because a unit that loses its last
    // factors may no longer have a valid record, which the id test below checks.
    const int nation = unit_info[unit].nation;
    const int box = unit_info[unit].slot;
    const int leader = unit_info[unit].leader_link;
    // The besieger as it stands before the garrison may vanish from its box.
    const int besieger = city_besieger(area);

    deduct_factors_all_types(unit, count);
    mark_unit_changed(unit);
    if (unit_info[unit].id != -1) return;

    // A lost unit of the besieging nation itself never brings the city down, even when its box is
    // now empty.
    const bool city_falls = count_field_units_in_box(nation, area, box) == 0 && nation != besieger;
    if (city_falls) resolve_city_fall(area);
    if (!unit_info.used(leader)) return;
    if (city_falls) {
        mark_unit_changed(leader);
        move_leader(leader, LOCATION_CAPTURED, besieger);
        char name[256];
        set_text(name, get_unit_display_name(leader));
        headline("%s Has Been Captured By %s", name, nation_name_of(besieger));
    } else {
        unit_info[leader].leader_link = -1;
    }
}

}  // namespace ardensk
