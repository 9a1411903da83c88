// The computer player's city control and siege markers after a nation's
// land move: which areas its enemies now hold.
#pragma once

namespace ardensk {

/// Sets the occupation markers of the areas the nation's enemies hold,
/// after its land move. Least form until the computer player's land
/// planning is built: no marker changes. Nothing for a number outside 0..99.
void update_occupation_markers(int nation);

}  // namespace ardensk
