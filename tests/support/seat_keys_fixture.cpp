/*
 * Puts signing keys into the game's table and the session, and signs comm files on disk again with
 * them. Each public key lies in the saved game's seat table, its seed in the session beside a flag
 * that it is unlocked. give_every_seat_a_key runs first, since keep_only_the_seed_of compares the
 * public keys it wrote and signing as a seat needs that seat's seed.
 */
#include "support/seat_keys_fixture.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <span>
#include <vector>

#include "games/comm_file_block_table.h"
#include "games/comm_file_signature.h"
#include "model/context/game_context.h"
#include "model/session/seat_signing_keys.h"
#include "platform/paths.h"

namespace ardensk {

void give_every_seat_a_key()
{
    // sodium_init answers 1 when the library is already set up, so only a negative answer is a
    // failure.
    ASSERT_GE(sodium_init(), 0);
    CommState& session = game_context.communication;
    SEAT_KEYS& table = game_context.saved_game.seat_keys;
    for (int seat = 0; seat < kSeatKeySeats; ++seat) {
        auto& seed = session.unlocked_seeds[static_cast<std::size_t>(seat)];
        randombytes_buf(seed.data(), seed.size());
        unsigned char secret[crypto_sign_SECRETKEYBYTES];
        // The pair follows from the seed alone, so the seed is all the session keeps and the
        // secret key stays local.
        crypto_sign_seed_keypair(table.public_key[seat], secret, seed.data());
        session.seed_unlocked[static_cast<std::size_t>(seat)] = true;
        std::memset(&table.lock[seat], 0, sizeof table.lock[seat]);
    }
}

void sign_comm_file_as(const std::string& game_path, int seat)
{
    const auto path = resolve_game_path(game_path);
    std::vector<char> chars;
    {
        std::ifstream in(path, std::ios::binary);
        chars.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // A shorter file would make the subtraction below wrap round to a huge length.
    ASSERT_GE(chars.size(), sizeof(COMM_HEADER) + sizeof(COMM_SEAT_SIGNATURE));
    COMM_HEADER header;
    std::memcpy(&header, chars.data(), sizeof header);
    const std::size_t signed_bytes = chars.size() - sizeof(COMM_SEAT_SIGNATURE);
    const auto bytes = std::as_bytes(std::span(chars.data(), signed_bytes));
    COMM_SEAT_SIGNATURE signature{};
    // An administrator's file is signed as the host signs it; a seat outside
    // the table signs as none, and the file keeps its bytes.
    const bool signed_anew = seat == -1 ? sign_comm_bytes(header, bytes, signature)
                                        : sign_as_seat(seat, bytes, signature.signature);
    if (!signed_anew) return;
    std::memcpy(chars.data() + signed_bytes, &signature, sizeof signature);
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(chars.data(), static_cast<std::streamsize>(chars.size()));
}

void keep_only_the_seed_of(int seat)
{
    CommState& session = game_context.communication;
    const SEAT_KEYS& table = game_context.saved_game.seat_keys;
    for (int s = 0; s < kSeatKeySeats; ++s) {
        // Keys are compared rather than seat numbers, so a seat that shares the kept seat's key
        // keeps its seed too.
        if (std::memcmp(table.public_key[s], table.public_key[seat], kSeatPublicKeyBytes) == 0) continue;
        sodium_memzero(session.unlocked_seeds[static_cast<std::size_t>(s)].data(), kSeatSeedBytes);
        session.seed_unlocked[static_cast<std::size_t>(s)] = false;
    }
}

}  // namespace ardensk
