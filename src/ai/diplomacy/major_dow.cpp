/*
 * Decides which other majors a computer-played major goes to war with in one phase. A base
 * modifier is built from its money, political zone, wars, leaders, army and the season, and a poor
 * one ends the run early. Each target then passes two filters and a roll of two dice, which lead
 * to a declaration, a preparation or nothing. The run record carries the points spent and the wars
 * made from target to target, so lower-numbered majors are weighed with fewer penalties.
 * Preparations live on as invasion bases in ai_nation and shut out other targets in later calls.
 */
#include "ai/diplomacy/major_dow.h"

#include <string>

#include "ai/answers/ai_peace_answers.h"
#include "ai/diplomacy/dow_withdrawals.h"
#include "ai/diplomacy/major_dow_terms.h"
#include "ai/diplomacy/minor_dow.h"
#include "ai/knowledge/diplomatic_evaluation.h"
#include "ai/knowledge/fixed_lists.h"
#include "ai/knowledge/stance_codes.h"
#include "ai/knowledge/war_force_ratios.h"
#include "games/player_record.h"
#include "model/areas/strength_sums.h"
#include "model/headlines/debug_log.h"
#include "model/lookups/lookups_diplomacy.h"
#include "model/lookups/lookups_politics.h"
#include "model/queries/calendar.h"
#include "model/queries/dice.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "rules/areas/ai_reach_factors.h"
#include "rules/diplomacy/relation_entries.h"
#include "rules/economy/nation_area_searches.h"
#include "rules/nations/alliances.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_plan_fields.h"
#include "rules/nations/strength_percent.h"

namespace ardensk {

namespace {

// A base of exactly -10 still goes on; -11 ends the run.
constexpr int kLowestBase = -10;
constexpr int kPointsFloor = 20;       // political points a declaration may not take the nation below
constexpr int kEnforcedPeaceWatch = 4;  // Prussia and Austria look only at France below these months

const char* name_of(int nation)
{
    return nation_info.valid_index(nation) ? nation_info[nation].name : "";
}

bool winter()
{
    return current_season() == SEASON_WINTER;
}

bool is_major(int nation)
{
    return nation_info.used(nation) && nation_info[nation].kind == NATION_KIND_MAJOR;
}

// What one call of the routine carries from major to major.
struct MajorDowRun {
    int nation;
    int points;     // a working copy of its political points, spent by each declaration
    int made = 0;   // declarations and preparations so far
    int enemy;      // traditional enemy
    int ally;       // traditional ally
};

// The purse and the political zone; false when the nation is bankrupt.
bool purse_and_zone(int nation, int& base)
{
    const NATION& n = nation_info[nation];
    if (n.money <= 0) {
        debug_log(bounded_text("%s Is Bankrupt! NO Major DOWs!", n.name));
        return false;
    }
    // The penalties add up. A nation short of its reserve (-9) and in zone 1 (-6) leaves here with
    // -15, which the later terms would have to lift by 5 for the run to go on.
    const int reserve = ai_dow_money_reserve(nation, false);
    if (n.money < reserve) {
        base -= 9;
        debug_log(bounded_text("%s Is Broke! ESC $%d > Money $%d", n.name, reserve, n.money));
    }
    const int zone = get_zone(nation);
    if (zone == 0) {
        base -= 9;
        debug_log(bounded_text("%s Is In Fiasco Zone! (Mod = %d)", n.name, base));
    } else if (zone == 1) {
        base -= 6;
        debug_log(bounded_text("%s Is In Instability Zone! (Mod = %d)", n.name, base));
    } else if (zone == 2 && n.pp < 24) {
        base -= 6;
        debug_log(bounded_text("%s Is Too Close To Instability Zone! (Mod = %d)", n.name, base));
    }
    // Stands apart from the zone chain above, so the 3 points are added whatever penalty the zone
    // brought.
    if (n.pp >= 30) {
        base += 3;
        debug_log(bounded_text("%s Is Dominant And Aggressive! (Mod = %d)", n.name, base));
    }
    return true;
}

int land_capacity_modifier(int percent)
{
    // Each comparison counts as 0 or 1: 45 percent gives 3, 35 gives 2, 25 gives 1, exactly 20
    // gives 0, 15 gives -1 and 5 gives -2.
    return (percent > 40) + (percent > 30) + (percent > 20) - (percent < 20) - (percent < 10);
}

// Its wars, its leaders, its land forces and the season.
int forces_modifier(int nation, int base)
{
    const char* name = name_of(nation);
    const int enemies = count_major_enemies(nation);
    base += ai_dow_seat_war_modifier(nation, enemies);
    if (nation == MAJOR_FRANCE && game_state.year < 1813) base += 3;
    debug_log(bounded_text("%s Is In %d Wars With MPs (Mod = %d)", name, enemies, base));
    const int out = count_leaders_off_duty(nation);
    base -= out;
    if (out > 0) debug_log(bounded_text("%s Has %d Leaders Out! (Mod = %d)", name, out, base));
    const int land = land_strength_percent(nation, 0);
    base += land_capacity_modifier(land);
    debug_log(bounded_text("%s Land Force Is At %d Percent Capacity! (Mod = %d)", name, land, base));
    if (winter()) {
        debug_log("Winter! (Mod = -6)");
        base -= 6;
    }
    return base;
}

bool prepares_against_another(int nation, int target)
{
    // A base above 0 marks a war in preparation, so a nation works towards one war at a time until
    // that base is reset.
    for (int major = 0; major < kMajorPowerCount; ++major)
        if (major != target && ai_nation[nation].invasion_base[major] > 0) return true;
    return false;
}

// Prussia and Austria, without a long enforced peace with France, look
// only at France and give up the wars they prepared elsewhere.
bool watches_only_france(int nation)
{
    if (nation != MAJOR_PRUSSIA && nation != MAJOR_AUSTRIA) return false;
    if (nation_info[nation].enforced_peace[MAJOR_FRANCE] >= kEnforcedPeaceWatch) return false;
    // This test also writes. It clears the other bases before passed_over asks
    // prepares_against_another, so an old plan elsewhere cannot keep the nation from weighing
    // France.
    for (int major = 0; major < kMajorPowerCount; ++major)
        if (major != MAJOR_FRANCE && ai_nation[nation].invasion_base[major] > 0) ai_nation[nation].invasion_base[major] = -1;
    return true;
}

// Turkey and Russia open a war on each other only with their flank done.
bool flank_secured(int nation, int target)
{
    const int year = game_state.year;
    if (nation == MAJOR_TURKEY && target == MAJOR_RUSSIA && year < 1807)
        return relation_of(MAJOR_TURKEY, 40) == RELATION_CONQUERED && strength_in_nation_territory(MAJOR_TURKEY, 40) <= 1;
    if (nation == MAJOR_RUSSIA && target == MAJOR_TURKEY && year == k1805)
        return relation_of(MAJOR_RUSSIA, 35) == RELATION_CONQUERED && strength_in_nation_territory(MAJOR_RUSSIA, 35) <= 1;
    return true;
}

// The majors passed over without a word.
bool passed_over(int nation, int target)
{
    // Each side keeps its own relation, so both directions are asked.
    if (!is_major(target) || at_war(nation, target) || at_war(target, nation)) return true;
    if (watches_only_france(nation) && target != MAJOR_FRANCE) return true;
    return prepares_against_another(nation, target) || !flank_secured(nation, target);
}

enum class Weigh { go_on, skip, stop };

// The limits of the phase, and the majors left alone with their reasons.
Weigh weigh(const MajorDowRun& run, int target)
{
    const int nation = run.nation;
    // With 25 points a cost of 5 leaves 20 and is allowed, while a cost of 6 ends the whole run,
    // even if a later target would be cheaper.
    if (run.points - dow_pp_cost(target) < kPointsFloor) {
        debug_log(bounded_text("PSA Warning %s DOW Canceled!", name_of(target)));
        return Weigh::stop;
    }
    // Preparations count towards this limit as well as declarations.
    if (run.made >= kMajorDowsPerPhase) {
        debug_log(bounded_text("%s Has Enough DOWs!", name_of(nation)));
        return Weigh::stop;
    }
    const bool france = nation == MAJOR_FRANCE;
    if (france && target == MAJOR_SPAIN &&
        (at_war(MAJOR_FRANCE, MAJOR_PRUSSIA) || at_war(MAJOR_FRANCE, MAJOR_AUSTRIA) || game_state.year < 1807))
        return Weigh::skip;
    const int relation = relation_of(nation, target);
    if (relation == RELATION_ALLIED) {
        debug_log(bounded_text("%s And %s Are Allies!", name_of(nation), name_of(target)));
        return Weigh::skip;
    }
    if (relation == RELATION_WAR) {
        debug_log(bounded_text("%s And %s Already At War!", name_of(nation), name_of(target)));
        return Weigh::skip;
    }
    debug_log("= = = = = = = = = = = = = = = = = =");
    debug_log(bounded_text("Checking Major %s", name_of(target)));
    const int months = nation_info[nation].enforced_peace[target];
    if (months > 0) {
        debug_log(bounded_text("%s Still Has %d Months Of Enforced Peace With %s!", name_of(nation), months,
                               name_of(target)));
        return Weigh::skip;
    }
    if (france && target == MAJOR_PRUSSIA && at_war(MAJOR_FRANCE, MAJOR_AUSTRIA)) return Weigh::skip;
    if (france && target == MAJOR_AUSTRIA && at_war(MAJOR_FRANCE, MAJOR_PRUSSIA)) return Weigh::skip;
    if (nation == MAJOR_RUSSIA && target == MAJOR_TURKEY) {
        // Russia leaves Turkey alone while it fights France together with an ally, Prussia or
        // Austria, that is at war with France too.
        for (int partner : {MAJOR_PRUSSIA, MAJOR_AUSTRIA})
            if (at_war(MAJOR_FRANCE, partner) && at_war(MAJOR_FRANCE, MAJOR_RUSSIA) &&
                relation_of(partner, MAJOR_RUSSIA) == RELATION_ALLIED)
                return Weigh::skip;
    }
    return Weigh::go_on;
}

// The terms of who the target is and how the forces stand (logged with
// the running total).
int target_terms(MajorDowRun& run, int target, int total, int& d)
{
    const int nation = run.nation;
    const char* name = name_of(target);
    int terms = 0;
    // The scoring happens inside the arguments of the log calls: add() changes the terms and
    // returns the running total to print. Removing a log line or making it conditional would
    // change the decision.
    const auto add = [&](int term) {
        terms += term;
        return total + terms;
    };
    if (is_computer_player(target) == 1)
        debug_log(bounded_text("%s Is A Computer. (Mod = %d)", name, add(-1)));
    else
        debug_log(bounded_text("%s Is Carbon Based Unit! All Humans Must Die! (Mod = %d)", name, add(1)));
    if (target == leading_major_power() && !at_war(nation, target))
        debug_log(bounded_text("%s Is Winning Game. (Mod = %d)", name, add(1)));
    const int allies = count_allies_at_war_with(nation, target);
    if (allies != 0) debug_log(bounded_text("%d Allies At War With %s. (Mod = %d)", allies, name, add(allies)));
    if (ai_nation[nation].stance[target] == STANCE_WEAK) debug_log(bounded_text("%s Is Weak! (Mod = %d)", name, add(1)));
    int now = 0, ratio = 0;
    ai_war_force_ratios(nation, target, now, ratio);
    // The ratio is turned into a term from -3 to 3: a ratio of 2 gives 2, 5 gives 3 and -1 gives
    // -1.
    const int ratio_term = (ratio > 0) + (ratio > 1) + (ratio > 2) - (ratio < 0) - (ratio < -1) - (ratio < -2);
    debug_log(bounded_text("Potential Force Ratio To All Enemies + %s = %d (Mod = %d)", name, ratio, add(ratio_term)));
    // A request for this war weighs more with allies already fighting the target: two of them add
    // 6 here on top of the 2 counted above. It is cleared once weighed, whether or not war
    // follows.
    if (nation_info[nation].dow_request == target) {
        add(2 * allies + 2);
        set_dow_request(nation, -1);
    }
    if (target == run.enemy) debug_log(bounded_text("%s Is Rival Enemy! (Mod = %d)", name, add(1)));
    if (target == run.ally) debug_log(bounded_text("%s Is Traditional Ally! (Mod = %d)", name, add(-1)));
    // Goes into d and not into the terms, so the totals logged here leave it out. The border table
    // must be up to date, which is why ai_major_dow refreshes it before the loop.
    if (ai_nation[nation].borders[target] != 1) --d;
    return terms;
}

double level_share(int nation, double hard, double med, double easy)
{
    switch (seat_player_type(nation)) {
    case PLAYER_TYPE_HARD_AI: return hard;
    case PLAYER_TYPE_EASY_AI: return easy;
    default: return med;  // a computer on a person's seat weighs as the middle level
    }
}

void log_preparation(int nation, int target)
{
    debug_log(bounded_text("%s Preparing For War With %s", name_of(nation), name_of(target)));
    debug_log(bounded_text("%s Is Invasion Base", area_name_of(ai_nation[nation].invasion_base[target])));
}

bool land_area(int area)
{
    return ainfo.used(area) && ainfo[area].is_sea == 0;
}

// The war is prepared from the fortress on the frontier; true when that
// counts as one of the phase's three.
bool prepare(int nation, int target, int least)
{
    // The new fortress is stored before it is tested, so a refusal still overwrites the earlier
    // base. With least at 1 a result of 0 is refused, with least at 0 it is accepted.
    ai_nation[nation].invasion_base[target] = frontier_fortress(nation, target);
    if (ai_nation[nation].invasion_base[target] < least) return false;
    log_preparation(nation, target);
    return true;
}

void declare(MajorDowRun& run, int target)
{
    const NATION& n = nation_info[run.nation];
    // Only the working copy is charged, so that the next target is weighed against what this war
    // will cost. The relation is read before it is overwritten because the pending code depends on
    // it.
    run.points -= dow_pp_cost(target);
    const int relation = relation_of(run.nation, target);
    set_relation_toward(run.nation, target, ai_dow_pending_code(relation));
    debug_log(bounded_text("%s DECLARES WAR On %s", n.name, name_of(target)));
    reset_invasion_bases(run.nation, target);
    ++run.made;
}

// The declaration on one major, or the preparation of its war.
void weigh_major(MajorDowRun& run, int target, int base)
{
    const int nation = run.nation;
    // Each war or preparation already made in this run costs 3: the second is weighed at -3 and
    // the third at -6.
    int d = -3 * run.made;
    const int s = ai_major_dow_stance(nation, target);
    const int terms = target_terms(run, target, base + s, d);
    const int land = sum_forces(nation, 0);
    const int commitment = static_cast<int>(land * ai_war_commitment_fraction(nation, target));
    set_war_commitment(nation, commitment);
    const int reach = ai_count_reach_factors_war(nation, target, 1, -1);
    // Half the commitment must be within reach. With a commitment of 40, a reach of 21 leaves 1
    // spare and adds a point, while 20 leaves 0 and takes one away.
    const int spare = reach - commitment / 2;
    if (spare > 0 && commitment > 0) ++d;
    if (spare <= 0) --d;
    d += ai_major_dow_year_terms(nation, target) + ai_early_war_calls(nation, target);

    const int roll = roll_d6() + roll_d6();
    const int total = base + s + terms + d;
    const int net = roll + total;
    int& invasion_base = ai_nation[nation].invasion_base[target];
    bool go = net >= kMajorDowNeed;
    if (go || invasion_base <= 0)
        debug_log(bounded_text(go ? "%s DOW %s Need:%d Roll:%d Mod:%d Net:%d GOOD!"
                                  : "%s DOW %s Need:%d Roll:%d Mod:%d Net:%d FAILED!",
                               name_of(nation), name_of(target), kMajorDowNeed, roll, total, net));

    // A war under preparation can go ahead in spite of a failed roll once enough force is in
    // reach. For a commitment of 40 the reach must exceed 34 at the hard level, 32 at the middle
    // and 30 at the easy one. A standoffish pair needs only more than a fifth of the land force.
    // The base is refreshed first, since the frontier may have moved.
    if (invasion_base > 0) {
        const int fortress = frontier_fortress(nation, target);
        if (fortress != invasion_base) invasion_base = fortress;
        const double threshold = commitment * level_share(nation, 0.85, 0.8, 0.75);
        if (land_area(invasion_base) &&
            (reach > threshold || (ai_standoffish_pair(nation, target) && reach > land / 5)))
            go = true;
        // The base is tested again because the refresh above may have left none.
        if (!go && invasion_base > 0) {
            debug_log(bounded_text("%s Continues Preparing For War With %s", name_of(nation), name_of(target)));
            debug_log(bounded_text("%s Is Invasion Base", area_name_of(invasion_base)));
        }
    }

    if (!go) {
        // After a failed roll Great Britain starts no preparation, and one already under way is
        // simply kept for the next phase.
        const bool other = nation == MAJOR_GREAT_BRITAIN || prepares_against_another(nation, target);
        if (other || invasion_base > 0) return;
        const bool german = target == MAJOR_PRUSSIA || target == MAJOR_AUSTRIA;
        const bool opening_france = nation == MAJOR_FRANCE && game_state.year == k1805;
        int bonus = 0;
        if (opening_france && german && game_state.month >= 6 &&
            !at_war(MAJOR_FRANCE, target == MAJOR_PRUSSIA ? MAJOR_AUSTRIA : MAJOR_PRUSSIA))
            bonus = 4;
        if (ai_nation[MAJOR_FRANCE].grand_strategy == 2) bonus = 0;
        // A near miss starts a preparation: a net up to 2 short of the need will do. In its
        // opening year France considers only Prussia and Austria this way, and with the bonus of 4
        // a net up to 6 short is enough.
        const bool prepares = opening_france ? german && net + bonus + 2 >= kMajorDowNeed : net + 2 >= kMajorDowNeed;
        // Results of -2 and -3 from the legality test do not stop the preparation; only -1 does.
        if (!prepares || ai_dow_legality(nation, target) == -1) return;
        if (prepare(nation, target, 1)) ++run.made;
        return;
    }

    if (ai_dow_legality(nation, target) == -1) {
        debug_log(bounded_text("%s DOW On %s Would Be Illegal", name_of(nation), name_of(target)));
        return;
    }
    // The shares run the other way from those above: for a commitment of 40 the hard level
    // declares above 30 and the easy one above 34. A good roll alone is not enough, as a base must
    // already be there.
    const double threshold = commitment * level_share(nation, 0.75, 0.8, 0.85);
    if (invasion_base > 0 && reach > threshold) {
        declare(run, target);
        return;
    }
    // Reached when the roll was good but the base or the reach was lacking. The nation then
    // prepares the war, and a declaration has to wait for a later call.
    bool elsewhere = false;
    for (int major = 0; major < kMajorPowerCount; ++major)
        elsewhere = elsewhere || (major != target && ai_nation[nation].invasion_base[major] >= 0);
    if (!elsewhere && prepare(nation, target, 0)) ++run.made;
}

}  // namespace

// Returns the number of declarations and preparations together, so a result above 0 does not mean
// that a war was declared.
int ai_major_dow(int nation)
{
    if (!is_major(nation)) return 0;
    const std::string dashes = "- - - - - - - - - - - - - - - - - -";
    debug_log(dashes);
    debug_log(bounded_text("AI MAJOR DoW For %s", name_of(nation)));
    debug_log(dashes);
    MajorDowRun run{nation, nation_info[nation].pp, 0, get_traditional_enemy(nation), get_traditional_ally(nation)};
    int base = 0;
    if (!purse_and_zone(nation, base)) return 0;
    base = forces_modifier(nation, base);
    if (base < kLowestBase) {
        debug_log(bounded_text("%s Exiting Major DOWs", name_of(nation)));
        return 0;
    }
    ai_update_borders(nation);
    for (int target = 0; target < kMajorPowerCount; ++target) {
        if (target == nation || passed_over(nation, target)) continue;
        const Weigh verdict = weigh(run, target);
        // A stop ends the run for the remaining majors too, while a skip passes over this target
        // alone.
        if (verdict == Weigh::stop) break;
        if (verdict == Weigh::go_on) weigh_major(run, target, base);
    }
    return run.made;
}

}  // namespace ardensk
