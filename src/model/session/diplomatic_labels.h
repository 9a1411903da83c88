// The lines of the program's label texts that diplomatic headlines and the
// windows telling of diplomacy are joined from, and the text of such a line.
#pragma once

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

}  // namespace ardensk
