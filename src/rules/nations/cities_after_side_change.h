// Who holds a nation's cities after a change of control, an end of access
// or a peace: units leaving the city boxes, city holders given back, and
// the sieges of a minor's cities lifted when it changes sides.
#pragma once

namespace ardensk {

/// Units of the nation (or of the nations it controls; any nation for -1)
/// in the city boxes of the area move out: a corps or fleet to field box 0;
/// the first garrison met hands its infantry and militia to the nearest
/// fortress with room (or goes to the pool when there is none) and ends the
/// scan, so that the units after it wait for the next call.
void move_out_of_city(int nation, int area);

/// The nation is in play again (status 0) and takes back the cities of the
/// areas it owns and controls held by `former` (any holder for -1); the
/// cities of the nations it holds conquered go back to it, those of its
/// free states to each free state. Every area changed is marked.
void restore_city_holders(int nation, int former);

/// Every besieged city of the minor: the besieger's units leave the city
/// boxes for the field, a blockade the minor kept alone ends, and the minor
/// holds the city again, unbesieged.
void lift_sieges_of_minor(int minor);

}  // namespace ardensk
