// One step of a computer land force toward a target: the neighbour that
// brings it strictly nearer and that the force may enter.
#pragma once

namespace ardensk {

/// The neighbour of `from` that the nation's force steps into on its way to
/// `target`: open to the nation, free of enemies, battles and sieges, not
/// beside a defended target, strictly nearer than `from`, the nearest of
/// them (the first on ties). -1 when there is none.
int ai_step_toward_area(int nation, int target, int from);

}  // namespace ardensk
