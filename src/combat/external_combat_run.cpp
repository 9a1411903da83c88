#include "combat/external_combat_run.h"

#include <filesystem>

#include "combat/external_combat.h"
#include "model/headlines/headline_log.h"
#include "model/session/bounded_text.h"
#include "model/session/config_file.h"
#include "model/session/game_host.h"
#include "model/session/map_selection.h"
#include "model/session/program_texts.h"
#include "platform/child_process.h"
#include "platform/paths.h"
#include "platform/window_seam.h"

namespace ardensk {

namespace {

namespace fs = std::filesystem;

// Runs the external combat program on the battle's files: true when it
// ended well and left a results file.
bool run_external_program(const std::string& program, int area, int slot)
{
    const fs::path battle_file = resolve_game_path(external_battle_file_path(area, slot));
    const fs::path results_file = resolve_game_path(external_results_file_path(area, slot));
    const ProgramRun run = run_program(resolve_game_path(program), {battle_file.string(), results_file.string()},
                                       battle_file.parent_path(), "");
    if (!run.started) {
        show_message_box(bounded_text("Could Not Start The External Combat Program %s!", program.c_str()), true);
        return false;
    }
    std::error_code ignored;
    if (run.exit_code != 0 || !fs::exists(results_file, ignored)) {
        show_message_box(bounded_text("The External Combat Program Ended Without Results (Code %d)!", run.exit_code),
                         true);
        return false;
    }
    return true;
}

}  // namespace

std::string external_combat_program() { return config_block.external_combat_program; }

int run_external_combat()
{
    const int area = Edit_Area;
    const int slot = battle_slot;
    switch (game_host().choose_external_combat(area, slot)) {
        case 0: {
            if (write_external_combat_file(area, slot, external_battle_file_path(area, slot)) != 1)
                return EXTERNAL_COMBAT_CANCELLED;
            show_status(label_text(kBattleFileWrittenLabel));
            const std::string program = external_combat_program();
            if (program.empty() || !run_external_program(program, area, slot)) return EXTERNAL_COMBAT_FILE_WRITTEN;
            show_external_combat_error(read_external_combat_results(area, slot, external_results_file_path(area, slot)));
            return EXTERNAL_COMBAT_RESULTS_READ;
        }
        case 1:
            show_external_combat_error(read_external_combat_results(area, slot, external_results_file_path(area, slot)));
            return EXTERNAL_COMBAT_RESULTS_READ;
        case 2: return EXTERNAL_COMBAT_IN_WINDOW;
        default: return EXTERNAL_COMBAT_CANCELLED;
    }
}

}  // namespace ardensk
