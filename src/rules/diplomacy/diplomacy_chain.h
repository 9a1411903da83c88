// The diplomacy resolution chain: what the players recorded during the
// diplomacy phase (declarations of war, alliance requests, minor
// diplomacy, peace suits, access and trade) takes effect, in a fixed order,
// when the builds phase starts; its last step cancels the skips of the
// majors attacked this turn.
#pragma once

namespace ardensk {

void run_diplomacy_chain();

}  // namespace ardensk
