// The rules one step of a planned move triggers: an unprotected enemy
// depot, contact with the enemy, a siege, and what happens on entering an
// area (unescorted transports, an unprotected leader, insurrection).
#pragma once

#include "rules/movement/move_step_context.h"

namespace ardensk {

/// Destroys the enemy depot the mover has taken: when it stood in a port
/// that its owner's sea supply hangs on, the owner's depots aboard or in
/// ports go too; it goes to the force pool, both units are marked changed,
/// and the headline "%s %s Was Destroyed By %s" names `by_nation`.
void destroy_captured_depot(int depot, int mover, int by_nation);

/// An unprotected enemy depot in area `a` (land movement phase only) is
/// destroyed; with a Yes the moving unit alone stops there supplied.
StepOutcome capture_unprotected_depot(MoveStepContext& move, int a);

/// A step that only changes the box marks a battle pending when enemy land
/// factors stand in the area.
void mark_contact_in_area(const MoveStepContext& move, int a);

/// A siege the unit may lift in area `a`: lifted with a Yes, else the move
/// ends where the unit stands.
StepOutcome ask_siege_lift(MoveStepContext& move, int a);

/// Eliminates an unescorted enemy transport in area `a`: its cargo is
/// released, its ships go to the nearest controlled port's pool when
/// `to_port`, it goes to the force pool, and the nation's units there halt.
/// False when there was none.
bool eliminate_unescorted_transport(const MoveStepContext& move, int a, bool to_port);

/// The rules after entering area `a`: transports, leader capture and
/// insurrection corps.
StepOutcome apply_entry_rules(MoveStepContext& move, int a);

}  // namespace ardensk
