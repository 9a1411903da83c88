// Minor-power diplomacy and the control of minors in the diplomacy
// resolution.
#pragma once

namespace ardensk {

/// The minor goes to the major (or, for -1, to whoever conquers it), with
/// "%s Gains %d PP" when `announce` is set: 1 when the major took it, 2 when
/// it went to the conquest, 0 for a minor outside the table.
/// Least form: the minor joins the major's wars as its free state, with the
/// headline "%s Is Now %s %s"; with -1 nothing happens and 2 is answered.
int set_minor_status(int minor, int major, int announce);

}  // namespace ardensk
