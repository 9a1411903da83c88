// Writing the communication files that carry records: the game-start, turn,
// player-sync, battle and network-buffer files. Each carries the records
// the change marks name and the recorded commands of the major powers, and
// each is named in ".\commout" from names made safe for a file name.
#pragma once

#include <optional>
#include <string>

#include "model/context/game_context.h"

namespace ardensk {

/// The header of the last communication file written or read.
inline COMM_HEADER& comm_header = game_context.communication.comm_header;

/// The folders of outgoing and incoming files.
inline constexpr const char* kCommOutFolder = ".\\commout";
inline constexpr const char* kCommInFolder = ".\\commin";

/// The version code files carry: the digits of the engine version read as
/// one number (12704 for "1.27.04").
int comm_version_code();

/// The file name (no folder) of a file of `type` 0, 1, 13, 14, 15 or 19
/// written by `sender` in `year`, `month` 0..11 and phase index `phase` (the
/// last three name move files only; an edits file is named by the sequence
/// counter): blanks in the game, nation and phase names become '_', and the
/// whole name goes through the name sanitiser. nullopt for another type or
/// a name the sanitiser refuses.
std::optional<std::string> comm_file_name(int type, int sender, int year, int month, int phase);

/// COMM_HEADER.param3 of a move file of the sender in `month` and phase
/// index `phase`: kCommEndOfMonth when the sender's part ends the month, else 0.
int comm_end_of_month_marker(int sender, int month, int phase);

/// Writes a file of `type` (0 game start, 1 move file, 13 player sync, 14
/// battle, 15 network buffer, 19 the administrator's edits) for the seat
/// `sender`; year, month and phase name a move file (-1 for the other
/// types). A move file of the administration (comm_admin_override set)
/// carries the game's marker and its seal; so do the first move file the
/// host writes after the administrator's edits (note_admin_edit) and every
/// edits file, which each first raise the sequence counter (put back when
/// the file is not written). Each record a sealed file carries is noted as
/// the administrator's (comm_admin_records.h); after an edits file only the
/// sender's own records stay marked. A game-start file carries the game's
/// public administrator key, choosing one first when the game has none.
/// Seat records travel without their password hash. Every file carries
/// the seats' public keys (sealed on the host) and ends with the sending
/// seat's signature (kCommNoSeatKey when this machine cannot sign for
/// it). Returns kCommDone or
/// the failed step's code (kCommCannotOpen also for another type or a
/// refused name, kCommNoAdminKey for an administrator file this machine
/// cannot seal); then compresses and mails it when the options say so, and
/// in DEV builds copies it to ".\commin".
int write_comm_file(int type, int sender, int year, int month, int phase);

/// Reads the first 152 bytes of the file at the game path into `header`,
/// and keeps them in comm_header as the last header read: kCommDone,
/// kCommCannotOpen, or kCommHeaderFailed when the file is shorter (then
/// neither changes).
int read_comm_header(const std::string& path, COMM_HEADER& header);

/// The same, for a caller that only asks the code.
int read_comm_header(const std::string& path);

}  // namespace ardensk
