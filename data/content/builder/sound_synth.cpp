/*
 * Synthesises the game's sounds from sine tones and filtered noise and writes each as a WAV file.
 * A recipe function makes a SoundTrack of fixed length and mixes voices such as horn, cannon or
 * hoof into it; these all end in tone or burst, which add to one sample buffer. Since the voices
 * add up, loudness only sets the balance within a track: pcm scales the finished mix to a common
 * peak, and wav_bytes puts the header in front. Bursts draw on a running noise state, so their
 * order within a recipe changes the exact samples.
 */
#include "sound_synth.h"

#include <algorithm>
#include <cmath>

#include "platform/atomic_file.h"

namespace ardensk::data {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Frequencies of the notes the fanfares and the music use.
constexpr double kC4 = 261.63, kD4 = 293.66, kE4 = 329.63, kF4 = 349.23, kG4 = 392.00, kA4 = 440.00,
                 kB4 = 493.88, kC5 = 523.25, kE5 = 659.25, kG5 = 783.99, kG3 = 196.00, kC3 = 130.81;

// Lowest byte first, as WAV requires, whatever the byte order of the machine: 44 goes out as 44,
// 0, 0, 0.
void put_u32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void put_u16(std::vector<std::uint8_t>& out, std::uint16_t v)
{
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// Writes exactly four characters and no terminator, which is why the "fmt " tag carries a blank.
void put_tag(std::vector<std::uint8_t>& out, const char* tag)
{
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// A brass-like voice: a tone with its first overtones.
void horn(SoundTrack& t, double start, double frequency, double length, double loudness)
{
    // The overtones at two and three times the frequency are quieter and rise more slowly than the
    // base tone, 0.04 and 0.05 seconds against 0.03, so the note brightens as it starts.
    t.tone(start, frequency, length, loudness, 0.03, 0.08, 2.0);
    t.tone(start, frequency * 2, length, loudness * 0.45, 0.04, 0.08);
    t.tone(start, frequency * 3, length, loudness * 0.2, 0.05, 0.08);
}

void cannon(SoundTrack& t, double start, double loudness)
{
    // The long, dull burst with a 55 Hz tone is the boom; the short, brighter one without a tone
    // is the crack on top of it.
    t.burst(start, 1.6, loudness, 0.85, 55.0);
    t.burst(start, 0.25, loudness * 0.6, 0.3, 0.0);
}

void musket_volley(SoundTrack& t, double start, double loudness)
{
    // The i % 3 term makes the gaps uneven, so the shots sound like separate men: the first four
    // fall at 0, 0.046, 0.092 and 0.105 seconds.
    for (int i = 0; i < 9; ++i) t.burst(start + 0.035 * i + 0.011 * (i % 3), 0.35, loudness * 0.5, 0.25, 0.0);
}

void drum(SoundTrack& t, double start, double loudness) { t.burst(start, 0.22, loudness, 0.7, 110.0); }

void snare_roll(SoundTrack& t, double start, double length, double loudness)
{
    // Strokes last 0.06 seconds but come every 0.045, so they overlap into a roll; a length of 4
    // seconds gives 89 of them.
    for (double at = 0.0; at < length; at += 0.045) t.burst(start + at, 0.06, loudness * 0.35, 0.2, 0.0);
}

void footstep(SoundTrack& t, double start, double loudness) { t.burst(start, 0.09, loudness, 0.75, 70.0); }

void hoof(SoundTrack& t, double start, double loudness)
{
    t.burst(start, 0.07, loudness, 0.55, 160.0);
    t.burst(start + 0.02, 0.05, loudness * 0.5, 0.4, 0.0);
}

void march(SoundTrack& t, double seconds, double loudness)
{
    // Each pass is a pair of steps in half a second. For 3 seconds the pairs start at 0.05, 0.55
    // and so on up to 2.55, six in all.
    for (double at = 0.05; at + 0.1 < seconds; at += 0.5) {
        footstep(t, at, loudness);
        footstep(t, at + 0.25, loudness * 0.8);
        footstep(t, at + 0.03, loudness * 0.6);  // the ranks behind
    }
}

void gallop(SoundTrack& t, double seconds, double loudness)
{
    // Three beats 0.08 seconds apart and then a rest make up each stride of 0.42 seconds. The
    // margin of 0.2 keeps the start of the third beat inside the track.
    for (double at = 0.05; at + 0.2 < seconds; at += 0.42) {
        hoof(t, at, loudness);
        hoof(t, at + 0.08, loudness * 0.8);
        hoof(t, at + 0.16, loudness * 0.9);
    }
}

// A fanfare: notes (frequency, start, length) on the horn.
struct Note {
    double frequency, start, length;
};

// Taking the array by reference lets the compiler find its length N, so no count can disagree with
// the notes. Note starts are relative to offset.
template <std::size_t N>
void play(SoundTrack& t, const Note (&notes)[N], double loudness, double offset = 0.0)
{
    for (const Note& n : notes) horn(t, offset + n.start, n.frequency, n.length, loudness);
}

SoundTrack intro()
{
    SoundTrack t(5.0);
    const Note call[] = {{kG4, 0.0, 0.3}, {kC5, 0.35, 0.3}, {kE5, 0.7, 0.3}, {kG5, 1.05, 0.9},
                         {kE5, 2.1, 0.25}, {kG5, 2.4, 1.4}};
    play(t, call, 0.5);
    snare_roll(t, 0.0, 4.0, 0.6);
    drum(t, 1.05, 0.9);
    drum(t, 2.4, 0.9);
    cannon(t, 3.8, 0.8);
    return t;
}

SoundTrack background_music()
{
    SoundTrack t(8.0);
    // Halving a frequency lowers the note by an octave, so kB4 / 2 is 246.94 Hz, just below kC4.
    const Note tune[] = {{kC4, 0.0, 0.45}, {kE4, 0.5, 0.45}, {kG4, 1.0, 0.45}, {kE4, 1.5, 0.45},
                         {kF4, 2.0, 0.45}, {kA4, 2.5, 0.45}, {kG4, 3.0, 0.9},  {kE4, 4.0, 0.45},
                         {kD4, 4.5, 0.45}, {kF4, 5.0, 0.45}, {kE4, 5.5, 0.45}, {kD4, 6.0, 0.45},
                         {kB4 / 2, 6.5, 0.45}, {kC4, 7.0, 0.9}};
    play(t, tune, 0.3);
    for (double at = 0.0; at < 7.9; at += 1.0) t.tone(at, kC3, 0.9, 0.2, 0.05, 0.2);
    for (double at = 0.0; at < 7.9; at += 0.5) drum(t, at, 0.35);
    return t;
}

SoundTrack naval_battle()
{
    SoundTrack t(4.0);
    // The remainders vary spacing and loudness: the first shots fall at 0.1, 0.62 and 1.0 seconds
    // with loudness 0.7, 0.75 and 0.8. The last starts at 2.42, and the end of its 1.6 seconds is
    // cut off by the track.
    for (int i = 0; i < 6; ++i) cannon(t, 0.1 + 0.45 * i + 0.07 * (i % 2), 0.7 + 0.05 * (i % 3));
    t.burst(0.0, 4.0, 0.08, 0.95, 0.0);  // the sea
    return t;
}

SoundTrack land_battle()
{
    SoundTrack t(4.0);
    musket_volley(t, 0.2, 0.8);
    cannon(t, 0.9, 0.7);
    musket_volley(t, 1.6, 0.7);
    cannon(t, 2.2, 0.8);
    musket_volley(t, 2.9, 0.8);
    snare_roll(t, 0.0, 3.5, 0.3);
    return t;
}

SoundTrack men_moving()
{
    SoundTrack t(3.0);
    march(t, 3.0, 0.8);
    snare_roll(t, 0.0, 0.2, 0.4);
    return t;
}

SoundTrack cavalry_moving()
{
    SoundTrack t(3.0);
    gallop(t, 3.0, 0.8);
    return t;
}

SoundTrack click()
{
    SoundTrack t(0.08);
    t.burst(0.0, 0.03, 0.8, 0.1, 0.0);
    t.tone(0.0, 1800.0, 0.02, 0.4, 0.001, 0.015);
    return t;
}

SoundTrack land_battle_intro()
{
    SoundTrack t(3.0);
    const Note charge[] = {{kG3, 0.0, 0.2}, {kC4, 0.25, 0.2}, {kE4, 0.5, 0.2}, {kG4, 0.75, 0.2},
                           {kE4, 1.0, 0.2}, {kG4, 1.25, 1.0}};
    play(t, charge, 0.5);
    snare_roll(t, 0.0, 2.5, 0.5);
    return t;
}

SoundTrack naval_battle_intro()
{
    SoundTrack t(3.0);
    // The boatswain's call, then the drum beats to quarters.
    t.tone(0.0, 1200.0, 0.5, 0.3, 0.02, 0.05, 30.0);
    t.tone(0.55, 1600.0, 0.6, 0.3, 0.02, 0.1, 30.0);
    for (double at = 1.3; at < 2.9; at += 0.18) drum(t, at, 0.6);
    return t;
}

SoundTrack victory()
{
    SoundTrack t(4.0);
    const Note fanfare[] = {{kC4, 0.0, 0.2}, {kC4, 0.22, 0.2}, {kC4, 0.44, 0.2}, {kE4, 0.66, 0.6},
                            {kD4, 1.3, 0.2},  {kF4, 1.52, 0.6}, {kE4, 2.15, 0.3}, {kG4, 2.5, 1.3}};
    play(t, fanfare, 0.5);
    play(t, fanfare, 0.25, 0.0);
    for (double at = 0.0; at < 3.6; at += 0.66) drum(t, at, 0.6);
    cannon(t, 2.5, 0.5);
    return t;
}

SoundTrack start_land()
{
    SoundTrack t(2.0);
    const Note call[] = {{kG4, 0.0, 0.25}, {kG4, 0.3, 0.25}, {kC5, 0.6, 0.9}};
    play(t, call, 0.5);
    drum(t, 0.6, 0.8);
    return t;
}

SoundTrack pursuit()
{
    SoundTrack t(3.0);
    gallop(t, 3.0, 0.9);
    const Note call[] = {{kC5, 0.0, 0.15}, {kG4, 0.18, 0.15}, {kC5, 0.36, 0.15}, {kE5, 0.54, 0.6}};
    play(t, call, 0.35);
    return t;
}

SoundTrack cannons_on_side(double offset)
{
    SoundTrack t(3.0);
    // Loudness falls from 0.8 to 0.5 over the four shots. The tracks are mono, so the left and
    // right sounds differ only in the offset their caller passes.
    for (int i = 0; i < 4; ++i) cannon(t, offset + 0.55 * i, 0.8 - 0.1 * i);
    return t;
}

SoundTrack start_sea()
{
    SoundTrack t(2.5);
    t.tone(0.0, 1400.0, 0.4, 0.3, 0.02, 0.05, 25.0);
    t.tone(0.45, 1000.0, 0.6, 0.3, 0.02, 0.1, 25.0);
    for (int i = 0; i < 3; ++i) t.tone(1.2 + 0.35 * i, 1800.0, 0.25, 0.25, 0.005, 0.2);  // the ship's bell
    t.burst(0.0, 2.5, 0.06, 0.95, 0.0);
    return t;
}

SoundTrack siege()
{
    SoundTrack t(4.0);
    for (int i = 0; i < 5; ++i) cannon(t, 0.1 + 0.8 * i, 0.9);
    // The blows come every 0.45 seconds against a shot every 0.8, so the two do not fall into one
    // beat.
    for (int i = 0; i < 8; ++i) t.burst(0.4 + 0.45 * i, 0.12, 0.25, 0.35, 0.0);  // the pick-axes at the walls
    return t;
}

SoundTrack artillery_wagons()
{
    SoundTrack t(3.0);
    for (double at = 0.05; at < 2.8; at += 0.3) {
        t.burst(at, 0.15, 0.5, 0.9, 45.0);  // the wheels
        hoof(t, at + 0.1, 0.4);
    }
    t.burst(0.0, 3.0, 0.1, 0.8, 0.0);  // the rumble of the road
    return t;
}

}  // namespace

// The minimum of 0.01 seconds gives a zero or negative length a short silent buffer instead of a
// bad size.
SoundTrack::SoundTrack(double seconds) : samples_(static_cast<std::size_t>(std::max(seconds, 0.01) * kSoundRate), 0.0)
{
}

// The shifts and xors turn 0 into 0, so the state must start at another value or the noise would
// be a constant -1.
double SoundTrack::noise()
{
    // xorshift: the same noise at every build.
    noise_state_ ^= noise_state_ << 13;
    noise_state_ ^= noise_state_ >> 17;
    noise_state_ ^= noise_state_ << 5;
    // Dividing by 2 to the power of 31 and taking off 1 maps the 32-bit state to the range from -1
    // to just under 1.
    return static_cast<double>(noise_state_) / 2147483648.0 - 1.0;
}

void SoundTrack::tone(double start, double frequency, double length, double loudness, double attack, double release,
                      double vibrato)
{
    const long first = std::lround(start * kSoundRate);
    const long count = std::lround(length * kSoundRate);
    double phase = 0.0;
    for (long i = 0; i < count; ++i) {
        const long at = first + i;
        // Samples outside the track are dropped, so a sound may run past the end. The phase stands
        // still for them too, so a tone with a negative start still begins its wave at zero.
        if (at < 0 || at >= static_cast<long>(samples_.size())) continue;
        const double time = static_cast<double>(i) / kSoundRate;
        double envelope = 1.0;
        if (time < attack) envelope = time / attack;
        // Where attack and release overlap, the lower of the two counts. The click's tone of 0.02
        // seconds with a release of 0.015 starts to fall after 0.005. A zero attack or release
        // causes no division, as its test is then false.
        if (length - time < release) envelope = std::min(envelope, (length - time) / release);
        // vibrato is the swing in Hz to either side of the frequency, 5.5 times a second.
        const double f = frequency + vibrato * std::sin(2 * kPi * 5.5 * time);
        // The phase is summed sample by sample because f changes; frequency multiplied by time
        // would bend the pitch further and further as the tone goes on.
        phase += 2 * kPi * f / kSoundRate;
        samples_[static_cast<std::size_t>(at)] += loudness * envelope * std::sin(phase);
    }
}

void SoundTrack::burst(double start, double length, double loudness, double dull, double pitch)
{
    const long first = std::lround(start * kSoundRate);
    const long count = std::lround(length * kSoundRate);
    // keep is the share of the previous value in a low-pass filter: 0 leaves the noise bright,
    // higher values make it duller. At 1 no new noise would get in, hence the cap.
    const double keep = std::clamp(dull, 0.0, 0.99);
    double filtered = 0.0;
    double phase = 0.0;
    for (long i = 0; i < count; ++i) {
        const long at = first + i;
        if (at < 0 || at >= static_cast<long>(samples_.size())) continue;
        const double time = static_cast<double>(i) / kSoundRate;
        // By the end of the burst this has fallen to under one percent, so the cut is not heard as
        // a click. A zero length gives no samples and so no division.
        const double decay = std::exp(-5.0 * time / length);
        filtered = keep * filtered + (1.0 - keep) * noise();
        // Filtering weakens the noise, and this factor makes up for it: 1 for a keep of 0, 3.55
        // for 0.85.
        double value = filtered * (1.0 + 3.0 * keep);
        if (pitch > 0.0) {
            // The tone slides down to half its pitch by the end, from 55 Hz to about 27.5 for the
            // cannon, and fades faster than the noise.
            phase += 2 * kPi * pitch * (1.0 - 0.5 * time / length) / kSoundRate;
            value += 0.8 * std::sin(phase) * std::exp(-8.0 * time / length);
        }
        samples_[static_cast<std::size_t>(at)] += loudness * decay * value;
    }
}

std::vector<std::int16_t> SoundTrack::pcm() const
{
    double peak = 0.0;
    for (double s : samples_) peak = std::max(peak, std::fabs(s));
    // The loudest sample lands at 90 percent of full scale, about 29490, so no sum of voices can
    // overflow 16 bits. A silent track has no peak and gets 0 instead of a division by zero.
    const double scale = peak > 0.0 ? 0.9 * 32767.0 / peak : 0.0;
    std::vector<std::int16_t> out;
    out.reserve(samples_.size());
    for (double s : samples_) out.push_back(static_cast<std::int16_t>(std::lround(s * scale)));
    return out;
}

std::vector<std::uint8_t> wav_bytes(const std::vector<std::int16_t>& pcm)
{
    const auto data_size = static_cast<std::uint32_t>(pcm.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + data_size);
    put_tag(out, "RIFF");
    // This size leaves out the tag and the size field themselves, 8 of the 44 header bytes. 1000
    // samples make 2000 data bytes, 2036 here and a file of 2044.
    put_u32(out, 36 + data_size);
    put_tag(out, "WAVE");
    put_tag(out, "fmt ");
    put_u32(out, 16);
    put_u16(out, 1);  // PCM
    put_u16(out, 1);  // mono
    put_u32(out, kSoundRate);
    // Bytes per second, bytes per sample and bits per sample follow from one channel of 16 bits
    // and must change together with it.
    put_u32(out, kSoundRate * 2);
    put_u16(out, 2);
    put_u16(out, 16);
    put_tag(out, "data");
    put_u32(out, data_size);
    // The cast keeps the bit pattern, so -1 is written as 65535, the two's complement form that
    // WAV uses.
    for (std::int16_t s : pcm) put_u16(out, static_cast<std::uint16_t>(s));
    return out;
}

std::vector<NamedSound> make_game_sounds()
{
    std::vector<NamedSound> sounds;
    // Each name becomes a file name, to which write_game_sounds adds ".wav".
    sounds.push_back({"intro", intro()});
    sounds.push_back({"bkgndmusic", background_music()});
    sounds.push_back({"navalbattle", naval_battle()});
    sounds.push_back({"landbattle", land_battle()});
    sounds.push_back({"menmoving", men_moving()});
    sounds.push_back({"cavalrymoving", cavalry_moving()});
    sounds.push_back({"click", click()});
    sounds.push_back({"landbattleintro", land_battle_intro()});
    sounds.push_back({"navalbattleintro", naval_battle_intro()});
    sounds.push_back({"victory", victory()});
    sounds.push_back({"startland", start_land()});
    sounds.push_back({"pursuit", pursuit()});
    sounds.push_back({"cannonsleft", cannons_on_side(0.05)});
    sounds.push_back({"cannonsright", cannons_on_side(0.3)});
    sounds.push_back({"startsea", start_sea()});
    sounds.push_back({"landbattlesiege", siege()});
    sounds.push_back({"artillerywagons", artillery_wagons()});
    return sounds;
}

int write_game_sounds(const std::filesystem::path& folder)
{
    int written = 0;
    // All tracks are built before the first is written. A failed file ends the loop, but those
    // already committed stay in the folder.
    for (const NamedSound& sound : make_game_sounds()) {
        const std::vector<std::uint8_t> bytes = wav_bytes(sound.track.pcm());
        AtomicFile file;
        if (!file.open(folder / (sound.name + ".wav")) || !file.write(bytes.data(), bytes.size()) || !file.commit())
            return -1;
        ++written;
    }
    return written;
}

}  // namespace ardensk::data
