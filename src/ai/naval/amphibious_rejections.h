// The fixed reasons the computer turns down a landing against a nation
// before it looks at any route: alliances it must not strain, targets it
// does not need and minors it must not expose.
#pragma once

namespace ardensk {

/// Whether the nation's landing against the target is never weighed at
/// all (the targets left alone, and a pair not at war both ways); nothing
/// is logged for these.
bool ai_amphibious_target_ignored(int nation, int target);

/// The first fixed reason against the nation's landing on the target, as
/// its log line; nullptr when none holds.
const char* ai_amphibious_rejection(int nation, int target);

/// Whether the minor is exposed: it is not a major power and some major
/// power other than `excluded` is at war with it but not with the minor's
/// controlling power. False for a major power.
bool ai_minor_exposed(int excluded, int minor);

}  // namespace ardensk
