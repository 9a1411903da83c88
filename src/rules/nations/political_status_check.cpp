#include "rules/nations/political_status_check.h"

namespace ardensk {

// Least form: no minor changes hands.
int political_status_check(int) { return 0; }

// Least form: no roll.
int eln_roll(int) { return -1; }

// Least form: every minor counts as defended.
int minor_defended_by_controller(int) { return -1; }

// Least form: nobody threatens a minor.
int minor_threatened(int) { return -2; }

}  // namespace ardensk
