/*
 * Maps a sound number to a wave path and the preference that gates it, then hands the path to the
 * window seam. play_move_sound picks a number from a unit's factors and goes through play_sound,
 * so the failure handling there covers it too. Whether a failure was already reported is kept in
 * game_context.
 */
#include "model/session/sounds.h"

#include "model/session/option_queries.h"
#include "model/store/store.h"
#include "platform/window_seam.h"

namespace ardensk {

namespace {

struct SoundFile {
    const char* path;
    bool music;  ///< gated by "Music"; otherwise by "Sound Effects"
};

// Indexed by SOUND, so the order must follow the enum: entry 6 is click.wav for SOUND_CLICK.
// play_sound takes the last enumerator as its upper bound, so a sound added after it needs that
// bound moved.
constexpr SoundFile kSounds[] = {
    {".\\Sounds\\intro.wav", true},
    {".\\Sounds\\bkgndmusic.wav", true},
    {".\\Sounds\\navalbattle.wav", false},
    {".\\Sounds\\landbattle.wav", false},
    {".\\Sounds\\menmoving.wav", false},
    {".\\Sounds\\cavalrymoving.wav", false},
    {".\\Sounds\\click.wav", false},
    {".\\Sounds\\landbattleintro.wav", false},
    {".\\Sounds\\navalbattleintro.wav", false},
    {".\\Sounds\\victory.wav", true},
    {".\\Sounds\\startland.wav", false},
    {".\\Sounds\\pursuit.wav", false},
    {".\\Sounds\\cannonsleft.wav", false},
    {".\\Sounds\\cannonsright.wav", false},
    {".\\Sounds\\startsea.wav", false},
    {".\\Sounds\\landbattlesiege.wav", false},
    {".\\Sounds\\artillerywagons.wav", false},
};

int maximum(const COUNTER& unit, int type) { return unit.factors[type][COUNTER::factor_maximum]; }
int current(const COUNTER& unit, int type) { return unit.factors[type][COUNTER::factor_current]; }

}  // namespace

void play_sound(int n)
{
    if (n < 0 || n > SOUND_ARTILLERY_WAGONS) return;
    const SoundFile& sound = kSounds[n];
    if (!(sound.music ? is_music_on() : is_sound_effects_on())) return;
    if (window_seam().play_sound_file(sound.path, n == SOUND_BACKGROUND_MUSIC)) return;
    int& shown = game_context.dialogs.sound_error_shown;
    if (shown == 0) {
        // Set before the box opens, so that a failure while it is up does not open a second one.
        shown = 1;
        show_message_box(kSoundErrorText);
    }
}

void stop_sound()
{
    window_seam().stop_sound_file();
}

void play_move_sound(int unit)
{
    if (!is_sound_effects_on() || !unit_info.valid_index(unit)) return;
    const COUNTER& counter = unit_info[unit];
    if (counter.movement == 0) return;
    // The first match wins: a unit with infantry and cavalry maxima sounds as foot. Artillery goes
    // by current factors, so a unit of artillery alone that is down to 0 stays silent.
    if (maximum(counter, FACTOR_GUARD) != 0 || maximum(counter, FACTOR_INFANTRY) != 0 || maximum(counter, FACTOR_MILITIA) != 0)
        play_sound(SOUND_MEN_MOVING);
    else if (maximum(counter, FACTOR_CAVALRY) != 0)
        play_sound(SOUND_CAVALRY_MOVING);
    else if (current(counter, FACTOR_ARTILLERY) != 0)
        play_sound(SOUND_ARTILLERY_WAGONS);
}

}  // namespace ardensk
