/*
 * Keeps one pointer to the current host, which starts at a do-nothing object and never becomes
 * null, so game_host() can dereference it unchecked.
 */
#include "platform/game_host.h"

namespace ardensk {

namespace {

GameHost null_host;
GameHost* installed_host = &null_host;

}  // namespace

void GameHost::pbem_end_turn(int, int, int, int) {}
void GameHost::autosave_game() {}
void GameHost::autosave_pbem_game() {}
void GameHost::set_turn_controls(int) {}
void GameHost::headlines_changed() {}
void GameHost::show_battle_window(int, int) {}

GameHost& game_host()
{
    return *installed_host;
}

void install_game_host(GameHost* host)
{
    installed_host = host != nullptr ? host : &null_host;
}

}  // namespace ardensk
