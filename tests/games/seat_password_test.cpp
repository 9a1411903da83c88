/*
 * Drives the passwords of seats that share one machine, from creating and checking one to the step
 * run when a seat's turn comes. The tests queue answers on the seam before the call that asks for
 * them, then read back the prompts, beeps and messages it recorded. Passwords live in the PLAYER
 * record, so several tests look at its raw bytes. Refusals are remembered between calls, which is
 * why the fixture forgets them on both sides of a test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "games/seat_password.h"
#include "model/store/store.h"
#include "support/sequencing_fixture.h"
#include "turns/player_phase.h"

namespace ardensk {
namespace {

class SeatPassword : public SequencingTest {
protected:
    void SetUp() override
    {
        SequencingTest::SetUp();
        forget_declined_passwords();
        // The address of the option is kept so that a test can switch it off and on again after
        // the set-up.
        hotseat_option = &build.option(kHotSeatSlot, "PBEM-HotSeat Passwords", true);
    }
    void TearDown() override
    {
        forget_declined_passwords();
        SequencingTest::TearDown();
    }

    static constexpr int kHotSeatSlot = 3;
    OPTION* hotseat_option = nullptr;

    // Searches the whole record and not just the password field, so a plain copy left in another
    // field is found too. The bound i + length <= sizeof(PLAYER) keeps the last comparison inside
    // the record.
    static bool record_contains(int seat, const char* text)
    {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&player_info[seat]);
        const std::size_t length = std::strlen(text);
        for (std::size_t i = 0; i + length <= sizeof(PLAYER); ++i) {
            if (std::memcmp(bytes + i, text, length) == 0) return true;
        }
        return false;
    }
};

TEST_F(SeatPassword, CreatedPasswordIsKeptAsASaltedHash)
{
    seam.enter_password("Austerlitz");
    EXPECT_EQ(create_player_password(MAJOR_SPAIN), 1);
    EXPECT_TRUE(seat_has_password(MAJOR_SPAIN));
    EXPECT_FALSE(record_contains(MAJOR_SPAIN, "Austerlitz"));
    // "$argon2" is the 7-character start shared by the text forms of the Argon2 hashes.
    EXPECT_EQ(std::strncmp(player_info[MAJOR_SPAIN].password, "$argon2", 7), 0);
    // The last byte must stay zero: the hash has to fit the field with its terminator, or ending
    // the text on loading would cut it.
    EXPECT_EQ(player_info[MAJOR_SPAIN].password[sizeof(PLAYER::password) - 1], '\0');
    EXPECT_EQ(change_marks.changed_players[MAJOR_SPAIN], 1);
    // One queued entry answers one prompt, which asks for the password and its repetition
    // together.
    ASSERT_EQ(seam.password_prompts.size(), 1u);
    EXPECT_EQ(seam.password_prompts[0].title, "Spain, Create a Password");
    EXPECT_EQ(seam.password_prompts[0].text, "Enter Password\nVerify Password");

    // The same password for another seat gives another hash.
    seam.enter_password("Austerlitz");
    ASSERT_EQ(create_player_password(MAJOR_PRUSSIA), 1);
    EXPECT_NE(std::memcmp(&player_info[MAJOR_SPAIN], &player_info[MAJOR_PRUSSIA], sizeof(PLAYER)), 0);
}

// Comparing the whole record with its earlier copy catches hash bytes left behind a terminator,
// which seat_has_password alone might not show.
TEST_F(SeatPassword, ClearingRemovesEveryByteOfTheHash)
{
    PLAYER before;
    std::memcpy(&before, &player_info[MAJOR_SPAIN], sizeof before);
    seam.enter_password("Ulm");
    ASSERT_EQ(create_player_password(MAJOR_SPAIN), 1);
    clear_seat_password(MAJOR_SPAIN);
    EXPECT_FALSE(seat_has_password(MAJOR_SPAIN));
    EXPECT_EQ(std::memcmp(&before, &player_info[MAJOR_SPAIN], sizeof before), 0);
}

TEST_F(SeatPassword, TheHashSurvivesACopyOfTheRecord)
{
    seam.enter_password("Jena");
    ASSERT_EQ(create_player_password(MAJOR_SPAIN), 1);
    PLAYER copy;
    std::memcpy(&copy, &player_info[MAJOR_SPAIN], sizeof copy);
    copy.terminate_texts();  // what a reader does after loading the record
    player_info[MAJOR_SPAIN] = copy;
    seam.enter_password("Jena");
    EXPECT_EQ(check_player_password(MAJOR_SPAIN), 1);
}

// The first check beeps once for "wrong", and the cancelled one adds no beep. Six entries of
// "eylau", wrong only in its case, then bring the count to 1 + 6 = 7, so the seventh queued entry
// is not used.
TEST_F(SeatPassword, CheckAcceptsCancelsAndEndsAfterSixWrongEntries)
{
    seam.enter_password("Eylau");
    ASSERT_EQ(create_player_password(MAJOR_SPAIN), 1);

    seam.enter_password("wrong");
    seam.enter_password("Eylau");
    EXPECT_EQ(check_player_password(MAJOR_SPAIN), 1);
    EXPECT_EQ(seam.beeps, 1);
    EXPECT_EQ(seam.password_prompts.back().title, "Spain, Enter Your Password");

    seam.cancel_password();
    EXPECT_EQ(check_player_password(MAJOR_SPAIN), 0);

    for (int i = 0; i < 7; ++i) seam.enter_password("eylau");
    EXPECT_EQ(check_player_password(MAJOR_SPAIN), kPasswordViolation);
    EXPECT_EQ(seam.count_messages("Security Violation! Exiting Game"), 1);
    EXPECT_EQ(seam.beeps, 7);
}

// Seats run from 0 to 9, so -1 and 10 are refused with 0, while a valid seat without a password is
// let in with 1.
TEST_F(SeatPassword, SeatWithoutPasswordIsAcceptedWithoutAPrompt)
{
    EXPECT_EQ(check_player_password(MAJOR_SPAIN), 1);
    EXPECT_TRUE(seam.password_prompts.empty());
    EXPECT_EQ(check_player_password(-1), 0);
    EXPECT_EQ(create_player_password(10), 0);
}

// "Wagra" is refused, so the stored text is compared in full and not as a prefix. The first
// correct entry replaces the plain text by a hash, and the last check runs against that hash.
TEST_F(SeatPassword, PasswordTypedBeforeHashingIsAcceptedAndThenHashed)
{
    set_text(player_info[MAJOR_SPAIN].password, "Wagram");
    seam.enter_password("Wagra");
    seam.enter_password("Wagram");
    EXPECT_EQ(check_player_password(MAJOR_SPAIN), 1);
    EXPECT_FALSE(record_contains(MAJOR_SPAIN, "Wagram"));
    seam.enter_password("Wagram");
    EXPECT_EQ(check_player_password(MAJOR_SPAIN), 1);
}

// No entry is queued for the first prompt, which therefore counts as cancelled. During setup that
// gives Declined and is remembered, so the second step for the same seat shows no prompt. In a
// later phase a seat with a password is asked for it each time, and cancelling there gives
// Cancelled instead.
TEST_F(SeatPassword, SetupSeatThatCancelsIsNotAskedAgain)
{
    game_state.phase = kSetupIndex;
    game_state.current_nation = MAJOR_FRANCE;
    // Cancelling never loops: the seat plays on without a password.
    EXPECT_EQ(end_player_phase(), MAJOR_GREAT_BRITAIN);
    EXPECT_EQ(password_step_outcome(), PasswordStepOutcome::Declined);
    EXPECT_EQ(seam.password_prompts.size(), 1u);
    EXPECT_EQ(seam.password_prompts[0].title, "Great Britain, Create a Password");
    EXPECT_FALSE(seat_has_password(MAJOR_GREAT_BRITAIN));

    run_password_step(MAJOR_GREAT_BRITAIN);
    EXPECT_EQ(seam.password_prompts.size(), 1u);

    // Spain creates one; in later phases Spain must give it.
    game_state.current_nation = MAJOR_SPAIN;
    seam.enter_password("Trafalgar");
    run_password_step(MAJOR_SPAIN);
    EXPECT_EQ(password_step_outcome(), PasswordStepOutcome::Created);
    game_state.phase = kBuildsIndex;
    seam.enter_password("Trafalgar");
    run_password_step(MAJOR_SPAIN);
    EXPECT_EQ(password_step_outcome(), PasswordStepOutcome::Accepted);
    seam.cancel_password();
    run_password_step(MAJOR_SPAIN);
    EXPECT_EQ(password_step_outcome(), PasswordStepOutcome::Cancelled);
}

// Each condition is broken on its own: first the option is off in a local game, then it is on in a
// game by e-mail.
TEST_F(SeatPassword, StepRunsOnlyInLocalGamesWithTheOptionOn)
{
    game_state.phase = kSetupIndex;
    game_state.current_nation = MAJOR_SPAIN;
    hotseat_option->on = 0;
    run_password_step(MAJOR_SPAIN);
    EXPECT_TRUE(seam.password_prompts.empty());

    hotseat_option->on = 1;
    game_state.play_mode = PLAY_MODE_PBEM_HOST;
    run_password_step(MAJOR_SPAIN);
    EXPECT_TRUE(seam.password_prompts.empty());
    EXPECT_EQ(password_step_outcome(), PasswordStepOutcome::NotAsked);
}

}  // namespace
}  // namespace ardensk
