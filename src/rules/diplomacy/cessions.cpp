#include "rules/diplomacy/cessions.h"

namespace ardensk {

// Least forms until cessions and surrenders are built.
int can_cede_area(int, int, int) { return -1; }
int cede_province(int, int, int) { return 0; }
int area_surrenders(int, int) { return 0; }
void enforce_peace_with_minor(int, int) {}

}  // namespace ardensk
