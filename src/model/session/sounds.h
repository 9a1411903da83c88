// The game's sounds: seventeen numbered wave files in ".\Sounds", each
// gated by the "Music" or the "Sound Effects" preference, played without
// waiting through the window seam. A failing sound output warns once.
#pragma once

namespace ardensk {

/// The numbered sounds (SOUND).
enum SOUND : int {
    SOUND_INTRO = 0,
    SOUND_BACKGROUND_MUSIC = 1,  ///< played in a loop
    SOUND_NAVAL_BATTLE = 2,
    SOUND_LAND_BATTLE = 3,
    SOUND_MEN_MOVING = 4,
    SOUND_CAVALRY_MOVING = 5,
    SOUND_CLICK = 6,
    SOUND_LAND_BATTLE_INTRO = 7,
    SOUND_NAVAL_BATTLE_INTRO = 8,
    SOUND_VICTORY = 9,
    SOUND_START_LAND = 10,
    SOUND_PURSUIT = 11,
    SOUND_CANNONS_LEFT = 12,
    SOUND_CANNONS_RIGHT = 13,
    SOUND_START_SEA = 14,
    SOUND_LAND_BATTLE_SIEGE = 15,
    SOUND_ARTILLERY_WAGONS = 16,
};

inline constexpr const char* kSoundErrorText = "Sound Error! Possible Lack of Hardware Sound Capabilities?";

/// Plays sound `n` when its preference is on; a number outside 0..16 does
/// nothing. The first failure of the sound output shows kSoundErrorText.
void play_sound(int n);

/// Stops whatever sound is playing, the looped music included.
void stop_sound();

/// The move sound of a unit with movement: foot (guard, infantry or militia
/// maxima), else cavalry (maximum), else artillery (current factors);
/// nothing without "Sound Effects" or for no unit.
void play_move_sound(int unit);

}  // namespace ardensk
