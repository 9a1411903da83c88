/*
 * Connects the setup dialogs to the setup file calls for the current nation and reports the result
 * to the player. The filter and the names of new files share setup_name_prefix, so a newly saved
 * setup shows up in the load dialog.
 */
#include "ui/setup_file_actions.h"

#include <filesystem>

#include "games/setup_files.h"
#include "model/headlines/headline_log.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"

namespace ardensk {

std::string setup_dialog_filter()
{
    return "Unit Setup Files|" + setup_name_prefix(game_state.current_nation) + "_*.set";
}

std::string setup_save_name(const std::string& chosen_path)
{
    const std::filesystem::path chosen(chosen_path);
    std::error_code ec;
    const std::string file = chosen.filename().string();
    // The error code keeps a failed lookup from throwing; it then counts as a new file. For those,
    // "north.set" and "north" both end in "_north.set", while "north.v2" keeps its dot and ends in
    // "_north.v2.set".
    if (std::filesystem::exists(chosen, ec)) return file;
    const std::string stem = chosen.extension() == ".set" ? chosen.stem().string() : file;
    return setup_name_prefix(game_state.current_nation) + "_" + stem + ".set";
}

int save_setup_action(const std::string& chosen_path)
{
    const int result = save_setup_file(game_state.current_nation, setup_save_name(chosen_path));
    if (result == kSetupDone) show_status(label_text(kSetupSavedLabelLine));
    else show_error(kSetupSaveErrorLine, true);
    return result;
}

int load_setup_action(const std::string& chosen_path)
{
    const int result = load_setup_file(chosen_path, game_state.current_nation);
    if (result != kSetupDone) show_error(kSetupLoadErrorLine, true);
    return result;
}

}  // namespace ardensk
