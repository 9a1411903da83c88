// Checked reads of the relations between nations, so that a rule handed a
// nation of -1 (none) or any number outside the table reads "no relation"
// instead of a byte outside the record.
#pragma once

#include "model/store/store.h"
#include "rules/nations/nation_record.h"

namespace ardensk {

/// The relation code of nation a toward nation b (entry b of a's
/// NATION.relation); -1 when either is not a nation number 0..99.
inline int relation_of(int a, int b)
{
    if (!nation_info.valid_index(a) || !nation_info.valid_index(b)) return -1;
    return nation_info[a].relation[b];
}

/// True when a is at war with b: a's record holds code 6 toward b.
inline bool at_war(int a, int b) { return relation_of(a, b) == RELATION_WAR; }

/// True when either of the two is at war with the other.
inline bool at_war_either_way(int a, int b) { return at_war(a, b) || at_war(b, a); }

/// NATION.capital_area of the nation, -1 for a number outside the table.
inline int capital_area_of(int nation)
{
    return nation_info.valid_index(nation) ? nation_info[nation].capital_area : -1;
}

/// NATION.kind of the nation, -1 for a number outside the table.
inline int nation_kind_of(int nation)
{
    return nation_info.valid_index(nation) ? nation_info[nation].kind : -1;
}

}  // namespace ardensk
