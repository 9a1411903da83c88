// How the rules show the battle window: the battle start from the map and
// the other openers ask the installed window to fight the battle
// [Edit_Area][battle_slot] modally; it returns once the window has closed.
// The program installs the battle form; tests install a scripted driver
// that runs the step machine. Until one is installed nothing is shown.
#pragma once

namespace ardensk {

class BattleWindowHost {
public:
    virtual ~BattleWindowHost() = default;
    /// Shows the battle window for the prepared battle and returns when it
    /// has closed.
    virtual void show_battle_window(int area, int slot) = 0;
};

/// The installed battle window; one that shows nothing until the program
/// or a test installs its own.
BattleWindowHost& battle_window_host();

/// Installs `host` (not owned; it must outlive its use), or the silent one
/// for nullptr.
void install_battle_window_host(BattleWindowHost* host);

}  // namespace ardensk
