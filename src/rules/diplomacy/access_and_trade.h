// Peace suits, access between allied majors and trade requests, resolved in
// the diplomacy chain.
#pragma once

namespace ardensk {

/// Chain step: each suing major's peace requests. Least form: nothing.
void resolve_sue_for_peace();

/// Chain step: access between allied majors. Least form: nothing.
void resolve_access();

/// Chain step: trade requests and their answers. Least form: nothing.
void resolve_trade_requests();

}  // namespace ardensk
