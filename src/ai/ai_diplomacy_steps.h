// The steps of the computer's diplomacy phase that other parts of its play
// will fill: trade, surrender, requests and fleet missions. Each is a least
// form for now: it decides nothing and changes nothing.
#pragma once

namespace ardensk {

/// Seeks trade (mode 1) or stops it (mode 0). Least form: nothing.
void ai_set_trade(int nation, int mode);

/// Drops trade that clashes with the nation's ties. Least form: nothing.
void ai_stop_trades(int nation);

/// Whether the nation sues for peace. Least form: it does not.
void ai_surrender_check(int nation);


/// Answers the requests of its computer-played allies. Least form: none.
void ai_answer_requests(int nation);

/// Missions of its fleets. Least form: none set.
void ai_set_fleet_missions(int nation);

}  // namespace ardensk
