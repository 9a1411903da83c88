// What the map window's selected-unit panel shows for a unit: its layout
// (which controls are visible), every caption, value and hint, and the
// pictures by file name. The panel keeps no state of its own: the map
// window builds this view again on every refresh and applies it.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace ardensk {

enum class UnitPanelLayout { kEmpty, kLeader, kDepot, kGarrison, kCorps, kFleet };

// One of the five troop lines: a picture with its hint and a value beside it.
struct TroopLine {
    bool shown = false;
    std::string picture;  ///< game path of the picture
    std::string hint;
    std::string value;
};

inline constexpr int kTroopLines = 5;

struct UnitPanelView {
    UnitPanelLayout layout = UnitPanelLayout::kEmpty;
    int fleet_kind = -1;              ///< 0 heavy ships, 1 light ships, 2 transports; -1 not a fleet
    std::string name;                 ///< the name caption, repeated as its hint
    std::string in_city;              ///< "(In City)" or empty
    std::string unit_picture;         ///< game path of the picture of the unit's kind; empty keeps the one shown
    std::string leader_picture;       ///< game path of the attached leader's picture; empty none
    std::string leader_caption;       ///< shown with the leader's picture when that file exists
    std::array<TroopLine, kTroopLines> troops;
    bool move_and_morale_shown = false;
    std::string movement;             ///< movement points
    std::string morale;
    std::optional<bool> supply_shown;  ///< no value: the supply text keeps its visibility
    std::string supply;
    bool orders_button_shown = false;
    int stack_grid_box = -1;          ///< the box the stack grid shows, -1 none
    std::string status_line;          ///< standing orders told on the status line; empty none
};

// The view of the unit; -1, or a foreign corps the player may not inspect,
// gives the empty panel.
UnitPanelView unit_panel_view(int unit);

// The supply state's text on the panel: "Normal Supply", "Foraged" ...
const char* supply_state_text(int supply_state);

}  // namespace ardensk
