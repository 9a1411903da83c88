// Builds small scenarios in code for tests: nations, areas with their
// boxes, provinces, unit classes and units, options and battles, written
// straight into a freshly reset live store.
#pragma once

#include <initializer_list>
#include <utility>

#include "model/store/store.h"

namespace ardensk {

class ScenarioBuilder {
public:
    // Resets the whole store to the state of a fresh start.
    ScenarioBuilder();

    // Header texts of the scenario.
    ScenarioBuilder& header(const char* scenario_name, const char* scenario_code, const char* table_file);

    // A nation record in use, with the given kind (0 minor, 1 major, 2 creatable).
    NATION& nation(int id, const char* name, int kind);

    // A land area of `owner` (controlling it too) in `province`, with a
    // square outline around its centre and boxes 0..6.
    AINFO& land_area(int id, const char* name, int owner, int province);

    // A sea area with fleet boxes 4, 5 and 7..11.
    AINFO& sea_area(int id, const char* name);

    // Makes two areas neighbours with the given border type.
    ScenarioBuilder& connect(int a, int b, int border_type);

    PROVINCE& province(int id, const char* name, int owner);

    // A province of `owner` that it controls, with one land area of the same
    // name (its capital area) and the income and manpower it yields.
    PROVINCE& paying_province(int id, const char* name, int owner, int area, int income, int manpower);

    UNIT_CLASS& unit_class(int id, const char* name, int kind, int nation);

    // A unit of the class placed at the end of the box list of `area`.
    COUNTER& unit(int id, const char* name, int nation, int class_index, int area, int box);

    // A game option ("G" group) that is on or off.
    OPTION& option(int slot, const char* name, bool on);

    // An undecided battle in use between two nations.
    BATTLE& battle(int area, int slot, int attacker, int defender);

    // A unit of the class that stands in no box list: unplaced (-1), in the
    // force pool (-5) or anywhere else off the map (box -1).
    COUNTER& unit_off_map(int id, const char* name, int nation, int class_index, int area);
};

// A store filled with a bit of everything: nations, areas with boxes and
// units, provinces, options and two undecided battles.
void build_sample_scenario();

// Sets the unit's current and maximum factors by {FACTOR_TYPE, count} pairs.
void set_unit_factors(COUNTER& u, std::initializer_list<std::pair<int, int>> factors);

}  // namespace ardensk
