// What the computer's naval move planner keeps for one call: the balance
// of naval strength that picks its sequence of steps, and the per-area
// tables that every step of that sequence reads.
#pragma once

#include <cstdint>

#include "model/store/store_state.h"

namespace ardensk {

struct AiNavalPlan {
    int nation = -1;                                ///< the nation whose naval moves are planned
    int friendly_strength = 0;                      ///< its own naval strength and that of its allies
    int enemy_strength = 0;                         ///< the naval strength of the nations at war with it
    int threat[kAreaCount] = {};                    ///< [area] enemy naval strength there, refreshed after blockade battles
    std::uint8_t enemy_port[kAreaCount] = {};       ///< [area] 1 for a port whose city holder is at war with the nation
    int port_guns[kAreaCount] = {};                 ///< [area] harbour defence of such a port while a garrison holds it
    std::uint8_t transports_only[kAreaCount] = {};  ///< [area] 1 when the enemy ships there are transports only
    std::uint8_t amphibious_threat[kAreaCount] = {};///< [area] 1 for the sea area of an enemy fleet carrying units
    int invasion_watch[kAreaCount] = {};            ///< [area] sea area through which an enemy neighbour reaches it; -1 none
    int amphibious_area = -1;                       ///< the sea area of an enemy fleet carrying units; -1 none
    bool refit_done = false;                        ///< the first refit redeployment moved a fleet

    /// The steps of a navy at least as strong as its enemies' run unless the
    /// enemy is stronger.
    bool at_least_as_strong() const { return enemy_strength <= friendly_strength; }
};

}  // namespace ardensk
