// The turn flow of play by e-mail as the end of a phase sees it: the end of
// a seat's part, which other major powers this machine still waits for in a
// diplomacy phase, which all powers play at once, and the marks of who has
// ended his part.
#pragma once

#include <string>

namespace ardensk {

/// The developer log's line for the turn file of a part of a phase: "Turn
/// File Due: Phase <p> Nation <n> <year> <month> Marker <admin marker>".
std::string turn_file_due_line(int phase, int nation, int year, int month, int admin_marker);

/// Ends the nation's part of phase index `phase` (played in `year`,
/// `month` 0..11) in e-mail play (play modes 3 and 4; nothing in any
/// other mode, nor while a battle has lent a seat to the computer). The
/// part is noted in the developer log (turn_file_due_line, with the
/// administrator marker of the file), what the others replay is recorded
/// by the type of the phase (the setup and options of a setup phase, the
/// forces of a builds phase, the playback marker of a move, combat or
/// economic phase), and the turn file is written to ".\commout". A failed
/// record or file is shown in a message box and leaves the seat as it is;
/// after the file, a seat that can only watch enters view mode, whose
/// caption the status line shows.
void pbem_end_turn(int phase, int nation, int year, int month);

/// In a diplomacy phase, the names of the major powers (nations 0 up to the
/// number of major powers, less one) other than the local nation that
/// neither skip the phase nor have ended their part of it, joined by ", ";
/// empty in any other phase.
std::string get_waiting_nations_text();

/// True when, in a diplomacy phase, `nation` is a major power other than
/// `local` that neither skips the phase nor has ended its part of it.
bool diplomacy_part_awaited(int nation, int local);

/// 1 when no major power 0..6 other than the local nation is still awaited
/// as above (always 1 outside diplomacy phases), else 0.
int all_others_finished();

/// The same, leaving nation `other` out besides the local nation (the
/// sender of a file that would close the phase).
int all_but_finished(int other);

/// When a phase ends: every major among nations 0..9 has not yet ended its
/// part of the next one (NATION.pbem_phase_done 0); in a diplomacy phase
/// the change marks of those majors other than the current nation are
/// cleared, as all of them played that phase at once.
void reset_phase_done_flags();

}  // namespace ardensk
