// The administration's two turn tools: the computer plays the current
// nation's part of the phase, or the part is skipped; either way the part
// goes out as the administrator's turn file and the turn moves on.
#pragma once

namespace ardensk {

inline constexpr const char* kAdminCannotSkipLandText = "Cannot Skip Land Phase!";

/// Quick play: asked first (only Yes goes on); the computer plays the
/// current nation's part as in its own turns, the battles of its moves
/// included (the minors it newly controls set up in the phase of index 2,
/// its record initialised when marked so), the sequence counter
/// is raised, the turn moves on with the part sent as the administrator's
/// turn file, and the following computer seats play. The message "<phase>
/// Turn File Created For <nation>" is shown, and the status line cleared
/// when the local seat plays on. 1 when played (the map's action mode then
/// follows the seat: watching_map_mode, which the window sets), 0 when not
/// confirmed.
int admin_quick_play();

/// Skip: refused in a land movement phase (kAdminCannotSkipLandText);
/// asked (only Yes goes on); then as quick play without the computer's
/// part: the turn moves on through the turn walk, so that a phase that
/// runs out of nations starts the next one with its work and the month's
/// end as in play. 1 when skipped, 0 when refused or not confirmed.
int admin_skip_player();

}  // namespace ardensk
