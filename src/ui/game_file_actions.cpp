/*
 * Saves and loads games for the map window and hands back texts and flags instead of showing
 * anything. A save puts the play clock into save_header, settles the file name and writes the
 * game. A load passes a series of gates, the database check first and the load itself next, each
 * with its own early return. Only behind the last gate is the outcome marked as loaded and the
 * session state, such as reach, map mode and clock, brought in line with the new game.
 */
#include "ui/game_file_actions.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "games/local_seat.h"
#include "games/player_record.h"
#include "games/saved_games.h"
#include "model/areas/reach_table.h"
#include "model/headlines/headline_log.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/play_mode_queries.h"
#include "model/session/config_file.h"
#include "model/session/load_counters.h"
#include "model/session/map_selection.h"
#include "model/session/pending_interactions.h"
#include "model/store/save_database_check.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "model/util/version.h"
#include "platform/paths.h"
#include "turns/saved_game_resume.h"
#include "ui/play_clock.h"
#include "ui/victory_view.h"

namespace ardensk {

namespace {

const char* load_error_reason(int result)
{
    switch (result) {
    case SAVE_NO_RECORD_FILE: return "Could Not Find Selected File!";
    case SAVE_BAD_RECORD: return "Invalid Data In File!";
    case SAVE_BAD_STATE: return "Could Not Find .DAT File!";
    case SAVE_NEWER_VERSION: return "Version Compatibility Error! Please Upgrade.";
    case SAVE_NO_GAME: return "The .DAT File Holds No Game!";
    case SAVE_FILE_TOO_LARGE: return "File Too Large For A Saved Game!";
    // An unlisted result has no reason, and the message then ends in empty brackets.
    default: return "";
    }
}


int clock_value(const char* text)
{
    // atoi gives 0 for text without a number and a negative value is raised to 0: "12" gives 12,
    // while "-3" and an empty text give 0.
    const int value = std::atoi(text);
    return value < 0 ? 0 : value;
}

}  // namespace

std::string chosen_save_path(const std::string& chosen_path)
{
    const fs::path chosen(chosen_path);
    // Only the last part of the path is sanitised; the folder is put back unchanged at the end.
    const std::optional<std::string> safe = sanitize_file_name(chosen.filename().string());
    if (!safe) return {};
    fs::path name(*safe);
    // A sanitised name "spring" becomes "spring.sav", while "spring.txt" stays as it is. A name
    // such as "turn.5" counts as having an extension too and gets none added.
    if (!name.has_extension()) name += std::string(".") + kSavedGamesExtension;
    return (chosen.parent_path() / name).string();
}

std::string save_game_action(const std::string& chosen_path)
{
    // The clock has to be in the header before save_game runs, or the save would carry the old
    // time.
    set_text(save_header.play_hours, std::to_string(play_clock_hours).c_str());
    set_text(save_header.play_minutes, std::to_string(play_clock_minutes).c_str());
    const std::string path = chosen_save_path(chosen_path);
    // A refused name gives an empty path and stops before save_game is called; a result of zero or
    // less counts as failure as well.
    if (path.empty() || save_game(path.c_str()) <= 0) return kSaveGameFailed;
    return {};
}

std::string load_error_text(int result)
{
    return std::string("LOAD GAME ERROR\n(") + load_error_reason(result) + ")";
}

LoadGameOutcome load_game_action(const std::string& chosen_path)
{
    LoadGameOutcome outcome;
    // Remembered now, because the load replaces the header it is compared with later.
    const int scenario_before = save_header.scenario;
    const int checked = check_save_against_database(saved_game_state_path(chosen_path).c_str());
    if (checked == SAVE_DB_INCOMPATIBLE) {
        outcome.message = message_buffer;
        return outcome;
    }
    // The text is taken over before the load, since message_buffer is shared. A load that fails
    // further on can therefore return with a notice already set; `loaded` tells whether it
    // applies.
    if (checked == 1) outcome.notice = message_buffer;
    const int result = load_game(chosen_path.c_str());
    if (result == SAVE_PASSWORD_VIOLATION) {
        outcome.back_to_main_menu = true;
        return outcome;
    }
    // The password prompt has said all there is to say about a refusal.
    if (result == SAVE_PASSWORD_REFUSED) return outcome;
    if (result <= 0) {
        outcome.message = load_error_text(result);
        return outcome;
    }
    outcome.loaded = true;
    outcome.new_scenario = save_header.scenario != scenario_before;
    // A save brought up to the current database counts as saved by this version.
    if (checked == 1) set_text(save_header.version, kProgramVersion);
    // Reach worked out for the game before does not hold for the one just loaded.
    clear_reach_table();

    const int local = get_local_nation();
    // A load is counted in e-mail play only, when the local nation is the one to play or, whoever
    // is to play, during land combat. The index check comes before the nation's key is made.
    if (is_email_play() && (local == game_state.current_nation || current_phase_type() == PHASE_LAND_COMBAT) &&
        player_info.valid_index(local))
        count_load(running_game_load_key(local));

    resume_loaded_game();
    map_list_screen = 0;
    map_action_mode = is_email_play() && is_pbem_view_mode() ? kMapModeViewOnly : 0;
    // Outside view mode the empty text clears what the status line said before.
    show_status(map_action_mode == kMapModeViewOnly ? get_view_mode_caption() : std::string());
    play_clock_hours = clock_value(save_header.play_hours);
    play_clock_minutes = clock_value(save_header.play_minutes);
    if (NATION* nation = nation_info.find(game_state.current_nation))
        nation->log_mark = static_cast<std::int32_t>(headline_log().headlines.size());
    return outcome;
}

}  // namespace ardensk
