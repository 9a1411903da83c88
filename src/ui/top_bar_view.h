// What the map window's top bar shows for the nation played at this seat:
// its name and the phase in the colour of its political zone, its funds,
// income and manpower, and the date and play flag beside the overview. The
// bar keeps no state: the map window builds this view again whenever the
// game state it shows changes.
#pragma once

#include <string>

namespace ardensk {

/// The colours of the four political zones, by zone 0..3.
enum class ZoneColour { red = 0, yellow = 1, white = 2, green = 3 };

/// The colour of a political zone; a zone outside 0..3 reads as white.
ZoneColour zone_colour(int zone);

struct TopBarView {
    int nation = -1;           ///< the nation shown (the local nation), -1 none: every text empty
    std::string nation_name;   ///< "Label24"
    std::string phase;         ///< "Label93": the phase's name, or "Editor"
    std::string phase_hint;    ///< "Label93"'s hint: the order of play of the phase
    std::string money;         ///< "Label94": "Available Funds"
    std::string income;        ///< "Label90": "Current Income"
    std::string manpower;      ///< "Label91": "Manpower"
    ZoneColour colour = ZoneColour::white;  ///< of "Label24" and "Label93"
    std::string date;          ///< "Label45": "%s, %d" month name and year
    int play_flag = -1;        ///< the nation whose flag the top bar shows, -1 none
};

/// The top bar for the local nation. Reading the income settles the holders
/// of the cities that decide it, as the economic rules do.
TopBarView top_bar_view();

/// The date of the game clock: "%s, %d" (the month's name, the year).
std::string game_date_text();

/// The manpower the top bar shows for the nation: the manpower of its
/// provinces; in an economic phase its manpower figure instead, and for a
/// Prussia played by a human its reserve.
int top_bar_manpower(int nation);

/// The help topic of the phase-help button: button 0 (left) the phase's
/// name, button 1 (right) the charts of the phase's type ("SETUP",
/// "Diplomacy_Charts", "Reinforcement", "Naval_Combat_Charts",
/// "Land_Combat_Charts", "Economic_Charts"); empty for no topic.
std::string phase_help_topic(int button);

}  // namespace ardensk
