// The named rule switches of a scenario: one program plays variants of the
// rules, and the code asks for a switch by its exact name.
#pragma once

namespace ardensk {

// The switches of a fresh start: every record empty, then the five names
// "wqmnw rules", "air power", "tech index", "dynamic leader attribs" and
// "standard combat" in slots 0 to 4, each with the value 0. Loading a
// scenario database or a saved game replaces all 100 records.
void init_rule_options();

// The value of the first switch whose name equals `name` exactly (letter
// case counts), or -1 when none does. An empty name names no switch.
int get_rule_option(const char* name);

}  // namespace ardensk
