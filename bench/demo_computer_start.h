// The demo game started headless in a scratch copy of the built game folder,
// as the players screen starts it, with every major seated as a person so
// that the start plays no computer part: what the computer's benchmark and
// the all-computer games begin from.
#pragma once

#include <cstdint>
#include <filesystem>

#include "games/player_record.h"
#include "games/players_screen_view.h"
#include "model/queries/dice.h"
#include "model/session/program_texts.h"
#include "model/store/database_catalogue.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "platform/paths.h"
#include "rules/nations/nation_codes.h"
#include "turns/new_game_start.h"

namespace ardensk::bench {

/// Every major's seat set to the player type.
inline void seat_every_major(int type)
{
    for (int major = 0; major < kMajorPowerCount; ++major) player_info[major].type = static_cast<std::int8_t>(type);
}

/// Copies the built game folder into `folder`, makes it the game folder and
/// starts the demo scenario with the dice seeded; false when the start is
/// refused.
inline bool start_demo_game_headless(const std::filesystem::path& folder, std::uint32_t seed)
{
    namespace fs = std::filesystem;
    fs::copy(ARDENSK_GAME_FOLDER, folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    set_game_folder(folder);
    // The map window loads the program's texts as it opens; the headlines need them.
    if (!load_program_texts().empty()) return false;
    char name[kGdfNameSize] = {};
    if (find_gdf_file(name, sizeof name) == 0) return false;
    load_gdf(name, 1);
    list_game_databases();
    if (fill_scenario_list() <= 0 || !init_player_grid(0).empty()) return false;
    for (int seat = 0; seat < kMajorPowerCount; ++seat) {
        select_player_row(seat + 1);
        set_seat_type("Human");
    }
    seed_dice(seed);
    return local_start(0, load_scenario_headless).started;
}

}  // namespace ardensk::bench
