// Privateers and anti-piracy patrols of the computer: light squadrons sent
// off the map against the trade of its enemies or to guard its own, and
// called home when the war or the threat is over.
#include "ai/naval/piracy.h"

#include "ai/economy/build_ports.h"
#include "model/headlines/debug_log.h"
#include "model/headlines/headline_log.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/session/option_queries.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/areas/area_placement.h"
#include "rules/economy/trade.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_forces.h"

namespace ardensk {

namespace {


int light(const COUNTER& u)
{
    return u.factors[FACTOR_LIGHT_SHIPS][COUNTER::factor_current];
}

bool is_fleet_of(int unit, int nation)
{
    return unit_info[unit].nation == nation && unit_kind(unit) == UNIT_KIND_FLEET;
}

bool off_map_on_mission(const COUNTER& u)
{
    return u.area == LOCATION_PIRACY || u.area == LOCATION_ANTI_PIRACY;
}

// Light ships of fleets at the place whose slot passes the test, of the
// nation (or, with `others`, of every other nation).
template <class Slot>
int light_ships_at(int nation, bool others, int place, Slot&& slot_ok)
{
    int sum = 0;
    for (int i : unit_info.used_indices()) {
        const COUNTER& u = unit_info[i];
        if (unit_kind(i) != UNIT_KIND_FLEET || u.area != place || !slot_ok(u.slot)) continue;
        // Own fleets pass without `others`, foreign ones with it. For an own fleet with `others`
        // set, the test reads true != false and skips it.
        if ((u.nation == nation) != !others) continue;
        sum += light(u);
    }
    return sum;
}

// A squadron fit for raiding: more than 4 light ships and nothing else.
bool is_raider(const COUNTER& u)
{
    // The area test leaves out squadrons already on a mission, so one sent against a first target
    // is not picked again for the next or for patrol duty.
    return ainfo.valid_index(u.area) && light(u) > 4 && u.factors[FACTOR_HEAVY_SHIPS][COUNTER::factor_current] == 0 &&
           u.factors[FACTOR_TRANSPORTS][COUNTER::factor_current] == 0;
}

// The nation the mission is aimed at goes into the unit's slot: the prey for privateers, the
// raider for patrols. The ship counts and recall read it back from there, so area and slot must
// change together.
void send_off_map(int unit, int place, int against)
{
    set_unit_place(unit, place, against);
}

int trade_of(int target)
{
    int trade = nation_info[target].domestic_trade;
    const bool denied = nation_info[MAJOR_GREAT_BRITAIN].us_trade_denied[target] != 0;
    // American income counts only while the target is not at war with Great Britain and is not
    // denied the trade. With 6 domestic and 4 American it yields 10, or 6 when denied.
    if (target != MAJOR_GREAT_BRITAIN && !at_war_either_way(MAJOR_GREAT_BRITAIN, target) && !denied)
        trade += american_trade_income(target);
    return trade;
}

void add_privateers(int nation)
{
    for (int target = 0; target < kMajorPowerCount; ++target) {
        if (target == nation || target == MAJOR_GREAT_BRITAIN || !nation_info.used(target)) continue;
        // War must stand in both directions before a squadron sails.
        if (!at_war(nation, target) || !at_war(target, nation) || trade_of(target) == 0) continue;
        // Four light ships already raiding this target are enough. A squadron of 5 worn down to 3
        // no longer blocks a second one.
        if (light_ships_at(nation, false, LOCATION_PIRACY, [target](int s) { return s == target; }) > 3) continue;
        for (int i : unit_info.used_indices()) {
            if (!is_fleet_of(i, nation) || !is_raider(unit_info[i])) continue;
            send_off_map(i, LOCATION_PIRACY, target);
            debug_log(bounded_text("%s Adding %s Privateers Against %s", nation_info[nation].name, unit_info[i].name,
                                   nation_info[target].name));
            // One squadron per target and call; the search starts again from the first unit for
            // the next target.
            break;
        }
    }
}

// The nation whose privateers prey on the nation's trade (the first found).
int privateering_nation(int nation)
{
    for (int i : unit_info.used_indices()) {
        const COUNTER& u = unit_info[i];
        if (unit_kind(i) == UNIT_KIND_FLEET && u.area == LOCATION_PIRACY && u.slot == nation && u.nation != nation)
            return u.nation;
    }
    return -1;
}

void add_anti_piracy(int nation)
{
    const int threat = light_ships_at(nation, true, LOCATION_PIRACY, [nation](int s) { return s == nation; });
    if (threat <= 0) return;
    int on_duty = light_ships_at(nation, false, LOCATION_ANTI_PIRACY, [](int) { return true; });
    // The threat adds up the raiders of all nations, but the patrol is sent against just the first
    // one found. A positive threat means such a fleet exists, so this is not -1 here.
    const int raider = privateering_nation(nation);
    for (int i : unit_info.used_indices()) {
        // Squadrons go out whole until they match the threat. Against 12 raiders with 5 on duty, a
        // squadron of 6 gives 11 and one more of 5 gives 16, which ends the loop.
        if (on_duty >= threat) break;
        if (!is_fleet_of(i, nation) || !is_raider(unit_info[i])) continue;
        on_duty += light(unit_info[i]);
        send_off_map(i, LOCATION_ANTI_PIRACY, raider);
        debug_log(bounded_text("%s Adding %s To Anti-Piracy Against %s", nation_info[nation].name, unit_info[i].name,
                               nation_name_of(raider)));
    }
}

// Brings the squadron home into its shipbuilding port. Without a port that
// takes it, it stays on its mission.
bool bring_home(int nation, int unit, const std::string& line, bool headline)
{
    const int port = ai_ship_build_port(nation);
    if (!ainfo.valid_index(port)) return false;
    COUNTER& u = unit_info[unit];
    const int place = u.area;
    const int slot = u.slot;
    // Area and slot are saved above because a refused placement has to put the squadron back on
    // the same mission against the same nation.
    u.area = LOCATION_UNPLACED;
    u.slot = LOCATION_UNPLACED;
    if (add_to_area(unit, port, AREALOC_PORT) != kPlacementDone) {
        u.area = place;
        u.slot = slot;
        return false;
    }
    debug_log(line);
    if (headline) add_headline(line);
    return true;
}

void recall(int nation)
{
    const auto not_own = [nation](int s) { return s != nation; };
    // Counted once before the loop, so squadrons brought home below do not lower it.
    const int privateers = light_ships_at(nation, false, LOCATION_PIRACY, not_own);
    int running = 0;
    for (int i : unit_info.used_indices()) {
        const COUNTER& u = unit_info[i];
        if (!is_fleet_of(i, nation) || !off_map_on_mission(u) || u.slot == nation) continue;
        running += light(u);
        const char* who = nation_info[nation].name;
        const char* target = nation_name_of(u.slot);
        // The test is on the sum so far over both missions, not on the squadron alone: squadrons
        // of 2 and then 6 give 2 and 8, so the first goes home and the second moves on to the
        // tests below.
        if (running < 3) {
            // The text is built before the call, while the slot still names the target; bring_home
            // overwrites the slot.
            bring_home(nation, i, bounded_text("%s Removing %s From Piracy Against %s", who, u.name, target), true);
        } else if (u.area == LOCATION_PIRACY && !at_war_either_way(nation, u.slot)) {
            bring_home(nation, i, bounded_text("%s Removing %s Privateers Against %s", who, u.name, target), false);
        } else if (u.area == LOCATION_ANTI_PIRACY) {
            const int threat = light_ships_at(nation, true, LOCATION_PIRACY, [nation](int s) { return s == nation; });
            if (privateers - threat > 4 || threat == 0)
                bring_home(nation, i, bounded_text("%s Removing %s From Anti-Piracy", who, u.name), false);
        }
    }
}

}  // namespace

void ai_play_piracy(int nation)
{
    if (!is_privateers_on() || !nation_info.used(nation)) return;
    int ships = 0;
    for (int i : unit_info.used_indices()) {
        const COUNTER& u = unit_info[i];
        // Fleets that are neither in a map area nor on a mission do not count, so a nation with
        // light ships only there does nothing.
        if (is_fleet_of(i, nation) && (ainfo.valid_index(u.area) || off_map_on_mission(u))) ships += light(u);
    }
    if (ships == 0) return;
    // Privateers choose first, and patrols draw on the squadrons left on the map. The recall comes
    // last and so also weighs squadrons sent out in this call.
    add_privateers(nation);
    add_anti_piracy(nation);
    recall(nation);
}

}  // namespace ardensk
