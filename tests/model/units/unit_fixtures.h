// Small helpers the unit tests share: class maxima and unit factors written
// by factor type.
#pragma once

#include <initializer_list>
#include <utility>

#include "model/store/store.h"
#include "rules/nations/nation_codes.h"

namespace ardensk::unit_fixtures {

// Sets the class's maxima, {factor type, maximum} pairs.
inline UNIT_CLASS& with_maxima(UNIT_CLASS& c, std::initializer_list<std::pair<int, int>> maxima)
{
    for (const auto& [type, maximum] : maxima) c.max_factors[type] = static_cast<std::int8_t>(maximum);
    return c;
}

inline void set_factor(COUNTER& u, int type, int maximum, int current)
{
    u.factors[type][COUNTER::factor_maximum] = static_cast<std::int8_t>(maximum);
    u.factors[type][COUNTER::factor_current] = static_cast<std::int8_t>(current);
}

inline int current(int unit, int type)
{
    return unit_info[unit].factors[type][COUNTER::factor_current];
}

inline int maximum(int unit, int type)
{
    return unit_info[unit].factors[type][COUNTER::factor_maximum];
}

// Puts a nation's force pool entry straight into its record.
inline void pool_entry(int nation, int entry, int type, int quantity, int turn)
{
    nation_info[nation].pool_type[entry] = type;
    nation_info[nation].pool_qty[entry] = quantity;
    nation_info[nation].pool_turn[entry] = turn;
}

inline void empty_pool(int nation)
{
    for (int i = 0; i < 36; ++i) pool_entry(nation, i, -1, 0, -1);
}

}  // namespace ardensk::unit_fixtures
