// Formatting the texts the sequencing shows: printf-style, bounded to the
// 254 characters every game text is limited to.
#pragma once

#include <string>

namespace ardensk {

std::string bounded_text(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace ardensk
