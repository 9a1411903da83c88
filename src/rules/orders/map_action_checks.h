// The legality test of the map's and the diplomacy's actions.
#pragma once

namespace ardensk {

/// Kinds of check_map_action, by the action they judge.
inline constexpr int kMapActionManipulation = 0;
inline constexpr int kMapActionDeclareWar = 1;
inline constexpr int kMapActionBuildShips = 15;
inline constexpr int kMapActionBuildLand = 16;
inline constexpr int kMapActionTrade = 19;
inline constexpr int kMapActionStopTrade = 22;
inline constexpr int kMapActionUnassignLeader = 23;
inline constexpr int kMapActionMission = 25;
inline constexpr int kMapActionCallAlly = 26;
inline constexpr int kMapActionCreateFreeState = 27;
inline constexpr int kMapActionDowngrade = 28;
inline constexpr int kMapActionInformalPeace = 30;
inline constexpr int kMapActionGiveMoney = 40;
inline constexpr int kMapActionAccess = 51;
inline constexpr int kMapActionDeductVictoryPoints = 55;

/// Whether the acting nation may take the action of `kind` against the
/// target (-1 for none): -1 allowed, else the error line of the first
/// failing test. The area kinds (15, 16) judge the selected area, the
/// unit kinds (23, 25) the selected unit: 0 none selected, 24 neither the
/// acting nation's nor a nation's it controls (nor of a nation whose
/// capital a creatable state it controls holds), then 41 no leader
/// attached (23) or 46 no light ships (25).
/// The nation-pair kinds run their tests in this order: 14 the target is
/// no minor (manipulation); 9 the acting nation is the target; 7 no
/// target; 11 France and Great Britain while option slot 10 is on
/// (informal peace); 5 the target cannot receive a declaration
/// (manipulation, declaration); 10 the acting nation is at war with the
/// target or declaring war on it (manipulation, declaration, access); 13
/// the target is no major power (informal peace, access, victory points);
/// 35 not at war with the target (informal peace, victory points); 66 both
/// manipulation slots in use and 67 the target already manipulated
/// (manipulation); 11 the acting nation lacks special rule 8 (victory
/// points). Calling an ally (26) has no test.
/// Least form: a declaration is not yet refused for the acting nation's
/// units in the target's provinces (107, 111), and the unit kinds other
/// than 23 and 25 are allowed.
int check_map_action(int kind, int acting, int target);

}  // namespace ardensk
