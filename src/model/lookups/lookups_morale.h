// Morale from the rules tables: a unit's morale from its nation's morale of
// each troop type, and the cells of "Morale" (major powers in columns 0..6,
// every other nation in column 7) and "Minor Morale" (a column per minor,
// keyed by its name).
#pragma once

namespace ardensk {

/// Rows of "Morale" and "Minor Morale".
enum MORALE_TROOP_ROW : int {
    MORALE_GUARD = 0,
    MORALE_INFANTRY = 1,
    MORALE_MILITIA = 2,
    MORALE_CAVALRY = 3,
    MORALE_ARTILLERY = 4,
    MORALE_FEUDAL_INFANTRY = 5,
    MORALE_FEUDAL_CAVALRY = 6,
};

/// Column of "Morale" that every nation other than a major power reads.
inline constexpr int kMoraleOtherNationsColumn = 7;

// The unit's morale: the morale of each of its current land factors
// averaged over them (0.0 when it has none). A loaned unit fights with its
// lender's morale unless a creatable state borrowed it; dominance moves the
// morale of the major powers' infantry (and of Spain's and Turkey's
// cavalry); Cossack, Freikorps and guerrilla units take part of it from
// their class.
float get_unit_morale(int unit);

// The morale of a nation's troop row. A nation that is not a major power
// reads its own "Minor Morale" cell first and falls back to column 7 of
// "Morale" when that is 0. 1.0 when a table it needs is missing; 0.0 when
// the "Morale" cell is missing.
float get_morale(int nation, int troop_row);

// The nation's "Minor Morale" cell for the troop row, plus its patron's
// morale bonus while it is a creatable state controlled by its patron; 0.0
// when the lookup fails.
float get_minor_morale(int nation, int troop_row);

// Writes `text` into layer 0 of the "Morale" cell at the troop row and the
// nation's column. -1 when the table is missing, -2 or -3 when the row or
// column lies outside the table, else 1.
int set_morale_cell(int nation, int troop_row, const char* text);

}  // namespace ardensk
