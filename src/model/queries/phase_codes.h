// How the phase types group for the order of play: each playable type
// belongs to a group that indexes NATION.play_order and names the nation's
// skip flag in the slot table.
#pragma once

#include "model/tables/game_definition_record.h"

namespace ardensk {

/// Order-of-play group of a phase type (index into NATION.play_order).
enum PHASE_GROUP : int {
    PHASE_GROUP_SETUP = 0,      ///< setup
    PHASE_GROUP_DIPLOMACY = 1,  ///< diplomacy, with or without the multiple-declaration check
    PHASE_GROUP_BUILDS = 2,     ///< builds
    PHASE_GROUP_NAVAL = 3,      ///< naval movement and naval combat
    PHASE_GROUP_LAND = 4,       ///< land movement and land combat
    PHASE_GROUP_ECONOMIC = 5,   ///< economic
};

/// Number of order-of-play groups (rows of NATION.play_order).
inline constexpr int kPhaseGroupCount = 6;

/// Slot of the nation's slot table holding its skip flag for a group.
enum PHASE_SKIP_SLOT : int {
    PHASE_SKIP_SLOT_DIPLOMACY = 28,
    PHASE_SKIP_SLOT_BUILDS = 29,
    PHASE_SKIP_SLOT_NAVAL = 30,
    PHASE_SKIP_SLOT_LAND = 31,
    PHASE_SKIP_SLOT_ECONOMIC = 32,
};

/// A nation's skip flag for a group.
enum PHASE_SKIP : int {
    PHASE_SKIP_NONE = 0,    ///< the nation plays the phase
    PHASE_SKIP_ONCE = 1,    ///< skip this time only
    PHASE_SKIP_ALWAYS = 2,  ///< skip every time
};

/// Kinds the skip dialog names (phase_skip_slot_of_kind, clear_phase_skips).
enum PHASE_SKIP_KIND : int {
    PHASE_SKIP_KIND_DIPLOMACY = 1,
    PHASE_SKIP_KIND_BUILDS = 2,
    PHASE_SKIP_KIND_NAVAL = 3,
};

/// The message every group operation shows for a phase type outside the groups.
inline constexpr const char* kInvalidPhaseTypeText = "Invalid Phase Type";

/// Result of end_player_phase when the nation about to play has won.
inline constexpr int kVictoryResult = 255;

/// Naval or land movement: the phases after which a nation's battles are
/// created and fought in the combat phase that follows.
constexpr bool is_movement(int type)
{
    return type == PHASE_NAVAL_MOVE || type == PHASE_LAND_MOVE;
}

/// Naval or land combat.
constexpr bool is_combat(int type)
{
    return type == PHASE_NAVAL_COMBAT || type == PHASE_LAND_COMBAT;
}

}  // namespace ardensk
