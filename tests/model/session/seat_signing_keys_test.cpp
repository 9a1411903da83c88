// A seat's signing key on the machine that plays it: made with its secret
// half locked under the seat password, opened again only with that
// password, shared with the seats it signs for, and withheld from a save
// that may leave the machine.
#include <gtest/gtest.h>

#include <cstring>
#include <span>
#include <string>

#include "model/context/game_context.h"
#include "model/session/seat_signing_keys.h"
#include "support/context_test.h"

namespace ardensk {
namespace {

class SeatSigningKeys : public ContextTest {
protected:
    static bool signs_as(int seat, int key_of)
    {
        const std::string text = "a turn file";
        const auto bytes = std::as_bytes(std::span(text.data(), text.size()));
        SeatSignature signature{};
        SeatPublicKey key{};
        return sign_as_seat(seat, bytes, signature) && seat_public_key(key_of, key) &&
               seat_signature_valid(key, bytes, signature);
    }
};

TEST_F(SeatSigningKeys, ASeatsKeyOpensAgainOnlyWithItsPasswordAndSignsForTheSeatsThatShareIt)
{
    ASSERT_TRUE(make_seat_key(2, "Trafalgar"));
    share_seat_key(3, 2);
    EXPECT_TRUE(signs_as(2, 2));
    EXPECT_TRUE(signs_as(3, 2)) << "the seat signs with the key it shares";

    // The game loaded again: the lock is all that is kept.
    const SEAT_KEYS saved = game_context.saved_game.seat_keys;
    take_saved_seat_keys(saved);
    EXPECT_FALSE(signs_as(2, 2)) << "a lock under a password does not open by itself";
    EXPECT_FALSE(unlock_seat_key(2, "Austerlitz"));
    EXPECT_FALSE(unlock_seat_key(3, "Trafalgar")) << "a seat that shares a key holds no lock";
    EXPECT_TRUE(unlock_seat_key(2, "Trafalgar"));
    EXPECT_TRUE(signs_as(3, 2));

    // A save that may leave the machine carries no lock.
    {
        const SeatLocksWithheld withheld;
        SEAT_KEY_LOCK none{};
        EXPECT_EQ(std::memcmp(&game_context.saved_game.seat_keys.lock[2], &none, sizeof none), 0);
    }
    EXPECT_EQ(std::memcmp(&game_context.saved_game.seat_keys.lock[2], &saved.lock[2], sizeof saved.lock[2]), 0);
}

TEST_F(SeatSigningKeys, AKeyHeldForASeatIsNeverReplaced)
{
    ASSERT_TRUE(make_seat_key(4, ""));
    SeatPublicKey held{};
    ASSERT_TRUE(seat_public_key(4, held));
    SeatPublicKey other{};
    other[0] = 1;
    EXPECT_FALSE(take_seat_public_key(4, other));
    EXPECT_TRUE(take_seat_public_key(4, held));
    EXPECT_TRUE(take_seat_public_key(5, other)) << "a seat without a key takes one";
    EXPECT_FALSE(take_seat_public_key(10, other));
}

}  // namespace
}  // namespace ardensk
