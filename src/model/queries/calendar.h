// Calendar and game-state services many rules ask: month names and turn
// dates, seasons and quarter ends, the order of play of the current phase as
// text, the winner of the game, the number of major powers, a leader's
// picture and the folder the program started in.
#pragma once

#include <string>

namespace ardensk {

/// Seasons of a month (current_season).
enum SEASON : int {
    SEASON_WINTER = 0,  ///< December, January, February
    SEASON_SPRING = 1,  ///< March to May
    SEASON_SUMMER = 2,  ///< June to August
    SEASON_AUTUMN = 3,  ///< September to November
};

/// 0..11 for "January" .. "December" (exact comparison), -1 otherwise.
int month_index(const char* name);

/// The year the scenario starts in (GED_HEADER.start_year), 1805 when the
/// header holds no year.
int scenario_start_year();

/// The date of a turn number: year := start year + turn / 12, month := 1..12
/// (turn mod 12, plus 1). A negative turn gives the start year's first month.
void turn_to_date(int turn, int& year, int& month);

/// "%d, %s": the year of the turn and the name of month (turn mod 12), or
/// its first three letters when `short_name` is set. The year is counted
/// from the scenario's start year, as turn_to_date counts it.
std::string date_text(int turn, bool short_name);

/// 1 for March, June, September and December (2, 5, 8, 11), else 0.
int is_quarter_end_month(int month);

/// SEASON of GAME_STATE.month.
int current_season();

/// Appends the order of play of the current phase to `text`: the major
/// powers in play by their position, "<name>" for the current nation and
/// "[name]" for the others. A phase of no group (the month end) shows
/// "Invalid Phase Type" and appends nothing.
void phase_order_text(std::string& text);

/// The nation 0..9 in play (status 0) with the greatest ratio of victory
/// points to the points it needs, among those that have reached them; the
/// lower number on equal ratios; -1 when none has.
int find_winning_nation();

/// Number of nations whose NATION.kind is a major power.
int count_major_powers();

/// The picture of a leader counter: ".\Graphics\counters\" + the first three
/// letters of its nation (its lender's, when loaned) + "ldrpic" + the 4th to
/// 6th letters of its name + ".bmp"; when that file is missing, the same
/// with the unit number in place of the letters. "" for no unit.
std::string leader_picture_file(int unit);

}  // namespace ardensk
