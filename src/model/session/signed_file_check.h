// The first stage of reading any file another machine sent (turn, message,
// answer and battle files alike): the trailer of its sending seat's
// signature, checked before any other byte of the file is read, and the
// game's words for a file this stage refuses.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "games/comm_header_record.h"
#include "model/session/seat_signing_keys.h"

namespace ardensk {

/// Checks a file's bytes: kCommDone when its header announces the signed
/// format, names a seat 0..9 as its sender and the file's last bytes (its
/// trailer, a COMM_SEAT_SIGNATURE) are the signature, made with
/// `signer_key`, of every byte before them. The caller finds that key from
/// the header (null when this machine holds none for the seat it claims);
/// it is looked at only once the format and the sender have passed. Refusals:
/// kCommHeaderFailed (shorter than a header and its trailer),
/// kCommUnsignedFormat (a file of the older format), kCommRecordOutOfRange
/// (the sender is no seat), kCommNoSeatKey, kCommBadSignature. Reads
/// nothing of the file but its header.
int check_signed_file(std::span<const std::byte> bytes, const SeatPublicKey* signer_key);

/// The message a refusal of check_signed_file shows, naming the kind of
/// file and the seat it claims; empty for another code.
std::string comm_signature_refusal_text(int code, const COMM_HEADER& header);

}  // namespace ardensk
