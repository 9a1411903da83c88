// Kingdoms and free states created in play: the creatable states a major
// may found out of their listed provinces, the handover of those provinces
// with their areas and the units of their minor owners, the state's later
// provinces, its dissolution when it holds no province, and who holds a
// nation's capital.
#pragma once

#include "model/tables/classic_scenario.h"

namespace ardensk {

/// Nations fixed by the rules of creatable states.
inline constexpr int kStateAlwaysDissolved = kPoland;  ///< dissolved whatever provinces it holds

/// 1 when the state's entry for the province is 1, else 0.
int is_kingdom_province(int province, int state);

/// A creatable state listing the province that the major may create now
/// (state j >= 0), minus j when an existing state j lists it and the major
/// holds one of its provinces, -1 when none.
int find_creatable_state(int province, int major);

/// The major creates the state out of the listed provinces it holds with no
/// enemy in them: the state, or -1 when no province was taken (the state
/// keeps its creator and status 3 then).
int create_kingdom(int state, int major);

/// As create_kingdom, writing no headlines; "Poland" takes only provinces
/// 77, 79 and 90.
int create_poland(int state, int major);

/// The major hands the province to its state: the owner is kept as the
/// province's previous owner, a minor owner's force pool, the province's
/// areas and that owner's units (lent by it) go to the state, the major's
/// relations with a minor owner are cleared, and "%s Added Province %s To
/// Kingdom %s" is written. Whether the state may take it is the caller's
/// to judge. Nothing for numbers out of range.
void add_kingdom_province(int state, int province, int major);

/// The state takes one more province of its list (entry 1): the state, or
/// -1 when the province is not in its list.
int create_free_state(int state, int province);

/// Dissolves the state when it controls no province (nation 63 always):
/// its provinces and areas go back to their previous owners.
void dissolve_kingdom(int state);

/// Gives the province back to the owner it had before the state took it,
/// with the units that owner had lent the state. Nothing is marked.
void return_province_to_previous_owner(int province, int state);

/// The free state joins every war of its controller: the number of wars
/// added; 0 when it is not the controller's free state.
int free_state_joins_wars(int free_state, int controller);

/// The standing of free state a toward b: 3 at war; -1 not its free state
/// or b at war with a major a is not at war with; 1 when they share an
/// enemy; else 2 in a builds phase, 1 otherwise.
int free_state_war_stance(int a, int b);

/// The creatable state that controls the nation's capital area, or -1.
int free_state_of_capital(int nation);

/// The nation at war with `nation` that holds its capital's city, or -1.
/// Settles the capital's control first (a headline when it changes hands).
int capital_held_by_enemy(int nation);

}  // namespace ardensk
