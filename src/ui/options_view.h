// The options dialog without its window (TOptions): the option table in two
// grids (game options, user preferences), the double clicks that switch or
// step an entry at once, the refusals of game-option changes during a
// game, and OK, which stores the table as the defaults file and applies it.
#pragma once

#include <string>
#include <vector>

namespace ardensk {

inline constexpr const char* kGameOptionsLockedText =
    "Cannot Change Game Options During The Game!\nUser Preferences Can Be Changed At Any Time.";
inline constexpr const char* kHostOnlyOptionsText =
    "Only The Host Can Change Game Options During His Turn In PBEM Games!\nUser Preferences Can Be Changed At "
    "Any Time.";
inline constexpr const char* kAlternateBalanceHint = "Allows players to alter the historical balance.";

/// One row of a grid under its header row.
struct OptionRow {
    std::string name;   ///< column 0: the entry's key without its group letter
    std::string state;  ///< column 1: "Enabled", "Disabled", the number, or empty
    int entry = -1;     ///< the option table index of the row's entry
};

/// Both grids' rows, row 1 of the grid first.
struct OptionGrids {
    std::vector<OptionRow> game;         ///< StringGrid1: group letter 'G'
    std::vector<OptionRow> preferences;  ///< StringGrid2: every other group letter
};

/// The grids from the table, then the user preferences applied to the map
/// window (apply_user_preferences).
OptionGrids fill_option_grids();

/// Takes the game grid's states back into the table, each row by its name
/// (a name that finds no entry is passed over), then applies the user
/// preferences. The caller sets the phase buttons again.
void read_option_grid(const OptionGrids& grids);

/// Why a game option may not be changed now (one of the two texts above),
/// or an empty text when it may; a "DEV" build is never refused.
std::string game_option_change_refusal();

class OptionsDialog {
public:
    /// At start: reads the defaults file and fills the grids.
    void create();

    /// On every showing: with no game running the defaults file is read
    /// again; the companion switches are added or removed; the grids are
    /// filled and the e-mail settings button follows "Integrated Email".
    void activate();

    /// A click on row `row` (0 = the first under the header) of the game
    /// grid (`game` true) or of the preferences: the hint becomes the
    /// entry's text after its first '.'. In the game grid, entry 20 shows
    /// kAlternateBalanceHint and entry 10 leaves the hint as it was.
    void click_row(bool game, int row);

    /// A double click on a game option: refused during a game as
    /// game_option_change_refusal says (shown for no nation with a beep,
    /// nothing changed: false). Otherwise a switch is turned over, a number
    /// stepped (beyond its max to its min), an area pair's border follows at
    /// once and an e-mail game is autosaved; the grids are filled again.
    bool double_click_game_option(int row);

    /// A double click on a user preference, never refused: a switch turned
    /// over or a number stepped; the grids filled again.
    void double_click_preference(int row);

    /// OK: the table is written as the defaults file, then read back from
    /// the game grid (read_option_grid). False when the file could not be
    /// written (the game's options are applied all the same).
    bool ok();

    OptionGrids grids;
    std::string hint;                 ///< the hint of the grid last clicked
    bool email_button_shown = false;  ///< SpeedButton2: while "Integrated Email" is on

private:
    void refill();
};

}  // namespace ardensk
