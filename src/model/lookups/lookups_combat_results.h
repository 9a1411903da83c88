// Combat results from the rules tables: the two-character values of the
// combat tables that combat names, and the casualties of a combat roll.
// Side 0 is the attacker, side 1 the defender.
#pragma once

#include "combat/battle_record.h"

namespace ardensk {

// A value of a combat table for one side of the battle being fought
// [area][slot] (the combat code passes Edit_Area, battle_slot and the combat
// block). Each row key is followed by sub-rows 0..3: the side's own (0, 1),
// or 2 + side once either side's outflank succeeded or either side made a
// river assault. A cell holds three two-character values, one for each
// round 0, 1, 2 (other rounds read the first). A value holding "#", or whose
// first character is missing, clears the river-assault flags and is read
// again once; the result is the value as a decimal integer, -1 when the
// table or a key is missing or no value is found.
int tb_wqm_get_tables(int area, int slot, const COMBAT_BLOCK& block, const char* table_name, const char* row_key,
                      const char* column_key, int side);

// The casualties of a combat roll of one side of the battle [area][slot]:
// `kind` is the FACTOR_TYPE rolled for (4, artillery, for a bombardment; 1
// for the other rolls of a round). The roll is the battle's stored die of
// the side and round (bombardment dice for kind 4), with the computer's
// edge against a human side, plus the side's die modifier (kept in -1..1
// and stored back), or the developer dialog's die; it is kept in 0..7. The
// losses and the morale loss are read from "wqmcombatresults" at the row
// "%d" of the row value plus the roll, in the columns "%dL" and "%dM" of the
// column value. Returns 1, or -1 when the table, a key or the side is missing.
int tb_get_wqm_casualties(int area, int slot, int side, int kind, int column_value, int row_value, int& roll,
                          int& losses, float& morale_loss);

}  // namespace ardensk
