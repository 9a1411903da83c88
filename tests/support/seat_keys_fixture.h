// Signing keys for the seats of a fixture game: every seat a key pair of its
// own, its seed unlocked as if each player had given his password, and the
// file a test wrote re-signed as the seat that claims it, as a hostile
// player's program signs what it wrote itself.
#pragma once

#include <string>

namespace ardensk {

/// Gives every seat 0..9 a key pair: its public key in the game's table and
/// its seed unlocked on this machine (no lock, so that no password key is
/// derived). A game copied from this one holds the same keys.
void give_every_seat_a_key();

/// Signs the file at the game path anew with the key of `seat` (when -1,
/// as its writer signs it: the seat its header names, or the game's
/// administrator key for an administrator's file): the file's last bytes
/// become the signature of every byte before them.
void sign_comm_file_as(const std::string& game_path, int seat = -1);

/// This machine forgets the seeds of every seat but `seat` (as a player's
/// own machine holds only his): it can sign for no other.
void keep_only_the_seed_of(int seat);

}  // namespace ardensk
