// The computer player's privateers and anti-piracy patrols, played with its
// naval moves while the "Privateers" option is on.
#pragma once

namespace ardensk {

/// Sends one squadron of more than 4 light ships (and nothing else) against
/// the trade of each major enemy other than Great Britain whose trade is
/// worth raiding, guards against the privateers preying on its own trade,
/// and calls home small, idle or no longer needed squadrons into its
/// shipbuilding port. Nothing without the option or without light ships.
void ai_play_piracy(int nation);

}  // namespace ardensk
