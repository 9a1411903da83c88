/*
 * Checks how typed text, seat passwords and sound preferences behave when the platform is a
 * scripted seam. A test queues the passwords in the order they will be asked for, calls the code,
 * then reads what the seam recorded: beeps, messages, sounds and stops. Password checks take
 * entries from that queue until one is right, the prompt is cancelled or the limit of wrong ones
 * is reached. The sound tests build options in the store, and the play functions decide from them
 * what reaches the seam.
 */
#include <gtest/gtest.h>

#include <sodium.h>

#include <cstring>
#include <string>

#include "dialogs/text_entry.h"
#include "games/seat_password.h"
#include "model/session/sounds.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "platform/scripted_seam.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"
#include "support/temp_folder.h"
#include "ui/option_actions.h"

namespace ardensk {
namespace {

class TextEntryWindow : public ContextTest {
protected:
    ScriptedSeam seam;
};

TEST_F(TextEntryWindow, TwoDifferentEntriesAreRefusedAndTwoEqualOnesAccepted)
{
    // The first argument 1 gives a second, verifying field and no Cancel button; the 0 of the next
    // test gives one field that can be cancelled.
    TextEntry entry(1, "Enter Password", "Verify Password");
    EXPECT_FALSE(entry.cancel_shown());
    entry.first = "Austerlitz";
    EXPECT_EQ(entry.enter_in_first(), TextEntryStep::NextField);
    // One letter short of the first entry, so the comparison fails: both fields are emptied and
    // the same dialog can be filled in again.
    entry.second = "Austerliz";
    EXPECT_EQ(entry.enter_in_second(), TextEntryStep::ReEnter);
    EXPECT_TRUE(entry.warning_shown());
    EXPECT_EQ(entry.first, "");
    EXPECT_EQ(entry.second, "");
    EXPECT_EQ(entry.accepted(), "");
    EXPECT_EQ(seam.beeps, 1);
    entry.first = "Austerlitz";
    entry.second = "Austerlitz";
    EXPECT_EQ(entry.ok(), TextEntryStep::Accepted);
    EXPECT_EQ(entry.accepted(), "Austerlitz");
}

TEST_F(TextEntryWindow, OneFieldTakesWhatIsTypedAnEmptyTextIncluded)
{
    TextEntry entry(0, "Game Name", "");
    EXPECT_TRUE(entry.cancel_shown());
    EXPECT_EQ(entry.enter_in_second(), TextEntryStep::Stay);
    EXPECT_EQ(entry.enter_in_first(), TextEntryStep::Accepted);
    EXPECT_EQ(entry.accepted(), "");
    entry.first = "Campaign";
    EXPECT_EQ(entry.ok(), TextEntryStep::Accepted);
    // Cancelling after an accepted entry also clears the accepted text, so "Campaign" does not
    // survive it.
    EXPECT_EQ(entry.cancel(), TextEntryStep::Cancelled);
    EXPECT_EQ(entry.accepted(), "");
}

class Passwords : public ContextTest {
protected:
    Passwords() { build.nation(MAJOR_SPAIN, "Spain", NATION_KIND_MAJOR); }
    TempGameFolder folder;  ///< where the game is saved on a violation
    ScenarioBuilder build;
    ScriptedSeam seam;
};

TEST_F(Passwords, ARightEntryAfterFiveWrongOnesIsAccepted)
{
    seam.enter_password("Trafalgar");
    ASSERT_EQ(create_player_password(MAJOR_SPAIN), 1);
    // These differ from the password only in the case of the first letter, which counts as wrong.
    // Five wrong entries still leave room for a sixth, and each one beeps.
    for (int i = 0; i < 5; ++i) seam.enter_password("trafalgar");
    seam.enter_password("Trafalgar");
    EXPECT_EQ(check_player_password(MAJOR_SPAIN), 1);
    EXPECT_EQ(seam.beeps, 5);
    EXPECT_TRUE(folder.saved_games().empty());
}

TEST_F(Passwords, TheSixthWrongEntrySavesTheGameBeforeItEnds)
{
    seam.enter_password("Trafalgar");
    ASSERT_EQ(create_player_password(MAJOR_SPAIN), 1);
    // One wrong entry more than the test above allows. The sixth ends the check with
    // kPasswordViolation instead of 0 or 1.
    for (int i = 0; i < 6; ++i) seam.enter_password("80426");
    EXPECT_EQ(check_player_password(MAJOR_SPAIN), kPasswordViolation);
    EXPECT_EQ(seam.count_messages("Security Violation! Exiting Game"), 1);
    EXPECT_EQ(folder.saved_games().size(), 1u);
}

TEST_F(Passwords, TheMasterPasswordOpensEverySeatOnlyWhenTheHostSetIt)
{
    // sodium_init returns 1 when the library is already initialised, so only a negative result is
    // a failure.
    ASSERT_GE(sodium_init(), 0);
    seam.enter_password("Trafalgar");
    ASSERT_EQ(create_player_password(MAJOR_SPAIN), 1);
    // A wrong entry leaves the prompt open, so a cancel must follow it in the queue to end the
    // check with 0.
    seam.enter_password("Admiral");
    seam.cancel_password();
    EXPECT_EQ(check_player_password(MAJOR_SPAIN), 0);  // no master password unless set
    char hash[crypto_pwhash_STRBYTES];
    // The 7 is the length of "Admiral" without its terminator.
    ASSERT_EQ(crypto_pwhash_str(hash, "Admiral", 7, crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                crypto_pwhash_MEMLIMIT_INTERACTIVE),
              0);
    set_master_password_hash(hash);
    seam.enter_password("Admiral");
    EXPECT_EQ(check_player_password(MAJOR_SPAIN), 1);
    // The seat keeps its own password.
    seam.enter_password("Trafalgar");
    EXPECT_EQ(check_player_password(MAJOR_SPAIN), 1);
}

class Sounds : public ContextTest {
protected:
    // The option is built with an empty text, which set_text then replaces. The slot is also the
    // index in option_table by which a test can switch the preference later.
    void preference(int slot, const char* text, bool on)
    {
        OPTION& option = build.option(slot, "", on);
        set_text(option.text, text);
    }
    ScenarioBuilder build;
    ScriptedSeam seam;
};

TEST_F(Sounds, EachSoundFollowsItsPreference)
{
    const struct {
        bool music;
        bool effects;
        std::size_t played;  // of sounds 0, 1, 9 (music) and 3, 7 (effects)
    } cases[] = {{true, true, 5}, {true, false, 3}, {false, true, 2}, {false, false, 0}};
    for (const auto& c : cases) {
        // Slots 1 and 3 are built anew for each case, and the recorded sounds are dropped so that
        // the count belongs to this case alone.
        option_table.clear();
        seam.sounds.clear();
        preference(1, "UMusic", c.music);
        preference(3, "USound Effects", c.effects);
        // 17 and -1 name no sound and play nothing: with both preferences on, seven calls give
        // five sounds. Music alone gives 3, effects alone 2.
        for (int n : {0, 1, 9, 3, 7, 17, -1}) play_sound(n);
        EXPECT_EQ(seam.sounds.size(), c.played) << c.music << c.effects;
    }
    // The last case left both preferences off, so the music has to be switched on again.
    option_table[1].on = 1;
    seam.sounds.clear();
    play_sound(SOUND_INTRO);
    play_sound(SOUND_BACKGROUND_MUSIC);
    ASSERT_EQ(seam.sounds.size(), 2u);
    EXPECT_EQ(seam.sounds.front(), ".\\Sounds\\intro.wav");
    EXPECT_EQ(seam.sounds[1], ".\\Sounds\\bkgndmusic.wav (loop)");
}

TEST_F(Sounds, AFailingSoundOutputWarnsOnce)
{
    preference(3, "USound Effects", true);
    seam.sound_fails = true;
    play_sound(SOUND_LAND_BATTLE);
    play_sound(SOUND_NAVAL_BATTLE);
    play_sound(17);
    EXPECT_EQ(seam.count_messages(kSoundErrorText), 1);
}

TEST_F(Sounds, AMoveSoundSuitsTheUnit)
{
    preference(3, "USound Effects", true);
    build.nation(MAJOR_FRANCE, "France", NATION_KIND_MAJOR);
    build.land_area(5, "Paris", MAJOR_FRANCE, 1);
    build.unit_class(0, "French Corps", UNIT_KIND_CORPS, MAJOR_FRANCE);
    COUNTER& unit = build.unit(1, "FraI Corps", MAJOR_FRANCE, 0, 5, 0);
    std::memset(unit.factors, 0, sizeof unit.factors);
    unit.movement = 4;
    const struct {
        int type;
        // Infantry and cavalry are heard by their maximum even with no current factors, while
        // artillery needs current ones: a maximum of 3 with 0 present is silent.
        int which;  // 0 maximum, 1 current
        const char* sound;
    } cases[] = {{FACTOR_INFANTRY, 0, ".\\Sounds\\menmoving.wav"},
                 {FACTOR_CAVALRY, 0, ".\\Sounds\\cavalrymoving.wav"},
                 {FACTOR_ARTILLERY, 1, ".\\Sounds\\artillerywagons.wav"},
                 {FACTOR_ARTILLERY, 0, nullptr}};
    for (const auto& c : cases) {
        // Without this the infantry of the first case would still be in the unit when cavalry is
        // tried.
        std::memset(unit.factors, 0, sizeof unit.factors);
        unit.factors[c.type][c.which] = 3;
        seam.sounds.clear();
        play_move_sound(1);
        if (c.sound == nullptr) {
            EXPECT_TRUE(seam.sounds.empty());
        } else {
            ASSERT_EQ(seam.sounds.size(), 1u);
            EXPECT_EQ(seam.sounds[0], c.sound);
        }
    }
    // The same infantry that was heard above is silent once the unit has no movement, as is the
    // unit number -1.
    unit.movement = 0;
    unit.factors[FACTOR_INFANTRY][0] = 3;
    seam.sounds.clear();
    play_move_sound(1);
    play_move_sound(-1);
    EXPECT_TRUE(seam.sounds.empty());
}

TEST_F(Sounds, SwitchingTheMusicOffStopsThePlayingSound)
{
    preference(1, "UMusic", true);
    apply_user_preferences();
    EXPECT_EQ(seam.sound_stops, 0);
    // Applying with the music on stops nothing; only the change to off does.
    option_table[1].on = 0;
    apply_user_preferences();
    EXPECT_EQ(seam.sound_stops, 1);
}

}  // namespace
}  // namespace ardensk
