// The diplomacy phase of a computer-played nation, step by step: its war
// months, trade, grand strategy, evaluation of the other majors, war
// declarations, minor diplomacy, its annoyed ally's alliance, access into
// its allies' lands, requests, alliances, fleet missions and the standing
// answers to its allies' calls. Every step writes its reasoning to the
// developer log; what all players see goes to the headlines.
#pragma once

namespace ardensk {

/// Plays the nation's part of a diplomacy phase. Nothing for a nation
/// outside 0..99.
void ai_play_diplomacy(int nation);

/// The alliance the nation weighs after an ally annoyed it with requests
/// (NATION.nuisance_from): unless the alliance is worth something to it, a
/// roll of 1 on a die breaks it at the ally's cost. The requester is
/// forgotten once weighed.
void ai_weigh_annoying_ally(int nation);

/// Asks each major ally whose lands it has no access to for access; a
/// computer-played ally always grants it, a person's standing answer
/// decides for a person.
void ai_request_allied_access(int nation);

}  // namespace ardensk
