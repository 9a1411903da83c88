// Declarations of war taking effect.
#pragma once

namespace ardensk {

/// Answer of execute_dow when the war was declared.
inline constexpr int kDowDeclared = 1;
/// Answer of execute_dow when the declaration is refused.
inline constexpr int kDowRefused = 6;

/// Puts the declaring nation and the target at war with each other (both
/// records marked changed). kDowDeclared, or kDowRefused for a nation
/// outside 0..99, a record not in use, or a nation declaring on itself.
/// This is the least form: the political-point costs, the dependants and
/// the broken alliances come with the diplomacy rules.
int execute_dow(int declarer, int target);

}  // namespace ardensk
