/*
 * Carries out changes of status and ownership by writing relation codes, owners and political
 * points straight into the shared nation, province, area and unit tables. Questions are kept apart
 * from actions: may_join_kingdom and interaction_cession_refusal only answer, and the functions
 * that then act do not ask again. Several actions overwrite a relation or owner that a later step
 * depends on, so the old value goes into a local first. The province_prev_owner table links the
 * growth of a kingdom to its end: add_province_to_kingdom fills it, and dissolve_poland reads it
 * to give the land back.
 */
#include "rules/orders/state_orders.h"

#include <cstdint>
#include <string>

#include "model/areas/area_finders.h"
#include "model/areas/force_pools.h"
#include "model/headlines/headline_log.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/session/diplomatic_labels.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "rules/diplomacy/cessions.h"
#include "rules/economy/province_sums.h"
#include "rules/nations/kingdoms.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_falls.h"
#include "rules/nations/nation_forces.h"
#include "rules/nations/port_losses.h"
#include "rules/nations/relations.h"
#include "rules/nations/special_units.h"
#include "rules/nations/territory_forces.h"

namespace ardensk {
namespace {

constexpr int kNoKingdom = 69;
constexpr int kLabelDowngraded = 79;
constexpr int kLabelToNeutral = 36;
constexpr int kLabelToConquered = 129;
// The headline in downgrade_to_neutral spells out "-2 PP" as fixed text, so a new cost here needs
// the same change there.
constexpr int kConqueredDowngradeCost = 2;
// Must match the length of province_prev_owner and exceed the highest used province index, because
// dissolve_poland sizes its copy by it and indexes that copy by province.
constexpr int kProvinceSlots = 150;

// Relations are stored once per direction, so both cells are written to keep the two sides
// agreeing. Neither nation is marked changed here; that is left to the caller.
void set_both(int a, int b, int code)
{
    nation_info[a].relation[b] = static_cast<std::int8_t>(code);
    nation_info[b].relation[a] = static_cast<std::int8_t>(code);
}

void lose_points(int nation, int points)
{
    nation_info[nation].pp = static_cast<std::int8_t>(nation_info[nation].pp - points);
    clamp_political_points(nation);
    mark_nation_changed(nation);
}

void status_and_headline(const std::string& text)
{
    show_status(text);
    add_headline(text);
}

// Shared ending of the two cessions to an ally. Only this path raises the cessions counter; a
// cession for an interaction costs its point without it.
void count_cession(int nation, int receiver, int ceded_owner)
{
    add_headline(bounded_text("%s Ceded %s To %s", nation_name_of(nation), nation_name_of(ceded_owner),
                              nation_name_of(receiver)));
    add_headline(bounded_text("%s -1 PP", nation_name_of(nation)));
    lose_points(nation, 1);
    nation_info[nation].cessions += 1;
}

// The relation Poland's new holder takes: the control the ceding nation
// held over it, conquered before free state; a free state when it held
// neither (the code is always a relation, never a nation number).
int poland_relation_code(int nation)
{
    const int toward = relation_of(nation, kPoland);
    const int from = relation_of(kPoland, nation);
    if (toward == RELATION_CONQUERED || from == RELATION_CONQUERED) return RELATION_CONQUERED;
    return RELATION_FREE_STATE;
}

// Moves the province's areas into the kingdom, with the minors' units; the
// capital city of an area's former nation goes to the kingdom only when
// that capital stands in the province.
void hand_areas_to_kingdom(int nation, int kingdom, int province)
{
    for (int a : ainfo.used_indices()) {
        AINFO& area = ainfo[a];
        if (area.province != province) continue;
        mark_area_changed(a);
        // Kept before the area is overwritten at the end of the loop body, since the capital and
        // the units are found through the former nation.
        const int former = area.nation;
        if (const NATION* o = nation_info.find(former)) {
            const int capital = o->capital_area;
            // The test is on the capital's own province, not on the area being handed over. A
            // nation that loses an area here but has its capital in another province keeps that
            // city's controller as it was.
            if (ainfo.used(capital) && ainfo[capital].province == province) {
                ainfo[capital].city_controller = kingdom;
                mark_area_changed(capital);
            }
            if (!is_major_power(former)) {
                set_both(nation, former, RELATION_NEUTRAL);
                // The whole map is searched, so a minor's units follow the kingdom even from
                // outside the province; those with area -7 stay as they are. Units already moved
                // no longer match `former`, so a second area of the same minor does not move them
                // again.
                for (int u : unit_info.used_indices()) {
                    COUNTER& unit = unit_info[u];
                    if (unit.nation != former || unit.area == -7) continue;
                    // The former nation is recorded as lender, so the unit still shows where it
                    // came from once its nation is the kingdom.
                    unit.lender = former;
                    unit.nation = static_cast<std::int8_t>(kingdom);
                    mark_unit_changed(u);
                }
            }
        }
        area.nation = static_cast<std::int8_t>(kingdom);
        area.controller = static_cast<std::int8_t>(kingdom);
    }
}

}  // namespace

// The relation is set first, so the steps after it find the target already a free state. Old units
// are eliminated before the saved forces are restored; the other way round, the restored ones
// would be exposed to the elimination. The price is counted at the end: a minor owning three
// provinces costs 3 points.
void make_free_state(int nation, int target)
{
    change_control(nation, target, RELATION_FREE_STATE);
    free_state_joins_wars(target, nation);
    eliminate_nation_units(target);
    restore_saved_forces(target);
    return_nation_forces_to_pool(target);
    nation_info[target].newly_controlled = 1;
    mark_nation_changed(target);
    lose_points(nation, count_provinces_owned(target));
    status_and_headline(bounded_text("%s %s %s", nation_name_of(nation), label_line(LABEL_MAKES_A_FREE_STATE_OF),
                                     nation_name_of(target)));
}

DowngradeStart start_downgrade(int nation, int target)
{
    mark_nation_changed(target);
    // The relation is read from the target's side. Anything but a free state goes straight to the
    // neutral question, and neither its status nor its units are looked at.
    if (relation_of(target, nation) != RELATION_FREE_STATE) return DowngradeStart::to_neutral;
    if (free_state_status(target) <= 0) return DowngradeStart::sponsored;
    // A free state with status 1 and one unit leaves here for the neutral question with its
    // relation untouched; with no units it falls through and is conquered below.
    if (count_nation_units(target) != 0) return DowngradeStart::to_neutral;
    status_and_headline(bounded_text("%s %s %s", nation_name_of(target), label_line(kLabelDowngraded),
                                     label_line(kLabelToConquered)));
    set_both(nation, target, RELATION_CONQUERED);
    mark_nation_changed(nation);
    return DowngradeStart::made_conquered;
}

void downgrade_to_neutral(int nation, int target)
{
    // Read before set_both wipes it, because every later branch depends on the old relation.
    // Allied changes the relation only; influenced also loses ships and has forces removed; a free
    // state has both and the fallen state cleared; conquered has forces removed, the fallen state
    // cleared and the 2 points charged, but keeps its ships.
    const int code = relation_of(target, nation);
    status_and_headline(bounded_text("%s %s %s", nation_name_of(target), label_line(kLabelDowngraded),
                                     label_line(kLabelToNeutral)));
    // The nation's own direction is saved because a pending declaration lives there alone. After
    // the restore the two directions differ on purpose: the nation's side reads pending, the
    // target's side neutral.
    const int pending = nation_info[nation].relation[target];
    set_both(nation, target, RELATION_NEUTRAL);
    if (code == RELATION_INFLUENCED && pending == RELATION_DOW_PENDING)
        nation_info[nation].relation[target] = RELATION_DOW_PENDING;
    if (code == RELATION_INFLUENCED || code == RELATION_FREE_STATE) destroy_ships_in_nation_ports(target);
    if (code != RELATION_ALLIED) remove_forces_from_territory(target, nation);
    if (code == RELATION_FREE_STATE || code == RELATION_CONQUERED) clear_fallen_nation(target);
    mark_nation_changed(nation);
    if (code == RELATION_CONQUERED) {
        status_and_headline(bounded_text("%s Loses -2 PP", nation_name_of(nation)));
        lose_points(nation, kConqueredDowngradeCost);
    }
}

bool may_join_kingdom(int nation, int kingdom, int province)
{
    // `kingdom_provinces` is indexed by province number and -1 means not listed. The controller
    // test covers a province the nation holds directly, the owner test one whose owner is under
    // the nation's power.
    const PROVINCE& p = province_info[province];
    return nation_info[kingdom].kingdom_provinces[province] != -1 &&
           (p.controller == nation || controlling_power(p.owner) == nation) &&
           find_province_area_with_enemy(nation, province) == -1;
}

void add_province_to_kingdom(int nation, int kingdom, int province)
{
    PROVINCE& p = province_info[province];
    p.controller = nation;
    mark_nation_changed(kingdom);
    const int owner = p.owner;
    // Has to precede the change of p.owner below, or the kingdom would be recorded as its own
    // predecessor and dissolve_poland would have nobody to return the land to.
    nation_info[kingdom].province_prev_owner[province] = owner;
    mark_nation_changed(owner);
    if (nation_kind_of(owner) == NATION_KIND_MINOR) force_pool_transfer(owner, kingdom);
    p.owner = kingdom;
    p.controller = kingdom;
    mark_province_changed(province);
    add_headline(bounded_text("%s Added Province %s To Kingdom %s", nation_name_of(nation), p.name,
                              nation_name_of(kingdom)));
    bool has_area = false;
    for (int a : ainfo.used_indices()) has_area = has_area || ainfo[a].province == province;
    hand_areas_to_kingdom(nation, kingdom, province);
    // A province without areas still changes owner, but the relation between nation and kingdom is
    // then left alone.
    if (has_area) {
        change_control(nation, kingdom, RELATION_FREE_STATE);
        free_state_joins_wars(kingdom, nation);
    }
}

int found_kingdom(int nation, int state)
{
    if (create_kingdom(state, nation) == -1) return kNoKingdom;
    mark_nation_changed(nation);
    mark_nation_changed(state);
    const int points = nation_info[state].kingdom_creation_pp;
    // The clamp may cut the gain, while the headline below prints the full creation points.
    nation_info[nation].pp = static_cast<std::int8_t>(nation_info[nation].pp + points);
    clamp_political_points(nation);
    add_headline(bounded_text("%s Created %s", nation_name_of(nation), nation_name_of(state)));
    add_headline(bounded_text("%s %s %d %s", nation_name_of(nation), label_line(LABEL_GAINS), points,
                              label_line(LABEL_PP)));
    return kOrderDone;
}

bool cede_province_to_ally(int nation, int receiver, int province)
{
    if (cede_province(nation, receiver, province) == 0) return false;
    count_cession(nation, receiver, province_info[province].owner);
    return true;
}

const char* interaction_cession_refusal(int nation, int province)
{
    const int owner = province_info[province].owner;
    // Land of a major power is judged by who controls this province, land of a minor by who
    // controls its owner. So a captured province of another major can be ceded, while for a minor
    // the province's own controller is not consulted. The first failing test picks the message.
    if (is_major_power(owner)) {
        if (owner == nation) return "CANNOT Cede Home Nation Provinces In This Phase!";
        if (province_info[province].controller != nation) return "CANNOT Cede A Province Not Controlled By You!";
        if (find_province_area_with_enemy(nation, province) != -1) return "CANNOT Cede A Province With Enemy Forces!";
        return nullptr;
    }
    if (controlling_power(owner) != nation) return "CANNOT Cede A Minor Nation Not Controlled By You!";
    if (find_province_area_with_enemy(nation, province) != -1) return "CANNOT Cede A Minor Nation With Enemy Forces!";
    return nullptr;
}

bool cede_province_for_interaction(int nation, int receiver, int province)
{
    const int owner = province_info[province].owner;  // before the cession changes it
    if (cede_province(nation, receiver, province) == 0) return false;
    add_headline(bounded_text("%s Ceded %s To %s", nation_name_of(nation), nation_name_of(owner), nation_name_of(receiver)));
    add_headline(bounded_text("%s -1 PP", nation_name_of(nation)));
    nation_info[nation].pp = static_cast<std::int8_t>(nation_info[nation].pp - 1);
    clamp_political_points(nation);
    return true;
}

void cede_poland(int nation, int receiver, int province)
{
    // Taken before the cession, which may alter the relations it is derived from.
    const int code = poland_relation_code(nation);
    cede_province(nation, receiver, province);
    for (int p : province_info.used_indices())
        if (province_info[p].controller == kPoland) mark_province_changed(p);
    for (int a : ainfo.used_indices()) {
        AINFO& area = ainfo[a];
        // An area qualifies through its province's owner or through its own nation. In the second
        // case the province becomes Polish below, so areas of that province visited later qualify
        // too.
        const bool polish_province = province_info.used(area.province) && province_info[area.province].owner == kPoland;
        if (!polish_province && area.nation != kPoland) continue;
        if (province_info.used(area.province)) {
            province_info[area.province].owner = kPoland;
            province_info[area.province].controller = kPoland;
        }
        area.nation = kPoland;
        area.controller = kPoland;
        // A negative controller is left as it is; any other city passes to the receiver, although
        // the area around it stays under Poland.
        if (area.city_controller >= 0) area.city_controller = receiver;
        mark_area_changed(a);
    }
    set_both(receiver, kPoland, code);
    mark_nation_changed(receiver);
    mark_nation_changed(kPoland);
    count_cession(nation, receiver, kPoland);
}

void dissolve_poland(int nation)
{
    // Copied before clear_fallen_nation runs on Poland, so the loop works from the owners as they
    // stood whatever that call resets.
    int previous_owner[kProvinceSlots];
    for (int p = 0; p < kProvinceSlots; ++p) previous_owner[p] = nation_info[kPoland].province_prev_owner[p];
    clear_fallen_nation(kPoland);
    set_both(nation, kPoland, RELATION_NEUTRAL);
    mark_nation_changed(nation);
    mark_nation_changed(kPoland);
    for (int a : ainfo.used_indices()) {
        AINFO& area = ainfo[a];
        if (!province_info.used(area.province)) continue;
        PROVINCE& p = province_info[area.province];
        // The first area handled gives the province back, after which its owner is no longer
        // Poland; later areas of that province qualify through their own nation.
        if (p.owner != kPoland && area.nation != kPoland) continue;
        const int previous = previous_owner[area.province];
        if (!nation_info.used(previous)) continue;
        p.owner = previous;
        p.controller = previous;
        area.nation = static_cast<std::int8_t>(previous);
        area.controller = static_cast<std::int8_t>(previous);
        if (area.city_controller >= 0) area.city_controller = previous;
        mark_province_changed(area.province);
        mark_area_changed(a);
    }
}

}  // namespace ardensk
