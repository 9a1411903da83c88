// What the map window's nation panels show: the current-nation panel of the
// nation played at this seat (figures, trade, the lists of its ties and its
// reinforcement schedule), the selected-nation panel of the nation of the
// selected area, and the free-state panel of a free state of the local
// nation. The panels keep no state: each view is computed from the game
// state every time the map window refreshes them. An empty list holds the
// single entry "NONE."; a list entry begins with a nation's name and ".".
#pragma once

#include <array>
#include <string>
#include <vector>

namespace ardensk {

/// The five troop types of a schedule: guard, infantry, militia, cavalry,
/// artillery.
inline constexpr int kScheduleTroops = 5;
/// The highest positions of the two schedules' up-down controls.
inline constexpr int kNationScheduleMax = 400;
inline constexpr int kFreeStateScheduleMax = 1000;

struct ReinforcementScheduleView {
    int position = 0;                                  ///< the up-down position p shown (0 = January 1805)
    std::string date;                                  ///< "%d, %s": 1805 + p / 12 and month p mod 12
    std::array<std::string, kScheduleTroops> upcoming;  ///< factors stamped for turn p + 1, by troop type
    std::array<std::string, kScheduleTroops> current;   ///< factors available this turn, by troop type
};

struct CurrentNationPanelView {
    int nation = -1;                ///< the nation shown (the local nation), -1 none
    std::string name;               ///< "Label71"
    std::string funds;              ///< "Label72": "Funds: $%d"
    std::string income;             ///< "Label73": "Income: $%d"
    std::string manpower;           ///< "Label74": "Manpower: %d", Prussia's saved manpower in brackets
    std::string vps;                ///< "Label75": "VPs: %d"
    std::string zone;               ///< "Label76": the political zone's name
    std::string dominance;          ///< "Label135": "  - 0.50" ...; empty hides it and "Label134"
    std::string trade_report;       ///< the hint of "Label1" (" TRADE ")
    bool naval_warnings_off = false;  ///< "CheckBox1"
    std::vector<std::string> allies;            ///< "ListBox1"
    std::vector<std::string> influenced;        ///< "ListBox15"
    std::vector<std::string> conquered;         ///< "ListBox2": "%s. ($%d/%d)"
    std::vector<std::string> free_states;       ///< "ListBox11": "%s. ($%d/%d)"
    std::vector<std::string> wars;              ///< "ListBox3"
    std::string enforced_peace_caption;         ///< "Label68": the local nation's name
    std::vector<std::string> enforced_peace;    ///< "ListBox9": "%s. %d Months" that the nation keeps
    std::vector<std::string> enforced_peace_to_us;  ///< "ListBox10": "%s. %d Months" kept toward it ("Label97" "To Us")
    std::vector<std::string> marriages;         ///< "ListBox12"
    std::vector<std::string> alliance_bans;     ///< "ListBox13": "%s. %d Months"
    std::vector<std::string> accesses;          ///< "ListBox14": "%s (ACC Into) %s" ...
};

struct SelectedNationPanelView {
    int nation = -1;               ///< the nation shown, -1: the panel is hidden
    std::string name;              ///< "Label65"
    std::string status;            ///< "Label66": "Major Status OK", "%s Ally" ...
    std::string figures;           ///< "Label41": "%d/%d" income and manpower, "[FS]" after a minor's with units
    bool diplomacy_numbers_shown = false;  ///< "Label127" and "Label128" are shown
    std::string diplomacy_caption;  ///< "Label127": "To Influence/Ally:" or "Saved Manpower"
    std::string diplomacy_numbers;  ///< "Label128": "%d/%d" alliance and influence numbers
    std::string dominance;         ///< "Label133"; empty hides it and "Label132"
    std::vector<std::string> relations;  ///< "ListBox7": wars, accesses and the diplomacy of the phase
};

struct FreeStatePanelView {
    int nation = -1;               ///< the free state shown, -1: the panel is hidden
    std::string supply_cost;       ///< "Label33": "Current Supply Cost: %d"; empty hides it
    std::string date;              ///< "Label45"
    std::string name;              ///< "Label4"
    std::string funds;             ///< "Label5": "Funds: $%d"
    std::string income;            ///< "Label6": "Income: $%d"
    std::string manpower;          ///< "Label84": "Manpower: %d"
    std::vector<std::string> wars; ///< "ListBox6"
};

/// The current-nation panel for the local nation; -1 when there is none.
CurrentNationPanelView current_nation_panel_view();

/// The selected-nation panel for a nation 0..99; an unused or out-of-range
/// nation gives the hidden panel.
SelectedNationPanelView selected_nation_panel_view(int nation);

/// The free-state panel for a nation 0..99; in a land-movement phase it
/// rebuilds the nation's supply network to show its cost. An unused or
/// out-of-range nation gives the hidden panel.
FreeStatePanelView free_state_panel_view(int nation);

/// A reinforcement schedule of the nation at an up-down position, kept in
/// 0..`highest`. A nation out of range shows zeros.
ReinforcementScheduleView reinforcement_schedule(int nation, int position, int highest);

/// The first position of both schedules when play resumes: the current
/// turn - 1, at least 0.
int first_schedule_position();

/// The trade report of the nation (the hint of " TRADE "); empty for a
/// nation out of range.
std::string trade_report(int nation);

/// The alternate-dominance modifier of the nation ("  - 0.50", "  + 1.00"
/// ...), or empty when the option is off, the nation is no major power or
/// it holds no dominance.
std::string dominance_text(int nation);

/// The capital of the nation a list entry names (the text before its first
/// "."): the area, or -1 for "NONE.", an unknown name or a nation without a
/// capital.
int nation_entry_capital(const std::string& entry);

/// The double click on "Current Reinforcements" of a panel: in a builds
/// phase asks the current nation's player whether every remaining guard,
/// cavalry and artillery factor of `nation` due now is to become infantry,
/// and converts them on yes. Returns the status line to show, empty when
/// nothing was done (outside a builds phase, the answer no, a nation out
/// of range).
std::string convert_reinforcements_to_infantry(int nation);

}  // namespace ardensk
