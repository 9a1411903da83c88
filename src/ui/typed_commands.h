// The map's hidden command line for developers and testers: each key typed
// on the map adds to a text shown on the status line, and Enter runs the
// command the text names. Commands that change the game, and the built-in
// pass phrases, work only in a developer build and only in a local game;
// every argument is checked against the records it names.
#pragma once

#include "model/context/game_context.h"

namespace ardensk {

inline auto& typed_command = game_context.map_keyboard.typed_command;

/// The key that empties the typed text (the backquote).
inline constexpr char kClearTypedCommandKey = '`';
/// The one-character command that puts the selected unit into the next
/// communication file.
inline constexpr char kMarkUnitChangedKey = '*';
/// The most characters the typed text holds.
inline constexpr int kTypedCommandLimit = 254;

/// What a typed key asks of the map window besides the status line and
/// the messages the command itself shows.
struct TypedKeyOutcome {
    bool matched = false;              ///< Enter ran a command
    bool redraw = false;               ///< every overlay redrawn and the view refreshed
    bool rebuild_map_picture = false;  ///< the clean picture restored and every area drawn again
    bool open_unit_editor = false;     ///< the unit editor shown modally, the map redrawn after its OK
};

/// One character typed on the map (13 for Enter). Outside Enter the
/// character is added to the text (up to the limit) and the text shown,
/// but for control characters (Escape, Backspace, Tab ...), which do nothing;
/// the backquote empties both. Enter runs the first command that matches
/// the text (the first four characters for commands with arguments, the
/// whole text for the others); a text that matches none keeps the Enter
/// as a character. A command with an argument that names no record beeps
/// and changes nothing; its text stays. `developer_build` is the build's
/// own version type (is_dev_build()): the map passes it, the tests pass
/// either.
TypedKeyOutcome map_key_typed(char key, bool developer_build);

/// True when the commands that change the game may run: a developer build
/// and a local game (play mode 0).
bool developer_commands_allowed(bool developer_build);

/// Argument 1 (characters 5 to 7 of the text) or 2 (characters 8 to 10)
/// read as a decimal number of three digits 0..999; -1 when the text is
/// shorter or the characters are not all digits.
int typed_command_argument(const char* text, int which);

}  // namespace ardensk
