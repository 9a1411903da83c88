// The turn flow of play by e-mail as the end of a phase sees it: which other
// major powers this machine still waits for in a diplomacy phase, which all
// powers play at once, and the marks of who has ended his part.
#pragma once

#include <string>

namespace ardensk {

/// In a diplomacy phase, the names of the major powers (nations 0 up to the
/// number of major powers, less one) other than the local nation that
/// neither skip the phase nor have ended their part of it, joined by ", ";
/// empty in any other phase.
std::string get_waiting_nations_text();

/// 1 when no major power 0..6 other than the local nation is still awaited
/// as above (always 1 outside diplomacy phases), else 0.
int all_others_finished();

/// When a phase ends: every major among nations 0..9 has not yet ended its
/// part of the next one (NATION.pbem_phase_done 0); in a diplomacy phase
/// the change marks of those majors other than the current nation are
/// cleared, as all of them played that phase at once.
void reset_phase_done_flags();

}  // namespace ardensk
