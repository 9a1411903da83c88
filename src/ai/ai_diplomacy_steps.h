// The steps of the computer's diplomacy phase that other parts of its play
// will fill: requests and fleet missions. Each is a least form for now: it
// decides nothing and changes nothing.
#pragma once

namespace ardensk {

// will fill: requests and fleet missions. Each is a least form for now: it
// decides nothing and changes nothing.

/// Answers the requests of its computer-played allies. Least form: none.
void ai_answer_requests(int nation);

/// Missions of its fleets. Least form: none set.
void ai_set_fleet_missions(int nation);

}  // namespace ardensk
