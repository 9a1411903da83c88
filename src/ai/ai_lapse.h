// The computer player keeps its hold on the minors it is at war with: a
// unit goes to the minor before its hold lapses, by forced march if need be.
#pragma once

namespace ardensk {

/// Sends the nation's corps by forced march toward the target area of the
/// target nation until they make the factors asked; moved at once and
/// logged. The land factors of the corps sent.
int ai_lapse_forced_march(int nation, int target_nation, int target_area, int factors, int goal);

/// For every minor whose hold by the nation is about to lapse, sends a
/// unit there (or marches corps by force); logged.
void ai_prevent_lapse(int nation);

}  // namespace ardensk
