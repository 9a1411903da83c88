// Numbers as text and back: version numbers held as integers, and the Roman
// numerals of counter names.
#pragma once

#include <string>

namespace ardensk {

// The number in decimal with a "." before its last two digits and another
// before the two ahead of those: 12704 gives "1.27.04". Numbers of fewer
// than five digits begin with "." and are padded with zeros to keep both
// pairs (1270 gives ".12.70", 704 gives ".07.04").
std::string version_text(int number);

// The integer formed by the decimal digits among the first 255 characters
// of `text`, every other character skipped: "1.27.04" gives 12704, a text
// without digits gives 0. A run of digits too long for an int gives the
// largest int.
int digits_to_int(const char* text);

// "I" .. "X" for 1 to 10, "NA" for any other number.
const char* roman_numeral(int n);

}  // namespace ardensk
