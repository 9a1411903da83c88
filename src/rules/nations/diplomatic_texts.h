// What the diplomatic rules share to tell and to charge: a change of
// political points kept within 0..39 and the headline of such a change (the
// label lines the headlines are joined from are in diplomatic_labels.h).
#pragma once

#include <algorithm>

#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

/// True for two different nation numbers 0..99.
inline bool valid_nation_pair(int a, int b)
{
    return nation_info.valid_index(a) && nation_info.valid_index(b) && a != b;
}

/// Adds `change` (negative: a loss) to the nation's political points and
/// keeps them in 0..39, marking the nation changed; nothing for a number
/// outside the table.
inline void gain_political_points(int nation, int change)
{
    if (!nation_info.valid_index(nation)) return;
    const int points = std::clamp(nation_info[nation].pp + change, 0, kMaxPoliticalPoints);
    nation_info[nation].pp = static_cast<std::int8_t>(points);
    mark_nation_changed(nation);
}

/// The headline "<nation> <label line> <points> PP" (the general form of a
/// political-point change; `line` LABEL_GAINS or LABEL_LOSES). It changes
/// no points.
void announce_points(int nation, int line, int points);

}  // namespace ardensk
