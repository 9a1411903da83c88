// A small scenario with every table the named lookups read: the seven major
// powers, Bavaria (a minor) and Poland (a creatable state), a battle in area
// 10 between France (attacker) and Great Britain (defender), and tables
// whose values tell their cells apart.
#pragma once

#include "model/units/unit_classes.h"
#include "rules/nations/nation_codes.h"
#include "support/table_fixture.h"

namespace ardensk {

// The nations beside the major powers (MAJOR_*), and the area of the battle.
inline constexpr int kBavaria = 40;
inline constexpr int kPoland = 63;
inline constexpr int kBattleArea = 10;

class TableLookupsTest : public RulesTablesTest {
public:
    TableLookupsTest();

    // "Morale" holds "<column + 1>.<row>" in every cell (column 7 for the
    // other nations); this is that value.
    static float morale_cell(int row, int column);

    // A unit of `nation` in the battle area with the given current land
    // factors (guard, infantry, militia, cavalry, artillery) and type code.
    COUNTER& land_unit(int id, int nation, int g, int i, int m, int c, int a,
                       const char* type_code = kOrdinaryUnitCode);

    // Seats: the player type of a nation 0..9.
    void seat(int nation, int player_type);

    // Renames table `name` so that it is missing.
    void remove_table(const char* name);
};

}  // namespace ardensk
