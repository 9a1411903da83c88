/*
 * Keeps one pointer to the current host, starting at the null host and never null.
 */
#include "model/session/game_host.h"

namespace ardensk {

namespace {

NullGameHost null_host;
GameHost* installed_host = &null_host;

}  // namespace

GameHost& game_host()
{
    return *installed_host;
}

void install_game_host(GameHost* host)
{
    installed_host = host != nullptr ? host : &null_host;
}

}  // namespace ardensk
