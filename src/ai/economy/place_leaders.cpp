/*
 * Hands unplaced leaders to corps and fleets, and takes leaders back when there was no placement
 * to make. ai_place_leaders tries the strongest area, then a threatened corps, then a battle
 * fleet, and reaches the recall only if the later two placed nobody and an unplaced leader is
 * still left. The two land steps share may_take_leader as their test, and give_leader carries out
 * every posting. A leader counts as waiting while its area is LOCATION_UNPLACED, so each posting
 * changes what the next search finds.
 */
#include "ai/economy/place_leaders.h"

#include "ai/knowledge/unit_odds.h"
#include "model/areas/area_unit_sums.h"
#include "model/headlines/debug_log.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_queries.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/economy/nation_area_searches.h"
#include "rules/economy/nation_unit_searches.h"
#include "rules/movement/leader_moves.h"
#include "rules/nations/nation_codes.h"
#include "rules/supply/forage_numbers.h"
#include "rules/supply/unit_supply.h"
#include "rules/units/leader_postings.h"
#include "rules/units/leaders.h"

namespace ardensk {

namespace {

// Odds at which a leader is still given to a corps, and at which it is
// taken back from one.
constexpr int kMostOddsToLead = 3;
constexpr int kOddsToRetreat = 3;
constexpr int kHeavyShipsForAdmiral = 10;
constexpr int kCautiousBritainUntil = k1813;

int factor(const COUNTER& u, int type, int which)
{
    return u.factors[type][which];
}

// Current guard, infantry, militia and cavalry against a fifth of the
// maxima of guard, infantry and cavalry.
bool below_a_fifth(const COUNTER& u)
{
    // Militia counts towards the strength held but not towards the maximum. With maxima adding up
    // to 30, a corps holding 5 is below a fifth (25 < 30) and one holding 6 is not (30 < 30
    // fails). A unit whose maxima are all zero never counts as below.
    const int held = factor(u, FACTOR_GUARD, COUNTER::factor_current) +
                     factor(u, FACTOR_INFANTRY, COUNTER::factor_current) +
                     factor(u, FACTOR_MILITIA, COUNTER::factor_current) +
                     factor(u, FACTOR_CAVALRY, COUNTER::factor_current);
    const int full = factor(u, FACTOR_GUARD, COUNTER::factor_maximum) +
                     factor(u, FACTOR_INFANTRY, COUNTER::factor_maximum) +
                     factor(u, FACTOR_CAVALRY, COUNTER::factor_maximum);
    return 5 * held < full;
}

bool flags_match(const COUNTER& u, const COUNTER& leader)
{
    // One shared element is enough, so a leader with both flags fits a corps as well as a fleet.
    return (leader.land_flag == 1 && u.land_flag == 1) || (leader.naval_flag == 1 && u.naval_flag == 1);
}

// The unit must belong to the nation, not be on loan, have no leader yet and be a corps or fleet
// of none of the three special types. Negative odds pass the odds test, because only values above
// 3 refuse.
bool may_take_leader(int nation, int unit, int leader)
{
    const COUNTER& u = unit_info[unit];
    if (u.nation != nation || unit == leader || u.lender != -1 || u.leader_link != -1) return false;
    const int kind = unit_kind(unit);
    if (kind != UNIT_KIND_CORPS && kind != UNIT_KIND_FLEET) return false;
    for (int type : {SPECIAL_COSSACK, SPECIAL_FREIKORPS, SPECIAL_GUERRILLA})
        if (unit_has_special_type(unit, type) == 1) return false;
    if (ai_unit_odds(nation, unit) > kMostOddsToLead || below_a_fifth(u)) return false;
    return flags_match(u, unit_info[leader]);
}

void give_leader(int unit, int leader)
{
    const COUNTER& u = unit_info[unit];
    const int area = u.area;
    // The leader is moved to the unit's area and slot before it is attached, so the two stand
    // together when the link is made.
    move_leader(leader, area, u.slot);
    attach_leader_order(unit, leader);
    debug_log(bounded_text("<ADDLEADER> (AREA)[%d]%s (UNIT)[%d]%s (LDR)[%d]%s", area, ainfo[area].name, unit, u.name,
                           leader, unit_info[leader].name));
}

int best_unplaced_leader(int nation)
{
    return best_leader_at_location(nation, LOCATION_UNPLACED);
}

// The nation's best unplaced leader that commands only at sea; -1.
int best_unplaced_admiral(int nation)
{
    int best = -1;
    int best_sum = 0;
    for (int leader : unit_info.used_indices()) {
        const COUNTER& l = unit_info[leader];
        if (l.nation != nation || l.area != LOCATION_UNPLACED || unit_kind(leader) != UNIT_KIND_LEADER) continue;
        if (l.naval_flag != 1 || l.land_flag != 0) continue;
        const int sum = l.strategic_rating + l.tactical_rating + l.tmr;
        // The sum must beat the best so far, so on a tie the admiral met first stays, and one
        // whose ratings add up to 0 is never picked.
        if (sum > best_sum) {
            best = leader;
            best_sum = sum;
        }
    }
    return best;
}

// Leads the corps of the nation's strongest area; false when no leader is
// left.
bool lead_strongest_area(int nation, int& leader)
{
    const int area = controlled_area_by_strength(nation, 1);
    // Returning true here means that the leader is still free and the caller should try its next
    // step. The check for a leader already present is made once, before the loop, so several corps
    // of the area can each receive one in the same call.
    if (!ainfo.valid_index(area) || leader_in_area(nation, area) >= 0) return true;
    for (int unit : unit_info.used_indices()) {
        if (unit_info[unit].area != area || !may_take_leader(nation, unit, leader)) continue;
        give_leader(unit, leader);
        // The caller's variable is replaced by the next best leader, so the next corps does not
        // get the one just posted, and the later steps go on with a leader that is still waiting.
        leader = best_unplaced_leader(nation);
        if (leader < 0) return false;
    }
    return true;
}

// Places one leader at most and stops at the first corps that can take it. Areas without a mobile
// corps, with a leader already there or with a range count of 0 are passed over.
bool lead_threatened_corps(int nation, int leader)
{
    for (int area : ainfo.used_indices()) {
        if (count_friendly_mobile_corps(nation, area) <= 0 || leader_in_area(nation, area) >= 0) continue;
        if (ai_friendly_factors_in_range(nation, area) == 0) continue;
        for (int unit : unit_info.used_indices()) {
            if (unit_info[unit].area != area || !may_take_leader(nation, unit, leader)) continue;
            give_leader(unit, leader);
            return true;
        }
    }
    return false;
}

bool lead_battle_fleet(int nation)
{
    const int admiral = best_unplaced_admiral(nation);
    if (admiral < 0) return false;
    int best = -1;
    int most = 0;
    for (int fleet : unit_info.used_indices()) {
        const COUNTER& f = unit_info[fleet];
        if (f.nation != nation || !ainfo.valid_index(f.area) || f.lender != -1) continue;
        // A blockaded fleet is left out; -1 means that nobody blockades it.
        if (unit_kind(fleet) != UNIT_KIND_FLEET || get_blockading_nation(fleet) != -1) continue;
        const int heavy = factor(f, FACTOR_HEAVY_SHIPS, COUNTER::factor_current);
        if (heavy > most) {
            best = fleet;
            most = heavy;
        }
    }
    // This also covers the case of no fleet found, since most is then still 0 and best is never
    // used as -1. Ten heavy ships are not enough, eleven are.
    if (most <= kHeavyShipsForAdmiral) return false;
    give_leader(best, admiral);
    return true;
}

bool has_leader_on_map(int nation)
{
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (u.nation == nation && ainfo.valid_index(u.area) && unit_kind(unit) == UNIT_KIND_LEADER) return true;
    }
    return false;
}

// The odds the corps faces, weighed up for hunger and, before 1813, for
// Great Britain's care of its small army.
int weighed_odds(int nation, int unit)
{
    int odds = ai_unit_odds(nation, unit);
    // Negative odds are handed back unweighed, so hunger and caution cannot lift them towards the
    // recall limit.
    if (odds < 0) return odds;
    if (set_land_unit_supply(unit) < 0) {
        // Forage matters only when the supply call returns a negative value. A forage value of 3
        // adds 1 and a value of 2 adds 2, so a British corps at odds of 1 with forage 2 in 1812
        // comes to 1 + 2 + 1 = 4 and loses its leader.
        const int forage = get_best_forage_value(unit);
        if (forage < 4) ++odds;
        if (forage < 3) ++odds;
    }
    if (nation == MAJOR_GREAT_BRITAIN && game_state.year < kCautiousBritainUntil) ++odds;
    return odds;
}

void recall_leaders(int nation)
{
    const int capital = nation_info[nation].capital_area;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (u.nation != nation || !ainfo.valid_index(u.area) || u.area == capital) continue;
        const int leader = u.leader_link;
        if (unit_kind(unit) == UNIT_KIND_LEADER || !unit_info.used(leader)) continue;
        const char* leader_name = unit_info[leader].name;
        const char* unit_name = u.name;
        // A leader of this nation on a unit lent by another is sent back whatever the odds, and
        // the continue keeps the odds test from handling the same leader twice.
        if (u.lender != -1 && unit_info[leader].nation == nation && u.lender != nation) {
            debug_log(bounded_text("%s Has Been Unassigned From Loaned Unit %s", leader_name, unit_name));
            send_leader_to_pool(leader, unit);
            continue;
        }
        const int odds = weighed_odds(nation, unit);
        // Either reason is enough: a corps below a fifth loses its leader even at low or negative
        // odds.
        if (odds < kOddsToRetreat && !below_a_fifth(u)) continue;
        debug_log(bounded_text("<RETREAT> %d:1 %s Has Been Unassigned From %s", odds, leader_name, unit_name));
        send_leader_to_pool(leader, unit);
    }
}

}  // namespace

void ai_place_leaders(int nation)
{
    if (!nation_info.valid_index(nation)) return;
    int leader = best_unplaced_leader(nation);
    // Without a waiting leader nothing happens at all, not even the recall.
    if (leader < 0) return;
    // False means that the last waiting leader has just been posted, which ends the phase before
    // the fleet and recall steps.
    if (!lead_strongest_area(nation, leader)) return;
    if (lead_threatened_corps(nation, leader) || lead_battle_fleet(nation)) return;
    if (has_leader_on_map(nation)) recall_leaders(nation);
}

}  // namespace ardensk
