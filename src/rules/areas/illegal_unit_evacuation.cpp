/*
 * Judges whether a unit may stand on the national land it occupies, and moves out those that may
 * not. The verdict depends on whether the land belongs to a minor or a major, and is built from
 * access, control, war, alliance and lending. The sweep takes the nations in turn, asks for that
 * verdict unit by unit, and evacuates a nation from an area at the first unit that fails. Each
 * evacuation is reported as a headline.
 */
#include "rules/areas/illegal_unit_evacuation.h"

#include <bitset>

#include "games/player_record.h"
#include "model/areas/port_blockades.h"
#include "model/headlines/headline_log.h"
#include "model/queries/nation_queries.h"
#include "model/queries/play_mode_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "platform/window_seam.h"
#include "rules/movement/area_evacuation.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

constexpr int kFirstNeutralBorrower = 76;  ///< nations 76 and 77 hold lent units as their own
constexpr int kSecondNeutralBorrower = 77;
constexpr const char* kNoDestinationName = "Nowhere";

// Access is directed, from a to b, and a number outside the table, such as -1, gives 0.
int access_of(int a, int b)
{
    return nation_info.valid_index(a) && nation_info.valid_index(b) ? nation_info[a].access[b] : 0;
}

bool access_either_way(int a, int b) { return access_of(a, b) > 0 || access_of(b, a) > 0; }

// Units of the two borrowers never count as lent here, and a -1 among the lenders is passed over
// so it cannot match.
bool lent_by_one_of(const COUNTER& u, std::initializer_list<int> lenders)
{
    if (u.lender == -1 || u.nation == kFirstNeutralBorrower || u.nation == kSecondNeutralBorrower) return false;
    for (int n : lenders)
        if (n != -1 && u.lender == n) return true;
    return false;
}

// The rules for the land of a minor country or a creatable state.
bool legal_on_minor_land(int unit, const COUNTER& u, int a_nation, int holder)
{
    const int i = u.nation;
    const int k = controlling_power(i);
    const int p = controlling_power(a_nation);
    int partner = -1;
    int code = 0;
    (void)political_status(a_nation, partner, code);
    bool legal = false;
    if (code == RELATION_NEUTRAL || code == RELATION_INFLUENCED || code == RELATION_ALLIED) legal = true;
    // A subject state whose master is itself a minor is open to nations at war with that master.
    if ((code == RELATION_FREE_STATE || code == RELATION_CONQUERED) && partner != -1 &&
        nation_kind_of(partner) == NATION_KIND_MINOR && at_war(i, partner))
        legal = true;
    // This assigns instead of adding, so its place matters: with access, a computer player's fleet
    // loses any permission granted above, and only the tests below can give it back.
    if (access_either_way(k, p)) legal = !(is_computer_player(i) != 0 && unit_kind(unit) == UNIT_KIND_FLEET);
    if (p == k) legal = true;
    if (i == holder) legal = true;
    if (i == p) legal = true;
    else if (relation_of(i, a_nation) == RELATION_ALLIED || relation_of(i, p) == RELATION_ALLIED ||
             at_war(i, a_nation) || at_war(i, p))
        legal = true;
    if (lent_by_one_of(u, {a_nation, holder, p})) legal = true;
    return legal;
}

// The rules for the land of a major power.
bool legal_on_major_land(int unit, const COUNTER& u, int a_nation, int holder)
{
    const int i = u.nation;
    const int k = controlling_power(i);
    bool legal = false;
    // Access does not cover the fleets of a computer player; one of the tests below has to allow
    // them.
    if (access_either_way(k, a_nation))
        legal = !(is_computer_player(i) != 0 && unit_kind(unit) == UNIT_KIND_FLEET);
    if (a_nation == k && !is_major_power(i)) legal = true;
    if (i == a_nation && i == holder) legal = true;
    if (i == holder || k == holder) legal = true;
    if (i != a_nation && (at_war(i, a_nation) || at_war(i, holder))) legal = true;
    // A nation may stand on its own land while an enemy holds it.
    if (i == a_nation && at_war(i, holder)) legal = true;
    if (lent_by_one_of(u, {a_nation, holder})) legal = true;
    return legal;
}

// Off-map units fail the first test, so the area index is used only for real areas; callers rely
// on this before reading the area record.
bool on_national_land(const COUNTER& u)
{
    return ainfo.used(u.area) && ainfo[u.area].is_sea == 0 && ainfo[u.area].nation != -1;
}

// Only in games played by email are a computer player's units, and those of nations it controls,
// left where they are.
bool left_in_place(int nation)
{
    if (!is_email_play()) return false;
    return is_computer_player(nation) != 0 || is_computer_player(controlling_power(nation)) != 0;
}

// A failed evacuation shows a message box, yet the headline is still written, with "Nowhere" when
// no valid destination came back.
void evacuate_for(int nation, int area)
{
    int destination = kEvacuationNoneTaken;
    if (evacuate_area(nation, area, destination, 0, 1) == kEvacuationFailed)
        show_message_box("Could Not Evac Illegal Units");
    const char* to = ainfo.valid_index(destination) ? ainfo[destination].name : kNoDestinationName;
    add_headline(bounded_text("%s Evacuating Units From %s To %s", nation_info[nation].name, ainfo[area].name, to));
}

}  // namespace

// Units the rules do not cover, such as those at sea, off the map or with no valid nation, answer
// 1 and so are not evacuated.
int unit_stands_legally(int unit)
{
    if (!unit_info.used(unit)) return 1;
    const COUNTER& u = unit_info[unit];
    if (!on_national_land(u) || !nation_info.valid_index(u.nation)) return 1;
    const AINFO& a = ainfo[u.area];
    const int a_nation = a.nation;
    // A creatable state is judged by the rules for minors.
    const bool minor_land = nation_kind_of(a_nation) == NATION_KIND_MINOR ||
                            nation_kind_of(a_nation) == NATION_KIND_CREATABLE;
    bool legal = minor_land ? legal_on_minor_land(unit, u, a_nation, a.controller)
                            : legal_on_major_land(unit, u, a_nation, a.controller);
    // A fleet off a port that holds an enemy fleet keeps it shut in.
    if (unit_kind(unit) == UNIT_KIND_FLEET && u.slot == AREALOC_BLOCKADE &&
        find_enemy_fleet_in_port(u.nation, u.area) >= 0)
        legal = true;
    return legal ? 1 : 0;
}

void evacuate_illegal_units()
{
    for (int nation = 0; nation < kNationCount; ++nation) {
        if (!nation_info.used(nation)) continue;
        // Kept per nation, so two nations standing illegally in the same area are each evacuated.
        std::bitset<kAreaCount> evacuated;
        for (int unit : unit_info.used_indices()) {
            // A reference, so the unit's area may change once it is evacuated; the area is
            // recorded as done before that call.
            const COUNTER& u = unit_info[unit];
            // The land test comes before the bitset test, which needs a real area number.
            if (u.nation != nation || u.id == -1 || !on_national_land(u) || evacuated.test(u.area)) continue;
            if (unit_stands_legally(unit) == 1 || left_in_place(nation)) continue;
            // Once per area: what could not leave is not evacuated again.
            evacuated.set(u.area);
            evacuate_for(nation, u.area);
        }
    }
}

}  // namespace ardensk
