/*
 * Tests a file's length, format, claimed sender, key and signature in that order, and words the
 * refusal a player sees. check_signed_file returns a code, and comm_signature_refusal_text turns
 * that code and the file's header into a message. Neither keeps any state.
 */
#include "model/session/signed_file_check.h"

#include <cstring>

#include "games/comm_file_codes.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"

namespace ardensk {

int check_signed_file(std::span<const std::byte> bytes, const SeatPublicKey* signer_key)
{
    // This minimum covers both the header copy and the subtraction below, which would wrap round
    // on a shorter file; a header and trailer with no body between them pass.
    if (bytes.size() < sizeof(COMM_HEADER) + kSeatSignatureBytes) return kCommHeaderFailed;
    COMM_HEADER h;
    std::memcpy(&h, bytes.data(), sizeof h);
    if (h.format != kCommSignedFormat) return kCommUnsignedFormat;
    if (h.sender < 0 || h.sender >= kSeatKeySeats) return kCommRecordOutOfRange;
    if (signer_key == nullptr) return kCommNoSeatKey;
    // An Ed25519 signature takes 64 bytes, so of a 1000-byte file the first 936 are signed. The
    // header is among them, so changing the sender after signing also fails the check.
    const std::size_t signed_bytes = bytes.size() - kSeatSignatureBytes;
    SeatSignature trailer;
    std::memcpy(trailer, bytes.data() + signed_bytes, sizeof trailer);
    return seat_signature_valid(*signer_key, bytes.first(signed_bytes), trailer) ? kCommDone : kCommBadSignature;
}

namespace {

// What the refusal calls the file, by its kind.
const char* kind_of_file(int type)
{
    switch (type) {
    case COMM_GAME_START: return "Game Start File";
    case COMM_MOVE_FILE: return "Turn File";
    case COMM_PLAYER_SYNC: return "Player Sync File";
    case COMM_BATTLE: return "Battle File";
    case COMM_ADMIN_EDITS: return "Administrator File";
    case COMM_IP_BUFFER: return "Network File";
    default: return "Message File";
    }
}

}  // namespace

std::string comm_signature_refusal_text(int code, const COMM_HEADER& header)
{
    const char* kind = kind_of_file(header.type);
    const char* seat = nation_name_of(header.sender);
    switch (code) {
    case kCommUnsignedFormat:
        return bounded_text("%s Refused! It Claims To Be From %s But Is Of An Older Version, Unsigned: Every Player "
                            "Must Use The Same Version!",
                            kind, seat);
    case kCommNoSeatKey:
        return bounded_text("%s Refused! It Claims To Be From %s, Whose Seat Key This Game Does Not Hold Yet!", kind,
                            seat);
    case kCommBadSignature:
        // A nonzero admin_marker words the refusal around the game host. The other text names the
        // seat twice, hence the repeated argument.
        return header.admin_marker != 0
                   ? bounded_text("%s Refused! It Claims To Be From %s But Is Not Signed By The Game Host!", kind, seat)
                   : bounded_text("%s Refused! It Claims To Be From %s But Is Not Signed By %s's Seat!", kind, seat,
                                  seat);
    default: return "";
    }
}

}  // namespace ardensk
