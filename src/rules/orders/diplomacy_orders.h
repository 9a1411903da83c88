// The diplomacy orders of a nation toward another: declarations of war and
// their recall, alliance requests and breaks, informal peace requests, and
// trade and peace with the United States. Each takes its nations as inputs
// and marks what it changes; the caller has asked its questions before.
#pragma once

#include "rules/orders/order_outcomes.h"

namespace ardensk {

/// The headlines of an alliance between `first` and `second` broken, the
/// `loser` paying `points` political points.
void alliance_broken_headlines(int first, int second, int loser, int points);

/// The declarer posts its declaration of war on the target: the relation
/// becomes pending (14 toward an ally, else 12), the declaration is kept
/// for a human or e-mail seat, and outside the setup phase the declaration's
/// political points are owed. Both nations are marked.
void post_declaration_of_war(int declarer, int target);

/// Recalls the nation's pending declaration on the target (12 back to
/// neutral, 14 back to allied; the points are not given back): kOrderDone
/// when recalled, 88 when no declaration is pending.
int recall_declaration_of_war(int nation, int target);

/// Withdraws the nation's alliance request to the major `target` (owing 2
/// political points) or makes one. True when a request was withdrawn.
bool toggle_alliance_request(int nation, int target);

/// The nation breaks its alliance with the major `target`: told in the
/// headlines (2 points lost), military access ends both ways. kOrderDone
/// when broken, 49 when they are not allied, 13 when the target is no major.
int break_alliance_with_major(int nation, int target);

/// The nation's informal peace request toward the target: a request made
/// already (2) is cancelled when `cancel` and kept otherwise; without one
/// a request is made and told in the headlines. The nation is marked
/// either way.
void sue_informal_peace(int nation, int target, bool cancel);

/// The nation starts (`trading`) or stops its trade with the United States
/// `us`: both trade entries and the nation's American trade follow, told
/// in the headlines (the records unchanged for a nation not in use).
void set_american_trade(int nation, int us, bool trading);

/// Great Britain blocks the American trade of the major `target`; the
/// first nation blocked rolls the American trade at once.
void deny_american_trade(int britain, int target, int us);

/// The nation makes peace with the United States for 5 political points,
/// told in the headlines. Nothing for a number outside the nation table.
void make_american_peace(int nation, int us);

}  // namespace ardensk
