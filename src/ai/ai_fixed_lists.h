// What the computer's fixed rules for this game's nations, minors, areas
// and years share: the opening year of the campaign and the test whether a
// number is one of a listed few.
#pragma once

#include <cstddef>
#include <initializer_list>

namespace ardensk {

/// The year the campaign opens, in which several rules of the computer
/// player hold back or push on.
inline constexpr int kOpeningYear = 1805;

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
