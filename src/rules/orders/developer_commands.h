// The record changes of the developer's typed commands on the map and of
// the developer dialog: a unit lent, a nation given back control of its own
// land, money added, units and nations put into the next communication
// file, every nation's economy run, a unit taken off, disbanded, read again
// from the database or put into a box. The callers check the build, the
// play mode and every argument.
#pragma once

namespace ardensk {

/// Lends unit 0..549 to nation 0..99: a unit already on loan first goes
/// back to its lender; then its nation becomes its lender and `nation` its
/// nation. The unit is marked changed. Nothing for an unused unit or nation.
void developer_lend_unit(int unit, int nation);

/// Nation 0..99 takes back control of its own land: every area of the
/// nation and every province it owns is controlled by it again, each
/// marked changed.
void developer_restore_own_control(int nation);

/// Adds `amount` to the nation's treasury and marks it changed; nothing
/// for an unused nation.
void developer_add_money(int nation, int amount);

/// Puts the unit into the next communication file (its change mark);
/// nothing for an unused unit.
void developer_mark_unit_changed(int unit);

/// Puts the nation's record into the next communication file; nothing for
/// an unused nation.
void developer_mark_nation_changed(int nation);

/// Puts every major power's record into the next communication file.
void developer_mark_majors_changed();

/// Runs the economy of every nation out of turn: the trade flags, then each
/// nation's economic step in index order (majors with their piracy check
/// and verbose lines, free states quietly), then the debts.
void developer_run_every_economy();

/// Takes the used unit `unit` off the map: a garrison is deleted, a leader
/// or any other unit made ready to be placed. Nothing for an unused unit.
void developer_remove_unit(int unit);

/// Disbands the used unit `unit` into the force pool: its current factors
/// (all but artillery) become 0, it leaves its box, and a garrison is
/// deleted while any other unit goes to the force pool. False, with nothing
/// changed, for an unused unit.
bool developer_disband_unit(int unit);

/// Reads unit 0..549 again from the scenario database and takes it off the
/// map (area -1). True when its record was read; false, with the unit as it
/// was, when the database has no record of it or cannot be read.
bool developer_reload_unit(int unit);

/// Puts the used unit `unit` into box `box` (0..19) of the used area
/// `area`, skipping the entry rules. A unit that cannot leave its box is
/// told (message) and still placed; a placement refused (message) puts the
/// unit back where it stood, or ready to be placed when that fails too.
/// True when it stands in the new box.
bool developer_place_unit(int unit, int area, int box);

}  // namespace ardensk
