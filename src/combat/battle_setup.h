// The steps around a battle that moves call: the interception of moving
// fleets, the captures before a battle, the pending casualties and the wind
// gauge. Creating and clearing battles is declared with it for its callers.
#pragma once

#include "combat/battle_creation.h"
#include "combat/battle_lists.h"
#include "combat/battle_record_leaders.h"
#include "combat/combat_state.h"
#include "model/store/game_context.h"

namespace ardensk {

inline BATTLE& last_battle = game_context.combat.last_battle;

/// Records the side's pending casualty picks in the day's casualties and
/// frees every pick of the side.
void apply_pending_casualties(int side);

/// Rolls which side of the naval battle holds the wind gauge; the new
/// BATTLE.wind_gauge.
int roll_wind_gauge(int area, int slot);

/// Rolls interception for the enemy fleets when a fleet stack enters the
/// area: the roll (not -1) with the intercepting nation and the area it
/// came from; -1 when nobody intercepts.
int try_interception(int nation, int area, int& intercepting_nation, int& from_area);

/// Before a battle: -1 when it is being resumed; 0 or 1 when that side has
/// only transports; other values otherwise.
int pre_battle_captures(int area, int slot);

/// 1 when the side's units carry transports but no warships (then taken by
/// the other side), else 0.
int resolve_unescorted_transports(int area, int slot, int side);

}  // namespace ardensk
