// What the steps of the diplomacy resolution share: nation names that read
// empty for "none", the label lines their headlines are joined from, and
// political points lost or gained together with their headlines.
#pragma once

namespace ardensk {

/// Label lines of the program texts that the resolution's headlines join.
enum DiplomacyLabel : int {
    LABEL_NEUTRAL_WORD = 36,      ///< a minor returned to neutral
    LABEL_DECLARES_WAR = 41,      ///< "<declarer> <41> <target>"
    LABEL_JOIN_TO = 51,           ///< joining word of a recalled declaration
    LABEL_REFUSES = 57,           ///< a refused request
    LABEL_ALLIANCE_BROKEN = 74,   ///< opens the headline of an alliance broken
    LABEL_STATUS_NOW = 79,        ///< "<minor> <79> <partner> <word>"
    LABEL_INFLUENCED_WORD = 80,   ///< status code 1
    LABEL_LOSES = 109,            ///< "<nation> <109> <n> <114>"
    LABEL_PP = 114,               ///< closes political-point headlines
    LABEL_GAINS = 115,            ///< "<nation> <115> <n> <114>"
    LABEL_FREE_STATE_WORD = 128,  ///< status code 3
    LABEL_RECALL_FROM = 131,      ///< "<131> <declarer> <51> <target> <132>"
    LABEL_RECALLED = 132,
    LABEL_ALLIED_WORD = 133,      ///< status code 2
};

/// The nation's name; "" for a number outside 0..99.
const char* name_of_nation(int nation);

/// Label line `line` of the program texts ("" when the list lacks it).
const char* label(int line);

/// Adds the printf-style text, bounded to 254 characters, as a dated headline.
void diplomacy_headline(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// NATION.pp of the nation changed by `delta`, not clamped; nothing for a
/// nation outside the table.
void change_points(int nation, int delta);

/// The nation loses `points` (clamped when `clamp` is set) with the
/// headline "<nation> <loses> <points> <PP>".
void lose_points_announced(int nation, int points, bool clamp);

/// The nation loses `points` for a broken alliance (clamped when `clamp` is
/// set) with the headline "<alliance broken> <nation> <loses> <points> <PP>".
void lose_alliance_points_announced(int nation, int points, bool clamp);

/// The headline "<declarer> <declares war on> <target>".
void announce_declaration(int declarer, int target);

/// The royal marriage between the nation and its partner is broken, both
/// ways, with its two headlines; the nation loses 1 political point (not
/// clamped here).
void break_royal_marriage_announced(int nation, int partner);

/// a and b at war with each other (6 both ways); nothing when a is b or
/// either is not a nation number.
void set_war_pair(int a, int b);

/// True for influence (1) and alliance (2).
bool is_influence_or_alliance(int relation);

/// True for the pending declarations of war, codes 12 and 14.
bool is_pending_dow(int relation);

/// True when the nation's relation toward the target is a pending
/// declaration of war.
bool declares_on(int nation, int target);

/// True for a used minor country or creatable state.
bool is_minor_or_creatable(int nation);

}  // namespace ardensk
