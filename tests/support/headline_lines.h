// The headlines a rule wrote, as the tests compare them.
#pragma once

#include <string>
#include <vector>

namespace ardensk {

// The headline list in the order the lines were written (the list keeps the
// newest on top), each without its date.
std::vector<std::string> headlines_in_written_order();

}  // namespace ardensk
