/*
 * Makes, locks, opens and uses signing keys for the seats with libsodium. Public keys and
 * password-sealed seeds lie in the saved game, while opened seeds are kept in the session state.
 * make_seat_key and unlock_seat_key put a seed into the session; sign_as_seat derives the secret
 * key from it for one signature. Seats may hold the same public key, and then the opened seed of
 * one signs for the other.
 */
#include "model/session/seat_signing_keys.h"

#include <sodium.h>

#include <algorithm>
#include <cstring>

#include "model/context/game_context.h"

namespace ardensk {

namespace {

// libsodium takes bare pointers and writes full lengths, so the arrays of the saved layout must
// match its sizes exactly; a difference stops the build here.
static_assert(kSeatPublicKeyBytes == crypto_sign_PUBLICKEYBYTES);
static_assert(kSeatSeedBytes == crypto_sign_SEEDBYTES);
static_assert(kSeatSignatureBytes == crypto_sign_BYTES);
static_assert(sizeof(SEAT_KEY_LOCK::salt) == crypto_pwhash_SALTBYTES);
static_assert(sizeof(SEAT_KEY_LOCK::nonce) == crypto_secretbox_NONCEBYTES);
static_assert(sizeof(SEAT_KEY_LOCK::sealed_seed) == kSeatSeedBytes + crypto_secretbox_MACBYTES);

SEAT_KEYS& table()
{
    return game_context.saved_game.seat_keys;
}

CommState& session()
{
    return game_context.communication;
}

bool sodium_ready()
{
    // sodium_init gives 0 on success and 1 when it had already run, so just a negative value is a
    // failure. The static keeps the first result for later calls.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

bool valid_seat(int seat)
{
    return seat >= 0 && seat < kSeatKeySeats;
}

// Zero bytes throughout mark an entry as not set, for a public key and for a whole lock alike.
template <typename T>
bool all_zero(const T& bytes)
{
    return sodium_is_zero(reinterpret_cast<const unsigned char*>(&bytes), sizeof bytes) == 1;
}

// The key that locks a seed, from the password and the lock's salt, at
// costs a check can always pay.
bool lock_key(std::string_view password, const SEAT_KEY_LOCK& lock, unsigned char (&key)[crypto_secretbox_KEYBYTES])
{
    // The cost limits are not stored in the lock, so changing them here would leave the locks of
    // existing saves impossible to open. The derivation can fail, for instance when its memory
    // cannot be had.
    return crypto_pwhash(key, sizeof key, password.data(), password.size(), lock.salt,
                         crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                         crypto_pwhash_ALG_ARGON2ID13) == 0;
}

bool lock_seed(const std::uint8_t (&seed)[kSeatSeedBytes], std::string_view password, SEAT_KEY_LOCK& lock)
{
    // The lock is built in a local with a fresh salt and nonce and copied out last.
    // relock_seat_key passes the table's own entry and relies on this: after a failure the old
    // lock, and with it the old password, still holds.
    SEAT_KEY_LOCK made{};
    randombytes_buf(made.salt, sizeof made.salt);
    randombytes_buf(made.nonce, sizeof made.nonce);
    unsigned char key[crypto_secretbox_KEYBYTES];
    if (!lock_key(password, made, key)) return false;
    crypto_secretbox_easy(made.sealed_seed, seed, sizeof seed, made.nonce, key);
    sodium_memzero(key, sizeof key);
    lock = made;
    return true;
}

// The seed alone determines the key pair, which is why the seed is the one secret that is stored.
void public_key_of(const std::uint8_t (&seed)[kSeatSeedBytes], SeatPublicKey& key)
{
    unsigned char secret[crypto_sign_SECRETKEYBYTES];
    crypto_sign_seed_keypair(key, secret, seed);
    sodium_memzero(secret, sizeof secret);
}

void keep_unlocked(int seat, const std::uint8_t (&seed)[kSeatSeedBytes])
{
    std::copy(std::begin(seed), std::end(seed), session().unlocked_seeds[static_cast<std::size_t>(seat)].begin());
    session().seed_unlocked[static_cast<std::size_t>(seat)] = true;
}

void forget_unlocked()
{
    for (auto& seed : session().unlocked_seeds) sodium_memzero(seed.data(), seed.size());
    session().seed_unlocked.fill(false);
}

// The seat whose unlocked seed signs for `seat` (its own, or the one whose
// key it shares); -1 when none is unlocked here.
int unlocked_signer(int seat)
{
    for (int s = 0; s < kSeatKeySeats; ++s) {
        if (!session().seed_unlocked[static_cast<std::size_t>(s)]) continue;
        // Public keys are compared, not seat numbers: when seat 1 shares the key of seat 0 and
        // seat 0 is unlocked, the signer for seat 1 is 0.
        if (std::memcmp(table().public_key[s], table().public_key[seat], kSeatPublicKeyBytes) == 0) return s;
    }
    return -1;
}

}  // namespace

bool make_seat_key(int seat, std::string_view password)
{
    if (!valid_seat(seat) || !sodium_ready()) return false;
    std::uint8_t seed[kSeatSeedBytes];
    randombytes_buf(seed, sizeof seed);
    SEAT_KEY_LOCK lock{};
    const bool locked = lock_seed(seed, password, lock);
    // Public key, lock and session seed change together, and not before the locking has worked;
    // otherwise the seat could hold a public key whose seed no password opens.
    if (locked) {
        public_key_of(seed, table().public_key[seat]);
        table().lock[seat] = lock;
        keep_unlocked(seat, seed);
    }
    sodium_memzero(seed, sizeof seed);
    return locked;
}

void share_seat_key(int seat, int signer)
{
    if (!valid_seat(seat) || !valid_seat(signer) || seat == signer) return;
    std::memcpy(table().public_key[seat], table().public_key[signer], kSeatPublicKeyBytes);
    // The sharing seat keeps no lock, so unlock_seat_key has nothing to open for it. The public
    // key is a copy: a new key made later for the signer does not reach this seat.
    sodium_memzero(&table().lock[seat], sizeof table().lock[seat]);
}

bool unlock_seat_key(int seat, std::string_view password)
{
    if (!valid_seat(seat) || !sodium_ready()) return false;
    // With the seed already open the password is not looked at, so true here does not tell that it
    // was the right one.
    if (session().seed_unlocked[static_cast<std::size_t>(seat)]) return true;
    const SEAT_KEY_LOCK& lock = table().lock[seat];
    if (all_zero(lock)) return false;
    unsigned char key[crypto_secretbox_KEYBYTES];
    std::uint8_t seed[kSeatSeedBytes];
    // The box is authenticated: a wrong password or a changed lock makes the opening fail instead
    // of yielding a wrong seed.
    bool opened = lock_key(password, lock, key) &&
                  crypto_secretbox_open_easy(seed, lock.sealed_seed, sizeof lock.sealed_seed, lock.nonce, key) == 0;
    sodium_memzero(key, sizeof key);
    if (opened) {
        // A lock of another key than the seat's public one opens nothing.
        SeatPublicKey made;
        public_key_of(seed, made);
        opened = std::memcmp(made, table().public_key[seat], sizeof made) == 0;
        if (opened) keep_unlocked(seat, seed);
    }
    sodium_memzero(seed, sizeof seed);
    return opened;
}

// Seals the open seed under the new password without asking for the old one. The key pair stays
// the same, so earlier signatures remain valid.
bool relock_seat_key(int seat, std::string_view password)
{
    if (!valid_seat(seat) || !session().seed_unlocked[static_cast<std::size_t>(seat)]) return false;
    std::uint8_t seed[kSeatSeedBytes];
    std::copy_n(session().unlocked_seeds[static_cast<std::size_t>(seat)].begin(), kSeatSeedBytes, seed);
    const bool locked = lock_seed(seed, password, table().lock[seat]);
    sodium_memzero(seed, sizeof seed);
    return locked;
}

void seat_password_given(int seat, std::string_view password)
{
    if (!valid_seat(seat)) return;
    // For an open seed the password given becomes the new one; for a closed seed it is a try at
    // opening. The outcome is not reported.
    if (session().seed_unlocked[static_cast<std::size_t>(seat)])
        (void)relock_seat_key(seat, password);
    else
        (void)unlock_seat_key(seat, password);
}

bool seat_public_key(int seat, SeatPublicKey& key)
{
    if (!valid_seat(seat) || all_zero(table().public_key[seat])) return false;
    std::memcpy(key, table().public_key[seat], sizeof key);
    return true;
}

bool take_seat_public_key(int seat, const SeatPublicKey& key)
{
    if (!valid_seat(seat) || all_zero(key)) return false;
    SeatPublicKey held;
    // The first key taken stays: the same key again is accepted, another is refused, and the table
    // is left alone in both cases.
    if (seat_public_key(seat, held)) return std::memcmp(held, key, sizeof held) == 0;
    std::memcpy(table().public_key[seat], key, sizeof held);
    return true;
}

bool sign_as_seat(int seat, std::span<const std::byte> bytes, SeatSignature& signature)
{
    SeatPublicKey key;
    if (!sodium_ready() || !seat_public_key(seat, key)) return false;
    int signer = unlocked_signer(seat);
    // A seat without a password: its lock opens under the empty one.
    for (int s = 0; signer == -1 && s < kSeatKeySeats; ++s)
        if (std::memcmp(table().public_key[s], key, sizeof key) == 0 && unlock_seat_key(s, "")) signer = s;
    if (signer == -1) return false;
    unsigned char secret[crypto_sign_SECRETKEYBYTES];
    SeatPublicKey made;
    crypto_sign_seed_keypair(made, secret, session().unlocked_seeds[static_cast<std::size_t>(signer)].data());
    // The null stands for the length output, which is not needed because a detached signature has
    // a fixed size.
    crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                         secret);
    sodium_memzero(secret, sizeof secret);
    return true;
}

bool seat_signature_valid(const SeatPublicKey& key, std::span<const std::byte> bytes, const SeatSignature& signature)
{
    if (!sodium_ready() || all_zero(key)) return false;
    return crypto_sign_verify_detached(signature, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                                       key) == 0;
}

void forget_seat_keys()
{
    sodium_memzero(&table(), sizeof table());
    forget_unlocked();
}

void take_saved_seat_keys(const SEAT_KEYS& keys)
{
    // The open seeds belong to the keys being replaced; left marked as unlocked, they would sign
    // for seats whose public keys no longer match.
    forget_unlocked();
    table() = keys;
}

// For the lifetime of the object the table holds public keys but no locks, and the destructor puts
// the kept locks back. A lock written in between is overwritten then. Seeds already open can still
// sign meanwhile, but closed ones cannot be unlocked.
SeatLocksWithheld::SeatLocksWithheld()
{
    std::memcpy(kept_, table().lock, sizeof kept_);
    sodium_memzero(table().lock, sizeof table().lock);
}

SeatLocksWithheld::~SeatLocksWithheld()
{
    std::memcpy(table().lock, kept_, sizeof kept_);
    sodium_memzero(kept_, sizeof kept_);
}

}  // namespace ardensk
