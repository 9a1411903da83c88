// The game's administrator key. An administrator file (one whose header
// carries the administrator marker) passes the sequence check and sets every
// seat's counter, so a marker alone would let anyone forge one: instead the
// host chooses a signing pair at game start, the game-start file hands the
// public half to every seat, and each administrator file ends with a seal
// that only the host's secret half can make. Neither half is ever logged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "games/comm_file_block_table.h"
#include "games/save_header_record.h"

namespace ardensk {

/// Chooses a new signing pair for the game from the system's random
/// source and keeps it with the game (the save header carries both halves
/// on the host; no other machine ever holds the secret half). Returns 1, or
/// 0 when no key could be made.
int choose_admin_key();

/// True when this machine holds the secret half of the game's key.
bool has_admin_signing_key();

/// The game's public key; false when the game has none.
bool admin_public_key(COMM_ADMIN_KEY& key);

/// Keeps a received public key as the game's, once: true when the game had
/// no key (or this one already); false, and nothing changed, when the game
/// holds another key, which no file may replace.
bool adopt_admin_key(const COMM_ADMIN_KEY& key);

/// True when adopt_admin_key would take the key.
bool admin_key_adoptable(const COMM_ADMIN_KEY& key);

/// Forgets the game's key, both halves: a machine about to join another
/// game, which brings a key of its own.
void forget_admin_key();

/// While it lives, the save header holds no seed of the secret half, so
/// that a file written meanwhile (a backup that may be handed to a player)
/// carries none; the seed is put back when it ends.
class AdminSeedWithheld {
public:
    AdminSeedWithheld();
    ~AdminSeedWithheld();
    AdminSeedWithheld(const AdminSeedWithheld&) = delete;
    AdminSeedWithheld& operator=(const AdminSeedWithheld&) = delete;

private:
    char kept_[sizeof SAVE_HEADER::admin_key_seed];
};

/// A save header about to replace the running one keeps the running seed
/// when it is a save of the same game's key without a seed (a backup the
/// host loads again), so that the host can still seal its files.
void keep_admin_seed_for(SAVE_HEADER& loaded);

/// The value of COMM_HEADER.admin_marker in the game's administrator
/// files: taken from the public key, never 0; 0 when the game has no key.
std::int32_t admin_key_marker();

/// Seals the bytes of an administrator file; false without the secret half.
bool seal_admin_file(std::span<const std::byte> bytes, COMM_ADMIN_SEAL& seal);

/// True when the seal was made over exactly these bytes with the secret
/// half of the game's key.
bool admin_seal_valid(std::span<const std::byte> bytes, const COMM_ADMIN_SEAL& seal);

}  // namespace ardensk
