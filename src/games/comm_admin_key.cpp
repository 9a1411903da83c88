/*
 * Signs files with the game's key pair and checks such signatures through libsodium. Both halves
 * live as hexadecimal text in the save header, shared by all the functions here. Choosing a key
 * writes both halves, while adopting one stores the public half alone. Signing rebuilds the secret
 * key from the seed each time and wipes it afterwards; checking needs just the public half.
 */
#include "games/comm_admin_key.h"

#include <sodium.h>

#include <cstring>

#include "model/context/game_context.h"

namespace ardensk {

namespace {

// The save header holds the key as hexadecimal text: the public half, and
// on the host the seed the secret half is made from.
auto& public_text = game_context.saved_game.save_header.admin_public_key;
auto& seed_text = game_context.saved_game.save_header.admin_key_seed;

// sodium_init gives 0 the first time, 1 when already done and -1 on failure. The static keeps the
// first result, a failure included.
bool sodium_ready()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// The text must be exactly two digits per byte, 64 for a 32-byte key. Empty text fails here, which
// is how an unset key reads as none.
template <std::size_t N>
bool from_hex(const char* text, unsigned char (&out)[N])
{
    std::size_t length = 0;
    if (std::strlen(text) != 2 * N) return false;
    return sodium_hex2bin(out, N, text, 2 * N, nullptr, &length, nullptr) == 0 && length == N;
}

template <std::size_t N, std::size_t M>
void to_hex(const unsigned char (&bytes)[N], char (&text)[M])
{
    // Strictly less, to leave room for the terminator: 32 bytes need at least 65 characters.
    static_assert(2 * N < M);
    std::memset(text, 0, sizeof text);
    sodium_bin2hex(text, sizeof text, bytes, N);
}

// The secret half, made again from the kept seed; false when there is none.
bool secret_key(unsigned char (&secret)[crypto_sign_SECRETKEYBYTES])
{
    unsigned char seed[crypto_sign_SEEDBYTES];
    unsigned char pub[crypto_sign_PUBLICKEYBYTES];
    COMM_ADMIN_KEY kept{};
    if (!sodium_ready() || !from_hex(seed_text, seed) || !admin_public_key(kept)) return false;
    crypto_sign_seed_keypair(pub, secret, seed);
    sodium_memzero(seed, sizeof seed);
    // A seed of another key than the game's public one seals nothing.
    return std::memcmp(pub, kept.key, sizeof pub) == 0;
}

}  // namespace

static_assert(sizeof(COMM_ADMIN_KEY::key) == crypto_sign_PUBLICKEYBYTES);
static_assert(sizeof(COMM_ADMIN_SEAL::signature) == crypto_sign_BYTES);

int choose_admin_key()
{
    if (!sodium_ready()) return 0;
    unsigned char seed[crypto_sign_SEEDBYTES];
    unsigned char pub[crypto_sign_PUBLICKEYBYTES];
    unsigned char secret[crypto_sign_SECRETKEYBYTES];
    randombytes_buf(seed, sizeof seed);
    crypto_sign_seed_keypair(pub, secret, seed);
    to_hex(pub, public_text);
    to_hex(seed, seed_text);
    sodium_memzero(seed, sizeof seed);
    sodium_memzero(secret, sizeof secret);
    return 1;
}

bool has_admin_signing_key()
{
    unsigned char secret[crypto_sign_SECRETKEYBYTES];
    const bool has = secret_key(secret);
    sodium_memzero(secret, sizeof secret);
    return has;
}

bool admin_public_key(COMM_ADMIN_KEY& key)
{
    return from_hex(public_text, key.key);
}

// Tells whether adopt_admin_key would accept the key, without changing anything.
bool admin_key_adoptable(const COMM_ADMIN_KEY& key)
{
    COMM_ADMIN_KEY kept{};
    return !admin_public_key(kept) || std::memcmp(kept.key, key.key, sizeof key.key) == 0;
}

bool adopt_admin_key(const COMM_ADMIN_KEY& key)
{
    COMM_ADMIN_KEY kept{};
    // A key already kept is not replaced: the same key succeeds, a different one is refused.
    if (admin_public_key(kept)) return std::memcmp(kept.key, key.key, sizeof key.key) == 0;
    to_hex(key.key, public_text);
    // A seed still here need not belong to the key just adopted.
    sodium_memzero(seed_text, sizeof seed_text);
    return true;
}

void forget_admin_key()
{
    sodium_memzero(public_text, sizeof public_text);
    sodium_memzero(seed_text, sizeof seed_text);
}

// The seed is blank in the save header while this object lives, so a header copied out meanwhile
// lacks it; the destructor puts it back.
AdminSeedWithheld::AdminSeedWithheld()
{
    std::memcpy(kept_, seed_text, sizeof kept_);
    sodium_memzero(seed_text, sizeof seed_text);
}

AdminSeedWithheld::~AdminSeedWithheld()
{
    std::memcpy(seed_text, kept_, sizeof kept_);
    sodium_memzero(kept_, sizeof kept_);
}

void keep_admin_seed_for(SAVE_HEADER& loaded)
{
    if (loaded.admin_key_seed[0] != '\0' || seed_text[0] == '\0') return;
    // The seed passes on only to a header with the same public key, as it could not sign for
    // another.
    if (std::strncmp(loaded.admin_public_key, public_text, sizeof loaded.admin_public_key) != 0) return;
    std::memcpy(loaded.admin_key_seed, seed_text, sizeof loaded.admin_key_seed);
}

std::int32_t admin_key_marker()
{
    COMM_ADMIN_KEY key{};
    if (!admin_public_key(key)) return 0;
    std::int32_t marker = 0;
    std::memcpy(&marker, key.key, sizeof marker);
    // 0 is kept to mean no key, so a key whose first four bytes are all zero gives 1 instead.
    return marker != 0 ? marker : 1;
}

bool seal_admin_file(std::span<const std::byte> bytes, COMM_ADMIN_SEAL& seal)
{
    unsigned char secret[crypto_sign_SECRETKEYBYTES];
    if (!secret_key(secret)) return false;
    // The signature goes into the seal and the bytes stay as they are; its length is fixed, so
    // none is asked for.
    crypto_sign_detached(seal.signature, nullptr, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                         secret);
    sodium_memzero(secret, sizeof secret);
    return true;
}

bool admin_seal_valid(std::span<const std::byte> bytes, const COMM_ADMIN_SEAL& seal)
{
    COMM_ADMIN_KEY key{};
    if (!sodium_ready() || !admin_public_key(key)) return false;
    return crypto_sign_verify_detached(seal.signature, reinterpret_cast<const unsigned char*>(bytes.data()),
                                       bytes.size(), key.key) == 0;
}

}  // namespace ardensk
