// The administrator override of the next communication file: while it is
// not 0, the next move file is the e-mail administration's, carrying the
// game's administrator marker and the host's seal (comm_admin_key.h). The
// end of a player's phase puts it back to 0 before each move file is written.
// The administrator's own edits seal the next file the host writes; the
// flag is kept with the change marks, so a saved game keeps it.
#pragma once

#include "model/context/game_context.h"

namespace ardensk {

inline int& comm_admin_override = game_context.communication.comm_admin_override;

/// Notes that the administrator changed the game (any nation's records):
/// the next move file this machine writes goes out sealed, when it holds
/// the game's signing key, so that the other machines take the change.
inline void note_admin_edit()
{
    game_context.store.change_marks.admin_edits_unsent = 1;
}

/// True while the administrator's edits have gone out in no sealed file.
inline bool admin_edits_unsent()
{
    return game_context.store.change_marks.admin_edits_unsent != 0;
}

}  // namespace ardensk
