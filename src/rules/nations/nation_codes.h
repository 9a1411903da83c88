// The codes of the nation record: what a nation is, its status in the game,
// the fixed numbers of the major powers and the kinds of military access.
#pragma once

namespace ardensk {

/// The major powers by their fixed nation numbers; seat i plays nation i.
enum MAJOR_POWER : int {
    MAJOR_FRANCE = 0,
    MAJOR_GREAT_BRITAIN = 1,
    MAJOR_SPAIN = 2,
    MAJOR_PRUSSIA = 3,
    MAJOR_TURKEY = 4,
    MAJOR_RUSSIA = 5,
    MAJOR_AUSTRIA = 6,
};

/// Number of major powers in the fixed order above.
inline constexpr int kMajorPowerCount = 7;

/// The names the rules know the major powers by, in the order above.
inline constexpr const char* kMajorPowerNames[kMajorPowerCount] = {"France", "Great Britain", "Spain", "Prussia",
                                                                    "Turkey", "Russia",        "Austria"};

/// What a nation is (NATION.kind).
enum NATION_KIND : int {
    NATION_KIND_MINOR = 0,      ///< minor country
    NATION_KIND_MAJOR = 1,      ///< major power
    NATION_KIND_CREATABLE = 2,  ///< kingdom or free state a major creates in play
};

/// Where a nation stands in the game (NATION.status).
enum NATION_STATUS : int {
    NATION_STATUS_NORMAL = 0,             ///< in play
    NATION_STATUS_OUT = 1,                ///< out of the game: a fallen major
    NATION_STATUS_CREATED_KINGDOM = 3,    ///< a kingdom created in play
    NATION_STATUS_CAPITAL_FALLING_1 = 4,  ///< capital falling, first turn
    NATION_STATUS_CAPITAL_FALLING_2 = 5,  ///< capital falling, second turn
    NATION_STATUS_NO_HOME_MANPOWER = 6,   ///< a major without manpower from provinces whose capital it holds
};

/// True for the statuses in which a major takes part in the order of play
/// (0, 4, 5 and 6): in play, its capital falling, or without home manpower.
constexpr bool status_takes_part_in_play(int status)
{
    return status == NATION_STATUS_NORMAL || status == NATION_STATUS_CAPITAL_FALLING_1 ||
           status == NATION_STATUS_CAPITAL_FALLING_2 || status == NATION_STATUS_NO_HOME_MANPOWER;
}

/// Military access one nation holds into another's territory (NATION.access).
enum ACCESS_KIND : int {
    ACCESS_NONE = 0,
    ACCESS_VOLUNTARY = 1,
    ACCESS_FORCED = 2,         ///< imposed by a peace condition
    ACCESS_TEMPORARY_1 = 3,    ///< temporary: counted down at each month end
    ACCESS_TEMPORARY_2 = 4,
    ACCESS_TEMPORARY_3 = 5,
};

/// Highest legal political-point value of a nation.
inline constexpr int kMaxPoliticalPoints = 39;

/// Creatable states that always count as valid free states.
inline constexpr int kFixedFreeStates[] = {63, 76, 77};

}  // namespace ardensk
