// What a computer major adds to its prepared setup, by who plays the other
// seats: Turkey's feudal corps in 1805, France's port garrisons, and Great
// Britain's garrisons of London and Lisbon.
#pragma once

namespace ardensk {

/// Adds the garrisons and units the major's setup calls for (nothing for a
/// nation without such additions), each logged.
void add_setup_garrisons(int nation);

}  // namespace ardensk
