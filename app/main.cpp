// The program's entry: finds the game folder, seeds the dice and runs the
// program's windows. The game state needs no reset here: the program's
// context is built in its reset state before main runs.
#include <filesystem>

#include "model/queries/dice.h"
#include "platform/background_writes.h"
#include "platform/paths.h"
#include "ui/forms/program_start.h"

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    // The running program's own file, wherever it was started from (a
    // folder on PATH, a link, a relative path).
    const fs::path executable = fs::read_symlink("/proc/self/exe", ec);
    const fs::path beside = ec ? fs::current_path() : executable.parent_path() / "game";
    ardensk::set_game_folder(ardensk::choose_game_folder(fs::current_path(), beside));
    ardensk::seed_dice_from_clock();
    const int status = ardensk::run_program(argc, argv);
    // An autosave still on its way to the disk is finished before the end.
    ardensk::wait_for_background_writes();
    return status;
}
