/*
 * Settles the wars a loser has asked to end, in one pass started by resolve_peace_for_nation. Its
 * enemies with an open request are listed, sorted by political points, and brought to an informal
 * peace, a surrender or a refusal. Winners of a surrender then impose terms in turn, and only
 * after that are relations, access and political points changed. The stages share one Resolution,
 * while requests and surrender modes are read from and written to the nation records directly, so
 * a later stage sees what an earlier one stored there.
 */
#include "rules/peace/peace_resolution.h"

#include <algorithm>
#include <array>
#include <string>

#include "ai/answers/ai_peace_answers.h"
#include "ai/knowledge/nation_record.h"
#include "model/context/developer_dice_switches.h"
#include "model/context/game_context.h"
#include "model/headlines/headline_log.h"
#include "model/headlines/turn_headlines.h"
#include "model/lookups/lookups_diplomacy.h"
#include "model/queries/dice.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/session/option_queries.h"
#include "model/session/systems_test_log.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "rules/diplomacy/prisoner_release.h"
#include "rules/economy/sphere_minors.h"
#include "rules/movement/unit_turn_operations.h"
#include "rules/nations/cities_after_side_change.h"
#include "rules/nations/diplomatic_texts.h"
#include "rules/nations/guerrillas.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/port_losses.h"
#include "rules/nations/relations.h"
#include "rules/peace/ai_informal_peace.h"
#include "rules/peace/ai_surrender_terms.h"
#include "rules/peace/peace_conditions.h"
#include "rules/peace/peace_terms.h"

namespace ardensk {
namespace {

constexpr int kPeaceSuitEvent = 8;
constexpr int kPeaceMonths = 18;

// The values a peace_request entry takes. Their order counts, because list_candidates accepts the
// range from REQUEST_CONDITIONAL to REQUEST_UNCONDITIONAL.
enum : int { REQUEST_NONE = 0, REQUEST_CONDITIONAL = 1, REQUEST_INFORMAL = 2, REQUEST_UNCONDITIONAL = 3 };

/// One listed enemy of the loser and how its peace stands.
struct Enemy {
    int nation = -1;
    // The key of the descending sort; with -1 here, an empty entry falls behind a listed enemy
    // that has 0 points or more.
    int pp_key = -1;           ///< its political points when listed, -1 for an empty entry
    bool accepted = false;     ///< a surrender to it is to be made peace
    int terms_left = 0;        ///< conditions it may still impose
    bool unconditional = false;
    // Starting at -1 makes the first scan begin at place 0.
    int last_examined = -1;    ///< the last position of its term list already examined
};

/// The working state of one resolution.
struct Resolution {
    int loser = -1;
    std::array<Enemy, kMajorPowerCount> enemies{};
    // Indexed by the term's row and shared by the winners, so a term one of them has imposed is
    // closed to the others.
    std::array<bool, kSurrenderChoiceRows> applied{};
    // Counts the enemies listed, including those that later settle informally or get no surrender.
    int listed = 0;
    int denials = 0;
    bool surrendered = false;
    bool last_unconditional = false;
};

int& request_of(int nation, int toward) { return nation_info[nation].peace_request[toward]; }
// 0 is a conditional and 1 an unconditional surrender; settle_informal_peace stores -1, which
// settle_outcome takes for neither.
int& mode_of(int winner, int loser) { return nation_info[winner].surrender_terms.surrender_mode[loser]; }
bool computer(int nation) { return is_computer_player(nation) == 1; }

void headline_and_turn(const std::string& text)
{
    add_headline(text);
    add_turn_headline(text);
}

void change_pp(int nation, int delta)
{
    // The sum is narrowed to eight bits before the clamp sees it, so it has to fit in -128 to 127
    // by itself.
    nation_info[nation].pp = static_cast<std::int8_t>(nation_info[nation].pp + delta);
    clamp_political_points(nation);
    mark_nation_changed(nation);
}

// A computer-played enemy grants a conditional surrender unless the dice,
// its view of the loser or an ally's refusal of a separate peace make it
// demand an unconditional one.
void choose_computer_mode(Resolution& r, int k)
{
    const int loser = r.loser;
    int c = roll_dice(1, 10);
    const int leader = leading_major_power();
    // The leading power is a little more generous as winner, and is treated a little more harshly
    // as loser: a c of 9 becomes 8 in the first case, an 8 becomes 9 in the second.
    if (leader == k) --c;
    if (leader == loser) ++c;
    const int s = get_major_alliance_mod(k, loser) - sphere_minors_held_by(k, loser) + ai_common_enemies_mod(k, loser);
    // With s at 0 or more a c up to 8 grants the conditional surrender, with s below 0 only a c up
    // to 6. A c of 8 thus gives mode 0 when s is 2 and mode 1 when s is -1.
    int mode = ((s >= 0 && c < 9) || (s < 0 && c < 7)) ? 0 : 1;
    if (k == MAJOR_FRANCE && game_state.year >= 1810 && game_state.year <= 1812 && (loser == MAJOR_PRUSSIA || loser == MAJOR_AUSTRIA))
        mode = 1;
    for (int j = 0; j < kMajorPowerCount; ++j)
        if (j != k && j != loser && nation_info.used(j) &&
            nation_info[j].surrender_terms.separate_peace_allowed[loser][k] == 0)
            ++r.denials;
    // The count is kept in r from one enemy to the next, so a refusal found for one also sets mode
    // 1 for the computer-played enemies examined after it.
    if (r.denials > 0) mode = 1;
    mode_of(k, loser) = mode;
    mark_nation_changed(k);
}

void list_candidates(Resolution& r)
{
    const int loser = r.loser;
    for (int k = 0; k < kMajorPowerCount; ++k) {
        if (k == loser || !nation_info.used(k) || nation_info[loser].relation[k] != RELATION_WAR) continue;
        if (request_of(loser, k) == REQUEST_NONE) continue;
        // The mode has to be set before the request is weighed against it below.
        if (computer(k)) choose_computer_mode(r, k);
        int& request = request_of(loser, k);
        if (request < REQUEST_CONDITIONAL || request > REQUEST_UNCONDITIONAL) continue;
        // This comes before the rejection test, so a loser in this state is not turned away for
        // having offered only a conditional surrender.
        if (nation_info[loser].status == NATION_STATUS_NO_HOME_MANPOWER) request = REQUEST_UNCONDITIONAL;
        mark_nation_changed(loser);
        if (request == REQUEST_CONDITIONAL && mode_of(k, loser) == 1) {
            add_headline(bounded_text("%s Rejects Offer Of Unconditional Surrender To %s", nation_name_of(loser), nation_name_of(k)));
            // Withdrawing the request and leaving the enemy unlisted keeps the war with it going.
            request = REQUEST_NONE;
            continue;
        }
        // Two enemies suing each other make it an informal peace.
        const int counter_request = request_of(k, loser);
        // If both sides have stored REQUEST_CONDITIONAL, the loser's request becomes
        // REQUEST_INFORMAL and the enemy's becomes REQUEST_NONE, so settle_outcome takes the
        // informal path for the pair.
        if (counter_request == REQUEST_CONDITIONAL || counter_request == REQUEST_UNCONDITIONAL) {
            request = REQUEST_INFORMAL;
            request_of(k, loser) = REQUEST_NONE;
            nation_info[k].surrender_terms.offers[loser].accept_informal = 1;
            mark_nation_changed(k);
        }
        // At this stage the index is still the nation number; the later sort ends that, and from
        // then on the nation field has to be used.
        r.enemies[k].nation = k;
        r.enemies[k].pp_key = nation_info[k].pp;
        ++r.listed;
        if (systems_test_switch_on()) count_systems_test_event(kPeaceSuitEvent);
    }
}

bool france_and_britain(int a, int b)
{
    return (a == MAJOR_FRANCE && b == MAJOR_GREAT_BRITAIN) || (a == MAJOR_GREAT_BRITAIN && b == MAJOR_FRANCE);
}

bool no_british_french_peace() { return no_british_french_alliance_option_on(); }

void settle_informal_peace(Resolution& r, Enemy& e)
{
    const int loser = r.loser;
    const int k = e.nation;
    bool refused = false;
    if (france_and_britain(loser, k) && no_british_french_peace()) {
        add_headline("Great Britain And France May Not Make Informal Peace.");
        request_of(loser, k) = REQUEST_NONE;
        refused = true;
    }
    // The offer writes its own "Attempting Informal Peace" headline.
    if (computer(loser) && computer(k) && request_of(k, loser) == REQUEST_INFORMAL &&
        request_of(loser, k) != REQUEST_INFORMAL)
        ai_informal_peace(loser, k);
    if (refused) return;
    const SURRENDER_OFFER& k_answer = nation_info[k].surrender_terms.offers[loser];
    const SURRENDER_OFFER& loser_answer = nation_info[loser].surrender_terms.offers[k];
    const bool agreed = (request_of(loser, k) == REQUEST_INFORMAL || k_answer.accept_informal == 1) &&
                        (request_of(k, loser) == REQUEST_INFORMAL || loser_answer.accept_informal == 1);
    // Cleared only after the agreement has been worked out from it, and cleared whatever the
    // answer, so that settle_outcome does not go on to a surrender.
    request_of(loser, k) = REQUEST_NONE;
    if (!agreed) {
        add_headline(bounded_text("%s Rejects Informal Peace With %s", nation_name_of(k), nation_name_of(loser)));
        return;
    }
    headline_and_turn(bounded_text("%s And %s Agree To INFORMAL PEACE", nation_name_of(k), nation_name_of(loser)));
    // An informal peace stores 1 on both sides, against the 18 that make_surrender_peace uses.
    nation_info[loser].enforced_peace[k] = 1;
    nation_info[k].enforced_peace[loser] = 1;
    make_peace(loser, k);
    mode_of(k, loser) = -1;
    mark_nation_changed(k);
    resolve_separate_peace(loser);
}

// The loser surrenders to the enemy, which may then impose 3 terms after
// an unconditional surrender and 2 after a conditional one.
void surrender(Resolution& r, Enemy& e, bool unconditional)
{
    headline_and_turn(bounded_text(unconditional ? "%s SURRENDERS UNCONDITIONALLY To %s" : "%s SURRENDERS CONDITIONALLY To %s",
                                   nation_name_of(r.loser), nation_name_of(e.nation)));
    // Nothing is made peace yet: the flag admits the enemy to impose_conditions and afterwards to
    // make_surrender_peace.
    e.accepted = true;
    e.terms_left = unconditional ? 3 : 2;
    e.unconditional = unconditional;
    // Overwritten by each surrender, so it ends up describing the last one in sorted order.
    r.last_unconditional = unconditional;
    r.surrendered = true;
}

void settle_outcome(Resolution& r, Enemy& e)
{
    const int loser = r.loser;
    const int k = e.nation;
    // A computer-played winner picks its terms here, ahead of the surrender, because scan_terms
    // later reads them from its stored list.
    if (request_of(loser, k) != REQUEST_INFORMAL && computer(k)) ai_choose_surrender_terms(k, loser);
    // For a human winner over a computer-played loser, a mode other than 0 becomes 1, so a stored
    // -1 still leads to a surrender.
    if (!computer(k) && computer(loser) && mode_of(k, loser) != 0) mode_of(k, loser) = 1;
    if (request_of(loser, k) == REQUEST_INFORMAL) settle_informal_peace(r, e);
    // The request is read again because settle_informal_peace may just have cleared it.
    if (request_of(loser, k) != REQUEST_NONE && (mode_of(k, loser) == 0 || mode_of(k, loser) == 1))
        surrender(r, e, mode_of(k, loser) == 1);
    if (loser == MAJOR_TURKEY && computer(loser)) ai_nation[loser].grand_strategy = -1;
}

bool term_letter_fits(int row, int mode)
{
    const std::string text = surrender_row_text(row);
    char letter = get_surrender_term_letter(text.c_str());
    // In mode 1 a 'C' row is treated as 'U', so rows with C, U and B all pass; in mode 0 a U row
    // is refused.
    if (mode == 1 && letter == 'C') letter = 'U';
    return mode == 1 ? (letter == 'U' || letter == 'B') : (letter == 'C' || letter == 'B');
}

// France does not tie Prussia or Austria down with an enforced peace or
// enforced access, except in the years before its eastern campaign when it
// needs them quiet and open.
bool france_spares_eastern_power(int winner, int loser, int row, int mode)
{
    if (winner != MAJOR_FRANCE || (loser != MAJOR_PRUSSIA && loser != MAJOR_AUSTRIA) || mode != 1) return false;
    if (row != TERM_PEACE_24_MONTHS && row != TERM_PEACE_36_MONTHS && row != TERM_ENFORCED_ACCESS) return false;
    // True means the term is left out: in 1808 it is skipped, from 1809 to 1812 it may be imposed,
    // and from 1813 it is skipped again.
    return game_state.year < 1809 || game_state.year > 1812;
}

// Terms a computer winner leaves out because the loser has nothing for them.
bool pointless_for_computer(int loser, int row)
{
    switch (row) {
    case TERM_REMOVE_CORPS:
    case TERM_REMOVE_THREE_CORPS: return count_corps_on_land(loser) <= 0;
    case TERM_REMOVE_FLEET:
    case TERM_REMOVE_TWO_FLEETS: return count_fleets_in_ports_and_seas(loser) <= 0;
    // Exile is also left out when the loser has fewer than 14 political points, even if it has
    // leaders on the map.
    case TERM_LEADER_TO_EXILE: return count_leaders_on_map(loser) <= 0 || nation_info[loser].pp < 14;
    case TERM_NO_TRADING: return loser == MAJOR_GREAT_BRITAIN;
    case TERM_HALF_BRITISH_TRADE: return loser != MAJOR_GREAT_BRITAIN;
    default: return false;
    }
}

bool excluded(const Resolution& r, int winner, int row)
{
    const int loser = r.loser;
    if (r.applied[row]) return true;
    if (mode_of(winner, loser) == 0) {
        // In a conditional surrender the loser's own offer to this winner names a term it is
        // spared; a result of 0 from term_differs_from_row rules the row out.
        const int offer = nation_info[loser].surrender_terms.offers[winner].conditional_offer;
        if (term_differs_from_row(offer, row) == 0) return true;
    }
    // A row is also closed when a different row that does not differ from it as a term has been
    // applied, by this winner or another.
    for (int other = 0; other < kSurrenderChoiceRows; ++other)
        if (other != row && r.applied[other] && term_differs_from_row(row, other) == 0) return true;
    return false;
}

// One winner's scan of its list: with several winners it applies one term
// and hands over; a scan that finds nothing costs it a term.
void scan_terms(Resolution& r, Enemy& e)
{
    const int loser = r.loser;
    const int winner = e.nation;
    const int mode = mode_of(winner, loser);
    const SURRENDER_TERMS& terms = nation_info[winner].surrender_terms;
    // Resumes behind the last place examined. If the first scan applied the term at place 4, the
    // next begins at 5.
    for (int n = e.last_examined + 1; n < kSurrenderListEntries && e.terms_left > 0; ++n) {
        const int row = terms.term_rows[loser][n];
        // The range test comes first because the row is used as an index into r.applied further
        // on.
        if (row < kFirstAppliedTerm || row > kLastAppliedTerm || terms.term_ticks[loser][n] != 1) continue;
        if (!term_letter_fits(row, mode) || france_spares_eastern_power(winner, loser, row, mode)) continue;
        if (computer(winner) && pointless_for_computer(loser, row)) continue;
        // Recorded before the exclusion test, so a term already closed is not looked at again on
        // this winner's next turn.
        e.last_examined = n;
        if (excluded(r, winner, row)) continue;
        apply_surrender_condition(winner, loser, row);
        r.applied[row] = true;
        --e.terms_left;
        // A sole listed enemy does not return here and goes on until its terms or its list run
        // out.
        if (r.listed > 1) return;
    }
    // With several enemies listed, a scan therefore always costs exactly one term, whether it
    // applied something or not, and the turn-taking comes to an end.
    if (r.listed > 1 && e.terms_left > 0) --e.terms_left;
}

bool takes_part(const Enemy& e) { return e.nation != -1 && e.accepted && e.terms_left > 0; }

void impose_conditions(Resolution& r)
{
    // A round can end without restarting itself, when the last listed enemy takes no part and is
    // passed over. The outer loop then begins the next round; a winner has at most 3 terms, and
    // each round gives it at least one scan while it has some left.
    for (int sweep = 0; sweep < 3 * r.listed; ++sweep) {
        for (int pos = 0; pos < kMajorPowerCount; ++pos) {
            if (!takes_part(r.enemies[pos])) continue;
            scan_terms(r, r.enemies[pos]);
            // The winners take turns: after the last of them the walk
            // starts again with the first.
            const bool last = pos + 1 == kMajorPowerCount || r.enemies[pos + 1].nation == -1;
            // The loop's own increment turns -1 into position 0.
            if (r.listed > 1 && last) pos = -1;
            if (std::none_of(r.enemies.begin(), r.enemies.end(), takes_part)) break;
        }
    }
}

// Besiegers enter the loser's cities and blockaders its ports.
void enter_loser_cities(int winner, int loser)
{
    for (int area : ainfo.used_indices()) {
        const AINFO& a = ainfo[area];
        // Either the area is the loser's and in its hands, or it belongs to a nation whose
        // controlling power is the loser. An area with a negative nation is dropped before
        // controlling_power is asked.
        const bool own = a.nation == loser && a.controller == loser;
        if (!own && (a.nation < 0 || controlling_power(a.nation) != loser)) continue;
        (void)shift_units_to_slot(winner, area, AREALOC_FIELD_OPPOSING, AREALOC_FIELD_FIRST);
        (void)shift_units_to_slot(winner, area, AREALOC_CITY_OPPOSING, AREALOC_CITY_FIRST);
        (void)shift_units_to_slot(winner, area, AREALOC_BLOCKADE, AREALOC_PORT);
    }
}

void make_surrender_peace(int winner, int loser, bool unconditional)
{
    NATION& w = nation_info[winner];
    NATION& l = nation_info[loser];
    // The winner's value is set outright, the loser's is only raised: 6 becomes 18, but 24 stays
    // 24, so a longer peace already stored is not cut short.
    w.enforced_peace[loser] = kPeaceMonths;
    if (l.enforced_peace[winner] < kPeaceMonths) l.enforced_peace[winner] = kPeaceMonths;
    mark_nation_changed(winner);
    mark_nation_changed(loser);
    set_relation(winner, loser, RELATION_NEUTRAL);
    set_dependants_relation(winner, loser, RELATION_NEUTRAL);
    release_prisoners(winner, loser);
    release_prisoners(loser, winner);
    // Temporary access is given in both directions, but only where the stored value is 0 or less,
    // so access already held is left as it is.
    if (w.access[loser] <= 0) set_access(loser, winner, ACCESS_TEMPORARY_3);
    if (l.access[winner] <= 0) set_access(winner, loser, ACCESS_TEMPORARY_3);
    restore_city_holders(loser, winner);
    restore_city_holders(winner, loser);
    (void)remove_idle_guerrillas(loser);
    enter_loser_cities(winner, loser);
    // Each winner is paid separately, by how the loser surrendered to it: 5 points for an
    // unconditional surrender, 3 for a conditional one.
    const int gain = (mode_of(winner, loser) == 1 || unconditional) ? 5 : 3;
    add_headline(bounded_text("%s Gains +%d PP", w.name, gain));
    change_pp(winner, gain);
}

}  // namespace

void resolve_peace_for_nation(int loser)
{
    // The upper bound matters because the loser's number indexes the per-loser lists inside the
    // winners' surrender terms.
    if (loser < 0 || loser >= kSurrenderLosers || !nation_info.used(loser)) return;
    Resolution r;
    r.loser = loser;
    list_candidates(r);
    if (r.listed == 0) return;
    // Highest points come first, and equal ones keep the order of their nation numbers: with 12,
    // 30 and 12 points for nations 0, 1 and 2, the order becomes 1, 0, 2. This decides who picks
    // terms first.
    std::stable_sort(r.enemies.begin(), r.enemies.end(),
                     [](const Enemy& a, const Enemy& b) { return a.pp_key > b.pp_key; });
    for (Enemy& e : r.enemies)
        if (e.nation != -1) settle_outcome(r, e);
    // Needs the outcomes of all enemies, because winners compete for the same terms, and runs
    // before the peace is made so that make_surrender_peace can respect a longer enforced peace.
    impose_conditions(r);
    for (const Enemy& e : r.enemies)
        if (e.nation != -1 && e.accepted) make_surrender_peace(e.nation, loser, e.unconditional);
    resolve_separate_peace(loser);
    if (!r.surrendered) return;
    // The last listed enemy is the one with the fewest points.
    const int last = r.enemies[r.listed - 1].nation;
    // The loser pays once, however many winners there are: 8 points if that last enemy's mode is 1
    // or the latest surrender was unconditional, otherwise 5.
    const int loss = (mode_of(last, loser) == 1 || r.last_unconditional) ? 8 : 5;
    add_headline(bounded_text("%s Loses -%d PP", nation_info[loser].name, loss));
    change_pp(loser, -loss);
}

}  // namespace ardensk
