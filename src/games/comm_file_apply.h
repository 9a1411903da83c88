// Applying a received communication file: its sending seat's signature is
// checked first, then its header (version, game, sequence, administrator
// seal), then every record, and only a file accepted whole puts its
// records into the game. A turn file
// also has its sender's commands replayed and hands over the game clock.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "games/comm_file_checks.h"
#include "model/context/game_context.h"

namespace ardensk {

/// The nation records a game-start file holds across the load of the
/// scenario database; a slot is free while its NATION.id is -1.
inline auto& held_nations = game_context.communication.held_nations;

/// Reads the file at the game path into comm_header and, when every check
/// passes, applies its records: areas (their pools, siege, controllers and
/// nation), provinces and nations whole, seats into player_staging at the
/// seat they name (keeping this machine's password hashes), units (a record
/// with id -1 deletes the unit its name's number names, once per file), the
/// battle, a move file's headline lines and turn headlines, and the public
/// administrator key of a game-start file (read only by
/// apply_game_start_file). With `check_sequence` set, a
/// file ahead of the local counter without a valid administrator seal, a
/// sealed file no newer than the local counter, and a move file of a point
/// of the game this machine has passed (an earlier turn or phase, a part of
/// this phase already taken, or the last turn file taken here) are refused.
/// A record that a newer sealed
/// file carried is passed over in an unsealed file (written before it);
/// every record of a sealed file is noted as the administrator's. An edits
/// file marks none of the records it changes. Returns kCommDone, or the
/// code of the refusal; a refused file changes nothing but comm_header. The
/// refused record, if any, goes to `refusal`. A game-start file is refused
/// here (kCommWrongKind): it would set up the game and its key anew.
int apply_comm_file(const std::string& path, bool check_sequence, CommRefusal* refusal = nullptr);

/// The join's own read of the host's game-start file: applied as
/// apply_comm_file applies a file (no sequence check), and the game takes
/// the file's administrator key. Refused (kCommWrongKind) for a file of
/// another kind, and (kCommForgedAdmin) when the game already holds
/// another key: the join forgets the key of any earlier game first.
int apply_game_start_file(const std::string& path);

/// The stages after the seat's signature, on a file's bytes: what
/// apply_comm_file does once the signature held (a game-start file is
/// refused): the header's checks, the records' checks against what the
/// sender's part may change, then the records taken on trial, undone to the
/// last byte when the game they leave holds a unit the saved-game loader
/// would refuse. A move file read with `check_sequence` must also be the
/// part this game awaits (comm_clock_checks.h). For readers that checked
/// the signature themselves, and for the fuzz targets, which reach the
/// reading with every input.
int apply_comm_bytes(std::span<const std::byte> bytes, bool check_sequence, CommRefusal* refusal = nullptr);

/// The whole handling of a received turn file: 2 when this seat wrote it
/// (nothing changes); -1 when it is refused (a file of another kind too)
/// or fails (its reason shown to
/// every player, the game left as it was); 1 when applied, its sender's
/// commands replayed and the clock taken over, the month advanced when the
/// file ends it.
int process_move_file(const std::string& path);

/// Copies the nation record into the first free held slot; nothing when
/// every slot is in use.
void hold_incoming_nation(const NATION& record);

/// Every held record with a NATION.id in 0..99 replaces the nation record
/// of that number.
void commit_held_nations();

/// Frees every held slot.
void clear_held_nations();

/// What the turn-file loader shows for a file of another kind.
inline constexpr const char* kNotATurnFileText = "Turn File Refused! It Is Not A Turn File!";

/// The message a refused turn file shows (the version message for a file
/// of another version); empty for kCommDone and for results with no message.
std::string comm_refusal_text(int code, const CommRefusal& refusal);

}  // namespace ardensk
