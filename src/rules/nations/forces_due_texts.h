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

}  // namespace ardensk
