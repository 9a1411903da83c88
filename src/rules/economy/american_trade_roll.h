// Great Britain's blockade of the American trade of its enemies, and the
// roll between the United States and Great Britain that the blockade can
// set off: at the end of each economic turn and when a blockade begins.
#pragma once

namespace ardensk {

/// Great Britain takes the blocked major's American trade income of the
/// last economic phase into its own treasury and trade, shuts the major out
/// of the American trade both ways, counts it on the United States'
/// NATION.blocked_nations and records its denial. Writes the headline "%s Is
/// Blocking American Trade To %s!" and marks the blocked major changed.
/// Without a United States (us not a nation in use) its entries are left
/// alone and the rest is done. Nothing without Britain or the blocked major.
void block_american_trade_of(int britain, int blocked, int us);

/// While the United States' NATION.blocked_nations is positive and Great
/// Britain is not at war with it: a die r of 1..6 and "American Trade Roll:
/// %d  Blocked Nations: %d". War follows when r is below the count, plus one
/// from 1811: Britain loses half its colonial and its whole American trade
/// income, nobody trades with the United States any more, "%s and %s Are
/// Now AT WAR!" is a headline and a message to the current nation, and the
/// two are at war both ways. Nothing without either nation.
void american_trade_roll();

}  // namespace ardensk
