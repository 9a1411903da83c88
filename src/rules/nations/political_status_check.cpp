#include "rules/nations/political_status_check.h"

#include "model/areas/area_scan.h"
#include "model/context/developer_dice_switches.h"
#include "model/context/game_context.h"
#include "model/headlines/headline_log.h"
#include "model/lookups/lookups_politics.h"
#include "model/queries/dice.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/session/systems_test_log.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "rules/nations/diplomatic_texts.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_falls.h"
#include "rules/nations/relations.h"
#include "rules/nations/territory_forces.h"

namespace ardensk {
namespace {

bool on_soil_of(const COUNTER& u, int nation)
{
    return ainfo.used(u.area) && ainfo[u.area].nation == nation;
}

bool corps_or_garrison(int unit)
{
    return unit_is_kind(unit, UNIT_KIND_CORPS) || unit_is_kind(unit, UNIT_KIND_GARRISON);
}

// The controller whose hold on the minor the occupier tests judge; -1 when
// none or when it holds the minor as a free state that does not stand.
int judged_controller(int minor)
{
    const int controller = controlling_power(minor);
    if (controller < 0) return -1;
    if (free_state_status(minor) != 1 && relation_of(controller, minor) == RELATION_FREE_STATE) return -1;
    return controller;
}

// A major occupies for itself, any other nation for its controlling power.
int occupier_for(int nation)
{
    return is_major_power(nation) ? nation : controlling_power(nation);
}

// Scans the units on the minor's soil for an occupier; with `defence` the
// controller's own corps there defend it (-1) and only nations at war with
// the controller occupy it.
int find_occupier(int minor, bool defence)
{
    const int controller = judged_controller(minor);
    if (controller < 0) return -1;
    bool defended = false;
    int occupier = -1;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (!on_soil_of(u, minor) || area_scan::is_special(unit)) continue;
        const bool controllers = u.nation == controller || controlling_power(u.nation) == controller;
        if (defence && controllers) {
            if (unit_is_kind(unit, UNIT_KIND_CORPS)) defended = true;
            continue;
        }
        if (u.nation == controller || u.nation == minor || !corps_or_garrison(unit)) continue;
        if (defence && relation_of(u.nation, controller) != RELATION_WAR) continue;
        occupier = occupier_for(u.nation);
    }
    if (defended) return -1;
    return occupier >= 0 ? occupier : -2;
}

// The minor passes to the nation occupying it; the major's point offsets
// the one the transfer takes from the previous controller.
void minor_conquered(int major, int minor, int conqueror)
{
    transfer_nation(minor, major, conqueror, false);
    nation_info[major].pp = static_cast<std::int8_t>(nation_info[major].pp + 1);
    nation_info[minor].status = NATION_STATUS_NORMAL;
    add_headline(bounded_text("%s Is Now CONQUERED By %s", nation_name_of(minor), nation_name_of(conqueror)));
    add_headline(bounded_text("%s +1 PP", nation_name_of(conqueror)));
    mark_nation_changed(conqueror);
    mark_nation_changed(major);
    mark_nation_changed(minor);
}

void minor_released(int major, int minor)
{
    clear_fallen_nation(minor);
    remove_forces_from_territory(minor, major);
    change_control(major, minor, RELATION_NEUTRAL);
    add_headline(bounded_text("%s LOSES CONTROL Of %s", nation_name_of(major), nation_name_of(minor)));
    add_headline(bounded_text("%s Is Now Neutral", nation_name_of(minor)));
    mark_nation_changed(major);
    mark_nation_changed(minor);
}

// Instability: a conquered minor its major does not defend falls to the
// enemy occupying it, or goes free when nobody does.
bool instability_loss(int major, int minor)
{
    if (relation_of(minor, major) != RELATION_CONQUERED) return false;
    const int enemy = minor_defended_by_controller(minor);
    if (enemy == -1) return false;
    if (enemy == -2) {
        minor_released(major, minor);
        return true;
    }
    remove_forces_from_territory(minor, major);
    release_conquered_dependants(minor, enemy);
    clear_fallen_nation(minor);
    change_control(major, minor, RELATION_CONQUERED);
    minor_conquered(major, minor, enemy);
    return true;
}

// Fiasco: any third nation standing on a dependent minor's soil takes it,
// and one nobody occupies goes free.
bool fiasco_loss(int major, int minor)
{
    const int occupier = minor_threatened(minor);
    if (occupier == -1) return false;
    if (occupier == -2) {
        minor_released(major, minor);
        return true;
    }
    clear_fallen_nation(minor);
    remove_forces_from_territory(minor, major);
    change_control(major, minor, RELATION_CONQUERED);
    minor_conquered(major, minor, occupier);
    return true;
}

// Every leader in exile is announced to come back; the major's own count of
// exiles goes down once for each.
void announce_exiles(int major)
{
    for (int unit : unit_info.used_indices()) {
        if (unit_info[unit].area != LOCATION_EXILE || !unit_is_kind(unit, UNIT_KIND_LEADER)) continue;
        add_headline(bounded_text("%s Brought Out Of Exile Due To Fiasco Zone", get_unit_display_name(unit)));
        if (major >= 0 && major < kMajorPowerCount) --nation_info[major].exiles[major];
    }
}

bool systems_test_on()
{
    return systems_test_switch_on();
}

}  // namespace

int political_status_check(int major)
{
    if (!nation_info.used(major)) return 0;
    clamp_political_points(major);
    const int zone = get_zone(major);
    if (zone == kInstabilityZone) {
        add_headline(bounded_text("%s Instability", nation_info[major].name));
        if (systems_test_on()) count_systems_test_event(SYSTEMS_TEST_GO_INTO_INSTABILITY);
    }
    if (zone == kFiascoZone) {
        add_headline(bounded_text("%s Is In Fiasco Zone!", nation_info[major].name));
        if (systems_test_on()) count_systems_test_event(SYSTEMS_TEST_GO_INTO_FIASCO);
        announce_exiles(major);
    }
    if (zone != kInstabilityZone && zone != kFiascoZone) return 0;

    int count = 0;
    for (int minor = 0; minor < kNationCount; ++minor) {
        if (!nation_info.used(minor) || nation_info[minor].kind != NATION_KIND_MINOR) continue;
        const int standing = relation_of(minor, major);
        if (standing != RELATION_FREE_STATE && standing != RELATION_DEPENDANT && standing != RELATION_CONQUERED)
            continue;
        const bool lost = zone == kInstabilityZone ? instability_loss(major, minor) : fiasco_loss(major, minor);
        if (lost) ++count;
    }
    return count;
}

int eln_roll(int nation)
{
    if (!nation_info.used(nation)) return -1;
    const int eln = get_eln(nation);
    if (eln <= 0) return -1;
    const int roll = random(6) + 1;
    const bool success = eln < roll;
    add_headline(bounded_text("%s ELN:%d ROLL:%d %s", nation_info[nation].name, eln, roll,
                              success ? "Success!" : "Failure!"));
    return success ? 1 : 0;
}

int minor_defended_by_controller(int minor)
{
    return find_occupier(minor, true);
}

int minor_threatened(int minor)
{
    return find_occupier(minor, false);
}

}  // namespace ardensk
