/*
 * Keeps one shared pointer to the battle window host, which starts at a silent one and falls back
 * to it on null, so it is never null.
 */
#include "combat/battle_window_host.h"

namespace ardensk {

namespace {

class SilentBattleWindow final : public BattleWindowHost {
public:
    void show_battle_window(int /*area*/, int /*slot*/) override {}
};

SilentBattleWindow silent_window;
BattleWindowHost* installed = &silent_window;

}  // namespace

BattleWindowHost& battle_window_host() { return *installed; }

void install_battle_window_host(BattleWindowHost* host) { installed = host != nullptr ? host : &silent_window; }

}  // namespace ardensk
