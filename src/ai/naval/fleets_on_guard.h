// The fleets the computer's naval planner keeps where they stand this
// phase: one watching a strait an enemy could cross, and the Baltic and
// Black Sea stations Great Britain and Russia hold for the minors there.
#pragma once

namespace ardensk {

/// Puts fleets of the nation (or of nations it controls) on guard, each
/// with its movement points at 0 and the line "%s Staying On Guard In %s":
/// the first fleet in unit order whose sea is the strait to an enemy of a
/// neighbouring land area (once for each such land area); while exactly
/// one of the controllers of nations 33 and 35 is at war with the nation,
/// Great Britain's fleets in area 697 (unless Russia has a fleet in 703)
/// and Russia's in 703; and those fleets again while the nation controls
/// nation 33 and its field factors at 33's capital are below the threat
/// there. Returns the postings of the strait rule; 0 for a nation out of
/// range.
int ai_fleets_on_guard(int nation);

}  // namespace ardensk
