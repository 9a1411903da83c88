// The legality test of the map's and the diplomacy's actions.
#pragma once

namespace ardensk {

/// Kinds of check_map_action, by the action they judge.
inline constexpr int kMapActionDeclareWar = 1;
inline constexpr int kMapActionBuildShips = 15;
inline constexpr int kMapActionBuildLand = 16;
inline constexpr int kMapActionTrade = 19;
inline constexpr int kMapActionStopTrade = 22;
inline constexpr int kMapActionUnassignLeader = 23;
inline constexpr int kMapActionMission = 25;
inline constexpr int kMapActionCreateFreeState = 27;
inline constexpr int kMapActionDowngrade = 28;
inline constexpr int kMapActionInformalPeace = 30;
inline constexpr int kMapActionGiveMoney = 40;

/// Whether the acting nation may take the action of `kind` against the
/// target (-1 for none): -1 allowed, else the error line of the first
/// failing test. The area kinds (15, 16) judge the selected area, the
/// unit kinds (23, 25) the selected unit: 0 none selected, 24 neither the
/// acting nation's nor a nation's it controls (nor of a nation whose
/// capital a creatable state it controls holds), then 41 no leader
/// attached (23) or 46 no light ships (25).
/// Least form: the kinds above are judged by their own tests - for a
/// declaration 9 the acting nation is the target, 7 no target, 5 the
/// target cannot receive a declaration, 10 already at war with it or
/// declaring war on it; every other kind is allowed.
int check_map_action(int kind, int acting, int target);

}  // namespace ardensk
