// Diplomacy and peace from the rules tables: the affinities between the
// major powers ("Majoralliances", a row and a column per major), the
// diplomacy modifiers of minors ("Minordiplomacy", then "Minordiplomacy2"),
// and the terms of peace ("Surrender", a term text in column 0 of each row).
#pragma once

namespace ardensk {

// The "Majoralliances" value at row and column index; 0 on failure.
int get_major_alliance_mod(int row, int column);

// Writes "%d" of the value into the "Majoralliances" cell keyed by the two
// nations' names (row a, column b); returns 1.
int set_major_alliance_mod(int nation_a, int nation_b, int value);

// Over the other majors' columns of the major's row of "Majoralliances":
// the ally is the first column with the greatest value above 0, the enemy
// the first with the smallest value below 10; -1 when no column qualifies
// and when the table is missing.
int get_traditional_ally(int major);
int get_traditional_enemy(int major);

// The modifier of the major's diplomacy toward the minor (row: the minor's
// name, column: the major's name) from the first of the two tables that has
// the cell; 0 when neither has it.
int get_minor_diplomacy_mod(int major, int minor);

// The row 0..59 of "Surrender" whose layer-0 cell in column 0 equals the
// term exactly; -1 when none does, the term is empty or the table is missing.
int find_surrender_term_row(const char* term);

}  // namespace ardensk
