// The game's sounds, synthesized: short 16-bit mono PCM ".wav" files made
// from tones, noise and envelopes, the same bytes at every build.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ardensk::data {

inline constexpr int kSoundRate = 22050;  ///< samples per second

// A sound as samples in -1..1, mixed from the voices below.
class SoundTrack {
public:
    explicit SoundTrack(double seconds);

    // A tone at `start` seconds: frequency in Hz, length, loudness 0..1; the
    // attack and the release shape its ends. `vibrato` is in Hz of depth.
    void tone(double start, double frequency, double length, double loudness, double attack = 0.01,
              double release = 0.05, double vibrato = 0.0);
    // A burst of filtered noise that decays: cannon, drum or hoof. `dull`
    // 0..1 filters it (1 the dullest), `pitch` adds a falling low thump.
    void burst(double start, double length, double loudness, double dull, double pitch);

    double seconds() const { return static_cast<double>(samples_.size()) / kSoundRate; }
    // The samples as 16-bit integers, scaled so the loudest peak is at 90 %.
    std::vector<std::int16_t> pcm() const;

private:
    std::vector<double> samples_;
    std::uint32_t noise_state_ = 0x12345678u;
    double noise();
};

// The bytes of a RIFF/WAVE file of 16-bit mono PCM at kSoundRate.
std::vector<std::uint8_t> wav_bytes(const std::vector<std::int16_t>& pcm);

// The seventeen sounds of the game in SOUND order, by file name without
// its ".wav".
struct NamedSound {
    std::string name;
    SoundTrack track;
};
std::vector<NamedSound> make_game_sounds();

// Writes every game sound into the folder as NAME.wav; returns how many.
int write_game_sounds(const std::filesystem::path& folder);

}  // namespace ardensk::data
