// What the diplomatic rules share to tell and to charge: the label lines
// their headlines are joined from, a change of political points kept within
// 0..39, and the headline of such a change.
#pragma once

#include <algorithm>

#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

/// Lines of the program's label texts that diplomatic headlines join.
enum DIPLOMATIC_LABEL : int {
    LABEL_NEUTRAL_WORD = 36,           ///< a minor returned to neutral
    LABEL_DECLARES_WAR_ON = 41,        ///< "<declarer> <41> <target>"
    LABEL_JOIN_TO = 51,                ///< joining word of a recalled declaration
    LABEL_REFUSES_THE_REQUEST = 57,    ///< a refused request
    LABEL_ALLIANCE_BROKEN = 74,        ///< opens the headline of an alliance broken
    LABEL_STATUS_NOW = 79,             ///< "<minor> <79> <partner> <word>"
    LABEL_INFLUENCED_WORD = 80,        ///< status code 1
    LABEL_MAKES_A_FREE_STATE_OF = 81,
    LABEL_LOSES = 109,                 ///< "<nation> <109> <n> <114>"
    LABEL_PP = 114,                    ///< closes political-point headlines
    LABEL_GAINS = 115,                 ///< "<nation> <115> <n> <114>"
    LABEL_FREE_STATE = 128,            ///< status code 3
    LABEL_RECALL_FROM = 131,           ///< "<131> <declarer> <51> <target> <132>"
    LABEL_RECALLED = 132,
    LABEL_ALLIED_WORD = 133,           ///< status code 2
};

/// The label line's text; an empty text when the labels lack it.
const char* label_line(int line);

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
