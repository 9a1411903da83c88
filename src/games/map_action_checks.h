// The legality test of the map's and the diplomacy's actions.
#pragma once

namespace ardensk {

/// Kind of check_map_action for a declaration of war.
inline constexpr int kMapActionDeclareWar = 1;

/// Whether the acting nation may take the action of `kind` against the
/// target: -1 allowed, else the error line of the first failing test.
/// Least form: only the declaration of war (kind 1) is judged - 9 the
/// acting nation is the target, 7 no target, 5 the target cannot receive a
/// declaration, 10 already at war with it or declaring war on it; every
/// other kind is allowed.
int check_map_action(int kind, int acting, int target);

}  // namespace ardensk
