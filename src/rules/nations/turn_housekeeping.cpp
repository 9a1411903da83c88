/*
 * Small independent steps that reset or age per-turn state in the nation, unit and area tables.
 * Most of them walk the used entries, change those that need it, and mark the changed record.
 * Flags for newly controlled minors are handled in two stages: one step marks the records while
 * the flag is still set, and others clear it later, so clearing first would leave nothing to mark.
 * Expiring access is the step that reaches furthest, as it also moves units out of cities.
 */
#include "rules/nations/turn_housekeeping.h"

#include <cstring>

#include "model/headlines/headline_log.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "rules/areas/city_control.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/territory_forces.h"

namespace ardensk {

void reset_nation_turn_fields(int nation)
{
    NATION* n = nation_info.find(nation);
    if (n == nullptr) return;
    for (int i = 0; i < 2; ++i) {
        n->manipulation_target[i] = -1;
        n->manipulation_money[i] = 0;
    }
    n->playback_direction = 1;
    n->reserved_6196 = 0;
    n->nuisance_rating = 0;
    n->reserved_6256 = -1;
    n->trade_refused = 0;  // the "question put this turn" flag
    n->mutual_dow = 0;
    n->cessions = 0;
    n->pp_adjustment = 0;
}

void mark_new_minor_controls()
{
    for (int n : nation_info.used_indices()) {
        const NATION& nation = nation_info[n];
        if (nation.kind != NATION_KIND_MINOR && nation.kind != NATION_KIND_CREATABLE) continue;
        // The flag itself stays set here; clear_new_minor_controls or clear_newly_controlled takes
        // it down.
        if (nation.newly_controlled == 1) mark_nation_changed(n);
    }
}

void clear_stale_path_starts(int nation)
{
    if (!nation_info.valid_index(nation)) return;
    for (int u : unit_info.used_indices()) {
        COUNTER& unit = unit_info[u];
        if (unit.nation != nation && controlling_power(unit.nation) != nation) continue;
        const int start = unit.move_path[0];
        // A path of -5, 12 becomes -1, 12 with its first box -1, while 7, 12 stays as it is. A
        // code with no area behind it is no path to a destination and is left alone too.
        if ((start != -1 && start != -5) || unit.move_path[1] < 0) continue;
        unit.move_path[0] = -1;
        unit.move_slots[0] = -1;
    }
}

void start_waiting_sieges()
{
    // A city_controller of -1 is what marks a city still waiting for a holder; areas of city size
    // 0 have nothing to hold.
    for (int a : ainfo.used_indices())
        if (ainfo[a].city_size > 0 && ainfo[a].city_controller == -1) (void)recheck_city_control(a);
}

void clear_dows_by(int nation)
{
    if (!nation_info.valid_index(nation)) return;
    for (int n : nation_info.used_indices()) {
        // Entries already at -1 are skipped, so only nations whose record really changes are
        // marked.
        if (nation_info[n].dow_received[nation] == -1) continue;
        nation_info[n].dow_received[nation] = -1;
        // The machines that read the part's file must clear it too.
        mark_nation_changed(n);
    }
}

void clear_all_dows_received()
{
    for (int nation = 0; nation < kNationCount; ++nation) clear_dows_by(nation);
}

void clear_self_relations()
{
    for (int n : nation_info.used_indices()) {
        std::int8_t& self = nation_info[n].relation[n];
        if (self != 6 && self != 12 && self != 14) continue;
        self = 0;
        mark_nation_changed(n);
    }
}

void expire_temporary_access()
{
    for (int granting : nation_info.used_indices()) {
        if (nation_info[granting].kind != NATION_KIND_MAJOR) continue;
        for (int holder = 0; holder < kNationCount; ++holder) {
            std::int32_t& access = nation_info[granting].access[holder];
            // Codes up to 2 do not run down. A 5 becomes 4, then 3, and the third month end makes
            // it 0.
            if (access <= 2) continue;
            mark_nation_changed(granting);
            if (access != 3) {
                --access;
                continue;
            }
            // Set to 0 before the units are moved out, so that whatever reads the access during
            // the move finds it ended.
            access = 0;
            const char* holder_name = nation_info.used(holder) ? nation_info[holder].name : "";
            add_headline(bounded_text("%s Temporary Access To %s Now Ended", holder_name, nation_info[granting].name));
            leave_cities_after_access(granting, holder);
        }
    }
}

void clear_newly_controlled()
{
    // Takes the flag from majors too and marks no record, unlike clear_new_minor_controls, which
    // marks each minor it changes.
    for (int n : nation_info.used_indices()) nation_info[n].newly_controlled = 0;
}

void clear_new_minor_controls()
{
    for (int n : nation_info.used_indices()) {
        NATION& nation = nation_info[n];
        if (nation.kind != NATION_KIND_MINOR && nation.kind != NATION_KIND_CREATABLE) continue;
        if (nation.newly_controlled == 0) continue;
        nation.newly_controlled = 0;
        mark_nation_changed(n);
    }
}

void record_area_controllers()
{
    // The capitals go first and without a look at the city name, so a capital area whose city is
    // called "None" still gets its holder. The second pass gives the other capitals the same value
    // again.
    for (int n : nation_info.used_indices()) {
        AINFO* capital = ainfo.find(nation_info[n].capital_area);
        if (capital == nullptr) continue;
        capital->city_controller = capital->controller;
        mark_area_changed(nation_info[n].capital_area);
    }
    for (int a : ainfo.used_indices()) {
        AINFO& area = ainfo[a];
        // "None" is the name that stands for no city in the area.
        if (std::strcmp(area.city_name, "None") == 0) continue;
        area.city_controller = area.controller;
        mark_area_changed(a);
    }
}

}  // namespace ardensk
