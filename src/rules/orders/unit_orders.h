// The orders that organise units: detaching and attaching leaders, lending
// a unit to an ally, loading a unit aboard a fleet, moving factors between
// units and the insurrection areas, with the questions on units they share.
// Each takes the units and nations it acts on and marks what it changes.
#pragma once

#include "rules/orders/order_outcomes.h"

namespace ardensk {

/// Whether the unit stands in a city box of its area while the besiegers
/// hold the other city box; false for a unit not placed.
bool unit_in_besieged_city_box(int unit);

/// Whether the unit holds current infantry or militia factors, those a
/// depot or garrison is demobilised of. The unit must be in use.
bool unit_has_garrison_factors(int unit);

/// Detaches the unit's leader; the unit, left without it, may not move
/// further this phase. kOrderDone when the leader went, kOrderUnchanged
/// when the unit had none or the leader stayed, 72 while an admiral stands
/// with the unit, 0 for a unit not in use.
int clear_unit_leader(int unit);

/// The leader that goes with the unit when it is lent; -1 none.
int leader_lent_with(int unit);

/// Lends the unit, with the leader commanding it, to the borrower: each
/// one's nation becomes its lender and the borrower its nation. kOrderDone,
/// or 0 for a unit or borrower not in use.
int lend_unit(int unit, int borrower);

/// What pick_insurrection_area returns besides kOrderDone and 0.
inline constexpr int kInsurrectionUnitsReady = -3;    ///< units on the map or ready: the areas were cleared
inline constexpr int kInsurrectionAreasFull = -4;     ///< three areas set already
inline constexpr int kInsurrectionAreaNotEligible = -5;  ///< not the nation's own land, or no insurrection units

/// The nation's pick of an insurrection area on the map: adds the area to
/// its three insurrection areas in the first free slot, or removes it when
/// it is one of them (toggle_insurrection_area, the computer's, works from
/// the last slot). 0 for a nation not in use or no area; while the nation's
/// insurrection units are on the map or ready its areas are cleared
/// instead (kInsurrectionUnitsReady).
int pick_insurrection_area(int nation, int area);

/// Puts the leader in command of the unit, which may not move further this
/// phase. kOrderDone, or 27 when the leader may not command it.
int attach_leader_to_unit(int unit, int leader);

/// Takes the unit aboard the fleet in its port. kOrderDone, or the error
/// line of the refused step.
int load_unit_onto_fleet(int unit, int fleet);

/// Whether the unit may take factors from the source in a transfer between
/// units: both in use and of one nation, the unit no leader and no
/// irregular, and their loans agreeing (a lent unit only with units of its
/// lender or lent by it). False for the unit itself.
bool unit_may_take_factors_from(int unit, int source);

/// Opens a transfer of factors from `source` into `unit`, both of which the
/// transfer changes: 53 when there is nothing to move (no source, the same
/// unit, or neither holds a factor), else both marked and kOrderDone.
int open_factor_transfer(int source, int unit);

/// After factors went out of it, a garrison left without strength leaves
/// its box and its counter is deleted. kOrderDone when it left,
/// kOrderUnchanged otherwise.
int remove_emptied_garrison(int unit);

}  // namespace ardensk
