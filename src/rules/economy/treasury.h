// Money leaving or entering a nation's treasury outside the economic
// phase's reckoning, with the nation marked for the other players.
#pragma once

namespace ardensk {

/// The nation pays the amount from its treasury (money may go below 0 only
/// when the caller lets it), the nation marked changed. Nothing for a
/// nation number outside 0..99, here and below.
void spend_money(int nation, int amount);

/// The giver pledges the amount to the receiver at the next economic phase:
/// its transfer entry toward the receiver and its treasury fall by it, the
/// giver marked changed. Nothing when either is not a nation number.
void pledge_money(int giver, int receiver, int amount);

/// The money held in the nation's special counter (Great Britain's subsidy
/// saved for its economics) goes into its treasury; the counter := 0, the
/// nation marked changed.
void bank_special_counter(int nation);

}  // namespace ardensk
