// The text of the forces waiting for a nation this turn: its force pool's
// factors by type, the ships finished in the pools of its ports, and the
// pools of its free states. The end of a phase names it when forces are
// left unplaced; the map's panels show it.
#pragma once

#include <string>

namespace ardensk {

/// "<counts>", "(Area Forces)<counts>" or both, each count "%d<letter>"
/// with the letters "gimcahlt" by factor type; a minor's own list starts
/// with "(<name>) ", a major's free states follow as " (FS)<counts>".
/// Empty when nothing is due.
std::string forces_due_text(int nation);

/// "Forces Are Available To Build" (a minor's with "(<name>) " before it)
/// while the nation has at least 3 money and 2 manpower; else empty.
std::string build_advisory(int nation);

/// "Counter May Be Needed For: <counts>" (a minor's with "(<name>) "
/// before it) when factors arrive in the nation's pool in the next three
/// turns for a type that no unplaced unit of it can hold; else empty. The
/// counts name every type due.
std::string counter_advisory(int nation);

/// Whether builds wait for the nation or its free states (nations it
/// holds relation 3 toward): factors available by this turn in their force
/// pools, ships only while the nation's naval warnings are on. -1 nothing
/// waits, 0 land factors, 1 ships (the last kind found: the free states
/// after the nation, each land before ships); `own` gets the nation and
/// `free_state` the last free state with builds waiting, else -1.
int builds_pending(int nation, int& own, int& free_state);

}  // namespace ardensk
