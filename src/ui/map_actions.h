// The map window's named actions: its whole command set. The game definition
// binds the tool-bar and phase buttons to them by name, and the action-name
// list file tells the authors of game definitions which names exist.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "ui/map_window_state.h"

namespace ardensk {

// The action-name list file: 510 entries of 255 bytes, no header.
inline constexpr int kActionListEntries = 510;
inline constexpr int kActionListEntrySize = 255;
inline constexpr const char* kActionListFile = ".\\Data\\kvlfunctions.dat";

// The name of action i in list order; an empty text outside 0..95.
const char* map_action_name(int index);

// The index of the action with that name, -1 when there is none.
int map_action_index(std::string_view name);

// Each action's enabled flag (its Tag: 1 enabled), which the options set.
// Out-of-range indices read as disabled and are not written.
int map_action_tag(int index);
void set_map_action_tag(int index, int tag);

// True for the six actions that have no handler, so running them does nothing.
bool map_action_has_no_handler(int index);

// Writes the action-name list file (every entry zero-padded, entries past the
// last action all zero). False when the file cannot be created or written.
bool write_action_list_file();

inline constexpr const char* kActionListWriteError = "Could Not Write Function List";

/// What the map window runs for each action ("<name>Execute"), by action
/// index. An action whose work is not built yet has no handler.
struct MapActionHandlers {
    std::array<std::function<void()>, kMapActionCount> by_index;

    /// Gives the action of that name its handler; an unknown name is ignored.
    void set(std::string_view name, std::function<void()> handler);
};

/// The status line of an action whose work is not built yet.
inline constexpr const char* kActionNotYetAvailable = "not yet available";

/// Runs the first action of that name: its handler, or, while it has none,
/// "not yet available" on the status line and nothing changed. An action
/// without a handler in the game at all does nothing. False when no action
/// has that name.
bool run_map_action(const MapActionHandlers& handlers, std::string_view name);

}  // namespace ardensk
