// Seat passwords for hot-seat play: creating a seat's password, checking
// it before the seat plays, and the password step the sequencing runs when
// a human seat is to move. A password is never kept in the clear: the seat
// record holds a salted hash of it.
#pragma once

#include <string>
#include <string_view>

#include "games/player_record.h"
#include "games/seat_password_state.h"

namespace ardensk {

/// What every salted password hash begins with: the name of its algorithm.
inline constexpr std::string_view kPasswordHashPrefix = "$argon2";

/// The salted hash of a password as text (at most 127 characters); empty
/// when hashing failed.
std::string hash_password(const std::string& text);

/// True when the stored text is a salted hash rather than a password kept
/// as typed.
bool is_password_hash(std::string_view stored);

/// True when `entry` is the password of `stored`: a salted hash, or (in a
/// record written before passwords were hashed) the password as typed,
/// compared in constant time. A hash outside the bounds of
/// password_hash_bounds.h never matches and is not worked out.
bool password_matches(std::string_view stored, const std::string& entry);

/// Lays a salted hash (made by hash_password) into the seat record in place
/// of its password; false, and the seat unchanged, for a text that is no
/// hash within the bounds of password_hash_bounds.h or does not fit.
bool store_password_hash(PLAYER& seat, const std::string& hash);

/// The host's master password, which opens every seat: a salted hash set
/// by the program's settings. Off (no master password) unless set; an
/// empty text switches it off again.
void set_master_password_hash(const std::string& hash);

/// Result of check_player_password after the sixth wrong entry.
inline constexpr int kPasswordViolation = -1;

/// True when the seat record of the nation holds a password.
bool seat_has_password(int nation);

/// Removes the seat's password (every byte of its hash).
void clear_seat_password(int nation);

/// Empties every byte of the seat record that the password hash lies in,
/// so that a copy of the record can leave this machine.
void strip_password_hash(PLAYER& seat);

/// Copies the bytes of the password hash of `from` into `to`, leaving the
/// rest of `to` as it is.
void copy_password_hash(PLAYER& to, const PLAYER& from);

/// Replaces a password the seat record keeps as typed (a record written
/// before passwords were hashed) by its salted hash; true when it did.
/// A seat without a password, or with a hash, is left as it is.
bool hash_typed_password(PLAYER& seat);

/// Asks the nation's seat for a new password, typed twice ("%s, Create a
/// Password"), and stores its salted hash in the seat record, marking the
/// seat changed. 1 when stored, 0 when cancelled (or the hash failed).
int create_player_password(int nation);

/// Asks the nation's seat for its password ("%s, Enter Your Password")
/// until it is given (1) or the prompt is cancelled (0). A seat without a
/// password is accepted without a prompt. Each wrong entry beeps; the sixth
/// shows "Security Violation! Exiting Game", has the host save the game to
/// its autosave so that nothing is lost, and gives kPasswordViolation: the
/// caller returns the player to the main menu. A seat's own password and
/// the master password (when set) are accepted, compared in constant time.
int check_player_password(int nation);

/// check_player_password for a seat record that need not be live (a saved
/// game's seat, checked before the game is loaded), titled with the
/// nation's name. `rehashed` tells whether a password kept as typed was
/// replaced by its hash in `seat`.
int check_seat_password(PLAYER& seat, const char* nation_name, bool& rehashed);

/// The same, keeping in `own_password` the seat's own password when that
/// one (not the master password) was given, for the caller to open the
/// seat's signing key with; empty otherwise.
int check_seat_password(PLAYER& seat, const char* nation_name, bool& rehashed, std::string& own_password);

/// The password step for the seat of `nation`, about to move in a local
/// game with hot-seat passwords on: in a setup phase a seat without a
/// password is asked to create one, once (a seat that cancels plays without
/// one and is not asked again); in any other phase the seat must give its
/// password.
void run_password_step(int nation);

/// What the last password step did.
PasswordStepOutcome password_step_outcome();

/// Forgets which seats declined to create a password and what the last
/// password step did (a new game starts).
void forget_declined_passwords();

}  // namespace ardensk
