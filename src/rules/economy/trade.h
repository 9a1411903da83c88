// Trade earned from open ports in the economic phase: domestic trade with
// the nations a nation has trade agreements with and from the ports it holds,
// American trade with the United States, colonial trade, and the small
// trade flags, resets and queries around them.
#pragma once

namespace ardensk {

/// The nation named "United States", or -1 when the scenario has none.
int united_states_nation();

/// 1 when the area is an open port of the nation: it has a port, is not
/// blockaded, no unit at war with the nation stands in the blockade box
/// facing the port box, and winter (weather zone 1, December to February)
/// does not close it; else 0 (also for an area or nation out of range).
int is_open_port(int nation, int area);

/// 1 when the nation holds its capital: the capital's controller, as the
/// control rules resolve it (their message becomes a headline), is the
/// nation or is controlled by it. A nation without a capital holds it; 0
/// for a nation out of range.
int holds_own_capital(int nation);

/// The domestic trade income of the nation, with every trade partner
/// (partner -1) or with one partner only. With check_capital 1 a nation
/// that does not hold its capital earns 0. `partner_trade` gets the first
/// trade values of the partners' ports, `partner_second_trade` their second
/// values and `own_trade` the nation's share from its own holdings; all 0
/// when nothing is earned. 0 for the United States as partner and for a
/// nation or partner out of range.
int domestic_trade_value(int nation, int partner, int check_capital, int& partner_trade, int& partner_second_trade,
                         int& own_trade);

/// Money the nation earns from American trade this economic phase: from
/// its enemies' best ports while it trades with the United States itself,
/// from its own best port while it only has an agreement with them; 0 when
/// it does not hold its capital, when there is no United States, or for a
/// nation out of range.
int american_trade_income(int nation);

/// 30 for a nation trading with the United States (15 while at war with
/// them), when it holds its capital; else 0.
int colonial_trade_income(int nation);

/// At the start of each economic phase: while Great Britain is at peace with
/// the United States every major in play trades with them unless Britain,
/// at war with it, denies it; while they are at war nobody does. Nothing
/// happens without both nations.
void update_us_trade_flags();

/// Withdraws every trade request of the nation and ends its trade
/// agreements with the nations that trade with the United States.
void reset_trade_flags(int nation);

/// The first nation that imposed a no-trade peace term on the nation, or -1.
int first_no_trade_imposer(int nation);

/// The first nation holding a trade agreement toward the nation, and its
/// political points; both -1 when none.
void first_trade_partner(int nation, int& partner, int& partner_pp);

}  // namespace ardensk
