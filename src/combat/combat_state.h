// Combat state beside the battle records: the combat block of the battle
// being fought, the copy of the battle most recently concluded, which a
// move reads after an interception, and the screen layout the battle
// window shows with the lines of its log list.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "combat/battle_record.h"
#include "model/layout/record_array.h"

namespace ardensk {

/// Which labels and controls a battle layout showed, by their shown flags.
struct BattleLayoutFlags {
    int screen = -1;                          ///< index in `screens` of the layout
    std::array<std::uint8_t, 100> controls{};  ///< the layout's control_visible
    std::array<std::uint8_t, 100> labels{};    ///< the layout's label_visible
};

struct CombatState {
    BATTLE last_battle = cleared_record<BATTLE>();  ///< copy of the last concluded battle, taken before its slot may be cleared; emptied at start
    COMBAT_BLOCK combat_block{};    ///< transient state of the one battle being fought
    int battle_screen = -1;         ///< index in `screens` of the layout the battle window shows; -1 while none shows
    int combat_step = 0;            ///< COMBAT_STEP the battle window's step machine is at; 14 once the battle is over
    int chit_selection[2] = {-1, -1};  ///< [side] the battle window's chit list selection, -1 none
    int autogarrisonsetting = 0;    ///< 0 off; 1..10: a captured city is garrisoned from a unit holding more than this many foot factors
    int seat_on_loan = -1;          ///< seat whose player type a battle start gave to the computer, -1 none
    int picks_area = -1;            ///< area of the battle whose casualty picks are pending, -1 none
    int picks_slot = 0;             ///< its slot, 0 or 1
    std::vector<std::string> log_list;  ///< the battle window's log list, newest line first
    std::string log_hint;           ///< the log list's hint: the line put on top last; empty none
    /// [side] a text a step of the battle gave that side's label of the
    /// battle window (the attacker's, the defender's), taken by the window
    /// when it shows the step; empty none.
    std::array<std::string, 2> side_label_news{};
    /// The last battle's defender stopped the move the attacker was making
    /// at sea: the map leaves its move mode, taken by the map's twin.
    bool move_broken_off = false;
    /// The battle layouts' shown flags as they were when the battle window
    /// opened, put back when it closes; empty while no window is open.
    std::vector<BattleLayoutFlags> layout_flags_at_open;
};

}  // namespace ardensk
