// The steps of the computer's diplomacy phase that other parts of its play
// will fill: requests and fleet missions. Each is a least form for now: it
// decides nothing and changes nothing.
#pragma once

namespace ardensk {

// will fill: requests and fleet missions. Each is a least form for now: it
// decides nothing and changes nothing.

/// Answers the requests of its computer-played allies. Least form: none.
void ai_answer_requests(int nation);

/// Sets the standing mission of each of the nation's fleets on the map with
/// movement left, and of the fleets of nations it controls: a sortie when
/// its strength at sea with its allies and dependants is above 1.25 x its
/// enemies', a blockade while an enemy fleet with troops is at sea, else
/// stay (always for a fleet with transports or a minor's fleet; France stays
/// while Great Britain is stronger at sea). Written in ai_fleet_missions.cpp.
void ai_set_fleet_missions(int nation);

}  // namespace ardensk
