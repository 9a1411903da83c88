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

}  // namespace ardensk
