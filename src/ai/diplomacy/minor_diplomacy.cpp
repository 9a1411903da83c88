/*
 * Runs a computer major's dealings with minors in three separate steps: spending on manipulation,
 * turning idle free states back into conquered minors, and freeing conquered ones. The
 * manipulation step asks the finder for a minor tied to the traditional enemy, draws an amount
 * from a shrinking budget and stores it in one of the nation's two slots, which the finder reads
 * to avoid repeats. The other two steps scan the nation table and work on opposite cases:
 * downgrading takes free states without units, freeing takes conquered minors that have some.
 * Changed nations are marked after their fields are written.
 */
#include "ai/diplomacy/minor_diplomacy.h"

#include <cstdint>

#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/strength_sums.h"
#include "model/headlines/debug_log.h"
#include "model/headlines/headline_log.h"
#include "model/lookups/lookups_diplomacy.h"
#include "model/lookups/lookups_politics.h"
#include "model/queries/dice.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "rules/economy/nation_area_searches.h"
#include "rules/economy/province_sums.h"
#include "rules/economy/sphere_minors.h"
#include "rules/nations/kingdoms.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_falls.h"
#include "rules/nations/nation_forces.h"
#include "rules/nations/relations.h"
#include "rules/nations/special_units.h"
#include "rules/nations/strength_percent.h"
#include "rules/orders/diplomacy_request_orders.h"
#include "rules/orders/map_action_checks.h"

namespace ardensk {

namespace {

constexpr int kNeverManipulated = 32;  // a minor the computer leaves to the rules
// Strengths here are percentages as returned by land_strength_percent. The first two are entry
// limits for the whole step, while the weak limit merely deepens the penalty on a minor that is
// not cherished.
constexpr int kLowestFreeingZone = 2;
constexpr int kFreeingStrength = 25;
constexpr int kBritishFreeingStrength = 10;
constexpr int kWeakFreeingStrength = 40;
// The minors whose freedom the powers care for most.
constexpr int kCherishedMinors[] = {7, 15, 26, 30, 33, 35, 40};

const char* name_of(int nation) { return nation_name_of(nation); }

bool is_manipulation_target(const NATION& n, int minor)
{
    return n.manipulation_target[0] == minor || n.manipulation_target[1] == minor;
}

bool influenced_or_allied(int holder, int minor)
{
    const int code = relation_of(holder, minor);
    return code == RELATION_INFLUENCED || code == RELATION_ALLIED;
}

bool pending_declaration(int nation, int target)
{
    const int code = relation_of(nation, target);
    return code == RELATION_DOW_PENDING || code == RELATION_DOW_PENDING_ALLY;
}

// Stores one attempt: the first free slot, else the second.
void store_manipulation(int nation, int minor, int amount)
{
    // A target of -1 marks a free slot.
    manipulate_minor(nation, minor, nation_info[nation].manipulation_target[0] == -1 ? 0 : 1, amount);
}

bool free_state_threatened(int state)
{
    const int capital = nation_info[state].capital_area;
    // A guerrilla target counts as a threat even for a state without a valid capital. The index
    // check must come before the capital's area is read.
    if (guerrilla_target_enemy(state) != -1) return true;
    if (!ainfo.valid_index(capital)) return false;
    return sum_enemy_land_factors_in_area(state, capital) > 0 || ainfo[capital].siege == 1;
}

int free_state_forces(int state)
{
    const int capital = nation_info[state].capital_area;
    const int city = ainfo.valid_index(capital) ? sum_own_city_land_factors(state, capital) : 0;
    // The city's own factors are added to the field sum, so a garrison in the capital alone is
    // enough to keep the state from being downgraded.
    return sum_forces(state, 0) + city;
}

bool cherished(int minor)
{
    for (int m : kCherishedMinors)
        if (m == minor) return true;
    return false;
}

// The major's inclination to free the minor, before the die.
int freeing_modifier(int major, int minor, int strength)
{
    int d = get_minor_diplomacy_mod(major, minor) + 10 * minor_in_sphere(major, minor);
    // Leaves early, so the bonuses below go to cherished minors alone. An uncherished one loses 20
    // at strength 30 and 10 at strength 40.
    if (!cherished(minor)) return d + (strength < kWeakFreeingStrength ? -20 : -10);
    if (major == MAJOR_FRANCE || major == MAJOR_GREAT_BRITAIN) d += 10;
    // Great Britain is in both groups and can gain 20, while France gets 10 and Russia or Spain 10
    // once their strategy is above 0.
    const bool courting = major == MAJOR_GREAT_BRITAIN || major == MAJOR_RUSSIA || major == MAJOR_SPAIN;
    if (courting && ai_nation[major].grand_strategy > 0) d += 10;
    return d;
}

void free_minor(int major, int minor)
{
    debug_log(bounded_text("%s Creating Free State Of %s", name_of(major), name_of(minor)));
    // Control changes first; the steps that follow treat the minor as a free state of this major,
    // joining it to wars and restoring its forces.
    change_control(major, minor, RELATION_FREE_STATE);
    free_state_joins_wars(minor, major);
    restore_saved_forces(minor);
    return_nation_forces_to_pool(minor);
    nation_info[minor].newly_controlled = 1;
    mark_nation_changed(minor);
    // A province of the new state costs a political point, never below 0:
    // the political-status lookups know no negative points.
    NATION& m = nation_info[major];
    // The difference may dip below 0 for a moment: 3 points less 5 provinces gives -2, which the
    // clamp on the next line must correct before the major is marked as changed.
    m.pp = static_cast<std::int8_t>(m.pp - count_provinces_owned(minor));
    clamp_political_points(major);
    mark_nation_changed(major);
    add_headline(bounded_text("%s Created Free State Of %s", name_of(major), name_of(minor)));
}

}  // namespace

int ai_find_minor_against_enemy(int nation)
{
    if (!nation_info.valid_index(nation)) return -1;
    const int enemy = get_traditional_enemy(nation);
    if (enemy == -1) return -1;
    const NATION& n = nation_info[nation];
    for (int i = 0; i < kNationCount; ++i) {
        if (i == kNeverManipulated || !nation_info.used(i) || nation_info[i].kind != NATION_KIND_MINOR) continue;
        if (is_manipulation_target(n, i)) continue;
        // The enemy's tie is tested before the control checks, so a minor it influences or is
        // allied with is taken without a common border. The lowest index wins.
        if (influenced_or_allied(enemy, i)) return i;
        int partner = -1;
        int code = 0;
        political_status(i, partner, code);
        // What remains must be free of any controller, because the border test below is meant for
        // independent minors alone.
        if (code == RELATION_CONQUERED || code == RELATION_FREE_STATE || controlling_power(i) != -1) continue;
        if (border_area_with(enemy, i) != -1) return i;
    }
    return -1;
}

void ai_minor_diplomacy(int nation, int attempts)
{
    if (!nation_info.valid_index(nation)) return;
    // The fraction is cut off: a treasury of 57 at 10 percent gives a budget of 5. A result of 0
    // skips the loop and leaves just the log lines.
    int budget = static_cast<int>(nation_info[nation].money * ai_nation[nation].minor_diplomacy_percent * 0.01);
    debug_log("+ + + + + + + + + + +");
    debug_log("Minor Diplomacy...");
    bool stored = false;
    for (; attempts > 0 && budget > 0; --attempts) {
        int minor = ai_find_minor_against_enemy(nation);
        // A minor the nation is about to declare war on is dropped, and the attempt is still used
        // up.
        if (pending_declaration(nation, minor)) minor = -1;
        if (minor == -1) {
            debug_log("No Strategic Minor Found");
            continue;
        }
        if (area_control_kind(minor) == -1) {
            debug_log(bounded_text("Cannot Manipulate %s", name_of(minor)));
            continue;
        }
        // The loop condition keeps the range above 0. Each draw shrinks the next one: from a
        // budget of 5, an amount of 3 leaves 2.
        const int amount = random(budget);
        store_manipulation(nation, minor, amount);
        debug_log(bounded_text("Attempting To Manipulate %s", name_of(minor)));
        budget -= amount;
        stored = true;
    }
    if (!stored) debug_log("No Minor Manipulations Attempted");
}

void ai_downgrade_free_states(int major)
{
    if (!nation_info.valid_index(major)) return;
    for (int i = 0; i < kNationCount; ++i) {
        if (i == major || relation_of(i, major) != RELATION_FREE_STATE) continue;
        // A created kingdom has no land of its own to be conquered in: taken
        // as conquered it is dissolved, and made again next quarter.
        if (nation_info[i].kind == NATION_KIND_CREATABLE) continue;
        // A state with units on the map stays free, which also keeps this step clear of the minors
        // ai_create_free_states looks for.
        if (count_nation_units(i) != 0 || free_state_status(i) != 1) continue;
        if (free_state_threatened(i) || free_state_forces(i) > 0) continue;
        add_headline(bounded_text("%s Downgraded %s To CONQUERED", name_of(major), name_of(i)));
        // The status is reset after the transfer and before the mark, so the marked record already
        // holds the final value.
        transfer_nation(i, -1, major, true);
        nation_info[i].status = 0;
        mark_nation_changed(i);
    }
}

void ai_create_free_states(int major)
{
    if (!nation_info.valid_index(major) || game_state.year <= k1805) return;
    const bool britain = major == MAJOR_GREAT_BRITAIN;
    // Strength is measured once, before the loop, so freeing one minor does not alter the odds of
    // the next in the same call.
    const int strength = britain ? land_strength_percent(major, 1) : land_strength_percent(major, 0);
    if (strength < (britain ? kBritishFreeingStrength : kFreeingStrength)) return;
    if (get_zone(major) < kLowestFreeingZone) return;
    for (int i = 0; i < kNationCount; ++i) {
        if (!nation_info.used(i) || nation_info[i].kind != NATION_KIND_MINOR) continue;
        if (relation_of(major, i) != RELATION_CONQUERED || count_nation_units(i) <= 0) continue;
        const int d = freeing_modifier(major, i, strength);
        // The total must exceed 100 less the strength. At strength 25 and a modifier of -20 the
        // die has to show 96 or more, a 5 percent chance; at strength 40 and a modifier of 10 it
        // needs 51 or more.
        if (d + roll_dice(1, 100) <= 100 - strength) continue;
        // The check follows the die, so a minor that fails its roll never triggers it. A refusal
        // leaves the function, and later minors are not rolled for.
        if (check_map_action(kMapActionCreateFreeState, major, i) != -1) return;
        free_minor(major, i);
    }
}

}  // namespace ardensk
