/*
 * Chooses the port where each nation's transports should gather, then sends fleets there in
 * numbers that match the troops to be carried. The redeployment pass walks the minor nations,
 * drops those the planning nation does not serve, finds the base, counts the troops there, and
 * either holds a sufficient transport in port or gathers fleets from elsewhere. London, the
 * amphibious port and the shipbuilding port have passes of their own that use the same gathering
 * call. Nothing is queued: orders are written straight into the shared unit table, where
 * intercept_mode holds a fleet's destination area and movement_points of 0 pins it for the phase.
 */
#include "ai/naval/fleet_bases.h"

#include <initializer_list>

#include "ai/answers/transport_fleet.h"
#include "ai/economy/build_ports.h"
#include "ai/naval/fleet_gathering.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_scan.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/fleet_refit.h"
#include "model/areas/strength_sums.h"
#include "model/headlines/debug_log.h"
#include "model/queries/calendar.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/units/unit_classes.h"
#include "rules/areas/ai_minor_allowed.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/naval_searches.h"

namespace ardensk {

namespace {

using area_scan::belongs_to;
using area_scan::current_factor;
constexpr int kLondonTransportsStrategy = 4;  ///< Great Britain's grand strategy of a landing on the continent
// Compared with a strict greater-than, so the landing counts as planned from the year after this
// one.
constexpr int kLondonTransportsAfter = k1812;
constexpr int kFirstMinor = 7;
// An index into unit_info, not a strength.
constexpr int kBritishWinterTransport = 60;    ///< the transport Great Britain keeps at its bases in the first winter
// A nation index, not an area: serve_base refuses this minor to Great Britain, but only while the
// plan rates it at least as strong.
constexpr int kSkippedByBritain = 47;

struct MinorBase {
    int nation;
    int base;
};

// Pairs a nation index with an area index: {12, 450} makes area 450 the base of nation 12. The
// lookup takes the first row that matches, so a second row for the same nation would have no
// effect.
constexpr MinorBase kMinorBases[] = {
    {7, 77},    {11, 432}, {12, 450}, {15, 404}, {26, 647}, {28, 639}, {30, 630}, {31, 625},
    {33, 416},  {34, 654}, {35, 665}, {36, 696}, {37, 462}, {38, 463}, {39, 469}, {40, 513},
    {41, 522},  {43, 641}, {44, 643}, {45, 729}, {47, 80},  {74, 734}, {75, 753},
};

// Areas whose own corps there make every minor's base worth serving.
constexpr int kStagingAreas[] = {432, 450, 462, 463, 469, 513, 522, 625, 734, 753};

struct OpenPair {
    int nation;
    int minor;
};

// Minors a nation serves whatever their admission says.
constexpr OpenPair kOpenMinors[] = {
    {MAJOR_GREAT_BRITAIN, 7}, {MAJOR_GREAT_BRITAIN, 33}, {MAJOR_GREAT_BRITAIN, 35}, {MAJOR_SPAIN, 7},
    {MAJOR_SPAIN, 30},        {MAJOR_TURKEY, 30},        {MAJOR_RUSSIA, 33},        {MAJOR_RUSSIA, 35},
};

bool blockaded(int area) { return ainfo.used(area) && ainfo[area].portblockade != 0; }

// Control may be indirect: a port held by a minor counts for the power that controls that minor.
bool controlled_by(int power, int area)
{
    if (!ainfo.used(area)) return false;
    const int controller = ainfo[area].controller;
    return controller == power || controlling_power(controller) == power;
}

bool usable(int power, int area)
{
    return controlled_by(power, area) && port_ship_build_state(area) > 0 && !blockaded(area);
}

// The order of the list is the order of preference: for Russia, 223 is considered only when 272
// fails the test.
int first_usable(int power, std::initializer_list<int> ports)
{
    for (int port : ports)
        if (usable(power, port)) return port;
    return -1;
}

// Port 93 wins over 117 whenever France holds it unblockaded and the ships
// of 117 (while usable) or of 93 itself are there.
int french_base()
{
    constexpr int kMain = kBrest;
    constexpr int kNorth = kToulon;
    const bool main_usable = usable(MAJOR_FRANCE, kMain);
    // A usable main port has a build state above 0 by definition, so in that case the other port
    // wins on control and an open harbour alone, even if its own build state is 0.
    const int ships = port_ship_build_state(main_usable ? kMain : kNorth);
    if (controlled_by(MAJOR_FRANCE, kNorth) && !blockaded(kNorth) && ships > 0) return kNorth;
    return main_usable ? kMain : -1;
}

int table_base(int nation)
{
    switch (nation) {
    case MAJOR_FRANCE: return french_base();
    case MAJOR_GREAT_BRITAIN: return first_usable(nation, {kLondon, 120});
    case MAJOR_SPAIN: return first_usable(nation, {79});
    case MAJOR_TURKEY: return first_usable(nation, {572});
    case MAJOR_RUSSIA: return first_usable(nation, {272, 223});
    case MAJOR_AUSTRIA: return first_usable(nation, {174});
    default: break;
    }
    // A row from the table is returned without the control, ship and blockade tests that the major
    // powers' ports go through; callers that care about a blockade must test for it, as serve_base
    // does.
    for (const MinorBase& row : kMinorBases)
        if (row.nation == nation) return row.base;
    return -1;
}

int heavy_of(int fleet) { return unit_info.used(fleet) ? current_factor(unit_info[fleet], FACTOR_HEAVY_SHIPS) : 0; }

bool winter_of_1805() { return game_state.year == 1805 && current_season() == SEASON_WINTER; }

// The format must hold exactly two %s, filled with the nation's name and then the port's. Both
// indexes are used unchecked, so they must be valid.
void log_redeployment(int nation, int port, const char* format)
{
    debug_log(bounded_text(format, nation_info[nation].name, ainfo[port].name));
}

constexpr const char* kForcesPresent = "%s Redeploying To Port (Forces Present) Of %s";

// Every fleet that came to the base this phase waits there.
void stop_fleets_at(int base)
{
    // Matching both the area and the destination spares fleets that are merely at the base while
    // ordered elsewhere; they keep their movement.
    for (int unit : unit_info.used_indices()) {
        COUNTER& u = unit_info[unit];
        if (unit_kind(unit) == UNIT_KIND_FLEET && u.area == base && u.intercept_mode == base) u.movement_points = 0;
    }
}

// Gives the fleet the base as its destination and no movement, so it stays in port as the
// transport for the corps there. Both indexes must be valid.
void hold_at_base(int fleet, int base)
{
    COUNTER& u = unit_info[fleet];
    u.order_target = ainfo[base].nation;
    u.intercept_mode = base;
    u.movement_points = 0;
}

bool open_minor(int nation, int minor, bool stronger)
{
    if (ai_minor_allowed(nation, minor) >= 1) return true;
    for (const OpenPair& pair : kOpenMinors)
        if (pair.nation == nation && pair.minor == minor) return true;
    constexpr int kTurkishShore = kAcre;
    constexpr int kTurkishMinor = kSyria;
    constexpr int kNeighbourMinor = kEgypt;
    const int holder = controlling_power(kNeighbourMinor);
    // Turkey's special case needs all of it at once: the stronger plan, a friendly mobile corps on
    // the shore area, and the neighbouring minor controlled by some other power. A neighbour with
    // no controlling power (-1) does not open it.
    return stronger && nation == MAJOR_TURKEY && minor == kTurkishMinor &&
           count_friendly_mobile_corps(MAJOR_TURKEY, kTurkishShore) > 0 && holder != -1 && holder != MAJOR_TURKEY;
}

bool served_minor(int nation, int minor, bool stronger)
{
    if (is_major_power(minor) || nation == MAJOR_FRANCE || nation == MAJOR_PRUSSIA || nation == MAJOR_AUSTRIA)
        return false;
    if (!open_minor(nation, minor, stronger)) return false;
    const int relation = relation_of(nation, minor);
    // Being open is not enough: a minor from kOpenMinors must still be conquered by the nation or
    // be its free state with status exactly 1.
    return relation == RELATION_CONQUERED || (relation == RELATION_FREE_STATE && free_state_status(minor) == 1);
}

bool has_staging_corps(int nation)
{
    for (int area : kStagingAreas)
        if (count_nation_mobile_corps(nation, area) > 0) return true;
    return false;
}

// Another major at war with the minor drags the nation into a war it does
// not fight.
bool minor_at_war_apart(int nation, int minor)
{
    if (is_major_power(minor)) return false;
    for (int major = 0; major < kMajorPowerCount; ++major) {
        if (major == nation || !at_war_either_way(major, minor)) continue;
        // The war must be declared in both directions to count as shared; a one-sided state
        // between the two majors still keeps the nation out.
        if (!(at_war(nation, major) && at_war(major, nation))) return true;
    }
    return false;
}

// The forces at the base, or at the last of the minor's other ports looked
// at when the base has none; the base moves to a port with forces.
int forces_for_base(int nation, int minor, int& base, bool stronger)
{
    // The measure depends on who is there: with a friendly mobile corps present the nation's own
    // field land factors count, otherwise only infantry and militia.
    int forces = count_friendly_mobile_corps(nation, base) > 0 ? sum_own_field_land_factors(nation, base)
                                                               : sum_field_infantry_militia(nation, base);
    // In 1805 a stronger Great Britain counts its strength anywhere in the minor's territory, so
    // fleets can be called to a base before any troops have reached it.
    if (stronger && forces == 0 && nation == MAJOR_GREAT_BRITAIN && game_state.year == 1805 &&
        ai_minor_allowed(MAJOR_GREAT_BRITAIN, minor) >= 1)
        forces = strength_in_nation_territory(MAJOR_GREAT_BRITAIN, minor);
    if (forces != 0) return forces;
    for (int area = 0; area < kAreaCount; ++area) {
        if (area == base || !ainfo.used(area) || ainfo[area].nation != minor || ainfo[area].port == 0) continue;
        // Integer division makes a single factor count as none, while 9 factors count as 4.
        if (!stronger) forces = sum_field_infantry_militia(nation, area) / 2;
        else if (nation == MAJOR_GREAT_BRITAIN) forces = sum_own_field_land_factors(nation, area);
        else forces = sum_field_infantry_militia(nation, area);
        if (forces > 0 && !blockaded(base)) base = area;
    }
    return forces;
}

// The transport that already lies at the base and is enough for the forces
// there, so that it waits for them; -1 when none is.
int keeping_fleet(int nation, int base, int forces, bool stronger)
{
    int fleet = ai_pick_transport_fleet(nation, base, 1);
    if (!stronger) {
        // The weaker plan wants a margin: against 10 factors a fleet of 10 heavy ships is not kept
        // and one of 11 is. The stronger plan below keeps the fleet of 10.
        const bool keeps = fleet != -1 && unit_info[fleet].area == base && heavy_of(fleet) > forces &&
                           count_nation_mobile_corps(nation, base) > 0;
        return keeps ? fleet : -1;
    }
    // In that winter the fixed unit replaces whatever fleet was picked, and if it no longer exists
    // no fleet is kept.
    if (winter_of_1805() && nation == MAJOR_GREAT_BRITAIN && (base == kGibraltar || base == kLondon))
        fleet = unit_info.used(kBritishWinterTransport) ? kBritishWinterTransport : -1;
    const bool keeps = fleet != -1 && heavy_of(fleet) >= forces && count_nation_mobile_corps(nation, base) > 0;
    return keeps ? fleet : -1;
}

bool gather_to_base(int nation, int base, int forces)
{
    // The result is 0 when no single source area could supply the strength, so a shortfall sends
    // nothing and logs nothing. Stopping the fleets has to come after this call, since arrivals
    // are recognised by where the move left them.
    if (ai_gather_fleets(nation, base, forces, 0, 0, 1) <= 0) return false;
    log_redeployment(nation, base, kForcesPresent);
    stop_fleets_at(base);
    return true;
}

// Steps of one minor's base; true once fleets were sent to it.
bool serve_base(int nation, int minor, bool stronger)
{
    if (stronger && nation == MAJOR_GREAT_BRITAIN && minor == kSkippedByBritain) return false;
    int base = ai_fleet_base(minor);
    // ai_fleet_base tested for the minor's enemies; this tests for those of the nation sending the
    // fleets, which may differ.
    if (base == -1 || sum_enemy_land_factors_in_area(nation, base) > 0) return false;
    const int forces = forces_for_base(nation, minor, base, stronger);
    if (blockaded(base) || forces == 0 || minor_at_war_apart(nation, minor)) return false;
    const int kept = keeping_fleet(nation, base, forces, stronger);
    if (kept != -1) {
        hold_at_base(kept, base);
        // Holding a transport sends nothing, so the result is false and the caller goes on to the
        // next minor.
        return false;
    }
    const bool sent = gather_to_base(nation, base, forces);
    // Counted afresh from the nation's own field factors at the base, because the first figure may
    // include friendly troops or troops elsewhere in the territory.
    const int own = sum_nation_field_land_factors(nation, base);
    const int waiting = keeping_fleet(nation, base, own, false);
    if (waiting != -1) {
        hold_at_base(waiting, base);
        return sent;
    }
    // The gathering stands first on purpose: with the operands swapped, a successful first
    // gathering would skip this second one.
    return gather_to_base(nation, base, own) || sent;
}

int shipbuilding_wanted(int nation)
{
    constexpr int kLargeNavy = 15;
    constexpr int kSmallNavy = 10;
    // A minor controlled by Great Britain asks for the large figure too, although other minors ask
    // for the small one.
    const bool british_minor = !is_major_power(nation) && controlling_power(nation) == MAJOR_GREAT_BRITAIN;
    const bool large = nation == MAJOR_GREAT_BRITAIN || nation == MAJOR_SPAIN || nation == MAJOR_TURKEY ||
                       nation == MAJOR_RUSSIA || british_minor;
    return large ? kLargeNavy : kSmallNavy;
}

}  // namespace

int ai_fleet_base(int nation)
{
    if (!nation_info.valid_index(nation)) return -1;
    const int base = table_base(nation);
    if (base == -1) return -1;
    // Enemies are judged from the side of the nation passed in, and factors inside the city rule
    // the port out as well as those in the field.
    if (sum_enemy_land_factors_in_area(nation, base) > 0 || sum_enemy_city_factors(nation, base) > 0) return -1;
    return base;
}

int ai_london_transport_need(int nation)
{
    if (nation != MAJOR_GREAT_BRITAIN) return 0;
    // The strategy is stored in two places and either one is enough.
    const bool landing = ai_nation[MAJOR_GREAT_BRITAIN].grand_strategy == kLondonTransportsStrategy ||
                         nation_info[MAJOR_GREAT_BRITAIN].ai_grand_strategy == kLondonTransportsStrategy ||
                         game_state.year > kLondonTransportsAfter;
    if (!landing) return 0;
    const int forces = sum_field_infantry_militia(MAJOR_GREAT_BRITAIN, kLondon) / 2;
    const int fleet = ai_pick_transport_fleet(MAJOR_GREAT_BRITAIN, kLondon, 1);
    // The result is the whole strength wanted, not the difference: 41 factors give 20, so a fleet
    // with 19 heavy ships returns 20 and one with 20 returns 0.
    return forces > 0 && fleet != -1 && heavy_of(fleet) < forces ? forces : 0;
}

void ai_send_transports_to_london(AiNavalPlan& plan)
{
    const int forces = ai_london_transport_need(plan.nation);
    if (forces > 0 && ai_gather_fleets(MAJOR_GREAT_BRITAIN, kLondon, forces, 0, 0, 1) > 0)
        log_redeployment(MAJOR_GREAT_BRITAIN, kLondon, kForcesPresent);
}

void ai_redeploy_to_fleet_bases(AiNavalPlan& plan)
{
    const int nation = plan.nation;
    if (!nation_info.valid_index(nation)) return;
    const bool stronger = plan.at_least_as_strong();
    const bool staging = has_staging_corps(nation);
    for (int minor = kFirstMinor; minor < kNationCount; ++minor) {
        if (!nation_info.used(minor)) continue;
        // Staging corps bypass served_minor altogether, including its bar on France, Prussia and
        // Austria and its test of the relation.
        if (!staging && !served_minor(nation, minor, stronger)) continue;
        // At most one minor receives fleets per call; the scan ends with the first that does, so
        // lower nation indexes come first.
        if (serve_base(nation, minor, stronger)) return;
    }
}

void ai_fill_amphibious_and_shipbuilding_ports(AiNavalPlan& plan)
{
    const int nation = plan.nation;
    if (!nation_info.valid_index(nation)) return;
    // Both start at -1, so a search that leaves them untouched reads as no target.
    int area = -1;
    int kind = -1;
    best_naval_target(nation, area, kind);
    constexpr int kNoTarget = -1;
    constexpr int kPortNearFleet = 2;
    constexpr int kShipbuilding = 3;
    if (kind == kNoTarget) {
        debug_log(bounded_text("%s Amphib Not Possible", nation_info[nation].name));
    } else if (kind == kPortNearFleet && ainfo.used(area)) {
        const int forces = sum_field_infantry_militia(nation, area);
        if (forces > 0 && ai_gather_fleets(nation, area, forces, 0, 1, 1) > 0)
            log_redeployment(nation, area, "%s Moving To Amphib Port (Forces Present) Of %s");
    } else if (kind == kShipbuilding) {
        // Major powers and minors find their shipbuilding port by different searches; -1 from
        // either means there is nowhere to send fleets.
        const int port = is_major_power(nation) ? ai_ship_build_port(nation) : ai_capital_shipbuilding_port(nation);
        if (port != -1 && ai_gather_fleets(nation, port, shipbuilding_wanted(nation), 0, 0, 1) > 0)
            log_redeployment(nation, port, "%s Moving To Shipbuilding Amphib Port Of %s");
    }
}

}  // namespace ardensk
