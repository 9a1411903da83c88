// The program's entry: finds the game folder and starts the game.
#include <cstdio>
#include <filesystem>

#include "model/store/store.h"
#include "platform/paths.h"

int main(int, char** argv)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path executable = fs::canonical(fs::path(argv[0]), ec);
    const fs::path beside = ec ? fs::current_path() : executable.parent_path() / "game";
    ardensk::set_game_folder(ardensk::choose_game_folder(fs::current_path(), beside));
    ardensk::reset_store();
    std::printf("Ardensk, engine version 1.27.04\nGame folder: %s\n", ardensk::game_folder().c_str());
    return 0;
}
