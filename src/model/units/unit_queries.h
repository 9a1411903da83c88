// Small questions about the unit counters that the rules, the battle set-up,
// the map and the computer player ask: is a unit hostile, engaged, besieged,
// how big is it, may it still act this phase, is it left without strength.
// Each is a scan of the unit records in unit order; none changes a record
// (get_unit_area_if_enemy leaves the single unit it counted in action_arg1).
// Yes/no answers are -1/1 or 1/0 as each line says; a unit or area number
// outside its table reads as none.
#pragma once

namespace ardensk {

/// 1 when the unit is the nation's own, or its side (a valid free state
/// counts as its controlling power), its lender's side (except for units
/// held by nations 76 and 77) or enemy cargo aboard its side's carriers
/// there is at war with `enemy`; -1 otherwise and for a free slot.
int unit_is_hostile(int nation, int unit, int enemy);

/// The unit's area when it stands on the soil of a minor (not nation 76 or
/// 77) that its side is at war with and its side has at most one unit
/// there; -1 otherwise.
int get_unit_area_if_enemy(int unit);

/// -1 when a unit at the place (area, box) is engaged in a battle or halted
/// this phase; 1 otherwise.
int location_free_of_battle(int area, int box);

/// 1 when a unit at the place is engaged (battle_state 1), else 0.
int location_has_engaged_unit(int area, int box);

/// 1 when a unit at the place foraged this turn (supply_state 2 or 3 with
/// its forage flag set), else 0.
int location_has_foraged_unit(int area, int box);

/// 1 when the two units stand in the same area (never area 0 or 2) and a
/// siege does not part them (a stands in the besiegers' city box); else -1.
int units_can_meet(int unit_a, int unit_b);

/// 1 when the unit stands in the city box facing the besiegers of its area.
int unit_is_besieged(int unit);

/// The counter size: 3 a fleet or a corps of more than 20 land factors, 2 a
/// smaller regular corps, 1 everything else (special corps included).
int get_unit_size_class(int unit);

/// 1 when the unit's maxima are cavalry only, else 0.
int is_cavalry_corps(int unit);

/// The factor type a unit can spare for a garrison: 1 infantry, 2 militia
/// (when it holds more than one), -1 none (feudal units, garrisons,
/// leaders, depots, and units whose city holds enemies).
int get_spare_factor_type(int unit);

/// Regular corps of any nation in the field boxes, and in the city boxes:
/// every corps of the besiegers' box when the nation (or its controller) is
/// the besieger, else the regular corps of both.
int count_regular_corps_in_area(int nation, int area);

/// Placed regular corps of the nation and the nations it controls that are
/// out of supply.
int count_unsupplied_corps(int nation);

/// The standing orders of the first garrison in the area; 8 when none.
int get_garrison_orders(int area);

/// The box for a box a unit may stand in (0..5, 7..11); -1 otherwise.
int valid_unit_box(int box);

/// 0 when the unit is neither the nation's, nor of a nation holding it as
/// free state, nor a fleet; otherwise 3 when it may still move in this
/// phase (a fleet in a naval move, a corps in a land move, with points
/// left), else 1.
int unit_control_state(int nation, int unit);

/// Units in the area (area 0 never) of the nation, of nations it holds
/// conquered or allied, and of nations holding it as free state. The second
/// argument is not read.
int count_friendly_units_at(int area, int ignored, int nation);

/// The nation blockading the fleet's port when it is at war with the fleet
/// (or its lender), the fleet lies in the port box and the blockader is at
/// least as strong there as its enemies; -1 otherwise.
int get_blockading_nation(int fleet);

/// The unit's number when it should leave the map for lack of factors (a
/// garrison without infantry or militia, a placed corps without land factors,
/// a placed fleet without ships); -1 otherwise (leaders and depots never).
int unit_is_empty(int unit);

/// 1 when the placed unit has no fighting strength (a leader, a depot or
/// garrison without infantry or militia, no factors at all, or a fleet that
/// carries a depot); -1 otherwise, and for a free slot or an unplaced unit.
int unit_has_no_strength(int unit);

}  // namespace ardensk
