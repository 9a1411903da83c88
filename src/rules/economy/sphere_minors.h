// The majors' spheres of influence: the fixed list of minors each major
// counts as its own, and how much another nation's holdings weigh against a
// major (its sphere minors held, its provinces held, its exiled leaders and
// the standing grudges of enforced peace and threats).
#pragma once

namespace ardensk {

/// 1 when the minor lies in the major's first-rank sphere, else 2 when in
/// its second-rank sphere, else 0 (also for numbers outside the list).
int minor_in_sphere(int major, int minor);

/// How much the other nation's holdings weigh against the major: its
/// conquered and free-state minors the major cares about, the major's
/// provinces it controls, the major's exiles of it and the standing terms
/// of enforced peace and threat. 0 for numbers that are no nations.
int sphere_minors_held_by(int major, int other);

}  // namespace ardensk
