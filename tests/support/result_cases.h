// A table of query results beside what each should be: every row is
// checked, and a failing row names itself.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

namespace ardensk {

struct ResultCase {
    const char* what;  ///< the row's name in a failure
    int result;        ///< what the query answered
    int expected;      ///< what it should answer
};

inline void expect_results(std::initializer_list<ResultCase> cases)
{
    for (const ResultCase& c : cases) EXPECT_EQ(c.result, c.expected) << c.what;
}

}  // namespace ardensk
