/*
 * Turns the parsed records into the global game_def, phase_defs and button_defs. The old
 * definition is cleared first, so it is lost even when a later record fails. Each record goes by
 * its kind to one filler, which checks slot numbers and text lengths before it writes. What no
 * single record can show, a missing game line or month-end phase, is checked after the loop.
 * bound_action_names reads the same button_defs, so it has to run after the fill.
 */
#include "game_definition_source.h"

#include <algorithm>
#include <cstring>

#include "model/layout/record_array.h"
#include "model/layout/record_layout.h"
#include "model/tables/game_definition_file.h"
#include "platform/paths.h"
#include "ui/map_actions.h"

namespace ardensk::data {

namespace {

// phase.type is chosen from this list, with PHASE_SETUP as the default, so the order of the words
// has to agree with the phase type constants.
const std::vector<std::string> kPhaseTypes = {"setup",       "diplomacy",  "builds",   "navalmove", "landmove",
                                              "navalcombat", "landcombat", "economic", "monthend",  "diplomacymultidow"};

// The terminator counts towards the size: a 16-byte field takes at most 15 characters. Zeroing the
// whole field leaves nothing of a longer older text behind the new one.
void put_text(const SourceRecord& r, char* field, std::size_t size, const std::string& text)
{
    if (text.size() + 1 > size) r.fail("'" + text + "' is too long");
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), text.size());
}

// Accepts 0 to count - 1: with a count of 16, 15 passes and 16 fails. Callers index arrays with
// the result, so fail must not return.
int checked_index(const SourceRecord& r, std::size_t word, int count, const char* what)
{
    const int index = r.word_int(word);
    if (index < 0 || index >= count) r.fail(std::string(what) + " " + std::to_string(index) + " is out of range");
    return index;
}

std::string checked_action(const SourceRecord& r, std::size_t word)
{
    const std::string& name = r.word(word);
    const int index = map_action_index(name);
    if (index < 0) r.fail("'" + name + "' is no action of the map window");
    if (map_action_has_no_handler(index)) r.fail("the action '" + name + "' does nothing");
    return name;
}

void fill_game(const SourceRecord& r, std::string& file)
{
    put_text(r, game_def.title, sizeof game_def.title, r.text("title"));
    put_text(r, game_def.subtitle, sizeof game_def.subtitle, r.text("subtitle"));
    file = r.text("file");
    // The name must come back from the sanitizer unchanged, because the caller joins it to the
    // Data folder as it stands.
    const auto safe = sanitize_file_name(file);
    if (file.empty() || !safe || *safe != file) r.fail("file='" + file + "' is no plain file name");
}

void fill_phase(const SourceRecord& r)
{
    const int index = checked_index(r, 0, kPhaseCount, "phase");
    PHASE_DEF& phase = phase_defs[index];
    clear_record(phase);
    phase.id = r.integer("id", index);
    put_text(r, phase.name, sizeof phase.name, r.word(1));
    phase.period = r.integer("period", 1);
    phase.type = r.choice("type", kPhaseTypes, PHASE_SETUP);
}

void fill_button(const SourceRecord& r)
{
    const int phase = checked_index(r, 0, kPhaseCount, "phase");
    const int slot = checked_index(r, 1, kPhaseButtonSlots, "button slot");
    put_text(r, button_defs.phase_actions[phase][slot], sizeof button_defs.phase_actions[phase][slot],
             checked_action(r, 2));
    put_text(r, button_defs.phase_hints[phase][slot], sizeof button_defs.phase_hints[phase][slot], r.word(3));
}

void fill_toolbar(const SourceRecord& r)
{
    // The loop in bound_action_names uses the same 16; change both together.
    const int slot = checked_index(r, 0, 16, "tool-bar slot");
    put_text(r, button_defs.tool_actions[slot], sizeof button_defs.tool_actions[slot], checked_action(r, 1));
}

}  // namespace

std::string fill_game_definition(const std::vector<SourceRecord>& records)
{
    clear_game_definition();
    std::string file;
    for (const SourceRecord& r : records) {
        if (r.kind == "game") {
            fill_game(r, file);
        } else if (r.kind == "database") {
            // Source numbers start at 1 and the array at 0, hence the count plus one:
            // kDatabaseFileCount itself is accepted and goes to the element before it, while 0
            // passes here and is refused by the next check.
            const int n = checked_index(r, 0, kDatabaseFileCount + 1, "database");
            if (n < 1) r.fail("databases are numbered from 1");
            put_text(r, game_def.database_files[n - 1], sizeof game_def.database_files[n - 1], r.word(1));
        } else if (r.kind == "phase") {
            fill_phase(r);
        } else if (r.kind == "button") {
            fill_button(r);
        } else if (r.kind == "toolbar") {
            fill_toolbar(r);
        } else {
            r.fail("unknown record '" + r.kind + "'");
        }
    }
    // fill_game refuses an empty name, so an empty one here means that no game record was seen.
    if (file.empty()) throw SourceError("game_definition.txt: no game line");
    if (!game_definition_has_month_end()) throw SourceError("game_definition.txt: no month-end phase");
    return file;
}

std::vector<std::string> bound_action_names()
{
    std::vector<std::string> names;
    const auto add = [&names](const char* name) {
        if (name[0] != '\0' && std::find(names.begin(), names.end(), name) == names.end()) names.emplace_back(name);
    };
    for (int p = 0; p < kPhaseCount; ++p)
        for (int s = 0; s < kPhaseButtonSlots; ++s) add(button_defs.phase_actions[p][s]);
    for (int s = 0; s < 16; ++s) add(button_defs.tool_actions[s]);
    return names;
}

}  // namespace ardensk::data
