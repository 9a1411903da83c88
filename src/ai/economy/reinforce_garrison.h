// The computer player's garrison step at a port it defends: one infantry
// (else militia) factor of a corps standing there goes into the nation's
// garrison of the city, which is raised when there is none.
#pragma once

namespace ardensk {

/// Moves one factor of the corps into the nation's garrison of the area's
/// city, creating the garrison (its maxima 5 x the city size) when there
/// is none. 1 when a factor moved; -1 when the area has no city the nation
/// holds, the corps holds neither infantry nor militia, or no garrison
/// could be raised. Logged ("Reinforced Garrison" or "Created Garrison").
int ai_reinforce_garrison(int nation, int area, int corps);

}  // namespace ardensk
