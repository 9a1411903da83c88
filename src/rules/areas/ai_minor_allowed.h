// The minors in whose lands the computer player may campaign as in a
// theatre of its own: a fixed list of the game's scenario, with Spain and
// Portugal opened to Great Britain while it fights France there.
#pragma once

namespace ardensk {

/// The nation when the acting nation may treat its territory as a theatre
/// of its own, else -1; never 0, so callers test for a positive result.
///
/// Great Britain may take Spain (2) or nation 7 while it is at war with
/// France and France is at war with Spain or still bound to peace with it,
/// as long as no British corps stands in either land. Otherwise the fixed
/// list holds: 11, 12, 31, 33..40, 43..45, 47, 74, 75 for everybody; 41
/// for everybody after 1805; 27..30 and 51 for Great Britain, Spain and
/// Turkey; 69 for everybody but Turkey and Russia; 70 for Turkey alone.
/// Every other nation (the majors, -1 for a sea area's owner) gives -1.
int ai_minor_allowed(int acting_nation, int nation);

}  // namespace ardensk
