/*
 * Turns a nation's ranking of the other majors into alliance requests. ai_check_alliances walks
 * the ranked candidates, drops those the nation may not ask, and rolls for the rest until its
 * allowance of requests is used up. Each roll builds on the standing stance and the candidate's
 * ties; if these are not too low, the situation terms and two dice are added. The outcome goes
 * straight into the nation's relation toward the candidate, and the next candidate follows.
 */
#include "ai/diplomacy/alliances.h"

#include <cstdint>
#include <initializer_list>

#include "ai/answers/ai_peace_answers.h"
#include "games/player_record.h"
#include "model/headlines/debug_log.h"
#include "model/lookups/lookups_diplomacy.h"
#include "model/lookups/lookups_politics.h"
#include "model/queries/dice.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/session/option_queries.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/util/int_arrays.h"
#include "rules/diplomacy/relation_entries.h"
#include "rules/economy/sphere_minors.h"
#include "rules/nations/nation_codes.h"
#include "rules/peace/ai_informal_peace.h"

namespace ardensk {

namespace {

// Sorts the slots that hold no candidate to the end; this relies on real affinity values staying
// above -255.
constexpr int kNoCandidateKey = -255;
constexpr int kTopZone = 3;
constexpr int kRequestsInTopZone = 3;
constexpr int kRequestsBelowTopZone = 2;
// A total of exactly -4 still rolls; -5 does not.
constexpr int kLowestRollingTotal = -4;
constexpr int kCoalitionHelpBefore = k1807;
constexpr int kBeforeApril = 3;
constexpr int kFranceAimsAtSea = 3;  // France's grand strategy that courts Spain and Russia

const char* name_of(int nation) { return nation_name_of(nation); }

bool computer(int nation) { return is_computer_player(nation) == 1; }

// The order of the two nations does not matter, so each pair needs to be named only once.
bool pair_is(int n, int p, int a, int b) { return (n == a && p == b) || (n == b && p == a); }

bool both_among(int n, int p, std::initializer_list<int> majors)
{
    bool has_n = false;
    bool has_p = false;
    for (int m : majors) {
        has_n = has_n || m == n;
        has_p = has_p || m == p;
    }
    return has_n && has_p;
}

// Candidates the nation does not ask this phase: at war or about to be,
// already allied, or banned from allying.
bool may_not_ask(int n, int p)
{
    // A pending declaration of war bars the request from either side, while war, alliance and the
    // ban are read only from the nation's own side.
    const int toward = relation_of(n, p);
    const int back = relation_of(p, n);
    return toward == RELATION_WAR || toward == RELATION_DOW_PENDING || toward == RELATION_DOW_PENDING_ALLY ||
           toward == RELATION_ALLIED || back == RELATION_DOW_PENDING || back == RELATION_DOW_PENDING_ALLY ||
           nation_info[n].alliance_ban[p] != 0;
}

// Widens a stance of either sign: 2 becomes 3, -2 becomes -3, and 0 stays 0.
int one_step_away_from_zero(int value) { return value > 0 ? value + 1 : value < 0 ? value - 1 : 0; }
// Weakens a stance of either sign: 2 becomes 1, -2 becomes -1, and 0 stays 0.
int one_step_toward_zero(int value) { return value > 0 ? value - 1 : value < 0 ? value + 1 : 0; }

// The standing stance toward the candidate, before its modifiers.
int standing_stance(int n, int p)
{
    int stance = get_major_alliance_mod(n, p) + sphere_minors_held_by(n, p) + ai_common_enemies_mod(n, p);
    // The level of p's computer player changes the stance only when n is not computer-played.
    if (!computer(n)) {
        if (seat_player_type(p) == PLAYER_TYPE_HARD_AI) stance = one_step_away_from_zero(stance);
        else if (seat_player_type(p) == PLAYER_TYPE_EASY_AI) stance = one_step_toward_zero(stance);
    }
    // Added after the scaling above, so this bonus is the same 2 at every level.
    if (ai_nation[MAJOR_FRANCE].grand_strategy == kFranceAimsAtSea &&
        (pair_is(n, p, MAJOR_FRANCE, MAJOR_SPAIN) || pair_is(n, p, MAJOR_FRANCE, MAJOR_RUSSIA)))
        stance += 2;
    debug_log(bounded_text("%s - %s Std Stance %d", name_of(n), name_of(p), stance));
    return stance;
}

// The candidate's ties and wars, each logged where it counts.
int candidate_modifiers(int n, int p)
{
    int mod = 0;
    const int ally = get_traditional_ally(n);
    if (ally != -1 && at_war(p, ally)) {
        mod -= 2;
        debug_log(bounded_text("%s Is At War With Traditional Ally %s (MOD = -2)", name_of(p), name_of(ally)));
    }
    const int enemy = get_traditional_enemy(n);
    // War with the traditional enemy is tested first, so a candidate gets either the +2 or the -2
    // for its dealings with that enemy, not both.
    if (enemy != -1 && at_war(p, enemy)) {
        mod += 2;
        debug_log(bounded_text("%s At War With Traditional Enemy %s (MOD = +2)", name_of(p), name_of(enemy)));
    } else if (enemy != -1 && relation_of(p, enemy) == RELATION_ALLIED) {
        mod -= 2;
        debug_log(bounded_text("%s Allied To Traditional Enemy %s (MOD = -2)", name_of(p), name_of(enemy)));
    }
    if (p == enemy) {
        mod -= 1;
        debug_log(bounded_text("%s Is Traditional Enemy With %s (MOD = -1)", name_of(p), name_of(n)));
    }
    const bool both = computer(n) && computer(p);
    // The +2 is flat however many enemies are shared; ai_common_enemies_mod has already entered
    // the stance separately.
    if (count_common_enemies(n, p) != 0) {
        mod += 2;
        debug_log(bounded_text("%s - %s Common Enemies (MOD = %d)", name_of(n), name_of(p), 2));
    } else if (both && (pair_is(n, p, MAJOR_FRANCE, MAJOR_TURKEY) || pair_is(n, p, MAJOR_GREAT_BRITAIN, MAJOR_PRUSSIA))) {
        mod -= 1;
    } else {
        mod -= 2;
        debug_log(bounded_text("%s - %s NO Common Enemies (MOD = -2)", name_of(n), name_of(p)));
    }
    // When the nation itself leads, no candidate takes this penalty, since a nation is never its
    // own candidate.
    if (p == leading_major_power()) {
        mod -= 2;
        debug_log(bounded_text("%s Is Winning Game (MOD = -2)", name_of(p)));
    }
    if (!computer(p)) {
        const int human = game_state.year == k1805 ? -3 : -1;
        mod += human;
        debug_log(bounded_text("%s Is Carbon Based Unit! All Humans Must Die!! (MOD = %d)", name_of(p), human));
    }
    return mod;
}

// A coalition the opening months favour: a human major at war with a
// target, and the pair among the majors that would fight it.
struct OpeningCoalition {
    // The row counts only while this major is not computer-played and is at war with the target.
    int human;
    int target;
    std::initializer_list<int> pair_among;
    // When set, the row is passed over while France controls the target.
    bool unless_france_holds_target;
};

// Matching rows add up: with a human France at war with both Prussia and Spain, the pair Russia
// and Austria matches the first and third rows and gets +6.
const OpeningCoalition kOpeningCoalitions[] = {
    {MAJOR_FRANCE, MAJOR_PRUSSIA, {MAJOR_RUSSIA, MAJOR_AUSTRIA}, false},
    {MAJOR_FRANCE, MAJOR_AUSTRIA, {MAJOR_RUSSIA, MAJOR_PRUSSIA}, false},
    {MAJOR_FRANCE, MAJOR_SPAIN, {MAJOR_PRUSSIA, MAJOR_RUSSIA, MAJOR_AUSTRIA}, false},
    {MAJOR_GREAT_BRITAIN, MAJOR_SPAIN, {MAJOR_PRUSSIA, MAJOR_RUSSIA, MAJOR_AUSTRIA}, false},
    {MAJOR_GREAT_BRITAIN, kSweden, {MAJOR_PRUSSIA, MAJOR_RUSSIA, MAJOR_AUSTRIA}, true},
    {MAJOR_SPAIN, kEgypt, {MAJOR_PRUSSIA, MAJOR_RUSSIA, MAJOR_AUSTRIA}, false},
    {MAJOR_TURKEY, MAJOR_RUSSIA, {MAJOR_RUSSIA, MAJOR_AUSTRIA}, false},
    {MAJOR_TURKEY, MAJOR_AUSTRIA, {MAJOR_PRUSSIA, MAJOR_RUSSIA, MAJOR_AUSTRIA}, false},
    {MAJOR_RUSSIA, MAJOR_PRUSSIA, {MAJOR_PRUSSIA, MAJOR_AUSTRIA}, false},
    {MAJOR_RUSSIA, MAJOR_TURKEY, {MAJOR_RUSSIA, MAJOR_AUSTRIA}, false},
    {MAJOR_RUSSIA, kDenmark, {MAJOR_PRUSSIA, MAJOR_AUSTRIA}, false},
    {MAJOR_RUSSIA, kEgypt, {MAJOR_GREAT_BRITAIN, MAJOR_PRUSSIA, MAJOR_AUSTRIA}, false},
    {MAJOR_AUSTRIA, MAJOR_TURKEY, {MAJOR_PRUSSIA, MAJOR_RUSSIA}, false},
};

// Yields 0 outside 1805 and from month 3 on; otherwise each matching row is worth 3.
int opening_coalitions(int n, int p)
{
    if (game_state.year != k1805 || game_state.month >= kBeforeApril) return 0;
    int sum = 0;
    for (const OpeningCoalition& c : kOpeningCoalitions) {
        if (computer(c.human) || !at_war(c.human, c.target) || !both_among(n, p, c.pair_among)) continue;
        if (c.unless_france_holds_target && controlling_power(c.target) == MAJOR_FRANCE) continue;
        sum += 3;
    }
    return sum;
}

struct FixedPair {
    int a;
    int b;
    int term;
};

// Apply in every year and whoever plays the nations. The -10 between France and Great Britain
// means that even a roll of 12 needs +6 from the other terms to reach 8.
const FixedPair kFixedPairs[] = {
    {MAJOR_FRANCE, MAJOR_GREAT_BRITAIN, -10}, {MAJOR_FRANCE, MAJOR_PRUSSIA, -3}, {MAJOR_FRANCE, MAJOR_RUSSIA, -2},
    {MAJOR_GREAT_BRITAIN, MAJOR_RUSSIA, -1},  {MAJOR_SPAIN, MAJOR_TURKEY, -1},   {MAJOR_PRUSSIA, MAJOR_AUSTRIA, -1},
    {MAJOR_TURKEY, MAJOR_RUSSIA, -3},         {MAJOR_TURKEY, MAJOR_AUSTRIA, -2},
};

// The terms of the game's situation, which the log does not itemise.
int situation_terms(int n, int p)
{
    const int year = game_state.year;
    const bool both = computer(n) && computer(p);
    int sum = 0;
    if (both && year == k1805) {
        // A France with a single major enemy costs computer pairs more (-3) than one with several
        // (-1); with none there is no term.
        const int france_enemies = count_major_enemies(MAJOR_FRANCE);
        if (france_enemies == 1) sum -= 3;
        else if (france_enemies > 1) sum -= 1;
    }
    // Comes on top of the pair's fixed -1, so Prussia and Austria start at -4 here.
    if (computer(MAJOR_FRANCE) && pair_is(n, p, MAJOR_PRUSSIA, MAJOR_AUSTRIA) && year == k1805) sum -= 3;
    // Only n is tested, so the bonus depends on who asks: Austria asking Spain can get it, Spain
    // asking Austria cannot.
    if (!computer(MAJOR_FRANCE) && (n == MAJOR_PRUSSIA || n == MAJOR_RUSSIA || n == MAJOR_AUSTRIA) &&
        year < kCoalitionHelpBefore) {
        if (seat_player_type(n) == PLAYER_TYPE_MED_AI) sum += 2;
        else if (seat_player_type(n) == PLAYER_TYPE_HARD_AI) sum += 3;
    }
    if (both && year >= k1812) sum += 1;
    // Without common enemies these pairs took -1 in candidate_modifiers, so the two terms together
    // come to +1.
    if (both && (pair_is(n, p, MAJOR_FRANCE, MAJOR_TURKEY) || pair_is(n, p, MAJOR_GREAT_BRITAIN, MAJOR_PRUSSIA)))
        sum += 2;
    sum += opening_coalitions(n, p);
    for (const FixedPair& f : kFixedPairs)
        if (pair_is(n, p, f.a, f.b)) sum += f.term;
    return sum;
}

// More than three requests in the top political zone, more than two in a
// lower one. The zone is looked up only when it decides.
bool too_many_requests(int nation, int requests)
{
    // After three requests a nation in zone 3 may still make a fourth, while one in a lower zone
    // stops.
    if (requests <= kRequestsBelowTopZone) return false;
    if (requests > kRequestsInTopZone) return true;
    return get_zone(nation) != kTopZone;
}

// Rolls for one candidate; true when the nation asks for the alliance.
bool roll_for_alliance(int n, int p)
{
    // The situation terms are not yet in this total, so they cannot rescue a candidate that falls
    // below the limit; its relation is then left as it was.
    const int total = standing_stance(n, p) + candidate_modifiers(n, p);
    if (total < kLowestRollingTotal) {
        debug_log(bounded_text("Cannot Ally With %s (MOD = %d)", name_of(p), total));
        return false;
    }
    const int mod = total + situation_terms(n, p);
    // With a total of -4 and no situation terms only a 12 succeeds, as -4 + 12 = 8.
    const int roll = roll_d6() + roll_d6();
    const int net = mod + roll;
    debug_log(bounded_text("%s Alliance Roll For %s Need:%d Roll:%d Mod:%d Net:%d", name_of(n), name_of(p),
                           kAllianceRequestNeed, roll, mod, net));
    const bool asks = net >= kAllianceRequestNeed;
    // A failed roll writes the relation too, setting it to neutral.
    set_relation_toward(n, p, asks ? RELATION_ALLIANCE_REQUESTED : RELATION_NEUTRAL);
    debug_log(bounded_text(asks ? "%s Is Requesting Alliance With %s" : "%s Is Not Requesting Alliance With %s",
                           name_of(n), name_of(p)));
    return asks;
}

}  // namespace

// Each slot number doubles as a nation number, so both arrays are filled in one pass before
// sorting.
void ai_rank_alliance_candidates(int nation, int (&candidates)[kAllianceCandidateSlots])
{
    int keys[kAllianceCandidateSlots];
    for (int i = 0; i < kAllianceCandidateSlots; ++i) {
        const bool candidate = i != nation && is_major_power(i);
        keys[i] = candidate ? get_major_alliance_mod(nation, i) : kNoCandidateKey;
        candidates[i] = candidate ? i : -1;
    }
    // Reorders the candidates along with their keys, so each nation stays with its own value.
    sort_pairs(kAllianceCandidateSlots, keys, candidates, true);
}

// The ranking matters because the allowance is spent from the top: once it is used up, the return
// leaves the lower candidates without a roll and their relations unchanged.
void ai_check_alliances(int nation)
{
    if (!nation_info.valid_index(nation)) return;
    debug_log("+ + + + + + + + + + +");
    debug_log("Checking Alliances...");
    int candidates[kAllianceCandidateSlots];
    ai_rank_alliance_candidates(nation, candidates);
    int requests = 0;
    for (int p : candidates) {
        // Skips the -1 entries that fill the end of the list.
        if (!is_major_power(p) || p == nation) continue;
        if (pair_is(nation, p, MAJOR_FRANCE, MAJOR_GREAT_BRITAIN) && no_british_french_alliance_option_on()) {
            debug_log("Great Britain And France Cannot Ally");
            continue;
        }
        debug_log(bounded_text("Checking Alliance With %s", name_of(p)));
        if (may_not_ask(nation, p)) continue;
        if (too_many_requests(nation, requests)) return;
        // Only a successful roll counts toward the limit; refusals use up nothing.
        if (roll_for_alliance(nation, p)) ++requests;
    }
}

}  // namespace ardensk
