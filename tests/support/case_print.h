// Readable rows for parameterised tests. GoogleTest prints a row through
// the PrintTo beside its struct, in the test's name and in a failure; a
// struct without one prints as raw bytes that change from build to build.
// A row with a name prints the name (`*os << c.what;`); a row without one
// prints a short summary of its values with print_fields:
//   void PrintTo(const PortCase& c, std::ostream* os) { print_fields(os, "size", c.port_size, "ordered", c.ordered); }
#pragma once

#include <gtest/gtest.h>

#include <ostream>

namespace ardensk {

/// Writes "label=value" pairs separated by spaces, each value as GoogleTest
/// prints it (texts quoted and escaped, so a name never breaks a line).
template <typename Value, typename... Rest>
void print_fields(std::ostream* os, const char* label, const Value& value, const Rest&... rest)
{
    *os << label << '=' << ::testing::PrintToString(value);
    if constexpr (sizeof...(rest) > 0) {
        *os << ' ';
        print_fields(os, rest...);
    }
}

}  // namespace ardensk
