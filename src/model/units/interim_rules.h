// Interim forms of the rules of other families that drawing factors from the
// pools and creating garrisons ask: the force pools of nations and the ship
// pools of ports, whether a fleet may refit in its port, the computer
// player's choice of a transport fleet, and a nation's special rules.
//
// They carry the names, arguments and results of the full operations, so
// that their callers need no change when the full rules replace this file.
// Each does what the unit rules need of it and no more.
#pragma once

namespace ardensk {

// A nation's force pool (NATION.pool_type/pool_qty/pool_turn). Factors count
// from the turn they are stamped with; turn -1 asks for every turn. The
// nation is not marked changed here.

/// Sum of the factors of the type that count at `turn`.
int force_pool_count(int nation, int turn, int factor_type);

/// Makes the available quantity of the type at `turn` `quantity`, held in
/// the first entry that counts (freed when below 1); the other entries that
/// count are freed. 1 when an entry was set, 0 when none counts.
int force_pool_set(int nation, int turn, int factor_type, int quantity);

/// Adds `quantity` to the first entry that is free or holds the type at
/// exactly `turn`: its index, -1 when no entry is free, 0 (nothing done)
/// when the quantity is below 1.
int force_pool_add(int nation, int turn, int factor_type, int quantity);

// A port's pool of ships being built (AINFO.pool_type/pool_qty/pool_turn).
// Ships count only from the turn after the one they are stamped with.

/// Sum of the ships of the type that count at `turn` (-1 every turn).
int area_pool_count(int area, int turn, int factor_type);

/// Gives the first entry of the type stamped at or before `turn` the
/// quantity and every later one 0, freeing those below 1 and marking the
/// area changed: the number of entries that matched.
int area_pool_set(int area, int turn, int factor_type, int quantity);

/// 1 when the unit's nation owns and controls the area and the port's pool
/// holds, for this turn, a ship type that the unit has room for; else 0.
int fleet_can_refit_in_port(int area, int unit);

/// The best free fleet (no computer-player order, not engaged) of the
/// nation or a nation it controls in the area, by 2 x transports + heavy
/// ships + light ships / 2; -1 when none.
int ai_pick_transport_fleet(int nation, int area, int score_mode);

/// The special rules of a nation that the program tests by number.
enum NATION_SPECIAL_RULE : int {
    SPECIAL_RULE_NO_GARRISON_MILITIA = 5,  ///< the nation's new garrisons take no militia
    SPECIAL_RULE_INSURRECTION = 6,         ///< the nation has insurrection areas, hatched on its map
};

/// 0, 1 or 2: whether special rule k (1..16) of the nation is on; every
/// rule is 0 when its special-rules text starts with '0'.
int nation_special_rule(int nation, int rule);

}  // namespace ardensk
