/*
 * Composes the supply text of a corps in land movement and puts it on the status line. The depot
 * search runs first, its result is worded, the forage chances are set in front, and a supply state
 * of 2 to 4 replaces the whole text. Because the search runs on such calls, asking for the line
 * should not be treated as a plain read.
 */
#include "ui/unit_supply_line.h"

#include "model/headlines/headline_log.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "model/units/unit_classes.h"
#include "rules/supply/forage_numbers.h"
#include "rules/supply/unit_supply.h"

namespace ardensk {

namespace {

constexpr int kCarried = -2;
// A forage value this far above the modifiers succeeds without a roll.
constexpr int kAutomaticForageMargin = 6;

// How the depot search fed the unit, before its forage is added.
std::string depot_text(int unit, int depot)
{
    // The tests run from special to ordinary, and the first match wins; only the last case has a
    // named area and a cost to show.
    if (depot < 0 || !unit_info.used(depot)) return "[DEPOT] None";
    if (unit_info[depot].area == kCarried) return "[INVASION SUPPLY]";
    if (depot == unit) return "Supply Not Required!";
    if (unit_info[unit].forage_status != 0) return "Forced March!";
    const int area = unit_info[depot].area;
    return bounded_text("[DEPOT] %s / $%2.1f", area_name_of(area),
                        static_cast<double>(unit_supply_cost(unit)));
}

// The forage chances in front of the supply text.
std::string forage_text(int unit, const std::string& supply)
{
    ForageModifiers mods;
    get_forage_numbers(unit, 1, mods);
    const int modifiers = mods.sum();
    const int value = get_best_forage_value(unit);
    // With modifiers of 2, a value of 8 or more is automatic, 1 or less cannot forage, and 5 shows
    // as "5(2)".
    if (value >= modifiers + kAutomaticForageMargin) return bounded_text("[FORAGE] Auto!    %s", supply.c_str());
    if (value - modifiers < 0) return bounded_text("[FORAGE] CANNOT %s", supply.c_str());
    return bounded_text("[FORAGE] %d(%d)  %s", value, modifiers, supply.c_str());
}

}  // namespace

std::string unit_supply_line(int unit)
{
    if (!unit_info.used(unit) || current_phase_type() != PHASE_LAND_MOVE) return "";
    if (unit_is_kind(unit, UNIT_KIND_GARRISON)) {
        // Called for the search alone; a garrison gets no line.
        set_land_unit_supply(unit);
        return "";
    }
    if (!unit_is_kind(unit, UNIT_KIND_CORPS)) return "";
    const int depot = set_land_unit_supply(unit);
    const std::string supply = depot_text(unit, depot);
    // Cossacks and freikorps keep the depot text without forage chances.
    std::string line = supply;
    if (unit_has_special_type(unit, SPECIAL_COSSACK) == 0 && unit_has_special_type(unit, SPECIAL_FREIKORPS) == 0)
        line = forage_text(unit, supply);
    switch (unit_info[unit].supply_state) {
    case 2: return "Already Foraged";
    case 3: return "Failed Forage";
    case 4: return "Used Enemy Depot";
    default: return line;
    }
}

void show_unit_supply_status()
{
    const std::string line = unit_supply_line(unit_selected);
    // An empty line leaves the earlier status text standing.
    if (!line.empty()) show_status(line);
}

}  // namespace ardensk
