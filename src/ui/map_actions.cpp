/*
 * Keeps the table of action names, whose order gives each action its index, and looks up, tags and
 * runs actions through that index. Handlers are stored by name and later run by name, and both
 * calls resolve the name with the same search. The enabled tags live in the game context; running
 * an action does not consult them. The same table is also written out as a fixed-size list file.
 */
#include "ui/map_actions.h"

#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "model/context/game_context.h"
#include "model/headlines/headline_log.h"
#include "platform/atomic_file.h"
#include "platform/paths.h"
#include "platform/whole_file.h"

namespace ardensk {

namespace {

// The position of a name is its index in the tags, the handlers and the list file, so inserting or
// moving a name shifts all three. The table must fill kMapActionCount: an entry left out would be
// null, and the search and the file writer read each entry as text.
const char* const kActionNames[kMapActionCount] = {
    "mainmenu", "endphase", "showselnation", "showcurrnation", "savegame", "loadgame", "resume", "addtounit",
    "addtogarrison", "addtofleet", "deletecounter", "actonminor", "tryalliance", "declarewar", "undomove",
    "setleader", "viewbuilds", "unittounit", "loadunit", "unloadunit", "nationemd", "showpsa", "showgps",
    "cancelaction", "sueforpeace", "turnincome", "buildship", "buildland", "movetocity", "attackport",
    "runblockade", "trade", "stoptrade", "clearleader", "savesetup", "loadsetup", "nextbattle", "showpiracy",
    "showantipiracy", "addpiracy", "addantipiracy", "viewfsbuilds", "nextcall", "callally", "createfs",
    "downgrade", "movefromcity", "truce", "loadpbmmsg", "loadpbemfile", "msgtonation", "msgtoall", "forage1",
    "createk", "exeguerilla", "unitorders", "stackmove", "attack", "placedepot", "breakally", "pbemrewind",
    "pbemfastforward", "showpbemadminmenu", "recalldow", "nextpage", "prevpage", "changemove", "assaultcity",
    "givemoney", "lendunit", "unitreport", "viewcorps", "autoforage", "showprisoners", "cede", "unitlevy",
    "reqaccess", "denyaccess", "denyusatrade", "usapeace", "shownations", "aitalk", "supportminor", "deductvps",
    "showdiplomacy", "showsurrendersettings", "startstopusatrade", "lendtomp", "editor", "toggleins", "paradrop",
    "showintel", "showresearch", "showsbombing", "skipphases", "aarmodes"};

bool valid_action(int index) { return index >= 0 && index < kMapActionCount; }

}  // namespace

const char* map_action_name(int index) { return valid_action(index) ? kActionNames[index] : ""; }

int map_action_index(std::string_view name)
{
    // The comparison is exact, case included, and the first match wins.
    for (int i = 0; i < kMapActionCount; ++i)
        if (name == kActionNames[i]) return i;
    return -1;
}

int map_action_tag(int index) { return valid_action(index) ? game_context.map_actions.action_tags[index] : 0; }

void set_map_action_tag(int index, int tag)
{
    if (valid_action(index)) game_context.map_actions.action_tags[index] = tag;
}

bool map_action_has_no_handler(int index)
{
    static const char* const kUnhandled[] = {"runblockade", "exeguerilla", "paradrop",
                                             "showintel",   "showresearch", "showsbombing"};
    // An index out of range yields an empty name, which equals none of these, so the result is
    // false.
    for (const char* name : kUnhandled)
        if (std::strcmp(map_action_name(index), name) == 0) return true;
    return false;
}

void MapActionHandlers::set(std::string_view name, std::function<void()> handler)
{
    const int index = map_action_index(name);
    // A second call for the same name replaces the earlier handler.
    if (valid_action(index)) by_index[static_cast<std::size_t>(index)] = std::move(handler);
}

bool run_map_action(const MapActionHandlers& handlers, std::string_view name)
{
    const int index = map_action_index(name);
    if (!valid_action(index)) return false;
    const auto& handler = handlers.by_index[static_cast<std::size_t>(index)];
    // A red error line belongs to the order it refused: the next order
    // starts without it.
    if (status_line().is_error) show_status("");
    // Calling an empty std::function throws, hence the test. Whichever branch runs, the result is
    // true, because it only tells that the name exists.
    if (handler)
        handler();
    else if (!map_action_has_no_handler(index))
        show_status(kActionNotYetAvailable);
    return true;
}

bool write_action_list_file()
{
    // 510 entries of 255 bytes give 130050 bytes; the entry of action 2 starts at byte 510.
    std::vector<char> table(static_cast<std::size_t>(kActionListEntries) * kActionListEntrySize, '\0');
    for (int i = 0; i < kMapActionCount; ++i) {
        char* entry = table.data() + static_cast<std::size_t>(i) * kActionListEntrySize;
        // One byte less than the entry is copied, so the zero fill always ends the text.
        std::strncpy(entry, kActionNames[i], kActionListEntrySize - 1);
    }
    // The list is the same at every start: a file that already holds it is
    // left as it is rather than written and synced again.
    const std::filesystem::path path = resolve_game_path(kActionListFile);
    const std::optional<WholeFile> present = read_whole_file(path, table.size());
    // The sizes are compared first, so memcmp never reads past a shorter file.
    if (present && present->complete() && present->bytes().size() == table.size() &&
        std::memcmp(present->bytes().data(), table.data(), table.size()) == 0)
        return true;
    AtomicFile file;
    // The chain stops at the first failure, so commit is reached only after the whole table was
    // written.
    return file.open(path) && file.write(table.data(), table.size()) && file.commit();
}

}  // namespace ardensk
