/*
 * Finds the enemy corps that most directly threatens a capital and reports its distance, place and
 * strength. The three public questions each fill a CapitalCase and hand it to capital_danger,
 * which looks first at who controls the city, then at the corps on the map, and keeps the one with
 * the shortest route. A corps already in the capital ends the search. For a nation's own capital
 * the result may then be sharpened by the strength in range. The route search works through a
 * shared path buffer, so its steps must stay in order for each corps.
 */
#include "rules/areas/ai_capital_danger.h"

#include <string>

#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_neighbours.h"
#include "model/areas/path_buffer.h"
#include "model/areas/strength_sums.h"
#include "model/headlines/debug_log.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/session/option_queries.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_record.h"
#include "rules/areas/ai_minor_allowed.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/areas/move_costs.h"
#include "rules/areas/path_search.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

// Which capital is asked after: its log tag, and whether the own-capital
// rules (which corps count, the threat near the capital) apply.
struct CapitalCase {
    int nation;       // the threatened nation
    int capital;      // the capital's area
    const char* tag;  // "CAPITAL", "MINOR CAPITAL", "ALT CAPITAL", "PROV CAPITAL"
    bool own;         // the nation's own capital
};

// An index outside the table gives an empty string, so the log lines can be formatted for any
// code.
const char* nation_name(int nation)
{
    return nation_info.valid_index(nation) ? nation_info[nation].name : "";
}

// A major stands behind its own corps; a minor's partner stands behind it.
int threatening_nation(int nation)
{
    if (nation_info.used(nation) && nation_info[nation].kind == NATION_KIND_MAJOR) return nation;
    int partner = -1;
    int code = 0;
    political_status(nation, partner, code);
    return partner;
}

bool is_minor(int nation)
{
    return nation_info.used(nation) && nation_info[nation].kind == NATION_KIND_MINOR;
}

// The own-capital exceptions: corps on British soil for France and Prussia,
// corps in a minor the nation may act upon, and a minor's corps that its
// own troubles at home hold back.
bool own_case_ignores(int nation, const COUNTER& u)
{
    const int home = ainfo[u.area].nation;
    if ((nation == MAJOR_FRANCE || nation == MAJOR_PRUSSIA) && home == MAJOR_GREAT_BRITAIN) return true;
    // The call gives the nation's number or -1, hence the test for a positive result.
    if (is_minor(home) && ai_minor_allowed(nation, home) > 0) return true;
    if (is_minor(u.nation)) {
        const int held_back = ai_friendly_factors_in_range(nation, nation_info[u.nation].capital_area) +
                              enemy_strength_in_nation(nation, u.nation);
        // With sums of 10 and 5 held_back is 15: a strength of 14 leaves the corps out, while 15
        // still lets it count.
        if (enemy_strength_in_nation(u.nation, nation) < held_back) return true;
    }
    return false;
}

bool candidate(const CapitalCase& c, int unit)
{
    const COUNTER& u = unit_info[unit];
    // The area test must come first: own_case_ignores uses u.area as an index into ainfo.
    if (u.area < 0 || unit_kind(unit) != UNIT_KIND_CORPS || !at_war(c.nation, u.nation)) return false;
    // The own-capital case returns here, so a corps without movement still counts there; for the
    // other capitals the next line drops it, as it does corps in the two city slots.
    if (c.own) return !own_case_ignores(c.nation, u);
    return u.movement != 0 && u.slot != AREALOC_CITY_FIRST && u.slot != AREALOC_CITY_OPPOSING;
}

void set_out(int& turns, int& area, int& factors, int t, int a, int f)
{
    turns = t;
    area = a;
    factors = f;
}

int capital_danger(const CapitalCase& c, int& turns, int& area, int& factors)
{
    const int q = c.capital;
    if (!ainfo.used(q)) {
        set_out(turns, area, factors, -1, -1, -1);
        return -1;
    }
    const int holder = ainfo[q].city_controller;
    // Both this result and "no threat" carry turns -1; callers tell them apart by the area, which
    // is the capital here and -1 there. The city's controller itself is returned, not a minor's
    // partner.
    if (at_war(c.nation, holder)) {
        debug_log(bounded_text("<%s ENEMY OCCUPIED> %s %s CONTROLLED BY %s", c.tag, area_name_of(q), nation_name(c.nation),
                               nation_name(holder)));
        set_out(turns, area, factors, -1, q, sum_enemy_land_factors_in_area(c.nation, q));
        return holder;
    }
    // Asked only after the control test, so an enemy holding the capital is reported even when
    // Britain would count as safe.
    if (c.own && c.nation == MAJOR_GREAT_BRITAIN && ai_britain_safe_at_home()) {
        set_out(turns, area, factors, -1, -1, -1);
        return -1;
    }
    // Starting at the limit makes one comparison do two jobs: a route of 8 is refused, a first
    // route of 7 is taken, and a later one of 7 does not replace it.
    int best = kCapitalDangerPathLimit;
    int nearest = -1;
    int best_turns = -1;
    int best_factors = -1;
    for (int unit : unit_info.used_indices()) {
        if (!candidate(c, unit)) continue;
        const COUNTER& u = unit_info[unit];
        // Returns even when an earlier corps has already been recorded as nearest, so a corps in
        // the capital outranks any route.
        if (u.area == q) {
            const int at_capital = sum_enemy_land_factors_in_area(c.nation, q);
            debug_log(bounded_text("<%s UNDER SIEGE> %s (FROM)%s (IN)%s (FACTORS)%d", c.tag, area_name_of(q),
                                   nation_name(u.nation), area_name_of(q), at_capital));
            set_out(turns, area, factors, 0, q, at_capital);
            return threatening_nation(u.nation);
        }
        // The buffer must be emptied and given the start area before each search, and path_cost
        // below must be read before the next corps clears it.
        path_clear();
        path_append(u.area);
        int length = 0;
        if (find_path(u.area, q, PATH_AI_LAND, u.nation, -1, length) < 0 || length >= best) continue;
        // Nearest means fewest areas, not fewest turns: a slow corps 3 areas away displaces a fast
        // one 4 areas away.
        best = length;
        nearest = unit;
        best_factors = sum_enemy_land_factors_in_area(c.nation, u.area);
        best_turns = ai_capital_danger_turns(path_cost(u.nation), u.movement);
        // Decides the log line alone; the corps stays the nearest either way. One call can log
        // several corps, each nearer than the last.
        const bool logged = c.own ? best_turns <= 2 && best_factors >= 1 : best_turns < 3;
        if (logged)
            debug_log(bounded_text("<%s IN DANGER> [%d TURNS] %s (FROM)%s (IN)%s (FACTORS)%d", c.tag, best_turns,
                                   area_name_of(q), nation_name(u.nation), area_name_of(u.area), best_factors));
    }
    if (nearest == -1) {
        set_out(turns, area, factors, -1, -1, -1);
        return -1;
    }
    set_out(turns, area, factors, best_turns, unit_info[nearest].area, best_factors);
    // A near threat is raised when more strength is in range than stands with the nearest corps: 2
    // turns and 10 factors with 15 in range become 1 turn and 15 factors. Equal strength changes
    // nothing, and turns never drop below 0.
    if (c.own && turns < 3 && factors > 0) {
        const int threat = ai_friendly_factors_in_range(c.nation, q);
        if (threat > factors) {
            turns = turns > 0 ? turns - 1 : 0;
            factors = threat;
        }
    }
    return threatening_nation(unit_info[nearest].nation);
}

}  // namespace

bool ai_britain_safe_at_home()
{
    if (count_enemy_corps_in_homeland(MAJOR_GREAT_BRITAIN) != 0) return false;
    if (get_option_value("Use Lille Sea Crossing") < 1) return true;
    return nation_has_fleet_in_area(MAJOR_GREAT_BRITAIN, kEnglishChannel) == 1;
}

int ai_capital_danger_turns(int cost, int allowance)
{
    // Avoids dividing by zero, and 3 lies just outside the "under 3 turns" tests in
    // capital_danger, so such a corps is neither logged nor sharpened.
    if (allowance == 0) return 3;
    const int turns = cost / allowance;
    // With an allowance of 4, a cost of 3 gives 0, 4 gives 1, 5 gives 2 and 9 stays at 2.
    return turns == 1 && allowance < cost ? 2 : turns;
}

int ai_capital_danger(int nation, int& turns, int& area, int& factors)
{
    if (!nation_info.valid_index(nation)) {
        set_out(turns, area, factors, -1, -1, -1);
        return -1;
    }
    // The kind picks only the log tag; majors and minors alike get the own-capital rules.
    const bool minor = nation_info[nation].kind == NATION_KIND_MINOR;
    return capital_danger({nation, nation_info[nation].capital_area, minor ? "MINOR CAPITAL" : "CAPITAL", true}, turns,
                          area, factors);
}

int ai_alt_capital_danger(int nation, int& turns, int& area, int& factors)
{
    if (nation != MAJOR_RUSSIA) return -1;
    return capital_danger({nation, kStPetersburg, "ALT CAPITAL", false}, turns, area, factors);
}

int ai_prov_capital_danger(int province, int& turns, int& area, int& factors)
{
    set_out(turns, area, factors, 0, 0, 0);
    if (!province_info.valid_index(province)) {
        set_out(turns, area, factors, -1, -1, -1);
        return -1;
    }
    return capital_danger({MAJOR_TURKEY, province_info[province].capital_area, "PROV CAPITAL", false}, turns, area,
                          factors);
}

}  // namespace ardensk
