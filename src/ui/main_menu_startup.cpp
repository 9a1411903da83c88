/*
 * Prepares what the main menu shows and answers its questions about the game in progress. Start-up
 * reads the settings, then tests memory, and only with enough of it goes on to the rule options,
 * the game definition and the companion files. The later checks read the stored game state and
 * search for the definition afresh.
 */
#include "ui/main_menu_startup.h"

#include <sys/sysinfo.h>

#include "games/host_settings.h"
#include "games/player_record.h"
#include "model/headlines/headline_log.h"
#include "model/queries/play_mode_queries.h"
#include "model/queries/rule_options.h"
#include "model/session/config_file.h"
#include "model/session/map_selection.h"
#include "model/store/database_catalogue.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/util/version.h"
#include "platform/window_seam.h"
#include "turns/phase_search.h"
#include "ui/companion_programs.h"
#include "ui/shell_texts.h"

namespace ardensk {

namespace {

// The name of the first game definition in the data folder, empty when
// there is none.
std::string first_definition_name()
{
    // A zeroed buffer of fixed size receives the name; a failed search yields an empty string,
    // which callers test for.
    char name[kGdfNameSize] = {};
    return find_gdf_file(name, sizeof name) ? std::string(name) : std::string();
}

}  // namespace

FreeMemory free_memory()
{
    FreeMemory m;
    // The word struct is needed because sysinfo is also the name of the function called next.
    struct sysinfo info {};
    if (sysinfo(&info) == 0) {
        // The counts come in units of mem_unit bytes, so they are widened first and then
        // multiplied; if the call fails, both figures stay 0.
        m.total = static_cast<long long>(info.totalram) * info.mem_unit;
        m.physical = static_cast<long long>(info.freeram + info.bufferram) * info.mem_unit;
    }
    // The address space of a 64-bit process is far beyond any limit the
    // check tests.
    m.address_space = sizeof(void*) >= 8 ? (1LL << 46) : 0;
    return m;
}

std::string map_tile_memory_problem(const FreeMemory& memory)
{
    // A reading of 0 means unknown rather than full, so it is not reported as a shortage.
    if (memory.physical <= 0 || memory.physical >= kMapTileFreeMemory) return {};
    return map_tile_memory_problem_text(memory.physical);
}

MainMenuStart start_main_menu(const FreeMemory& memory)
{
    MainMenuStart start;
    read_config_file();
    apply_host_settings();
    const long long free_total = memory.physical + memory.address_space;
    // A sum of 0 is taken as no reading and lets the start go on. The early return leaves the
    // title and labels empty, so the caller has to look at enough_memory first.
    if (free_total > 0 && free_total < kRequiredFreeMemory) {
        start.enough_memory = false;
        start.memory_message = memory_problem_text(memory.total, memory.physical, memory.address_space);
        return start;
    }
    init_rule_options();
    const std::string name = first_definition_name();
    if (!name.empty()) {
        start.definition_found = true;
        load_gdf(name.c_str(), 1);
        // Written back only after loading, and only when the catalogue call returns more than 0.
        if (list_game_databases() > 0) save_gdf((".\\Data\\" + name).c_str());
        start.title = game_def.title;
    }
    find_help_file();
    find_companion_programs();
    start.version_line = main_menu_version_line();
    start.credit_line = engine_credit_line();
    return start;
}

std::string game_definition_problem()
{
    if (first_definition_name().empty()) return gdf_missing_text();
    // A definition without a month end could never finish a turn.
    return game_definition_playable() ? std::string() : gdf_unplayable_text();
}

MenuButtonsShown menu_buttons_shown()
{
    const bool in_progress = game_state.in_progress != 0;
    const bool pbem = is_email_play();
    // A game by e-mail can still be resumed, but offers saving only in a developer build.
    return {.save = in_progress && (!pbem || is_dev_build()), .resume = in_progress};
}

bool begin_new_game()
{
    // The question is asked only with a game in progress, and only ANSWER_NO keeps that game; the
    // headlines and editor mode are untouched in that case.
    if (game_state.in_progress &&
        window_seam().ask_question(kGameMessageTitle, kQuitGameQuestion, kProceedQuestion) == ANSWER_NO)
        return false;
    clear_headlines();
    editor_mode = 0;
    return true;
}

}  // namespace ardensk
