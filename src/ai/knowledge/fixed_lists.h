// What the computer's fixed rules for this game's nations, minors, areas
// and years share: the test whether a number is one of a listed few.
#pragma once

#include <cstddef>
#include <initializer_list>

namespace ardensk {

/// Whether the value is one of the listed ones.
inline bool is_one_of(int value, std::initializer_list<int> values)
{
    for (int v : values)
        if (v == value) return true;
    return false;
}

/// Whether the value is one of a fixed list's entries.
template <std::size_t N>
inline bool is_one_of(int value, const int (&values)[N])
{
    for (int v : values)
        if (v == value) return true;
    return false;
}

}  // namespace ardensk
