// The first stage every received communication file passes, before any of
// its records is read: the signature of the seat its header names as the
// sender, checked with that seat's public key, and the format that carries
// it. The seats' keys a file brings are taken here once it was applied.
#pragma once

#include <cstddef>
#include <span>

#include "games/comm_file_block_table.h"
#include "model/session/signed_file_check.h"

namespace ardensk {

/// Checks the file's bytes (the trailer through check_signed_file, the
/// check every received file passes): kCommDone when the header names a seat 0..9 as
/// its sender, the file holds exactly what its header announces and its
/// last bytes are that seat's signature of every byte before them (an
/// administrator's file: the game's administrator key's signature). The
/// seat's key is the one this machine holds; a seat without one here is
/// known only from the host's game-start file (its own key table, sealed
/// with the key that file carries) or, on the host, from the seat's own
/// first file, which carries it. Refusals: kCommUnsignedFormat (a file of
/// the older format, without a signature), kCommRecordOutOfRange (no seat,
/// or counts outside their blocks), kCommWrongVersion (bytes missing or
/// added), kCommNoSeatKey, kCommBadSignature. Reads nothing but the bytes.
int check_comm_signature(std::span<const std::byte> bytes);

/// Signs the bytes of a file of that header: with the sending seat's key,
/// or, for an administrator's file (its marker set), which the host writes
/// in the name of any seat, with the game's administrator key. False when
/// this machine holds no key to sign with.
bool sign_comm_bytes(const COMM_HEADER& header, std::span<const std::byte> bytes, COMM_SEAT_SIGNATURE& signature);

/// Takes the seats' keys an accepted file carries: every key of a table
/// sealed by the game's administrator key, for a seat without one here;
/// on the host, the sender's own key from the sender's first file. Keys a
/// seat already holds are never replaced.
void take_comm_seat_keys(const CommFile& file);

/// Fills the file's key table from this machine's (every public key), sealed
/// when this machine holds the game's administrator key.
void fill_comm_seat_keys(CommFile& file);

}  // namespace ardensk
