// The kinds of recorded commands, and what a seat's command buffer holds.
#pragma once

namespace ardensk {

/// MINICODE.kind: what a recorded command does when another machine
/// replays it. Kinds 0..27 are accepted; those not named carry at most a
/// text.
enum MINICODE_KIND : int {
    MC_KIND_DECLARATION_OF_WAR = 4,    ///< arg[0] declares war on arg[3]
    MC_KIND_ALLIANCE = 5,              ///< arg[0] and arg[3] become allies; arg[8] unused by the replay
    MC_KIND_UNIT_SETUP = 11,           ///< unit arg[0] stands at area/area_slot with factors arg[1..8]
    MC_KIND_TROOPS_TO_POOL = 16,       ///< arg[0] nation, arg[1] area, arg[2] turn, arg[6] quantity; headline only
    MC_KIND_REINFORCEMENTS = 19,       ///< nation arg[0]'s force pool this turn: arg[1..8] by factor type
    MC_KIND_OPTIONS = 21,              ///< the host's game options: one flag character per option entry
    MC_KIND_TEXT = 22,                 ///< a text for every player; arg[0] the buffer's nation
    MC_KIND_PLAYBACK_SHUTDOWN = 23,    ///< hides the playback buttons
    MC_KIND_PLAYBACK_ON = 24,          ///< shows the playback buttons
    MC_KIND_PLACEMENT_UNDO = 25,       ///< undo data of a placement; never replayed
    MC_KIND_FACTOR_UNDO = 26,          ///< undo data of a factor addition; never replayed
};

/// Highest kind a command buffer accepts.
inline constexpr int kMinicodeHighestKind = 27;

/// Arguments of a command (MINICODE.arg).
inline constexpr int kMinicodeArgs = 9;

/// Flag characters of an options command, one per option entry.
inline constexpr int kMinicodeOptionFlags = 40;

/// Seats that have a command buffer: nations 0..9.
inline constexpr int kMinicodeSeats = 10;

}  // namespace ardensk
