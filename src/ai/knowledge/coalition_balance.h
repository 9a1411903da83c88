// Whether the coalition at war with France has become the stronger side,
// the test the computer's land and naval planners write down for their
// nation each move phase.
#pragma once

namespace ardensk {

/// 1 when the land factors of the corps of every nation at war with France
/// exceed those of France and the nations it controls, else 0; 0 as well
/// for France itself and for a nation not at war with France.
int ai_coalition_outweighs_france(int nation);

}  // namespace ardensk
