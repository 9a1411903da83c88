/*
 * Sets each entry of both shared mark lists to 0, unmarked.
 */
#include "model/units/mark_lists.h"

namespace ardensk {

void clear_nation_marks() { nation_marks.fill(0); }

void clear_unit_marks() { unit_marks.fill(0); }

}  // namespace ardensk
