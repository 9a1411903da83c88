/*
 * Builds the unit report as rows of text from the unit store and acts on a row chosen in it.
 * unit_report filters the units in use by mode and turns each into cells; the row keeps its unit
 * number, so a later jump or release goes back to the live record. Grid row 0 is the header, and
 * one helper shifts row numbers for both actions. A release that reaches the move fills the whole
 * report again.
 */
#include "ui/unit_report_view.h"

#include <utility>

#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/session/game_messages.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "platform/window_seam.h"
#include "rules/movement/leader_moves.h"

namespace ardensk {

namespace {

constexpr int kCityBox = 1;

// A state outside -1..4 gives an empty cell.
const char* supply_text(int state)
{
    switch (state) {
    case -1: return "Out Of Supply";
    case 0: return "Undetermined";
    case 1: return "Normal Supply";
    case 2: return "Foraged";
    case 3: return "Failed Forage";
    case 4: return "Used Enemy Depot";
    default: return "";
    }
}

// The area field does two jobs: from 0 up it is an area index, and below that a code for a place
// off the map. For a captured unit the slot holds the captor nation instead of a box.
std::string location_text(const COUNTER& unit)
{
    if (unit.area >= 0) return ainfo.used(unit.area) ? ainfo[unit.area].name : "";
    if (unit.area == LOCATION_UNPLACED) return "Ready To Place";
    if (unit.area == LOCATION_FORCE_POOL) return "Unpurchased";
    if (unit.area == LOCATION_CAPTURED) return nation_name_of(unit.slot);
    return "";
}

// The factor columns a kind of unit fills, by factor type.
std::vector<std::pair<int, int>> factor_columns(int kind)
{
    // Each pair is grid column, then factor type; the columns must match the order of
    // kUnitReportHeaders. Kinds without a case, such as leaders, leave the factor cells blank.
    switch (kind) {
    case UNIT_KIND_CORPS:
        return {{3, FACTOR_GUARD}, {4, FACTOR_INFANTRY}, {5, FACTOR_MILITIA}, {6, FACTOR_CAVALRY}, {7, FACTOR_ARTILLERY}};
    case UNIT_KIND_GARRISON:
    case UNIT_KIND_DEPOT: return {{4, FACTOR_INFANTRY}, {5, FACTOR_MILITIA}};
    case UNIT_KIND_FLEET: return {{8, FACTOR_HEAVY_SHIPS}, {9, FACTOR_LIGHT_SHIPS}, {10, FACTOR_TRANSPORTS}};
    default: return {};
    }
}

// The nation's own units and those of its free states.
bool of_nation_or_free_state(const COUNTER& unit, int nation)
{
    if (unit.nation == nation) return true;
    // The unit's nation is checked against 0..99 before it indexes the relation table.
    return nation_info.used(nation) && unit.nation >= 0 && unit.nation < 100 &&
           nation_info[nation].relation[unit.nation] == RELATION_FREE_STATE;
}

// Prisoners are matched by captor, through the slot, while the other two modes go by owner. The
// in-play and not-available tests compare area codes by order, so renumbering those codes would
// change what is listed.
bool listed(int unit, int nation, int mode)
{
    const COUNTER& u = unit_info[unit];
    switch (mode) {
    case UNIT_REPORT_IN_PLAY:
        return of_nation_or_free_state(u, nation) && u.area >= LOCATION_UNPLACED &&
               unit_kind(unit) != UNIT_KIND_DEPOT;
    case UNIT_REPORT_PRISONERS: return u.area == LOCATION_CAPTURED && u.slot == nation;
    case UNIT_REPORT_NOT_AVAILABLE: return of_nation_or_free_state(u, nation) && u.area <= LOCATION_AVAILABLE_BASE;
    default: return false;
    }
}

const UnitReportRow* row_at(const UnitReport& report, int row)
{
    // Row 1 maps to rows[0]; the header row 0 and rows past the end give null, which both callers
    // check.
    if (row < 1 || row > static_cast<int>(report.rows.size())) return nullptr;
    return &report.rows[static_cast<std::size_t>(row - 1)];
}

}  // namespace

UnitReportRow unit_report_row(int unit)
{
    UnitReportRow row;
    // An unused unit yields a row with unit -1 and empty cells.
    if (!unit_info.used(unit)) return row;
    const COUNTER& u = unit_info[unit];
    const int kind = unit_kind(unit);
    row.unit = unit;
    row.cells[0] = get_unit_display_name(unit);
    row.cells[1] = location_text(u);
    if (u.area >= 0 && kind != UNIT_KIND_FLEET) row.cells[2] = supply_text(u.supply_state);
    for (const auto& [column, type] : factor_columns(kind)) {
        // The maximum decides whether the cell is filled, so a corps with all its cavalry lost
        // still shows "0/6", while a type it cannot hold stays blank.
        const int maximum = u.factors[type][COUNTER::factor_maximum];
        if (maximum != 0)
            row.cells[static_cast<std::size_t>(column)] =
                bounded_text("%d/%d", u.factors[type][COUNTER::factor_current], maximum);
    }
    return row;
}

UnitReport unit_report(int mode)
{
    UnitReport report;
    report.nation = get_local_nation();
    report.mode = mode;
    report.title = std::string("Full Unit Report (") + nation_name_of(report.nation) + ")";
    for (int unit : unit_info.used_indices())
        if (listed(unit, report.nation, mode)) report.rows.push_back(unit_report_row(unit));
    return report;
}

int unit_report_jump_area(const UnitReport& report, int row)
{
    const UnitReportRow* shown = row_at(report, row);
    // The report is a snapshot, so the unit is checked again before its present area is read.
    if (shown == nullptr || !unit_info.used(shown->unit)) return -1;
    const int area = unit_info[shown->unit].area;
    return ainfo.used(area) ? area : -1;
}

bool release_prisoner_row(UnitReport& report, int row)
{
    const UnitReportRow* shown = row_at(report, row);
    if (report.mode != UNIT_REPORT_PRISONERS || shown == nullptr || !unit_info.used(shown->unit)) return false;
    // Copied out because `shown` points into report.rows, which the refill below replaces.
    const int unit = shown->unit;
    const int home = unit_info[unit].nation;
    const std::string question =
        bounded_text("Release %s To %s?", get_unit_display_name(unit), nation_name_of(home));
    if (ask_yes_no(report.nation, "Leader Prisoner Release", question) != ANSWER_YES) return false;
    // From here a yes can still lead to nothing: a unit that is no leader, or one whose nation has
    // no usable record or capital, stays where it is and the report is kept.
    if (unit_kind(unit) != UNIT_KIND_LEADER || !nation_info.used(home)) return false;
    const int capital = nation_info[home].capital_area;
    if (!ainfo.used(capital)) return false;
    const bool moved = move_leader(unit, capital, kCityBox) == 1;
    // Refilled whether or not the move succeeded; the result reports the move alone.
    report = unit_report(report.mode);
    return moved;
}

}  // namespace ardensk
