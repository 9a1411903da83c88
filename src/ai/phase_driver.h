// The computer player's phase driver: one entry plays a computer nation's
// part of the current phase by calling the routine for the phase's type.
// The turn walk (turns/player_phase.h) lets computer nations play one after
// another until a seat with a human is to act.
#pragma once

#include <string>

namespace ardensk {

/// The message shown when a phase of a type the computer does not play
/// (the month end, an unknown type) reaches the driver.
inline constexpr const char* kInvalidAiPhaseText = "ERROR, Invalid Phase Type In AI_PLAY_PHASE";

/// The status line shown while the nation plays a phase of the type
/// ("France Playing Land Moves..."); empty for a type the computer does not
/// play or a nation outside 0..99.
std::string ai_phase_status_text(int nation, int phase_type);

/// Plays the nation's part of the current phase, with its status text on
/// the status line and as the caption of the loading picture the host
/// shows meanwhile. A phase type the computer does not play shows
/// kInvalidAiPhaseText with a beep and plays nothing.
void AI_PLAY_PHASE(int nation);


}  // namespace ardensk
