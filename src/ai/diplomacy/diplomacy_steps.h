// Two steps of the computer's diplomacy phase written in files of their
// own: the help a nation receives from its computer-played allies, and the
// missions of its fleets.
#pragma once

namespace ardensk {

/// The help that each computer-played major ally of the nation (allied
/// with it, its capital not threatened within 2 turns, in political zone 2
/// or more) grants it this phase, each weighed with the ally's willingness
/// (their alliance value, less for an alliance with the ally's traditional
/// enemy or a person's nation, more for the leading power): access, corps
/// loaned against a common enemy, the defence of its threatened capital,
/// money from France or Great Britain, the return of the ally's provinces
/// it holds and the fixed cessions between the allies. Each grant is a
/// headline or a developer-log line. Written in ally_help.cpp.
void ai_answer_requests(int nation);

/// Sets the standing mission of each of the nation's fleets on the map with
/// movement left, and of the fleets of nations it controls: a sortie when
/// its strength at sea with its allies and dependants is above 1.25 x its
/// enemies', a blockade while an enemy fleet with troops is at sea, else
/// stay (always for a fleet with transports or a minor's fleet; France stays
/// while Great Britain is stronger at sea). Written in fleet_missions.cpp.
void ai_set_fleet_missions(int nation);

}  // namespace ardensk
