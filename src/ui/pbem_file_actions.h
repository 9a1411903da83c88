// The map's actions of play by e-mail, without their windows: loading the
// other seats' turn files and a received message, replaying the received
// moves backwards and forwards, the administration menu, and the messages
// to one nation or to every player.
#pragma once

#include <string>
#include <vector>

#include "turns/turn_file_receipt.h"
#include "ui/map_click_window.h"

namespace ardensk {

inline constexpr const char* kMailNotOpened = "Could Not Open Your Mail Program!";

/// "loadpbemfile": in the movement and combat phases the received moves
/// are first shown; then each awaited turn file is read (in a diplomacy
/// phase its name goes to the headlines first); when none lies in
/// ".\commin" the open dialog offers the expected name and a chosen file
/// is read. A file that fails stops the batch with its message (what was
/// read before stays). Afterwards the part of the nation to play begins as
/// on the machine that wrote the file (the work of a part's start, its turn
/// fields and headline mark); the files of the host's computer seats that
/// follow are read on while they are here, and the host itself plays its
/// computer seats when the turn is theirs (each writing its turn file).
/// Then the map follows the game: view mode or
/// the local seat's part, the phase buttons, the nation panels, the map
/// centred on the current nation's capital; a builds phase of the local
/// nation replays its headlines, a movement phase prepares the nation's
/// units; the game is saved, the change marks cleared, and the e-mail host
/// backs the saves up for the players when a diplomacy or builds phase
/// begins.
void loadpbemfile_action(MapClickWindow& window);

/// "loadpbmmsg": the open dialog over ".\commin" for a message to the
/// local nation or the game's player sync file; a chosen file is received
/// (see receive_message_file).
void loadpbmmsg_action(MapClickWindow& window);

/// "pbemrewind": the units of the major power that sent the last file read
/// go back to where they stood before its moves; nothing before any file.
void pbemrewind_action(MapClickWindow& window);

/// "pbemfastforward": in e-mail play, those units go to where the moves
/// took them; nothing before any file.
void pbemfastforward_action(MapClickWindow& window);

/// "showpbemadminmenu": the administration menu, modally, where
/// admin_functions_allowed (else refused with its message, with a beep);
/// the map is redrawn after it closes.
void showpbemadminmenu_action(MapClickWindow& window);

/// "msgtonation": a message from the local nation to the major power of
/// the selected area: in e-mail play the mail program opens on it; else it
/// becomes the only recipient of a message of the current nation, and the
/// chat window opens. Nothing for the local nation itself or a minor.
void msgtonation_action(MapClickWindow& window);

/// "msgtoall": the mail program opens on "[<game>] Diplomatic Broadcast
/// From <local nation>" to every other e-mail player.
void msgtoall_action(MapClickWindow& window);

}  // namespace ardensk
