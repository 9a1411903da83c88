// The scenario's rules of the redeployment muster: which corps a nation may
// send toward a target at all, which of those it holds back from this
// target, and where a corps on a known road is sent instead.
#pragma once

namespace ardensk {

/// What one muster's eligibility test knows before it scans the units.
struct MusterGates {
    int nation = -1;
    int target_nation = -1;
    int target_area = -1;
    bool only_from_warsaw = false;   ///< Russia to 272 while it stands in the Duchy of Warsaw
    bool only_from_border = false;   ///< Russia to 272 while it holds 273 or 274
};

/// The gates of a muster of the nation toward the target.
MusterGates muster_gates(int nation, int target_nation, int target_area);

/// The used unit may be offered to the muster: a placed, free corps of the
/// nation or of a nation it controls (no guerrilla, no Freikorps) that the
/// scenario lets march from where it stands toward the target.
bool muster_may_take(const MusterGates& gates, int unit);

/// One corps the muster assesses for its target and goal.
struct MusterCase {
    int nation;
    int target_nation;
    int target_area;
    int goal;
    int unit;
};

/// The corps is held back from this target: it stands in a minor the
/// nation campaigns in, guards a front the scenario keeps manned, is too
/// near the target already, or is of a kind that does not go there.
bool muster_refuses(const MusterCase& c);

/// The area the corps actually marches for: the target area, or the
/// gathering point on the road that Russia and Austria take toward it.
int muster_redirect(const MusterCase& c);

}  // namespace ardensk
