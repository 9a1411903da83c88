// The list of marked nations that the dialogs picking nations fill (calls
// to allies, lending, cessions, suing for peace), and the free states of a
// nation marked changed.
#pragma once

namespace ardensk {

/// Clears the list, then marks 1 every nation the nation is allied with.
void mark_allied_nations(int nation);

/// Clears the list, then marks 1 every nation whose declaration of war on
/// the nation this turn is recorded as exactly 1.
void mark_war_declarers(int nation);

/// Copies the marks 1 and 3 into the nation's peace requests; the other
/// entries keep their values.
void store_nation_marks(int nation);

/// Marks changed every free state of the nation; the number of them.
int mark_free_states_changed(int nation);

}  // namespace ardensk
