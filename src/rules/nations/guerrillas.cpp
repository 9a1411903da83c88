/*
 * Runs the guerrilla rules of a nation: a die roll per province raises guerrillas against enemies
 * present there, and another lets hostile corps clear them out. The province's guerrilla value
 * sets the odds of both rolls and is only read here. The units themselves are records in unit_info
 * with a special type; they wait in the force pool, gain militia on being raised and go back when
 * dispersed. Raising reinforces a unit already in the province before it calls a new one from the
 * pool.
 */
#include "rules/nations/guerrillas.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "model/areas/area_depots.h"
#include "model/areas/area_finders.h"
#include "model/areas/area_neighbours.h"
#include "model/headlines/headline_log.h"
#include "model/queries/dice.h"
#include "model/queries/relation_reads.h"
#include "model/queries/rules_library.h"
#include "model/session/bounded_text.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "model/units/unit_queries.h"
#include "model/units/unit_record.h"
#include "platform/window_seam.h"
#include "rules/areas/area_placement.h"
#include "rules/movement/reset_unit_to_pool.h"
#include "rules/movement/unit_moves.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/special_units.h"
#include "rules/supply/depot_sea_access.h"

namespace ardensk {

namespace {

constexpr int kGuerrillaRule = 1;
constexpr int kRetreatOrders = 10;  ///< COUNTER.standing_orders: retreat rather than stand

bool is_guerrilla(int unit) { return unit_has_special_type(unit, SPECIAL_GUERRILLA) == 1; }

// The unit stands on the map in an area of the province.
bool stands_in_province(const COUNTER& u, int province)
{
    // The used test must come first: a unit in the pool or aboard a carrier has no area record to
    // index.
    return ainfo.used(u.area) && ainfo[u.area].province == province;
}

// The unit's current militia grows by the factors, up to its maximum.
void add_militia(int unit, int factors)
{
    // The sum is formed in int and cut to the maximum before it is narrowed: 4 current plus 5 new
    // with a maximum of 6 gives 6, and the other 3 are lost.
    auto& militia = unit_info[unit].factors[FACTOR_MILITIA];
    const int grown = militia[COUNTER::factor_current] + factors;
    militia[COUNTER::factor_current] = static_cast<std::int8_t>(std::min(grown, int{militia[COUNTER::factor_maximum]}));
}

// A guerrilla unit dispersed: no infantry or militia left, back in the pool.
void disperse_guerrilla(int unit)
{
    COUNTER& u = unit_info[unit];
    // Strength is wiped before the unit goes to the pool, so that a later raising starts from 0
    // militia and not from what was left.
    u.factors[FACTOR_INFANTRY][COUNTER::factor_current] = 0;
    u.factors[FACTOR_MILITIA][COUNTER::factor_current] = 0;
    mark_unit_changed(unit);
    (void)move_unit(unit, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
}

// The guerrillas take an enemy depot left unprotected where they appear;
// the depot's nation first loses what its supply by sea hung on it.
void seize_unprotected_depot(int nation, int area)
{
    const int depot = find_unprotected_enemy_depot(nation, area);
    if (!unit_info.used(depot)) return;
    // The owner is read first, since the depot may already be in the pool once
    // unload_or_remove_depots has run; the last line tests for that before moving it.
    const int owner = unit_info[depot].nation;
    if (ainfo[area].port != PORT_NONE && check_depot_sea_access(owner, area) != -1) (void)unload_or_remove_depots(owner);
    if (unit_info[depot].area != LOCATION_FORCE_POOL) (void)move_unit(depot, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
}

// The nation's corps that may hunt guerrillas in the province: on the map
// there, not engaged in a battle, not inside a city.
int count_hunting_corps(int nation, int province)
{
    int count = 0;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (u.nation != nation || unit_kind(unit) != UNIT_KIND_CORPS || !stands_in_province(u, province)) continue;
        if (u.battle_state == 1 || u.slot == AREALOC_CITY_FIRST || u.slot == AREALOC_CITY_OPPOSING) continue;
        ++count;
    }
    return count;
}

// Every guerrilla unit in the province, of any nation, is dispersed unless
// shut in a besieged city.
void clear_province_of_guerrillas(int province)
{
    for (int unit : unit_info.used_indices()) {
        if (!is_guerrilla(unit) || !stands_in_province(unit_info[unit], province)) continue;
        if (unit_is_besieged(unit) == 1) {
            add_headline(bounded_text("%s Is Besieged. Cannot Remove!", get_unit_display_name(unit)));
            continue;
        }
        disperse_guerrilla(unit);
    }
}

}  // namespace

int guerrilla_check(int nation)
{
    if (!nation_info.valid_index(nation) || nation_special_rule(nation, kGuerrillaRule) == 0) return 0;
    int checked = 0;
    for (int p : province_info.used_indices()) {
        const PROVINCE& province = province_info[p];
        if (province.owner != nation || province.controller != nation) continue;
        if (find_province_area_with_enemy(nation, p) == -1) continue;
        const int roll = random(6) + 1;
        // The excess of the guerrilla value over the roll is the number of factors raised: value 4
        // with roll 2 raises 2, with roll 4 none.
        const int raised = province.guerrilla - roll;
        add_headline(bounded_text("Guerrilla Check %s Roll:%d Guerrilla:%d", province.name, roll, province.guerrilla));
        if (raised > 0) {
            raise_guerrillas(nation, p, raised);
            add_headline(bounded_text("Guerrilla Forces Appearing In %s", province.name));
        }
        nation_info[nation].guerrilla_checked = 1;
        mark_nation_changed(nation);
        ++checked;
    }
    // Only when no province qualified are units withdrawn that have no enemy left in their
    // province; the headlines appear only if some were dispersed.
    if (checked == 0 && remove_idle_guerrillas(nation) > 0) {
        add_headline(bounded_text("No %s Enemies Present In Provinces!", nation_info[nation].name));
        add_headline(bounded_text("Removing ALL %s Guerrilla Forces", nation_info[nation].name));
    }
    return checked;
}

int anti_guerrilla_check(int nation)
{
    if (!nation_info.valid_index(nation)) return 0;
    int counted = 0;
    for (int p : province_info.used_indices()) {
        const PROVINCE& province = province_info[p];
        if (province.guerrilla <= 0) continue;
        // Corps count only in provinces whose owner the nation is at war with; where none are
        // found no die is rolled.
        counted = at_war(nation, province.owner) ? count_hunting_corps(nation, p) : 0;
        if (counted == 0) continue;
        const int roll = random(6) + 1;
        // One corps hunts without a bonus, two or more add 1 and no higher. Against a value of 4,
        // a roll of 4 fails for one corps (4) and succeeds for two (5).
        const int mod = counted >= 2 ? 1 : 0;
        add_headline(bounded_text("Anti-Guerrilla:%s Roll:%d Mod:%d Guerrilla:%d", province.name, roll, mod,
                                  province.guerrilla));
        if (roll + mod <= province.guerrilla) continue;
        add_headline(bounded_text("ALL Guerrilla Forces Removed From %s", province.name));
        clear_province_of_guerrillas(p);
    }
    return counted;
}

void raise_guerrillas(int nation, int province, int factors)
{
    const PROVINCE* p = province_info.find(province);
    if (!nation_info.valid_index(nation) || p == nullptr || p->guerrilla < 1 || factors < 1) return;
    // A unit already in the province takes the factors, so that a second one is not raised beside
    // it.
    const int present = find_guerrilla_unit_in_province(nation, province);
    if (present != -1) {
        add_militia(present, factors);
        mark_unit_changed(present);
        return;
    }
    const int area = random_area_in_province(nation, province, 1);
    if (!ainfo.used(area)) return;
    int unit = -1;
    // The first guerrilla unit of the nation found in the pool is used; with none there the
    // factors are not raised.
    for (int u : unit_info.used_indices())
        if (unit_info[u].nation == nation && unit_info[u].area == LOCATION_FORCE_POOL && is_guerrilla(u)) {
            unit = u;
            break;
        }
    if (unit == -1) return;
    const bool placed = add_to_area(unit, area, AREALOC_FIELD_FIRST) == -1;
    if (!placed) show_message_box("Could Not Add Guerrillas");
    COUNTER& u = unit_info[unit];
    // These fields make the new area the unit's starting point; the slot is copied after
    // add_to_area has run, so that it reflects the placement.
    u.move_path[0] = area;
    u.start_area = area;
    u.start_slot = u.slot;
    add_militia(unit, factors);
    u.standing_orders = kRetreatOrders;
    mark_unit_changed(unit);
    // Guerrillas that could not be placed take nothing from the area.
    if (placed) seize_unprotected_depot(nation, area);
}

// Gives the first match in the order of unit_info, or -1, which is also the answer for a nation
// that is no major or lacks the guerrilla rule.
int find_guerrilla_unit_in_province(int nation, int province)
{
    if (nation_kind_of(nation) != NATION_KIND_MAJOR || nation_special_rule(nation, kGuerrillaRule) == 0) return -1;
    if (!province_info.valid_index(province)) return -1;
    for (int unit : unit_info.used_indices())
        if (unit_info[unit].nation == nation && is_guerrilla(unit) && stands_in_province(unit_info[unit], province))
            return unit;
    return -1;
}

int remove_idle_guerrillas(int nation)
{
    if (!nation_info.valid_index(nation)) return 0;
    int removed = 0;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (u.nation != nation || !ainfo.used(u.area) || !is_guerrilla(unit)) continue;
        // The test looks at the whole province, so an enemy in another area of it is enough to
        // keep the unit.
        if (find_province_area_with_enemy(nation, ainfo[u.area].province) != -1) continue;
        disperse_guerrilla(unit);
        ++removed;
    }
    return removed;
}

int remove_all_guerrillas(int nation)
{
    if (nation_kind_of(nation) != NATION_KIND_MAJOR || nation_special_rule(nation, kGuerrillaRule) == 0) return 0;
    // A single target enemy keeps all the units in place: this removal is decided for the nation
    // as a whole, not province by province.
    if (guerrilla_target_enemy(nation) != -1) return 0;
    int removed = 0;
    for (int u : unit_info.used_indices()) {
        COUNTER& unit = unit_info[u];
        if (unit.nation != nation || !ainfo.valid_index(unit.area) || !is_guerrilla(u)) continue;
        (void)remove_from_area(unit.area, unit.slot, u);
        reset_unit_to_pool(u);
        mark_unit_changed(u);
        ++removed;
    }
    add_headline(std::string(nation_info[nation].name) + " Removing ALL Guerrilla Units!");
    return removed;
}

}  // namespace ardensk
