// Interception: a fleet stack entering a sea area may be intercepted by
// enemy fleets standing in that area or in a neighbouring one, as their
// interception orders allow. Each acting box of interceptors rolls once.
#pragma once

namespace ardensk {

/// What an interception roll came to.
struct InterceptionRoll {
    int area = -1;     ///< the interceptors' area
    int nation = -1;   ///< the nation of the box that rolled last
    int die = 0;       ///< its die as rolled
    int modifier = 0;  ///< -1 when the interceptors had a leader, else 0
};

/// Rolls the interception of nation `mover`'s stack entering `target` by the
/// fleets standing in `from` (the target itself or a neighbour): the
/// intercepting nation, or -1 when no box intercepts.
int roll_interception(int mover, int target, int from, InterceptionRoll& out);

/// The interception of the moving stack entering the sea area: the target
/// itself first, then each neighbour in order; the fleets that intercept
/// from a neighbour move into the target's box 5. The intercepting nation
/// and its area, or -1 (both outputs -1).
int try_interception(int area, int& intercepting_nation, int& from_area);

}  // namespace ardensk
