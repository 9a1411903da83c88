#include "games/autosave.h"

#include <cstdio>
#include <filesystem>

#include "games/comm_admin_key.h"
#include "games/player_record.h"
#include "games/saved_games.h"
#include "games/seats.h"
#include "model/context/game_context.h"
#include "model/headlines/headline_log.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/play_mode_queries.h"
#include "model/queries/play_order.h"
#include "model/queries/relation_reads.h"
#include "model/session/seat_signing_keys.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "platform/background_writes.h"
#include "platform/paths.h"
#include "rules/questions/questions.h"

namespace ardensk {

namespace {

constexpr int kSeatNations = 10;

// The game path of a file in a save folder, its name checked whole.
std::optional<std::string> in_save_folder(const char* folder, const std::string& file)
{
    const auto safe = sanitize_file_name(file);
    if (!safe) return std::nullopt;
    return std::string(folder) + "\\" + *safe;
}


// The seat lent to the computer stands in for a remote player during one
// battle start: nothing is saved until the start has given it back, so
// that no save carries a battle half-started.
bool seat_lent_for_battle() { return game_context.combat.seat_on_loan != -1; }

// Saves to the path; false for a refused name or a failed save.
bool saved(const std::optional<std::string>& path)
{
    return path && save_game(path->c_str()) > 0;
}

bool is_email_host_major(int nation)
{
    return nation_kind_of(nation) == NATION_KIND_MAJOR && player_info[nation].type == PLAYER_TYPE_EMAIL_HOST;
}

}  // namespace

std::optional<std::string> autosave_path(const char* phase_name)
{
    return in_save_folder(".\\Save", std::string("AutoSave Game ") + phase_name + ".sav");
}

std::optional<std::string> pbem_autosave_path(const char* game_name, const char* nation_name)
{
    return in_save_folder(".\\Save", std::string(game_name) + "_" + nation_name + ".sav");
}

std::optional<std::string> backup_save_path(const char* game_name, const char* month, const char* nation_name)
{
    return in_save_folder(".\\save",
                          std::string(game_name) + "_" + month + "_backup_forplayer_" + nation_name + ".sav");
}

void autosave_game()
{
    // An autosave that failed on the disk since the last one is told now,
    // on the game's own thread.
    for (int failed = take_failed_background_writes(); failed > 0; --failed)
        show_game_message(-1, kAutosaveFailed, false);
    if (is_email_play() || seat_lent_for_battle()) return;
    // Nothing of the game is lost when the program ends before the write
    // does (the previous pair stands), so play does not wait for the disk.
    const auto path = autosave_path(phase_name_at(game_state.phase));
    if (!path || save_game_in_background(path->c_str()) != SAVE_OK) show_game_message(-1, kAutosaveFailed, false);
}

void autosave_pbem_game()
{
    if (!is_email_play() || seat_lent_for_battle()) return;
    if (!saved(pbem_autosave_path(game_state.game_name, nation_name_of(get_local_nation()))))
        show_game_message(-1, kAutosaveFailed, false);
    char status[kMessageBufferSize];
    if (std::snprintf(status, sizeof status, kAutosavedStatus, game_state.game_name) < 0) status[0] = '\0';
    show_status(status);
}

int backup_saves_with_free_space(std::uint64_t free_bytes)
{
    std::uint64_t hosts = 0;
    for (int n = 0; n < kSeatNations; ++n) hosts += is_email_host_major(n) ? 1 : 0;
    if (free_bytes <= kBackupSpacePerHost * hosts) return -1;

    const int play_mode = game_state.play_mode;
    stage_player_records();
    // A backup may go to a player; the secret half of the game's key stays
    // with the host.
    const AdminSeedWithheld withheld;
    // Nor does the lock of any seat the host plays.
    const SeatLocksWithheld locks_withheld;
    for (int n = 0; n < kSeatNations; ++n) {
        if (!is_email_host_major(n)) continue;
        game_state.play_mode = PLAY_MODE_PBEM_HOST;
        const auto path = backup_save_path(game_state.game_name, month_name(game_state.month), nation_name_of(n));
        if (!saved(path)) show_game_message(-1, kBackupSaveFailed, false);
    }
    commit_player_records();
    // The backups are saved as the host's; the running game keeps its own mode.
    game_state.play_mode = play_mode;
    return 1;
}

int backup_saves_for_pbem_players()
{
    std::error_code ec;
    const auto space = std::filesystem::space(game_folder(), ec);
    // A drive that does not say how much room it has is not taken as full.
    return backup_saves_with_free_space(ec ? UINT64_MAX : space.available);
}

int backup_pbem_game_when_due()
{
    const int local = get_local_nation();
    if (!player_info.valid_index(local) || player_info[local].type != PLAYER_TYPE_EMAIL_HOST) return 0;
    const int type = current_phase_type();
    if (type != PHASE_DIPLOMACY && type != PHASE_BUILDS) return 0;
    if (game_state.current_nation != first_nation_in_phase(game_state.phase)) return 0;
    const int result = backup_saves_for_pbem_players();
    if (result == -1) show_game_message(-1, kBackupDiskFull, true);
    return result;
}

}  // namespace ardensk
