// The one interface through which the game logic calls up into what runs
// it: the saves and e-mail files of the running game, what the map window
// shows (its turn controls and its headlines) and the battle window.
//
// The program installs its host at start; until then, and in tests that
// install none, a null host answers every call by doing nothing (nothing
// is written, nothing is shown).
// Tests install a recording host to see what the logic asked for.
#pragma once

namespace ardensk {

class GameHost {
public:
    virtual ~GameHost() = default;

    // E-mail play: records the played phase's markers and writes the
    // nation's move file for that phase (phase index, nation, its date).
    virtual void pbem_end_turn(int phase, int nation, int year, int month);

    // Saves the game outside e-mail play ("AutoSave Game <phase>").
    virtual void autosave_game();

    // Saves the game in e-mail play, under the game's and the local
    // nation's names.
    virtual void autosave_pbem_game();

    // The map window's two turn controls: position and minimum := value.
    virtual void set_turn_controls(int value);

    // The headline log or the status line changed: the map window shows
    // them again.
    virtual void headlines_changed();

    // Fights the prepared battle battles[area][slot] in the battle window,
    // shown modally; returns once the window has closed. The null host
    // shows nothing and returns at once.
    virtual void show_battle_window(int area, int slot);
};

// The installed host; the null host until the program or a test installs
// its own.
GameHost& game_host();

// Installs `host` (not owned; it must outlive its use), or the null host
// for nullptr.
void install_game_host(GameHost* host);

}  // namespace ardensk
