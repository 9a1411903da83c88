// The full unit report without its window (Tunitview): the local nation's
// units in a grid of their place, supply and factors, in three modes (the
// units in play, the enemy leaders and units it holds prisoner, the units
// not yet available), the area to centre the map on for a row, and the
// release of a prisoner leader.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace ardensk {

/// What the report lists (the window's Tag while it is open).
enum UNIT_REPORT_MODE : int {
    UNIT_REPORT_IN_PLAY = 0,        ///< units on the map or ready to be placed, but depots
    UNIT_REPORT_PRISONERS = 1,      ///< units the nation captured
    UNIT_REPORT_NOT_AVAILABLE = 2,  ///< units that come later in the game
};

/// The grid's columns.
inline constexpr int kUnitReportColumns = 11;
/// The header row.
inline constexpr std::array<const char*, kUnitReportColumns> kUnitReportHeaders = {
    "UNIT", "LOCATION", "SUPPLY", " Gd", "Inf", "Mil", "Cav", "Art", "Hvy", " Lt", "Trn"};

/// One row below the header.
struct UnitReportRow {
    int unit = -1;  ///< the unit it shows
    std::array<std::string, kUnitReportColumns> cells{};
};

/// The report of one nation in one mode.
struct UnitReport {
    int nation = -1;                  ///< whose report: the nation of this machine's seat
    int mode = UNIT_REPORT_IN_PLAY;   ///< UNIT_REPORT_MODE
    std::string title;                ///< Label1: "Full Unit Report (<nation>)"
    std::vector<UnitReportRow> rows;  ///< grid rows 1.. in unit order
};

/// The row of `unit` (its name, place, supply and factors "current/maximum").
UnitReportRow unit_report_row(int unit);

/// The local nation's report in `mode` (0..2; another mode lists nothing).
UnitReport unit_report(int mode);

/// The area to centre the map on for grid row `row` (1 is the first unit):
/// the unit's area when it stands on the map (area 0 included); -1 for the
/// header, a row without a unit or a unit off the map.
int unit_report_jump_area(const UnitReport& report, int row);

/// A double click on grid row `row`: in the prisoners mode the local player
/// is asked "Release <unit> To <its nation>?"; on yes a leader goes to its
/// nation's capital, city box 1 (a capital-less nation's leader stays where
/// it is), and the report is filled again. True when a leader went home.
bool release_prisoner_row(UnitReport& report, int row);

}  // namespace ardensk
