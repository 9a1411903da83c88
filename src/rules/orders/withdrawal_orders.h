// The orders that take back a nation's diplomatic steps from the map: its
// peace talks withdrawn, a pending declaration of war cancelled, and a
// no-trade peace term broken by trading anyway.
#pragma once

namespace ardensk {

/// Every peace request of the nation (0..99, in use) that is offered or
/// being answered (1 or 3) is withdrawn; the nation is marked.
void withdraw_peace_talks(int nation);

/// The nation's pending declaration of war on `target` (both in use) is
/// cancelled: both stand neutral again and the nation gets back the
/// declaration's political points. Both are marked.
void cancel_declaration_of_war(int nation, int target);

/// The nation trades although `imposer` holds a no-trade peace term over
/// it: the term and the imposer's enforced peace end, both are marked, and
/// the headline "%s Has Broken No-Trade Peace Terms Placed By %s" says so.
/// The caller has asked the nation; both are nation numbers 0..99.
void break_no_trade_peace_term(int nation, int imposer);

}  // namespace ardensk
