/*
 * Works out how a unit's counter is to look, as colours, flags and texts, without drawing it.
 * counter_look gathers the parts in steps: loan frame, carrying flags and box marker for every
 * style, then strip and frame colour unless the style is plain, and detail lines only for the
 * detailed style. counter_disguised decides whether the strip may give the unit's name away. The
 * result depends on shared state such as the selected unit, the phase and the local nation, so it
 * holds only until these change.
 */
#include "ui/counter_look.h"

#include <cstdio>

#include "ai/moves/move_display.h"
#include "model/areas/area_scan.h"
#include "model/areas/port_blockades.h"
#include "model/areas/sieges.h"
#include "model/headlines/headline_log.h"
#include "model/queries/calendar.h"
#include "model/queries/carried_depots.h"
#include "model/queries/carrier_queries.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/util/version.h"

namespace ardensk {

namespace {

// A unit in a city box: white while it holds out unblockaded, black for the
// besieging side. A port box is white, a blockade box black.
BoxMarker box_marker(const COUNTER& u)
{
    // Must come before slot is read as a box: for a captured unit, slot holds the captor's nation
    // instead.
    if (!ainfo.used(u.area) || ainfo[u.area].is_sea) return BoxMarker::kNone;
    switch (u.slot) {
    case AREALOC_PORT: return BoxMarker::kWhite;
    case AREALOC_BLOCKADE: return BoxMarker::kBlack;
    case AREALOC_CITY_FIRST:
    case AREALOC_CITY_OPPOSING: {
        const int besieger = city_besieger(u.area);
        // With no besieger this is -1, which matches no side numbered 0 or higher.
        const int besieging_side = besieger >= 0 ? area_scan::major_of(besieger) : -1;
        const int side = area_scan::major_of(u.nation);
        if (side == besieging_side) return BoxMarker::kBlack;
        // An enemy fleet in the port leaves the city unit without a marker.
        return find_enemy_fleet_in_port(side, u.area) == -1 ? BoxMarker::kWhite : BoxMarker::kNone;
    }
    default: return BoxMarker::kNone;
    }
}

CounterColour supply_colour(int supply_state)
{
    // States 2 and 4 look alike, and any state not listed, 0 included, is black.
    switch (supply_state) {
    case -1: return CounterColour::kYellow;
    case 1: return CounterColour::kTeal;
    case 2:
    case 4: return CounterColour::kGreen;
    case 3: return CounterColour::kFuchsia;
    default: return CounterColour::kBlack;
    }
}

CounterColour frame_colour(int unit, const COUNTER& u)
{
    // The selection wins over everything else, so a selected unit's supply colour is not seen.
    if (unit == unit_selected) return CounterColour::kRed;
    if (current_phase_type() != PHASE_LAND_MOVE) return CounterColour::kBlack;
    switch (unit_kind(unit)) {
    case UNIT_KIND_FLEET: return CounterColour::kBlack;
    // A depot that started the phase in the force pool was bought this turn.
    case UNIT_KIND_DEPOT: return u.start_area == LOCATION_FORCE_POOL ? CounterColour::kYellow : CounterColour::kTeal;
    default: return supply_colour(u.supply_state);
    }
}

std::vector<std::string> detail_lines(int unit, const COUNTER& u)
{
    if (u.area < LOCATION_AVAILABLE_BASE) {
        int year = 0, month = 1;
        // Undoes the encoding of the area number: -1012 gives turn 12, which is then turned into a
        // date.
        turn_to_date(-u.area - 1000, year, month);
        return {month_name(month - 1), std::to_string(year)};
    }
    if (u.area == LOCATION_EXILE) return {"", "Exile!"};
    if (u.area == LOCATION_CAPTURED) {
        const int captor = u.slot;
        return {"", "Captured!", nation_info.used(captor) ? nation_info[captor].name : ""};
    }
    // Indexed by factor type, so the order must match the FACTOR_ constants.
    static const char* const kFactorLines[FACTOR_TYPE_COUNT] = {"G>%d/%d", "I>%d/%d", "M>%d/%d", "C>%d/%d",
                                                                "A>%d/%d", "H>%d/%d", "L>%d/%d", "T>%d/%d"};
    std::vector<std::string> lines;
    for (int t = 0; t < FACTOR_TYPE_COUNT; ++t) {
        const int maximum = u.factors[t][COUNTER::factor_maximum];
        // The maximum decides, not the current value: a factor worn down to nothing still shows,
        // as in "I>0/5".
        if (maximum != 0)
            lines.push_back(bounded_text(kFactorLines[t], u.factors[t][COUNTER::factor_current], maximum));
    }
    if (unit_kind(unit) == UNIT_KIND_LEADER) {
        lines.push_back(bounded_text("S/T>%d/%d", u.strategic_rating, u.tactical_rating));
        lines.push_back("TMR>" + std::to_string(u.tmr));
        // Adding 64 turns seniority into a capital letter: 1 gives A, 3 gives C.
        lines.push_back(std::string("SEN>") + static_cast<char>(u.seniority + 64));
    }
    return lines;
}

void choose_strip(int unit, int style, const COUNTER& u, CounterLook& look)
{
    const int kind = unit_kind(unit);
    // Set ahead of the disguise test, so disguised counters carry their movement points too.
    look.movement_points = u.movement_points;
    look.reserve_digit = kind != UNIT_KIND_LEADER;
    if (counter_disguised(unit, style)) {
        // A major power's disguised unit shows no name at all, while a minor's shows its nation.
        if (is_major_power(u.nation)) {
            look.strip = StripText::kMovementOnly;
            return;
        }
        look.strip = StripText::kNationName;
        look.strip_text = nation_info.used(u.nation) ? nation_info[u.nation].name : "";
        return;
    }
    const std::string name = u.name;
    if (kind == UNIT_KIND_GARRISON) {
        look.strip = StripText::kFullName;
        look.strip_text = name;
        look.reserve_digit = false;
        return;
    }
    look.strip = StripText::kShortName;
    // A name shorter than three letters is used whole.
    look.strip_text = name.substr(0, 3);
}

}  // namespace

bool counter_disguised(int unit, int style)
{
    // Comes before the other tests, so during a displayed AI move even the local nation's units,
    // garrisons and leaders are disguised.
    if (showing_ai_move != 0) return true;
    if (is_dev_build() || style == UNIT_DRAW_NAMED || style == UNIT_DRAW_DETAILED) return false;
    // The unit number is not checked here, so it must be one in use; counter_look makes sure of
    // that before it gets this far.
    const int nation = unit_info[unit].nation;
    const int local = get_local_nation();
    // Units of a nation that the local one controls are shown as openly as its own.
    if (nation == local || controlling_power(nation) == local) return false;
    const int kind = unit_kind(unit);
    return kind != UNIT_KIND_GARRISON && kind != UNIT_KIND_LEADER;
}

CounterLook counter_look(int unit, int style)
{
    CounterLook look;
    if (!unit_info.used(unit)) return look;
    const COUNTER& u = unit_info[unit];
    // A lender marks the unit as on loan; the frame takes the nation the unit now counts under,
    // not the lender.
    if (u.lender != -1 && nation_info.used(u.nation)) look.loan_frame_nation = u.nation;
    look.carries_units = carries_units(unit) == 1;
    look.carries_depot = get_carried_depot(unit) != -1;
    look.marker = box_marker(u);
    // Plain counters stop here, with loan frame, carrying flags and marker already set.
    if (style == UNIT_DRAW_PLAIN) return look;
    look.has_strip = true;
    choose_strip(unit, style, u, look);
    look.frame = frame_colour(unit, u);
    if (style == UNIT_DRAW_DETAILED) look.detail_lines = detail_lines(unit, u);
    return look;
}

}  // namespace ardensk
