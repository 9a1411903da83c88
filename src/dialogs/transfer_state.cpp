#include "dialogs/transfer_state.h"

namespace ardensk {

// Least form until the placement rules of the list screens are built.
int place_listed_units_in_area(int, int, int) { return 1; }

}  // namespace ardensk
