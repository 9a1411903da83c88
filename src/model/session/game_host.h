// The interface through which the logic below the windows' twins (the
// rules, the battles, the computer's play, the turn walk) calls up into the
// program that runs it, for what only a window can do: the map window's
// turn controls and headlines, the loading picture of the computer's
// phases, the computer's moves shown on the map, the map's selection and
// mode as the turn walk moves on, the battle window and the external
// combat dialog.
//
// A method is here when the logic asks it: the twins of src/ui stand above
// this layer and are handed the map's window interface instead
// (ui/map_click_window.h), so a redraw of the map stands on both sides,
// here for the computer's play, there for a player's click.
//
// Every method is pure, so that a new host answers each one. The program's
// shell installs its host at start (ui/forms/program_host.h); in tests that
// install none, the null host answers every call by doing nothing. Tests
// install a recording host to see what was asked.
#pragma once

#include <string>

namespace ardensk {

/// A part of the map's selection the turn walk clears.
enum class MapSelectionPart {
    area,  ///< the selected area (it becomes the previous one)
    unit,  ///< the selected unit
};

class GameHost {
public:
    virtual ~GameHost() = default;

    /// The map window's two turn controls: position and minimum := value.
    virtual void set_turn_controls(int value) = 0;

    /// The headline log or the status line changed: the map window shows
    /// them again.
    virtual void headlines_changed() = 0;

    /// Fights the prepared battle battles[area][slot] in the battle window,
    /// shown modally; returns once the window has closed.
    virtual void show_battle_window(int area, int slot) = 0;

    /// Shows the external combat dialog for battles[area][slot], modally:
    /// the player's choice, 0 create the battle file, 1 load the results
    /// file, 2 fight in the battle window, -1 cancelled. The host of a
    /// program without windows fights in the battle window.
    virtual int choose_external_combat(int area, int slot) = 0;

    /// A computer nation begins its part of a phase: the loading picture
    /// stands centred over the map with `caption` ("France Playing
    /// Diplomacy...") and is drawn at once, since no input is taken while
    /// the computer plays.
    virtual void show_computer_phase(const std::string& caption) = 0;

    /// The computer nation's part is over: the loading picture goes and the
    /// map is drawn again. Nothing happens when no picture stands.
    virtual void end_computer_phase() = 0;

    /// A step of a computer-played move is shown while the option "See AI
    /// Moves" is on (the logic calls it only then, with `showing_ai_move`
    /// set, so that every counter is drawn disguised): the map is centred
    /// on `area`, drawn again in full and shown, and stays so for about a
    /// quarter of a second while the window goes on with its own events.
    virtual void show_computer_move(int area) = 0;

    /// The counters of `area` are drawn again around a battle of a computer
    /// move: the picture under its boxes restored, its piles drawn anew,
    /// and shown. An area of -1 is ignored.
    virtual void redraw_area_counters(int area) = 0;

    /// The whole map is drawn again and shown.
    virtual void redraw_map() = 0;

    /// The map's nation panels and top bar show the nations' state again.
    virtual void update_nation_panels() = 0;

    /// The map's turn information (date, phase, the nation to move) is
    /// shown again.
    virtual void show_turn_info() = 0;

    /// Opens a "mailto:" link (already percent-encoded) in the user's mail
    /// program; true when the desktop took it. A host without a desktop
    /// opens nothing and answers false.
    virtual bool open_mail_link(const std::string& link) = 0;

    /// A nation's part or a phase begins: the map selects no area or no
    /// unit, as `part` says.
    virtual void clear_map_selection(MapSelectionPart part) = 0;

    /// The map's action mode := `mode` (0 its clicks select, 13 view only):
    /// a movement phase begins, or an e-mail turn has been sent.
    virtual void set_map_action_mode(int mode) = 0;
};

/// The host of a program without windows: nothing is shown or drawn (a
/// computer move is not waited for), the battle window returns at once
/// with the battle as it was, a battle offered to an external combat
/// system is fought in the battle window, no mail link opens and no map
/// keeps a selection.
class NullGameHost final : public GameHost {
public:
    void set_turn_controls(int) override {}
    void headlines_changed() override {}
    void show_battle_window(int, int) override {}
    int choose_external_combat(int, int) override { return 2; }
    bool open_mail_link(const std::string&) override { return false; }
    void show_computer_phase(const std::string&) override {}
    void end_computer_phase() override {}
    void show_computer_move(int) override {}
    void redraw_area_counters(int) override {}
    void redraw_map() override {}
    void update_nation_panels() override {}
    void show_turn_info() override {}
    void clear_map_selection(MapSelectionPart) override {}
    void set_map_action_mode(int) override {}
};

/// The installed host; the null host until the program or a test installs
/// its own.
GameHost& game_host();

/// Installs `host` (not owned; it must outlive its use), or the null host
/// for nullptr.
void install_game_host(GameHost* host);

}  // namespace ardensk
