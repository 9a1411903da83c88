/*
 * Rolls a die for each garrison in an area, keeps the highest total and eliminates the rest for
 * the winner's power. The rolls are collected first, ties are then broken within that list, and
 * units are removed only when one index is left as the best. Control of the area is settled last,
 * when the losing garrisons are already gone. Each roll and loss goes to the headlines on the way.
 */
#include "combat/garrison_battle.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "model/areas/area_scan.h"
#include "model/headlines/headline_log.h"
#include "model/queries/dice.h"
#include "model/queries/nation_queries.h"
#include "model/session/program_texts.h"
#include "model/store/change_marks.h"
#include "model/units/unit_names.h"
#include "rules/areas/area_control.h"
#include "rules/areas/area_placement.h"
#include "rules/movement/reset_unit_to_pool.h"
#include "rules/units/capture_unit_factors.h"
#include "rules/units/unit_counters.h"

namespace ardensk {

namespace {

struct GarrisonRoll {
    int unit;
    int modifier;
    // Roll plus modifier; a tie breaker overwrites it with the total of the new roll.
    int net;
};

void roll_headline(int unit, int roll, int modifier, int net)
{
    char text[256];
    if (std::snprintf(text, sizeof text, "%s Roll:%d Mod:%d Net:%d", nation_name_of(unit_info[unit].nation), roll,
                      modifier, net) < 0)
        text[0] = '\0';
    add_headline(text);
}

// The index of the best roll after the tie-break among those equal to the best.
std::size_t break_ties(std::vector<GarrisonRoll>& rolls, std::size_t best)
{
    // The tied indices are gathered before any new roll, because the loop below changes the very
    // totals they are compared by.
    std::vector<std::size_t> tied;
    for (std::size_t i = 0; i < rolls.size(); ++i)
        if (rolls[i].net == rolls[best].net) tied.push_back(i);
    if (tied.size() < 2) return best;
    add_headline("Tie Breaker Rolls");
    bool have_best = false;
    int best_net = 0;
    for (std::size_t i : tied) {
        GarrisonRoll& r = rolls[i];
        int roll = random(10) + 1;
        // An equal re-roll is lowered by one (a 1 is raised to 2), so that
        // a second tie cannot stand.
        if (have_best && roll + r.modifier == best_net) roll = roll == 1 ? 2 : roll - 1;
        r.net = roll + r.modifier;
        roll_headline(r.unit, roll, r.modifier, r.net);
        // The adjustment above keeps totals from being equal here. With 9 to beat and a modifier
        // of 3, a 6 becomes a 5 and loses with 8; with 5 to beat and a modifier of 4, a 1 becomes
        // a 2 and leads with 6.
        if (!have_best || r.net > best_net) {
            best = i;
            best_net = r.net;
            have_best = true;
        }
    }
    return best;
}

void eliminate(int unit, int winner)
{
    mark_unit_changed(unit);
    capture_unit_factors(unit, winner);
    char name[256];
    set_text(name, get_unit_display_name(unit));
    char text[512];
    if (std::snprintf(text, sizeof text, "%s %s %s %s", name, label_text(82).c_str(), label_text(51).c_str(),
                      nation_name_of(winner)) < 0)
        text[0] = '\0';
    add_headline(text);
    // Area and box are read before the reset, since remove_from_area needs the place where the
    // unit stood.
    const int area = unit_info[unit].area;
    const int box = unit_info[unit].slot;
    reset_unit_to_pool(unit);
    remove_from_area(area, box, unit);
    delete_unit_counter(unit);
}

}  // namespace

// An area without garrisons still has its control resolved, and a lone garrison rolls but has
// nobody to eliminate.
int garrison_battle(int area)
{
    if (!ainfo.used(area)) return -1;
    char text[256];
    if (std::snprintf(text, sizeof text, "GARRISON BATTLE In %s", ainfo[area].name) < 0) text[0] = '\0';
    add_headline(text);

    std::vector<GarrisonRoll> rolls;
    std::size_t best = 0;
    area_scan::each_unit_in(area, [&](int unit, const COUNTER& u) {
        if (unit_kind(unit) != UNIT_KIND_GARRISON) return;
        const int roll = random(10) + 1;
        const int modifier =
            area_scan::current_factor(u, FACTOR_INFANTRY) + area_scan::current_factor(u, FACTOR_MILITIA);
        rolls.push_back({unit, modifier, roll + modifier});
        roll_headline(unit, roll, modifier, roll + modifier);
        // The first garrison is compared with itself and stays at index 0; later ones must beat
        // the best, as equal totals are left to break_ties.
        if (rolls.back().net > rolls[best].net) best = rolls.size() - 1;
    });

    if (!rolls.empty()) {
        best = break_ties(rolls, best);
        const int nation = unit_info[rolls[best].unit].nation;
        // A garrison of a nation that is not a major power wins for the power controlling that
        // nation.
        const int winner = is_major_power(nation) ? nation : controlling_power(nation);
        for (std::size_t i = 0; i < rolls.size(); ++i)
            if (i != best) eliminate(rolls[i].unit, winner);
    }

    const int result = resolve_area_control(area);
    if (message_buffer[0] != '\0') add_headline(std::string(message_buffer, strnlen(message_buffer, sizeof message_buffer)));
    mark_area_changed(area);
    return result;
}

}  // namespace ardensk
