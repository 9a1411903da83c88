// The checks a received communication file passes before any of it is
// applied: every record number within its table, and every record that
// would change something belonging to what the sending seat plays or
// controls. A file with one refused record is refused whole.
#pragma once

#include <string>

#include "games/comm_file_block_table.h"

namespace ardensk {

/// Why a file is refused: a code of comm_file_codes.h and the record it is
/// about ("unit 17", "area 900" ...); code kCommDone when it is accepted.
struct CommRefusal {
    int code = kCommDone;  ///< kCommDone or the code of the refusal
    std::string record;    ///< the refused record; empty when accepted
};

/// The second kind of command that, like a text (kind 22), goes into the
/// buffer of the seat its arg[0] names.
inline constexpr int kMinicodeKindNamedBuffer = 27;

/// The seat 0..9 whose buffer a received command goes into: the one its
/// arg[0] names for kinds 22 and 27, the sender's for every other kind; -1
/// when that is no seat.
int minicode_buffer_of(const MINICODE& record, int sender);

/// The unit a deletion record names: the decimal number at the start of
/// its COUNTER.name, -1 when it names none within the units' table.
int deleted_unit_number(const COUNTER& record);

/// Takes a received seat record into `to`, this machine's record of that
/// seat: never the password hash (which does not travel) and, unless the
/// record comes with the host's whole table of seats (a game-start file),
/// neither the seat's type nor its e-mail, which each machine keeps.
void take_received_seat_fields(PLAYER& to, const PLAYER& received, bool whole_table);

/// Takes the fields of a received area record that replace the local ones:
/// the port's pool, the siege, the city's holder, the controller and the
/// nation. The unit boxes follow from the unit records instead.
void take_received_area_fields(AINFO& to, const AINFO& received);

/// The leader link a received unit record keeps: a link outside -128..549
/// becomes -1.
int received_leader_link(int link);

/// True when a nation record of the file is passed over: in a phase where
/// every major power plays at once, the local record of that nation has
/// already ended its part (NATION.pbem_phase_done 2).
bool nation_record_passed_over(const NATION& record);

/// True for a move file of the last nation of the phase this machine is in
/// that moves the game past that phase: its machine read every other file
/// of the phase before it, and did the work of the phase's end and of the
/// next phase's start for every nation, so its records are the newest of
/// all: beside its sender's own, it may carry what that work changed in
/// any nation's records (comm_phase_end_checks.h).
bool closes_the_phase(const COMM_HEADER& h);

/// Checks every record of the staged file against the live state, as sent
/// by the header's sender (and, for the file that closes the phase, as the
/// phase's end may have changed it): another nation's units and areas only
/// as the battles and moves the file carries change them
/// (comm_foreign_changes.h), the links of the sender's units only to its
/// own units, no unit in a box that holds none, and the battle block as a
/// received battle file is checked. Changes nothing. A file with the
/// administrator marker has its numbers checked only: its caller proves
/// the host's seal on it first.
CommRefusal check_comm_records(const CommFile& file);

}  // namespace ardensk
