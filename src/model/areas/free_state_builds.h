// Where a free state's builds go: a major places the reinforcements of the
// free states it holds in each free state's capital, so during a builds
// phase the map marks those capitals while their force pools hold factors.
#pragma once

namespace ardensk {

// True in a builds phase when `area` is the capital of a nation that the
// current nation holds as a free state and that nation's force pool holds
// factors of any type available by the current turn.
bool free_state_builds_due_in(int area);

}  // namespace ardensk
