// The legality test of the map's and the diplomacy's actions: each kind of
// action flags a set of tests, which run in one fixed order; the first that
// fails gives the error line to show.
#pragma once

namespace ardensk {

/// Kinds of check_map_action, by the action they judge.
inline constexpr int kMapActionManipulation = 0;
inline constexpr int kMapActionDeclareWar = 1;
inline constexpr int kMapActionAddToUnit = 3;
inline constexpr int kMapActionCreateGarrison = 4;
inline constexpr int kMapActionAddToFleet = 5;
inline constexpr int kMapActionRemoveToPool = 8;
inline constexpr int kMapActionUndoMove = 9;
inline constexpr int kMapActionSetLeader = 10;
inline constexpr int kMapActionLoadUnit = 11;
inline constexpr int kMapActionUnloadUnit = 12;
inline constexpr int kMapActionUnitToUnit = 14;
inline constexpr int kMapActionBuildShips = 15;
inline constexpr int kMapActionBuildLand = 16;
inline constexpr int kMapActionMoveToCity = 17;
inline constexpr int kMapActionAttackPort = 18;
inline constexpr int kMapActionTrade = 19;
inline constexpr int kMapActionStopTrade = 22;
inline constexpr int kMapActionUnassignLeader = 23;
inline constexpr int kMapActionMission = 25;
inline constexpr int kMapActionCallAlly = 26;
inline constexpr int kMapActionCreateFreeState = 27;
inline constexpr int kMapActionDowngrade = 28;
inline constexpr int kMapActionMoveFromCity = 29;
inline constexpr int kMapActionInformalPeace = 30;
inline constexpr int kMapActionRemoveSpecialToPool = 32;
inline constexpr int kMapActionStackMove = 35;
inline constexpr int kMapActionAttack = 36;
inline constexpr int kMapActionGiveMoney = 40;
inline constexpr int kMapActionAccess = 51;
inline constexpr int kMapActionDeductVictoryPoints = 55;

/// Whether the acting nation may take the action of `kind` against the
/// target (-1 for none), on the selected unit (unit_selected) and area
/// (Edit_Area): -1 allowed, else the error line of the first failing test.
/// The tests, in the order they run, and their lines:
///  - the nations: 14 a target that is no minor; 9 the acting nation is the
///    target; 7 no target (or a nation not in use); 11 France and Great
///    Britain while option slot 10 is on (informal peace only); 5 the
///    target cannot receive a declaration; 10 the acting nation is at war
///    with the target or declaring war on it; 13 the target is no major;
///  - the area and unit: 0 no unit selected; 12 no city; 15 the area's
///    controlling power is not the local nation (outside the editor; the
///    1812 and 1813 setups let France and Great Britain set up in the
///    areas of their scenario at once); 16 no port; 17 the unit is no
///    fleet; 18 no ships due in the port's pool; 23 a free or unplaced
///    unit; 24 a unit the acting nation does not command; 25 no leader may
///    command it here; 26 it has a leader; 28 it holds no ships; 32 it
///    carries nothing;
///  - 35 not at war with the target; 36 no friendly unit in the area (a
///    leader always); 38 the current nation has no money; 39 and 40 trade
///    with a trader of the United States; 41 no leader attached; 46 no
///    light ships; 51 the target is not conquered by the acting nation; 52
///    nor controlled by it; 66 both manipulation slots in use; 67 the
///    target already manipulated; 71 a special unit; 74 a unit that
///    foraged (or, moving on land, that forages); 81 a halted unit; 46 a
///    depot or garrison; 86 a unit that has moved; 94 the target is neither
///    a major nor a free state of the acting nation; 107 the acting nation
///    holds an area of the target; 11 the acting nation lacks special rule
///    8; 111 a corps of the acting nation stands in the target's province.
/// Calling an ally (26) and kinds without tests are allowed.
int check_map_action(int kind, int acting, int target);

/// check_map_action for the unit and area given (-1 none) instead of the
/// map's selection: the orders call it with the unit and area they act on.
int check_map_action_on(int kind, int acting, int target, int unit, int area);

}  // namespace ardensk
