// The seats' signing keys as a saved game carries them: every seat's public
// key, which every machine of the game holds alike, and, on the machine that
// plays a seat only, the seed of its secret key locked under the seat
// password. No file between machines ever carries a lock.
#pragma once

#include <cstdint>

#include "model/layout/record_layout.h"

namespace ardensk {

/// Seats a key table holds: one per seat of the game.
inline constexpr int kSeatKeySeats = 10;
/// Bytes of a public signing key (Ed25519) and of the seed of its secret key.
inline constexpr int kSeatPublicKeyBytes = 32;
inline constexpr int kSeatSeedBytes = 32;
/// Bytes of a signature made with a seat's secret key.
inline constexpr int kSeatSignatureBytes = 64;

#pragma pack(push, 1)

/// A seed locked under a key derived from the seat password (argon2id,
/// then an authenticated secret box); all zero when the seat has no lock here.
struct SEAT_KEY_LOCK {
    std::uint8_t salt[16];         ///< the password derivation's salt
    std::uint8_t nonce[24];        ///< the secret box's nonce
    std::uint8_t sealed_seed[48];  ///< the seed, encrypted, with its 16-byte authenticator
};

/// The key table of a game.
struct SEAT_KEYS {
    std::uint8_t public_key[kSeatKeySeats][kSeatPublicKeyBytes];  ///< each seat's public key; all zero = none yet
    SEAT_KEY_LOCK lock[kSeatKeySeats];  ///< the locks of the seats this machine plays (its computer seats' too)
};

#pragma pack(pop)

ARDENSK_CHECK_SIZE(SEAT_KEY_LOCK, 88);
ARDENSK_CHECK_SIZE(SEAT_KEYS, 1200);
ARDENSK_CHECK_OFFSET(SEAT_KEYS, lock, 320);

}  // namespace ardensk
