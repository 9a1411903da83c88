// The built program texts, help pages and sounds: every file the game opens
// by name is in the game folder, the text files have the lines the game
// reads by number, and the sounds are well-formed short PCM files. Failures
// name the missing file or line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "built_scenario.h"
#include "content_support.h"
#include "help_book.h"
#include "model/store/scenario_database.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "sound_synth.h"

namespace ardensk {
namespace {

namespace fs = std::filesystem;

fs::path game_file(const std::string& relative) { return test::built_game_folder() / relative; }

// What one text file must hold. Line numbers count from 0, so a file whose last used line is 183
// needs at least 184 lines.
struct TextFile {
    std::string name;
    int minimum_lines;
    std::vector<int> used_lines;  // lines that must not be empty
};

// Both ends are included: range(34, 183) gives 150 numbers, and a first above last gives an empty
// list.
std::vector<int> range(int first, int last)
{
    std::vector<int> lines;
    for (int i = first; i <= last; ++i) lines.push_back(i);
    return lines;
}

// Lists the files with fixed names, then adds one caption file for each battle type, 4 to 10 and
// 12, all with the same 16 used lines. A new text file that the game reads by number needs an
// entry here to be covered.
std::vector<TextFile> text_files()
{
    std::vector<TextFile> files = {
        {"kvllabels.txt", 184, range(34, 183)},
        {"kvlerrs.txt", 112, range(0, 111)},
        {"kvltrooptypes.txt", 8, range(0, 7)},
        {"kvlaitalktext.txt", 8, range(0, 7)},
        {"kvlairesponsetext.txt", 5, {3, 4}},
        {"kvlcombatlabels.txt", 16, range(0, 15)},
        {"Credits.txt", 1, {0}},
        {"maplist.txt", 1, {0}},
    };
    // The battle-step captions of each battle type.
    for (const char* type : {"4", "5", "6", "7", "8", "9", "10", "12"})
        files.push_back({std::string("kvlcombatlabels") + type + ".txt", 16, range(0, 15)});
    return files;
}

// Gathers the faults of all files before the single expectation at the end, so one run names
// everything that is wrong instead of stopping at the first file.
TEST(BuiltTexts, HaveEveryLineTheGameReadsByNumber)
{
    std::vector<std::string> faults;
    for (const TextFile& f : text_files()) {
        const std::string& name = f.name;
        const fs::path path = game_file("Data/programtext/" + name);
        if (!fs::exists(path)) {
            faults.push_back(name + " is missing");
            // file_lines would give an empty list for a missing file, and each used line would
            // then be reported as well; skipping leaves one fault for one cause.
            continue;
        }
        const std::vector<std::string> lines = test::file_lines(path);
        if (static_cast<int>(lines.size()) < f.minimum_lines)
            faults.push_back(name + " has " + std::to_string(lines.size()) + " lines");
        // The size test comes before the index, so a file that is too short yields a fault for
        // each used line past its end, besides the one for its line count.
        for (int n : f.used_lines)
            if (n >= static_cast<int>(lines.size()) || lines[static_cast<std::size_t>(n)].empty())
                faults.push_back(name + " line " + std::to_string(n) + " is empty");
    }
    EXPECT_TRUE(faults.empty()) << test::joined(faults);
}

TEST(BuiltTexts, WordTheLinesWhoseMeaningTheRulesFix)
{
    const auto labels = test::file_lines(game_file("Data/programtext/kvllabels.txt"));
    const auto troops = test::file_lines(game_file("Data/programtext/kvltrooptypes.txt"));
    // The sizes are asserted, not just expected, because the lines below index both lists
    // directly; label 114 and troop type 7 must exist before they are read.
    ASSERT_GE(labels.size(), 184u);
    ASSERT_EQ(troops.size(), 8u);
    EXPECT_EQ(labels[34], "Fiasco");
    EXPECT_EQ(labels[35], "Instability");
    EXPECT_EQ(labels[36], "Neutral");
    EXPECT_EQ(labels[37], "Dominant");
    EXPECT_EQ(labels[114], "PP");
    const char first_letters[] = {'G', 'I', 'M', 'C', 'A', 'H', 'L', 'T'};
    // Only the first letter of each troop type is fixed, so its wording may change. An empty line
    // fails without harm, since reading index 0 of an empty string gives the null character.
    for (int t = 0; t < 8; ++t) EXPECT_EQ(troops[static_cast<std::size_t>(t)][0], first_letters[t]) << t;
}

// Walks the key=value lines once and checks each by its key: picture keys must name a file in the
// game folder, the eight speed button hints must equal the troop type texts, and the chart button
// has a fixed hint. Keys of other kinds only need an equals sign.
TEST(BuiltTexts, TheBattleWindowsTextFileHintsItsButtonsAndNamesPicturesThatExist)
{
    const auto lines = test::file_lines(game_file("Data/programtext/combatscr.ini"));
    const auto troops = test::file_lines(game_file("Data/programtext/kvltrooptypes.txt"));
    ASSERT_EQ(troops.size(), 8u);
    std::vector<std::string> faults;
    int hints = 0;
    for (const std::string& line : lines) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) {
            faults.push_back("no value: " + line);
            continue;
        }
        const std::string key = line.substr(0, equals);
        std::string value = line.substr(equals + 1);
        // The key must be longer than the seven letters of "Picture", which also keeps the
        // subtraction from wrapping below zero on short keys.
        if (key.size() > 7 && key.compare(key.size() - 7, 7, "Picture") == 0) {
            // Windows-style paths are brought to the form game_file can join: ".\Data\a.bmp"
            // becomes "./Data/a.bmp" and then "Data/a.bmp".
            std::replace(value.begin(), value.end(), '\\', '/');
            if (value.rfind("./", 0) == 0) value = value.substr(2);
            if (!fs::exists(game_file(value))) faults.push_back(key + " names a missing " + value);
        }
        // Button numbers start at 1 and troop types at 0, so SpeedButton1Hint is held against the
        // first troop type and SpeedButton8Hint against the last.
        for (int t = 0; t < 8; ++t)
            if (key == "SpeedButton" + std::to_string(t + 1) + "Hint") {
                ++hints;
                if (value != troops[static_cast<std::size_t>(t)]) faults.push_back(key + " is not the troop type");
            }
        if (key == "combatbuttonhelpHint" && value != "View Combat Charts") faults.push_back(key + " reads " + value);
    }
    // The loop judges only hints that are present, so the count is what reveals that some are
    // absent.
    EXPECT_EQ(hints, 8);
    EXPECT_TRUE(faults.empty()) << test::joined(faults);
}

TEST(BuiltHelp, OpensTheBookAtEveryTopicTheGameAsksFor)
{
    const fs::path book = game_file("Data/helpfiles/ardensk.htm");
    ASSERT_TRUE(fs::exists(book));
    // A directory is iterated in no fixed order, so the smallest name is kept while all .htm files
    // are looked at.
    std::string first;
    for (const auto& entry : fs::directory_iterator(game_file("Data/helpfiles")))
        if (entry.path().extension() == ".htm" && (first.empty() || entry.path().filename().string() < first))
            first = entry.path().filename().string();
    EXPECT_EQ(first, "ardensk.htm") << "the first page by name is the help book";
    const auto bytes = test::file_bytes(book);
    const std::string html(bytes.begin(), bytes.end());
    // The search is case-sensitive and includes the closing quote. "SETUP" and "Setup" therefore
    // need an anchor each, and "Economic" is not satisfied by the anchor for "Economic_Charts".
    const char* const topics[] = {"SETUP",          "Diplomacy_Charts", "Reinforcement", "Naval_Combat_Charts",
                                  "Land_Combat_Charts", "Economic_Charts", "Setup",       "Diplomacy",
                                  "Builds",         "Naval Movement",   "Naval Combat", "Land Movement",
                                  "Land Combat",    "Economic",         "Month End"};
    std::vector<std::string> missing;
    for (const char* topic : topics)
        if (html.find(std::string("<a name=\"") + topic + "\"") == std::string::npos) missing.push_back(topic);
    EXPECT_TRUE(missing.empty()) << "topics without an anchor: " << test::joined(missing);
    EXPECT_EQ(html.find("<script"), std::string::npos);
    for (const char* page : {"rules", "phases", "movement", "combat", "diplomacy", "economy", "keys"})
        EXPECT_TRUE(fs::exists(game_file(std::string("Data/helpfiles/") + page + ".htm"))) << page;
}

TEST(BuiltHelp, HasATopicForEveryLeaderOfTheScenario)
{
    ASSERT_EQ(test::load_built_scenario(), DB_OK);
    const auto bytes = test::file_bytes(game_file("Data/helpfiles/ardensk.htm"));
    const std::string html(bytes.begin(), bytes.end());
    std::vector<std::string> missing;
    int leaders = 0;
    for (int u : unit_info.used_indices()) {
        const COUNTER& unit = unit_info[u];
        // Index 0 is passed over before its class is looked up, and units of any kind but leader
        // need no topic.
        if (u == 0 || unit_classes[unit.class_index].kind != UNIT_KIND_LEADER) continue;
        ++leaders;
        const std::string name = get_unit_display_name(u);
        // The name is escaped as HTML before the search because the page holds it in that form; a
        // raw "&" would not match the "&amp;" of the anchor.
        if (html.find("<a name=\"" + data::html_escaped(name) + "\"") == std::string::npos) missing.push_back(name);
    }
    // Without this check a scenario with no leaders would pass, as the list of missing topics
    // would stay empty.
    EXPECT_GT(leaders, 0);
    EXPECT_TRUE(missing.empty()) << "leaders without a help topic: " << test::joined(missing);
}

// Checks that the marker gives way to the leader sections, with the name escaped inside its
// anchor, and that a page without the marker comes back unchanged even when there are leaders to
// add.
TEST(HelpBook, AddsEscapedLeaderSectionsAtTheMarker)
{
    const std::vector<data::LeaderTopic> leaders = {{"Ney & Co", "France", 4, 5, 2}};
    const std::string page = data::with_leader_topics("<p>a</p>\n<!-- leaders -->\n<p>b</p>", leaders);
    EXPECT_NE(page.find("<a name=\"Ney &amp; Co\""), std::string::npos) << page;
    EXPECT_NE(page.find("seniority B"), std::string::npos) << page;
    EXPECT_EQ(page.find("<!-- leaders -->"), std::string::npos);
    EXPECT_EQ(data::with_leader_topics("<p>no marker</p>", leaders), "<p>no marker</p>");
}

// Reads four bytes as a little-endian number, starting from the highest byte. The caller must make
// sure that at + 4 does not pass the end. The cast to an unsigned byte stops a negative char from
// filling the upper bits with ones.
std::uint32_t read_u32(const std::vector<char>& b, std::size_t at)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

TEST(BuiltSounds, AreTheSeventeenShortMonoPcmFiles)
{
    const char* const names[] = {"intro",        "bkgndmusic",      "navalbattle",      "landbattle",
                                 "menmoving",    "cavalrymoving",   "click",            "landbattleintro",
                                 "navalbattleintro", "victory",     "startland",        "pursuit",
                                 "cannonsleft",  "cannonsright",    "startsea",         "landbattlesiege",
                                 "artillerywagons"};
    std::vector<std::string> faults;
    for (const char* name : names) {
        const auto bytes = test::file_bytes(game_file(std::string("Sounds/") + name + ".wav"));
        // The size is tested first, so the comparisons and the later reads up to byte 43 stay
        // inside the buffer.
        if (bytes.size() < 44 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
            std::memcmp(bytes.data() + 8, "WAVEfmt ", 8) != 0) {
            faults.push_back(std::string(name) + ".wav");
            continue;
        }
        // Two 16-bit fields are read as one number: the format in the low half and the channel
        // count in the high half, so PCM with one channel gives 0x00010001.
        const std::uint32_t channels_format = read_u32(bytes, 20);  // format 1 (PCM), 1 channel
        const std::uint32_t rate = read_u32(bytes, 24);
        const std::uint32_t data = read_u32(bytes, 40);
        // Requiring data + 44 to equal the file size means that the samples follow the 44-byte
        // header and nothing comes after them. The length limit is ten seconds at two bytes a
        // sample. The variable data does not hide the namespace here, because a name before :: is
        // never looked up as a variable.
        if (channels_format != 0x00010001u || rate != data::kSoundRate || data + 44 != bytes.size() ||
            data > 10u * 2u * data::kSoundRate)
            faults.push_back(std::string(name) + ".wav is not short 16-bit mono PCM");
    }
    EXPECT_TRUE(faults.empty()) << test::joined(faults);
}

TEST(SoundSynth, MakesAudibleSoundsOfAFewSeconds)
{
    for (const data::NamedSound& sound : data::make_game_sounds()) {
        const std::vector<std::int16_t> pcm = sound.track.pcm();
        int peak = 0;
        // Samples are widened to int before the sign is dropped, so -32768 counts as 32768 and
        // fails the upper limit below instead of overflowing.
        for (std::int16_t s : pcm) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 29000) << sound.name;
        EXPECT_LE(peak, 32767) << sound.name;
        EXPECT_GE(sound.track.seconds(), 0.05) << sound.name;
        EXPECT_LE(sound.track.seconds(), 10.0) << sound.name;
    }
}

// Synthesizes the sounds twice and compares the bytes, then compares them with the files in the
// game folder. A change to the synthesis therefore fails here until the sounds are built again.
TEST(SoundSynth, MakesTheSameBytesAtEveryBuild)
{
    const auto first = data::make_game_sounds();
    const auto second = data::make_game_sounds();
    ASSERT_EQ(first.size(), 17u);
    for (std::size_t i = 0; i < first.size(); ++i) {
        const auto bytes = data::wav_bytes(first[i].track.pcm());
        EXPECT_EQ(bytes, data::wav_bytes(second[i].track.pcm())) << first[i].name;
        const auto built = test::file_bytes(game_file("Sounds/" + first[i].name + ".wav"));
        EXPECT_EQ(std::vector<char>(bytes.begin(), bytes.end()), built) << first[i].name;
    }
}

}  // namespace
}  // namespace ardensk
