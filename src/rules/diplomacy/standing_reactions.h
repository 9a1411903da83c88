// Storing a nation's standing reactions as its player set them in the
// reactions dialog: the whole REACTIONS block, and the alliance requests
// that ticking or unticking an alliance made or withdrew.
#pragma once

#include <array>
#include <cstdint>

#include "rules/nations/nation_blocks.h"

namespace ardensk {

/// The relations a nation's player requested toward each partner: only the
/// partners marked `changed` are written.
struct AllianceRequests {
    std::array<std::int8_t, 100> relation{};  ///< per partner: RELATION_CODE to store
    std::array<bool, 100> changed{};          ///< per partner: the request was made or withdrawn
};

/// The nation's NATION.reactions := `reactions`, each changed partner's
/// relation := the requested one, and the nation is marked changed for the
/// next communication file. Nothing for a nation not in use.
void store_standing_reactions(int nation, const REACTIONS& reactions, const AllianceRequests& requests);

}  // namespace ardensk
