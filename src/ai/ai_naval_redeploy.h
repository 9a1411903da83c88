// The computer's shipping of its corps by sea between fixed places: home
// from the bases of the minors it holds, and Great Britain's corps from
// the northern bases to its theatres.
#pragma once

namespace ardensk {

/// Brings the nation's corps home by sea from the fleet bases of the minors
/// it holds, when its home or its strategy asks for them.
void ai_naval_redeploy(int nation);

/// Sends Great Britain's corps (and in one case Russia's or Denmark's) from
/// the northern bases to their fixed theatres.
void ai_naval_deploy(int nation);

}  // namespace ardensk
