// Whole numbers scaled by a fraction, the way the game's strength rules
// scale them: the product is formed in extended precision and truncated
// toward zero, so a multiplier held in single precision keeps its value.
#pragma once

namespace ardensk {

/// trunc(value x multiplier), the product formed in long double: 20 x 1.15f
/// gives 22 (1.15f lies just below 1.15), 10 x 1.2 gives 11.
inline int truncated_product(int value, long double multiplier)
{
    return static_cast<int>(static_cast<long double>(value) * multiplier);
}

/// trunc(value x a x b), both products formed in long double.
inline int truncated_product(int value, long double a, long double b)
{
    return static_cast<int>(static_cast<long double>(value) * a * b);
}

}  // namespace ardensk
