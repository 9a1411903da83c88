// How many of a major power's sphere minors another nation holds.
#pragma once

namespace ardensk {

/// The score of the major's sphere minors that the other nation holds as
/// valid free states. This is the least form: it answers 0 until the
/// economy rules give the spheres.
int sphere_minors_held_by(int major, int other);

}  // namespace ardensk
