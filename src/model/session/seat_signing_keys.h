// The seats' signing keys (Ed25519 through libsodium): each seat's key pair
// made on the machine that plays it, its secret half kept there only, locked
// under a key derived from the seat password, and every machine's table of
// the seats' public keys, by which a file between machines is told from a
// forgery.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "games/seat_key_record.h"

namespace ardensk {

using SeatPublicKey = std::uint8_t[kSeatPublicKeyBytes];
using SeatSignature = std::uint8_t[kSeatSignatureBytes];

/// Makes a new key pair for `seat` 0..9 from the system's random source:
/// its public half into the table, its seed locked under `password` (empty
/// for a seat without one) and kept unlocked for this run. False, and
/// nothing changed, for another seat or when no key could be made.
bool make_seat_key(int seat, std::string_view password);

/// The seat `seat` signs with the key of the seat `signer` (the host for
/// the computer seats it plays, a player for every seat he plays): it takes
/// the signer's public key, and no lock of its own.
void share_seat_key(int seat, int signer);

/// Opens the seat's lock with the password, keeping its seed unlocked for
/// this run; true when it opened or was open. False for a seat without a
/// lock here or a wrong password.
bool unlock_seat_key(int seat, std::string_view password);

/// Locks the seat's unlocked seed again under `password` (the seat's
/// password was set or given); false when its seed is not unlocked here.
bool relock_seat_key(int seat, std::string_view password);

/// The seat's password was given (created, or checked as the seat's own):
/// an unlocked seed of the seat is locked anew under it, a locked one is
/// opened with it.
void seat_password_given(int seat, std::string_view password);

/// The seat's public key; false when the table holds none (or the seat is
/// outside 0..9).
bool seat_public_key(int seat, SeatPublicKey& key);

/// Takes a public key for the seat, once: true when taken or already held;
/// false when the seat holds another key, which is kept.
bool take_seat_public_key(int seat, const SeatPublicKey& key);

/// Signs the bytes as the seat, with a seed unlocked here whose public key
/// is the seat's (a lock under no password opens by itself). False when
/// this machine cannot sign for the seat.
bool sign_as_seat(int seat, std::span<const std::byte> bytes, SeatSignature& signature);

/// True when the signature was made over exactly these bytes with the
/// secret half of `key`.
bool seat_signature_valid(const SeatPublicKey& key, std::span<const std::byte> bytes, const SeatSignature& signature);

/// Forgets every seat's key, lock and unlocked seed: a game about to be
/// hosted or joined brings keys of its own.
void forget_seat_keys();

/// A loaded saved game's table replaces the running one; the seeds
/// unlocked for the game before are forgotten.
void take_saved_seat_keys(const SEAT_KEYS& keys);

/// While it lives, the saved game state holds no lock, so that a save
/// written meanwhile (a backup handed to a player) carries none; the locks
/// are put back when it ends.
class SeatLocksWithheld {
public:
    SeatLocksWithheld();
    ~SeatLocksWithheld();
    SeatLocksWithheld(const SeatLocksWithheld&) = delete;
    SeatLocksWithheld& operator=(const SeatLocksWithheld&) = delete;

private:
    SEAT_KEY_LOCK kept_[kSeatKeySeats];
};

}  // namespace ardensk
