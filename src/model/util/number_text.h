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

// Compares two version texts as numbers part by part, parts parted by '.'
// and each the number of its digits (other characters skipped): "1.10" is
// above "1.9", "1.27.04" equals "1.27.4", a missing part counts 0. Reads at
// most 255 characters of each. -1 when `a` is the lower, 0 equal, 1 above.
int compare_version_texts(const char* a, const char* b);

// "I" .. "X" for 1 to 10, "NA" for any other number.
const char* roman_numeral(int n);

}  // namespace ardensk
