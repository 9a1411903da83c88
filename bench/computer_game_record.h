// What an all-computer game of the demo did, year by year and major by
// major: the land and provinces each held, its treasury, manpower and
// points, its wars, the battles it fought and won and the units it lost.
// Filled as the game is played, from the store and from the headlines the
// battles write, as an onlooker would read them.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "rules/nations/nation_codes.h"

namespace ardensk::bench {

/// One major's standing at the end of a year (or when the game stopped).
struct MajorYear {
    int areas = 0;           ///< areas it controls
    int provinces = 0;       ///< provinces it controls
    int money = 0;           ///< treasury in $
    int manpower = 0;        ///< manpower available
    int vp = 0;              ///< victory points
    int pp = 0;              ///< political points
    int wars = 0;            ///< major powers it is at war with
    int battles_fought = 0;  ///< battles it attacked or defended in, this year
    int battles_won = 0;     ///< of those, the ones it won
    int units_lost = 0;      ///< its corps and fleets taken off the map this year
};

using MajorsYear = std::array<MajorYear, kMajorPowerCount>;

class ComputerGameRecord {
public:
    /// Reads headlines, newest first as the log holds them: the battles
    /// begun ("LAND BATTLE: France Attacking Austria At Ulm" and its naval,
    /// city and siege forms) and their results ("France Wins Ulm").
    void read_headlines(const std::vector<std::string>& newest_first);

    /// Notes, under the date given, each war between two majors begun or
    /// ended and each major's capital passed to another holder since the
    /// last call (the first call only takes the standing in).
    void note_events(const std::string& date);

    /// Counts the majors' units that have left the map since the last call.
    void note_units();

    /// Closes the year: the standing of every major now, with the year's
    /// battles and losses; the counters start again.
    void close_year(int year);

    /// The years closed so far, in order.
    const std::map<int, MajorsYear>& years() const { return years_; }

    /// The table of every closed year, one row per major.
    std::string table() const;

    /// The events noted, dated, in the order they happened.
    const std::vector<std::string>& events() const { return events_; }

private:
    void read_headline(const std::string& text);

    MajorsYear counting_{};
    std::map<int, MajorsYear> years_;
    std::vector<std::int16_t> unit_areas_;
    std::vector<std::string> events_;
    std::array<std::array<bool, kMajorPowerCount>, kMajorPowerCount> wars_{};
    std::vector<int> capital_holders_;
};

}  // namespace ardensk::bench
