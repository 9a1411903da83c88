/*
 * Carries out the peace terms that take units, a leader or provinces from the loser, reading the
 * lists stored in the winner's surrender_terms under the loser's number. The three entry points go
 * through a list from its first place, pass over unticked entries, and turn a ticked entry that
 * cannot be met into a headline without charging it to the allowance. A success is charged, and
 * the walk stops once the allowance is spent. When no ticked entry names something suitable, a
 * closing headline says so.
 */
#include "rules/peace/peace_removals.h"

#include <string>

#include "model/headlines/headline_log.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "model/units/unit_record.h"
#include "rules/diplomacy/cessions.h"
#include "rules/movement/leader_moves.h"
#include "rules/movement/unit_moves.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_forces.h"
#include "rules/peace/peace_terms.h"
#include "rules/units/leaders.h"

namespace ardensk {
namespace {

constexpr int kCedeBudget = 3;

struct UnitList {
    // Points into the winner's record, not at a copy; the same index in ticks belongs to the same
    // entry.
    const std::int32_t* units;
    const std::int32_t* ticks;
    // Format text with one %s, which remove_listed_units fills with the winner's name.
    const char* none_chosen;
};

UnitList unit_list(int winner, int loser, int kind)
{
    SURRENDER_TERMS& terms = nation_info[winner].surrender_terms;
    // Only the fleet kind is told apart here; a call with another kind gets the corps list.
    if (kind == UNIT_KIND_FLEET)
        return {terms.fleets_to_remove[loser], terms.fleet_ticks[loser], "%s Did Not Choose Any Fleet(s) To Remove!"};
    return {terms.corps_to_remove[loser], terms.corps_ticks[loser], "%s Did Not Choose Any Units To Remove!"};
}

std::string unit_name(int unit) { return get_unit_display_name(unit); }

// The unit leaves its place for the force pool with all its current
// factors gone; its leader goes back to the pool on its own first.
void send_to_force_pool(int unit)
{
    COUNTER& u = unit_info[unit];
    // The link is read before anything moves, and a link to no used unit means there is no leader
    // to send back.
    const int leader = u.leader_link;
    if (unit_info.used(leader)) {
        mark_unit_changed(leader);
        add_headline(bounded_text("%s Sent Back To %s (Counter Pool)", unit_name(leader).c_str(),
                                  nation_info[u.nation].name));
        (void)move_leader(leader, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
    }
    (void)move_unit(unit, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
    // Each factor is a pair of which only the second value is cleared; the first stays as it was.
    for (auto& factor : u.factors) factor[1] = 0;
}

}  // namespace

void remove_listed_units(int winner, int loser, int kind, int number)
{
    const UnitList list = unit_list(winner, loser, kind);
    const char* winner_name = nation_info[winner].name;
    bool chosen = false;
    // The number counts removals, not ticked entries. With a number of 1, a first ticked corps
    // already off the map is only reported, and the next ticked one is still removed.
    for (int n = 0; n < kSurrenderListEntries && number > 0; ++n) {
        const int unit = list.units[n];
        if (list.ticks[n] != 1 || !unit_info.used(unit)) continue;
        mark_unit_changed(unit);
        if (!unit_is_kind(unit, kind)) continue;
        chosen = true;
        if (unit_info[unit].area < 0) {
            add_headline(bounded_text("%s Selected %s But Unit Is Already Removed!", winner_name, unit_name(unit).c_str()));
            continue;
        }
        add_headline(bounded_text("%s Selected %s To Be Removed!", winner_name, unit_name(unit).c_str()));
        send_to_force_pool(unit);
        --number;
    }
    if (!chosen) add_headline(bounded_text(list.none_chosen, winner_name));
}

void exile_listed_leader(int winner, int loser)
{
    const SURRENDER_TERMS& terms = nation_info[winner].surrender_terms;
    const char* winner_name = nation_info[winner].name;
    bool chosen = false;
    for (int n = 0; n < kSurrenderListEntries; ++n) {
        const int leader = terms.leaders_to_remove[loser][n];
        if (terms.leader_ticks[loser][n] != 1 || !unit_is_kind(leader, UNIT_KIND_LEADER)) continue;
        chosen = true;
        const COUNTER& u = unit_info[leader];
        // A prisoner counts as gone only when its slot differs from the winner's number; the
        // winner's own prisoner passes this test and is exiled below.
        if (u.area == LOCATION_EXILE || (u.area == LOCATION_CAPTURED && u.slot != winner)) {
            add_headline(bounded_text("%s Selected %s But Is Already Removed Or Held Prisoner!", winner_name,
                                      unit_name(leader).c_str()));
            continue;
        }
        add_headline(bounded_text("%s Selected %s To Be Removed!", winner_name, unit_name(leader).c_str()));
        // Placed directly, so that a leader held prisoner by the winner (in
        // no box list) goes into exile as well as one on the map.
        detach_leader(leader);
        set_unit_place(leader, LOCATION_EXILE, LOCATION_EXILE);
        // The loser keeps its exiles counted by winner, and only the numbers of major powers are
        // used as an index.
        if (winner >= 0 && winner < kMajorPowerCount) {
            ++nation_info[loser].exiles[winner];
            mark_nation_changed(loser);
        }
        // One leader meets the term, so later ticks stay unread.
        return;
    }
    if (!chosen) add_headline(bounded_text("%s Did Not Choose Any Leaders To Remove!", winner_name));
}

void cede_listed_provinces(int winner, int loser, int number)
{
    const SURRENDER_TERMS& terms = nation_info[winner].surrender_terms;
    const char* winner_name = nation_info[winner].name;
    const bool computer_loser = is_computer_player(loser) == 1;
    const int poland = find_nation("Poland");
    // Three provinces are ceded at most; a computer-played loser gives up
    // one of its own at most, but up to three of the Polish kingdom's.
    int province_budget = number == 1 ? 1 : (computer_loser ? 1 : kCedeBudget);
    int poland_budget = kCedeBudget;
    bool chosen = false;
    // Either budget reaching 0 ends the walk, so the list order matters. With a number of 3 and a
    // computer-played loser, two Polish provinces followed by another one are all ceded, but with
    // that other one first the walk ends after a single province.
    for (int n = 0; n < kSurrenderListEntries && province_budget > 0 && poland_budget > 0; ++n) {
        const int province = terms.provinces_to_annex[loser][n];
        if (terms.province_ticks[loser][n] != 1 || !province_info.used(province)) continue;
        chosen = true;
        const char* province_name = province_info[province].name;
        if (can_cede_area(loser, winner, province) == -1) {
            add_headline(bounded_text("%s Selected %s But Is Not Eligible!", winner_name, province_name));
            continue;
        }
        add_headline(bounded_text("%s Selected %s To Be Ceded!", winner_name, province_name));
        (void)cede_province(loser, winner, province);
        // With a number of 1 nothing counts as Polish, so the single province is charged to
        // province_budget, whoever plays the loser.
        const bool polish = number != 1 && computer_loser && nation_info.used(poland) &&
                            nation_info[poland].kingdom_provinces[province] != -1;
        --(polish ? poland_budget : province_budget);
    }
    if (!chosen) add_headline(bounded_text("%s Did Not Choose Any Province(s) To Annex!", winner_name));
}

}  // namespace ardensk
