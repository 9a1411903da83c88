// Pending interactions: per-nation queues of 20 things a nation must look at
// or answer on the map before it goes on (a battle of e-mail play waiting
// for the opponent's file, say). The queues are saved with the game state;
// the nation whose queue is being worked off is the interaction responder.
#pragma once

#include <string>

#include "model/context/game_context.h"

namespace ardensk {

/// Nations 0..9 have a queue; any other nation has none, and every call for
/// it does nothing (or returns -1).
inline int& interaction_responder = game_context.saved_game.interaction_responder;

/// Map modes the interactions put the map into.
inline constexpr int kMapModeRemoveCorps = 8;
inline constexpr int kMapModeRemoveFleets = 9;
inline constexpr int kMapModeCedeProvince = 10;
inline constexpr int kMapModeViewOnly = 13;
inline constexpr int kMapModeRemoveLeader = 15;

/// The map mode of an interaction kind; 0 for a kind that has none.
int interaction_map_mode(int kind);

/// Stores an interaction in the nation's first free slot; the slot 0..19,
/// or -1 when all 20 are in use or the nation has no queue.
int add_pending_interaction(int nation, int kind, int value1, int value2, int value3, const std::string& text);

/// The nation's first free slot, or -1.
int free_interaction_slot(int nation);

/// Frees the slot, then every other slot of the nation in use with the same
/// kind and first value (the messages of one battle go together).
void close_pending_interaction(int nation, int slot);

/// Frees all 20 slots of the nation.
void clear_pending_interactions(int nation);

/// Outside a land-combat phase, first closes every message of the nation;
/// then the first slot in use that holds a message, or -1.
int first_pending_interaction(int nation);

/// Makes the nation's queue current: with nothing pending the map's mode
/// goes back to 0 and its status line is refreshed; when its first
/// interaction is a message, the map goes into view mode, the nation
/// becomes the interaction responder and the message is shown with a beep.
void open_pending_interaction(int nation);

/// When the current nation's first pending interaction is a message, opens
/// it and returns 1; else 0.
int show_pending_message();

/// Closes the responder's current interaction and goes on: when it has none
/// left (or nobody is responding), the map mode goes back to 0, the
/// responder becomes the current nation (when there was one) and stops
/// responding, and the current nation's queue is opened. Otherwise the map
/// mode follows the next interaction's kind.
void next_pending_interaction();

}  // namespace ardensk
