// The administrator's edits sent at once: when the administration's OK
// makes them live, the host writes them in a sealed file of their own, and
// every other machine takes such files, oldest first, before the turn files
// it awaits. No part of a phase is played by such a file: it hands no turn
// on and replays no commands.
#pragma once

#include <string>

namespace ardensk {

inline constexpr const char* kAdminEditsNotSent = "Could Not Create The Administrator's Edits File!";

/// In play by e-mail, on the machine that holds the game's signing key and
/// with edits not yet sent: writes them in a sealed edits file of the local
/// seat (its message shown when that fails; the edits then go with the
/// host's next turn file). 1 written, 0 nothing to send, -1 failed.
int send_admin_edits();

/// Takes the edits file at the game path: 1 taken and the counter set to
/// the file's; 0 taken before, older than the last taken, or this machine's
/// own (nothing changes); -1 refused, its reason shown to every player.
int process_admin_edits_file(const std::string& path);

/// Takes every edits file of this game in ".\commin" that is newer than
/// this machine's counter, oldest first: the number taken, or -1 when one
/// was refused (the newer ones are left for a later load).
int read_admin_edits_files();

}  // namespace ardensk
