/*
 * Keeps event counters in the game context and mirrors them to a text file, which is rebuilt whole
 * from memory at each write. Starting a log resets the state and writes it; each counted event
 * changes one counter and writes again; closing adds an end stamp. Loading goes the other way and
 * matches counters to events by line position, not by name, so the order of the lines is part of
 * the format.
 */
#include "model/session/systems_test_log.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "model/tables/table_text.h"
#include "model/util/version.h"
#include "platform/atomic_file.h"
#include "platform/paths.h"
#include "platform/text_lines.h"
#include "platform/whole_file.h"
#include "platform/window_seam.h"

namespace ardensk {

namespace {

// Indexed by SYSTEMS_TEST_EVENT. The array has a fixed size, so a name left out would leave a null
// pointer at the end, which init_systems_test_names cannot make a string of.
const char* const kEventNames[kSystemsTestEventCount] = {
    "Place Depot",         "Remove Depot",        "Place Fleet In Port",   "Place Fleet Out Of Port",
    "Illegal Placement",   "Illegal Turn Advance", "Minor DOW",            "Major DOW",
    "Surrender",           "Create Kingdom",      "Create Free State",     "Downgrade Minor",
    "Go Into Fiasco",      "Go Into Instability", "Place Corps",           "Place Fleet",
    "Reinf Corps",         "Reinf Fleet",         "Reinf Depot",           "Reinf Garrison",
    "Interception",        "Blockade Run",        "Relieve Blockade",      "Standard Battle",
    "Port Attack",         "Move To Neutral Minor", "Move To MP With Access", "Illegal Move",
    "Amphib Landing",      "Field Combat",        "Pursuit",               "Outflank",
    "Withdraw",            "Siege Battle",        "Garrison Attack",       "Game Ends"};

// The first eleven names are one blank wider, so that their counters stand
// one place further right.
constexpr int kWideNames = 11;
constexpr int kWideNameWidth = 23;
constexpr int kNameWidth = 22;

const char* const kRuleLine = "#==============================================";

template <std::size_t N>
void set_line(char (&field)[N], const std::string& text)
{
    set_text(field, text.c_str());
}

std::string stamp_text(const char* format)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[64] = {};
    // When strftime returns 0 the buffer's contents are unspecified, so it is made an empty text.
    if (std::strftime(text, sizeof text, format, &local) == 0) text[0] = '\0';
    return text;
}

std::string file_text(bool end_stamp)
{
    std::string text;
    for (const char* line : systems_test.header_lines) text += std::string(line) + "\n";
    for (int event = 0; event < kSystemsTestSlots; ++event) {
        // Slots without a name get no line. The names fill slots 0 to 35 without a gap, so the
        // first counter line is event 0 and the loader can count lines to find the event.
        if (systems_test.names[event][0] == '\0') continue;
        text += std::string(systems_test.names[event]) + "\t\t[" + std::to_string(systems_test.counts[event]) + "]\n";
    }
    // The stamp has to open with a "#" line: the loader stops there and so does not take the blank
    // line further down for a counter.
    if (end_stamp) {
        text += std::string(kRuleLine) + "\n";
        text += "#End Date\t\t\t " + systems_test_timestamp() + "\n";
        text += "\n";
        text += std::string(kRuleLine) + "\n";
    }
    return text;
}

}  // namespace

std::string systems_test_timestamp()
{
    // Both parts follow the C locale in force; in the "C" locale the text has the form
    // MM/DD/YY:HH:MM:SS.
    return stamp_text("%x") + ":" + stamp_text("%X");
}

void init_systems_test_names()
{
    for (int event = 0; event < kSystemsTestEventCount; ++event) {
        std::string name = kEventNames[event];
        const std::size_t width = event < kWideNames ? kWideNameWidth : kNameWidth;
        // "Place Depot" (11 characters, event 0) gains 12 blanks to reach 23, and "Downgrade
        // Minor" (15, event 11) gains 7 to reach 22. "Place Fleet Out Of Port" already fills its
        // 23 and gains none.
        if (name.size() < width) name.append(width - name.size(), ' ');
        set_line(systems_test.names[event], name);
    }
}

void start_systems_test_log()
{
    // This clears the names along with the counters; the write at the end of this function sets
    // them again.
    systems_test = SystemsTestState{};
    set_line(systems_test.header_lines[0], "#Talvane Engine Systems Test Information");
    set_line(systems_test.header_lines[1], kRuleLine);
    set_line(systems_test.header_lines[2],
             std::string("#Version\t          ") + "Version: " + kProgramVersion + " Version Type: " + version_type());
    set_line(systems_test.header_lines[3], "#Start Date/Time\t  " + systems_test_timestamp());
    set_line(systems_test.header_lines[4], "#Parameter Statistics");
    set_line(systems_test.header_lines[5], kRuleLine);
    write_systems_test_log(false);
}

void count_systems_test_event(int event)
{
    if (event < 0 || event >= kSystemsTestEventCount) return;
    ++systems_test.counts[event];
    write_systems_test_log(false);
}

void write_systems_test_log(bool end_stamp)
{
    // The names must be set before the text is built, since file_text leaves out the counter of an
    // unnamed slot.
    init_systems_test_names();
    const std::string text = file_text(end_stamp);
    AtomicFile file;
    // The chain stops at the first step that fails, so nothing is committed after a failed write.
    // A failed write or commit shows the same message as a failed open.
    if (!file.open(resolve_game_path(kSystemsTestFile)) || !file.write(text.data(), text.size()) || !file.commit())
        show_message_box(kSystemsTestFileMissing);
}

void close_systems_test_log()
{
    write_systems_test_log(true);
}

void load_systems_test_log()
{
    const std::optional<WholeFile> file = read_whole_file(resolve_game_path(kSystemsTestFile), kLargestTextFileBytes);
    // A file that was not read completely is treated like a missing one, before any header line or
    // counter is changed.
    if (!file || !file->complete()) {
        show_message_box(kSystemsTestFileMissing);
        return;
    }
    const std::span<const std::byte> bytes = file->bytes();
    const std::vector<std::string> lines =
        split_text_lines(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    std::size_t line = 0;
    // The first lines are taken as header by position, whatever they contain. A shorter file
    // leaves the remaining header lines as they were.
    for (; line < lines.size() && line < kSystemsTestHeaderLines; ++line)
        set_line(systems_test.header_lines[line], lines[line]);
    init_systems_test_names();
    int event = 0;
    for (; line < lines.size(); ++line) {
        if (!lines[line].empty() && lines[line][0] == '#') {
            // The end stamp follows the counters: its lines are no counters.
            if (event > 0) break;
            continue;
        }
        // Lines beyond the last slot are passed over. A blank line is not: it uses up the next
        // event's place with a count of 0.
        if (event >= kSystemsTestSlots) continue;
        int consumed = 0;
        const std::string number = text_between(lines[line].c_str(), "[", "]", consumed);
        const long value = std::strtol(number.c_str(), nullptr, 10);
        // strtol stops at the limits of long and the clamp brings the value into int, so
        // "[5000000000]" loads as 2147483647. Counters the file has no line for keep their values.
        systems_test.counts[event++] = static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
    }
}

}  // namespace ardensk
