// Peace suits, access between allied majors and trade requests, resolved in
// the diplomacy chain.
#pragma once

namespace ardensk {

/// Chain step: for every major that sues another for peace (request 1 or
/// 3, or a mutual request 2 on both sides), "%s Sues For Peace With %s" and
/// the suing major's peace is resolved, once for each such major sued.
void resolve_sue_for_peace();

/// Chain step: each major's standing answer on access decides the access
/// of each allied major into its territory - a 0 answer turns voluntary
/// access into temporary access, a 1 grants access to an ally with none or
/// with temporary access; a computer-played major grants access to every
/// ally that has none.
void resolve_access();

/// Chain step: trade requests and their answers between the nations with
/// American trade and the majors; trade begun breaks the no-trade peace
/// terms placed on the major.
void resolve_trade_requests();

}  // namespace ardensk
