/*
 * Ends a nation's naval move phase by settling the fleets that earlier steps left without work.
 * ai_naval_closing_steps first holds back fleets that can embark troops, then runs the station
 * steps of single powers, and then sends free fleets, idle blockaders and transports to port. The
 * steps share the unit and area tables and change them as they go, so each one sees where the
 * previous ones have put the fleets. Nearly all movement goes through the two gathering calls,
 * whose positive result is taken to mean that ships moved. Fleet missions and the clearing of the
 * map's selection follow once the sailing is over.
 */
#include "ai/naval/naval_closing_steps.h"

#include "ai/diplomacy/diplomacy_steps.h"
#include "ai/naval/fleet_gathering.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_scan.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/reach_table.h"
#include "model/areas/strength_sums.h"
#include "model/headlines/debug_log.h"
#include "model/queries/calendar.h"
#include "model/queries/carrier_queries.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/session/game_host.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/units/move_stack_table.h"
#include "model/units/unit_classes.h"
#include "rules/areas/ai_naval_reach.h"
#include "rules/areas/port_searches.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/naval_searches.h"
#include "rules/nations/port_losses.h"

namespace ardensk {

namespace {

using area_scan::belongs_to;
using area_scan::current_factor;
using area_scan::is_special;
using area_scan::maximum_factor;
constexpr int kGibraltarStrait = kMalta;
constexpr int kStrongGarrison = 5;     ///< infantry and militia above this keep fleets for embarkation
constexpr int kGarrisonDiscount = 20;  ///< strength a station keeps back while its own troops stand there
constexpr int kLondonHomeFleet = 15;

// Has to pass before at_sea or any other lookup by the fleet's area, because those index the area
// table without a check of their own.
bool fleet_on_map(int unit)
{
    return unit_info.used(unit) && unit_kind(unit) == UNIT_KIND_FLEET && ainfo.used(unit_info[unit].area);
}

bool at_sea(int unit) { return ainfo[unit_info[unit].area].port == 0; }

bool winter_of_1805() { return game_state.year == k1805 && current_season() == SEASON_WINTER; }

bool blockaded(int area) { return ainfo[area].portblockade != 0; }

void log_port(const char* format, int port) { debug_log(bounded_text(format, ainfo[port].city_name)); }

// More than half is needed, so 5 heavy ships of 10 fail and 6 pass. Light ships are measured apart
// from heavy ones, and a single transport factor is enough by itself.
bool half_manned(const COUNTER& f)
{
    return current_factor(f, FACTOR_HEAVY_SHIPS) > maximum_factor(f, FACTOR_HEAVY_SHIPS) / 2 ||
           current_factor(f, FACTOR_LIGHT_SHIPS) > maximum_factor(f, FACTOR_LIGHT_SHIPS) / 2 ||
           current_factor(f, FACTOR_TRANSPORTS) > 0;
}

// One corps that fits is enough. It must stand in the fleet's own area, belong to the nation
// itself, be no special unit and have a movement allowance.
bool corps_fits_aboard(int nation, int fleet)
{
    const int area = unit_info[fleet].area;
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (!unit_info.used(unit) || unit_kind(unit) != UNIT_KIND_CORPS) continue;
        const COUNTER& u = unit_info[unit];
        if (u.nation != nation || u.area != area || is_special(unit) || u.movement <= 0) continue;
        if (fleet_carry_capacity(fleet, unit) > 0) return true;
    }
    return false;
}

// Fleets beside troops they can carry keep their movement for the land
// phase's embarkation.
void hold_for_embarkation(int nation)
{
    for (int fleet = 0; fleet < kUnitCount; ++fleet) {
        if (!fleet_on_map(fleet)) continue;
        COUNTER& f = unit_info[fleet];
        // Only a fleet with its full movement left is considered, so one that has already spent
        // points is not touched.
        if (f.nation != nation || !half_manned(f) || f.movement_points != f.movement) continue;
        const int troops = sum_field_infantry_militia(nation, f.area);
        // Other nations need more than 5 infantry and militia factors beside the fleet. Great
        // Britain also qualifies with 5 or fewer, provided it has some land factors in the field
        // there: with 3 factors a French fleet is passed over and a British one goes on to the
        // next test.
        const bool british_few = nation == MAJOR_GREAT_BRITAIN && troops <= kStrongGarrison &&
                                 sum_own_field_land_factors(nation, f.area) > 0;
        if (troops <= kStrongGarrison && !british_few) continue;
        constexpr int kStationFleet = 15;
        // In 1805 a British fleet of more than 15 heavy ships at Gibraltar or London keeps its
        // points even beside strong troops.
        const bool home_station = nation == MAJOR_GREAT_BRITAIN && game_state.year == k1805 &&
                                  current_factor(f, FACTOR_HEAVY_SHIPS) > kStationFleet &&
                                  (f.area == kGibraltar || f.area == kLondon) && troops > kStrongGarrison;
        if (!home_station && corps_fits_aboard(nation, fleet)) f.movement_points = 0;
    }
}

void reinforce_gibraltar()
{
    if (winter_of_1805()) {
        // In the winter of 1805 the whole shortfall is asked for at once. The shortfall is then
        // worked out again below, in any season, and if one remains a gathering with a need of
        // just 1 follows.
        const int shortfall = ai_gibraltar_shortfall();
        if (shortfall > 0 && ai_gather_fleets(MAJOR_GREAT_BRITAIN, kGibraltar, shortfall, 0, 0, 0) > 0)
            debug_log("Moving Free Fleets To Port Of Gibraltar");
    }
    if (ai_gibraltar_shortfall() > 0 && ai_gather_fleets(MAJOR_GREAT_BRITAIN, kGibraltar, 1, 0, 0, 0) > 0)
        debug_log("Moving Fleet To Port Of Gibraltar");
}

// France and Russia sail to the nearest of their own ports, the others to
// the best port of the fleet's owner.
int home_port_of(int nation, int fleet)
{
    const COUNTER& f = unit_info[fleet];
    const bool nearest = nation == MAJOR_FRANCE || nation == MAJOR_RUSSIA;
    return nearest ? find_nearest_home_port(nation, f.area) : best_port_for_nation(f.nation);
}

bool held_or_free(int relation) { return relation == RELATION_CONQUERED || relation == RELATION_FREE_STATE; }
bool neutral_or_influenced(int relation) { return relation == RELATION_NEUTRAL || relation == RELATION_INFLUENCED; }

void station_at_cadiz()
{
    if (!ainfo.used(kCadiz) || ainfo[kCadiz].controller != MAJOR_SPAIN || blockaded(kCadiz)) return;
    // Spain sends ships only while it has no major power as an enemy and Portugal is conquered by,
    // or a free state of, either Great Britain or Spain.
    if (count_major_enemies(MAJOR_SPAIN) != 0) return;
    const bool portugal_held = held_or_free(relation_of(MAJOR_GREAT_BRITAIN, kPortugal)) ||
                               held_or_free(relation_of(MAJOR_SPAIN, kPortugal));
    if (!portugal_held) return;
    bool quiet = false;
    // One of the three minors being neutral or influenced is enough.
    for (int minor : {11, 12, 37}) quiet = quiet || neutral_or_influenced(relation_of(MAJOR_SPAIN, minor));
    if (quiet && ai_gather_fleets(MAJOR_SPAIN, kCadiz, 1, 0, 0, 1) > 0)
        debug_log("Moving Free Fleet To Port Of Cadiz");
}

void free_state_fleets_home(int nation)
{
    for (int minor = 0; minor < kNationCount; ++minor) {
        if (minor == nation || !nation_info.used(minor) || is_major_power(minor)) continue;
        if (relation_of(nation, minor) != RELATION_FREE_STATE || sum_forces(minor, 1) <= 0) continue;
        const int port = best_port_for_nation(minor);
        // With two of a minor's three fleets already in its best port the gathering still runs;
        // with all three there it is skipped.
        if (port < 0 || count_nation_fleets_in_area(minor, port) >= count_fleets_in_ports_and_seas(minor)) continue;
        if (ai_gather_fleets_for_mission(minor, port, 1, 0, 0, 1) > 0)
            log_port("Moving Free Fleet To Port Of %s", port);
    }
}

void station_at_sevastopol()
{
    if (!ainfo.used(kSevastopol) || ainfo[kSevastopol].controller != MAJOR_RUSSIA || blockaded(kSevastopol)) return;
    if (ai_gather_fleets_for_mission(MAJOR_RUSSIA, kSevastopol, 1, 0, 1, 0) > 0)
        debug_log("Moving Free Fleet To Port Of Sevastopol");
}

// The fleet sails to its home port, a second time when the first gathering
// moved nothing.
void send_home(int nation, int fleet)
{
    const int port = home_port_of(nation, fleet);
    // Area 0 counts as no port here, just like -1.
    if (port <= 0) return;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int moved = ai_gather_fleets_for_mission(unit_info[fleet].nation, port, -1, 0, 2, 0);
        if (moved > 0) log_port("Moving Free Fleet To Port Of %s", port);
        // Only a result of exactly zero earns the second attempt; a negative one ends the matter
        // without a log line.
        if (moved != 0) return;
    }
}

void free_fleets_home(int nation)
{
    // The test is made afresh for each fleet, after the ones before it have sailed, so a departure
    // can change the answer for a later fleet in the same sea.
    for (int fleet = 0; fleet < kUnitCount; ++fleet)
        if (ai_free_fleet_home_port(nation, fleet) > 0) send_home(nation, fleet);
}

void guard_london()
{
    if (winter_of_1805()) {
        // In this step the friendly reach stands for the enemy's strength and the enemy reach for
        // Great Britain's own, as in ai_gibraltar_shortfall. The winter gathering therefore waits
        // until no enemy can reach the strait.
        if (ai_friendly_naval_reach(MAJOR_GREAT_BRITAIN, kGibraltarStrait) == 0 &&
            ai_gather_fleets(MAJOR_GREAT_BRITAIN, kLondon, kLondonHomeFleet, 0, 0, 0) > 0)
            debug_log("Moving Free Fleet To Port Of London");
    }
    if (game_state.year <= k1805) return;
    // From 1806 on, both conditions must hold: with 30 enemy against 20 British at London, and 25
    // British against 10 enemy at the strait, a gathering with a need of 1 is made. A tie at
    // either place stops it.
    const bool home_pressed = ai_friendly_naval_reach(MAJOR_GREAT_BRITAIN, kLondon) >
                              ai_enemy_naval_reach(MAJOR_GREAT_BRITAIN, kLondon);
    const bool strait_held = ai_enemy_naval_reach(MAJOR_GREAT_BRITAIN, kGibraltarStrait) >
                             ai_friendly_naval_reach(MAJOR_GREAT_BRITAIN, kGibraltarStrait);
    if (home_pressed && strait_held && ai_gather_fleets(MAJOR_GREAT_BRITAIN, kLondon, 1, 0, 0, 0) > 0)
        debug_log("Moving Free Fleet To Port Of London");
}

bool serves_nation(int nation, const COUNTER& f)
{
    return f.nation == nation || (belongs_to(f, nation) && free_state_status(f.nation) == 1);
}

// Blockaders need a step of their own because they lie in a port area, which the at-sea test of
// the free fleets turns away. This one also takes in fleets of the nation's free states.
void blockaders_home(int nation)
{
    for (int fleet = 0; fleet < kUnitCount; ++fleet) {
        if (!fleet_on_map(fleet)) continue;
        const COUNTER& f = unit_info[fleet];
        if (!serves_nation(nation, f) || f.slot != AREALOC_BLOCKADE || !blockaded(f.area)) continue;
        if (f.intercept_mode == -1) send_home(nation, fleet);
    }
}

void transports_home(int nation)
{
    for (int fleet = 0; fleet < kUnitCount; ++fleet) {
        if (!fleet_on_map(fleet)) continue;
        const COUNTER& f = unit_info[fleet];
        if (!belongs_to(f, nation) || !at_sea(fleet) || current_factor(f, FACTOR_TRANSPORTS) <= 0) continue;
        if (f.intercept_mode != -1) continue;
        // The port is sought for the fleet's own nation, while the gathering below is ordered in
        // the name of the planning nation.
        const int port = find_nearest_home_port(f.nation, f.area);
        if (port >= 0 && ai_gather_fleets(nation, port, -1, 0, 2, 1) > 0)
            log_port("Moving Free Transport Fleet To Port Of %s", port);
    }
}

}  // namespace

int ai_gibraltar_shortfall()
{
    // With an enemy reach of 40, an own reach of 50 and 6 infantry factors at Gibraltar, own drops
    // to 30 and the shortfall is 10. The result is still 0 if London has 20 and more than 5 such
    // factors of its own, since home then falls to 0.
    int enemy = ai_friendly_naval_reach(MAJOR_GREAT_BRITAIN, kGibraltarStrait);
    int own = ai_enemy_naval_reach(MAJOR_GREAT_BRITAIN, kGibraltarStrait);
    int home = nation_naval_strength(MAJOR_GREAT_BRITAIN, kLondon);
    if (sum_field_infantry_militia(MAJOR_GREAT_BRITAIN, kGibraltar) > kStrongGarrison) own -= kGarrisonDiscount;
    if (sum_field_infantry_militia(MAJOR_GREAT_BRITAIN, kLondon) > kStrongGarrison) home -= kGarrisonDiscount;
    return home > 0 && enemy > 0 && own < enemy ? enemy - own : 0;
}

int ai_free_fleet_home_port(int nation, int fleet)
{
    if (!nation_info.valid_index(nation) || !fleet_on_map(fleet)) return -1;
    const COUNTER& f = unit_info[fleet];
    if (f.nation != nation || !at_sea(fleet) || f.intercept_mode != -1) return -1;
    // The search includes the fleet itself, so its own cargo keeps it at sea as well as that of a
    // companion in the same area.
    for (int unit = 0; unit < kUnitCount; ++unit)
        if (fleet_on_map(unit) && unit_info[unit].nation == nation && unit_info[unit].area == f.area &&
            carries_units(unit) != 0)
            return -1;
    const int port = home_port_of(nation, fleet);
    return port > 0 ? port : -1;
}

void ai_naval_closing_steps(AiNavalPlan& plan)
{
    const int nation = plan.nation;
    if (!nation_info.valid_index(nation)) return;
    // Must come before the gatherings, since it looks for fleets with unspent movement and marks
    // those that are to stay with their troops.
    hold_for_embarkation(nation);
    if (nation == MAJOR_GREAT_BRITAIN) reinforce_gibraltar();
    if (nation == MAJOR_SPAIN) station_at_cadiz();
    if (plan.at_least_as_strong()) free_state_fleets_home(nation);
    if (nation == MAJOR_RUSSIA) station_at_sevastopol();
    free_fleets_home(nation);
    if (nation == MAJOR_GREAT_BRITAIN) guard_london();
    blockaders_home(nation);
    transports_home(nation);
    // Missions are set after the last gathering, when the fleets are where they will end the
    // phase.
    ai_set_fleet_missions(nation);
    clear_reach_highlight();
    clear_move_stack();
    move_stack_formed = 0;
    game_host().redraw_map();
}

}  // namespace ardensk
