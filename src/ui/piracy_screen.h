// The "Piracy" and "Antipiracy" list screens: the fleets a nation keeps on
// piracy missions (area -3) or on anti-piracy patrols (area -4), and for
// piracy the major powers whose trade they may prey on.
#pragma once

namespace ardensk {

/// Fleet areas of the two missions.
inline constexpr int kAreaPiracy = -3;
inline constexpr int kAreaAntipiracy = -4;

/// Fills the "Piracy" screen (kind 0) or the "Antipiracy" screen (kind 1)
/// with the fleets of nation n and of its free states on that mission, in
/// unit order; "Piracy" also labels the major powers, from label 0. A
/// nation out of range lists no fleet.
void fill_piracy_screen(int n, int kind);

}  // namespace ardensk
