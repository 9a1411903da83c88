/*
 * Works out which units' moves are shown and turns their stored paths into arrow polygons.
 * planned_move_arrows asks aar_mode_shows_unit about every unit number and collects the arrows of
 * unit_move_arrows for those that pass. The result depends on the shared mode, the selected unit
 * and the current nation, so it has to be asked for again when one of them changes.
 */
#include "ui/planned_moves.h"

#include "model/areas/area_record.h"
#include "model/areas/geography.h"
#include "model/queries/nation_queries.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"

namespace ardensk {

namespace {

// Number of path entries searched, so it must not exceed the length of COUNTER.move_path.
constexpr int kMovePathLength = 36;

bool belongs_to(int unit, int nation)
{
    // reference_nation may give -1; without this test, an owner or controlling power of -1 would
    // match it.
    if (nation < 0) return false;
    const int owner = unit_info[unit].nation;
    return owner == nation || controlling_power(owner) == nation;
}

// The selected unit's major power, -1 with no unit selected.
int reference_nation()
{
    if (!unit_info.used(unit_selected)) return -1;
    const int nation = unit_info[unit_selected].nation;
    return is_major_power(nation) ? nation : controlling_power(nation);
}

int arrow_colour(int unit)
{
    const int nation = unit_info[unit].nation;
    const int power = is_major_power(nation) ? nation : controlling_power(nation);
    // The major power's colour comes first, then the unit's own nation's, and 0 when neither
    // record is in use.
    if (nation_info.used(power)) return nation_info[power].color;
    return nation_info.used(nation) ? nation_info[nation].color : 0;
}

// Where a step of the path stands: a fleet at the box it used, any other
// unit at the area's centre. False when the fleet's box has no position.
bool step_point(int unit, int step, bool fleet, ArrowPoint& at)
{
    const COUNTER& u = unit_info[unit];
    const int area = u.move_path[step];
    if (!fleet) {
        area_centroid(area, at.x, at.y);
        return true;
    }
    // The box is read at the same index as the area, so move_path and move_slots must stay in
    // step.
    const int box = u.move_slots[step];
    if (box < 0 || box >= AREALOC_BOX_COUNT) return false;
    const MAP_POINT p = ainfo[area].loc_pos[box];
    if (p.x < 0 || p.y < 0) return false;
    make_point(at, p.x, p.y);
    return true;
}

}  // namespace

const char* aar_mode_caption(int mode)
{
    // The captions are indexed by mode, so their order must follow AAR_MODE.
    static const char* const kCaptions[kAarModeCount] = {
        "AAR Mode (OFF)", "AAR Mode (All Nation's Units)", "AAR Mode (Selected Unit)",
        "AAR Mode (Selected Unit's Nation)", "AAR Mode (Current Nation's Units)"};
    return mode >= 0 && mode < kAarModeCount ? kCaptions[mode] : "";
}

bool aar_mode_shows_unit(int mode, int unit)
{
    if (!unit_info.used(unit)) return false;
    switch (mode) {
        case AAR_MODE_ALL_UNITS: return true;
        case AAR_MODE_SELECTED_UNIT: return unit == unit_selected;
        case AAR_MODE_SELECTED_NATION: return belongs_to(unit, reference_nation());
        case AAR_MODE_CURRENT_NATION: return belongs_to(unit, game_state.current_nation);
        default: return false;
    }
}

std::vector<PlannedMoveArrow> unit_move_arrows(int unit)
{
    std::vector<PlannedMoveArrow> arrows;
    if (!unit_info.used(unit)) return arrows;
    const COUNTER& u = unit_info[unit];
    // A negative area, such as -3 for a piracy mission, is not a place on the map and has no
    // arrows to lead there.
    if (u.area < 0) return arrows;
    int last = 0;
    // The search runs from the back and stops at the first match, so a unit that came back to an
    // area keeps its whole route. For a path 4, 7, 9, 7 and a unit in 7, last is 3 and three steps
    // are drawn. Entry 0 is not tried, so last stays 0 for a unit still at its start.
    for (int k = kMovePathLength - 1; k >= 1 && last == 0; --k)
        if (u.move_path[k] == u.area) last = k;
    const bool fleet = unit_kind(unit) == UNIT_KIND_FLEET;
    for (int step = 0; step < last; ++step) {
        // A step with an unused area at either end is left out, but the later steps are still
        // drawn, so the route may show a gap.
        if (!ainfo.used(u.move_path[step]) || !ainfo.used(u.move_path[step + 1])) continue;
        PlannedMoveArrow arrow;
        // The same holds for a fleet step when a box at either end has no position.
        if (!step_point(unit, step, fleet, arrow.from) || !step_point(unit, step + 1, fleet, arrow.to)) continue;
        arrow.unit = unit;
        arrow.corners = build_arrow_polygon(arrow.from.x, arrow.from.y, arrow.to.x, arrow.to.y, kArrowShaftWidth,
                                            kArrowHeadLength, kArrowHeadWidth);
        arrow.fill_colour = arrow_colour(unit);
        arrow.selected = unit == unit_selected;
        arrows.push_back(arrow);
    }
    return arrows;
}

std::vector<PlannedMoveArrow> planned_move_arrows()
{
    std::vector<PlannedMoveArrow> all;
    if (aar_mode == AAR_MODE_NONE) return all;
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (!aar_mode_shows_unit(aar_mode, unit)) continue;
        const std::vector<PlannedMoveArrow> arrows = unit_move_arrows(unit);
        all.insert(all.end(), arrows.begin(), arrows.end());
    }
    return all;
}

}  // namespace ardensk
