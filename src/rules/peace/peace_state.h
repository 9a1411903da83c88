// The peace settings being edited at this machine: the working copy of the
// local nation's surrender block, which the computer also reads for a
// loser's conditional offer when it chooses its terms.
#pragma once

#include "rules/nations/nation_blocks.h"

namespace ardensk {

struct PeaceEditState {
    SURRENDER_TERMS surrender_edit{};  ///< working copy of the local nation's surrender block; offers -1 at start
    int last_loser_shown = -1;         ///< the loser last shown in the peace conditions window; -1 none

    // No conditional offer is made at start.
    PeaceEditState()
    {
        for (SURRENDER_OFFER& offer : surrender_edit.offers) offer.conditional_offer = -1;
    }
};

}  // namespace ardensk
