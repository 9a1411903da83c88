// The steps around a battle that moves call: the interception of moving
// fleets, the captures before a battle, the pending casualties and the wind
// gauge. Creating and clearing battles is declared with it for its callers.
#pragma once

#include "combat/battle_creation.h"
#include "combat/battle_lists.h"
#include "combat/battle_record_leaders.h"
#include "combat/combat_state.h"
#include "combat/interception.h"
#include "combat/round_groups.h"
#include "combat/wind_gauge.h"
#include "model/context/game_context.h"

namespace ardensk {

inline BATTLE& last_battle = game_context.combat.last_battle;

/// The map window's auto-garrison setting: 0 off, 1..10 the foot factors a
/// unit must hold beyond which it garrisons a city its side has just taken.
inline int& autogarrisonsetting = game_context.combat.autogarrisonsetting;

/// Before a battle: -1 to fight (also when it is being resumed); 0 or 1
/// when that side lost before the battle (its ships only transports, or no
/// land factors: its leaders are captured, its depots and garrisons go);
/// 2 when the defender's irregulars escaped.
int pre_battle_captures(int area, int slot);

/// 1 when the defender is made of Cossacks or Freikorps ordered to retreat
/// and they escape on 1d6 of 1..4 into their retreat area, else 0.
int irregulars_escape_battle(int area, int slot);

/// 1 when the side's ships are only transports, else 0; away from a port
/// the other side then takes them with their cargo.
int resolve_unescorted_transports(int area, int slot, int side);

}  // namespace ardensk
