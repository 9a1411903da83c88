// Fleet orders and evasion: the interception and evasion orders a box of
// fleets holds, and whether the defending fleets of a naval battle slip
// away before it is fought.
#pragma once

namespace ardensk {

/// A fleet's interception order (COUNTER.standing_orders).
enum INTERCEPT_ORDER : int {
    INTERCEPT_NONE = 0,            ///< never intercepts
    INTERCEPT_IF_MATCHED = 1,      ///< only a stack the interceptors match in ship strength
    INTERCEPT_NOT_UNLADEN_FOE = 2, ///< all but an unladen stack of a nation at war with the interceptor
    INTERCEPT_ALWAYS = 3,          ///< always
};

/// A fleet's evasion order (COUNTER.defense_chit).
enum EVASION_ORDER : int {
    EVASION_NEVER = 0,             ///< never evades
    EVASION_IF_OUTNUMBERED = 1,    ///< evades when its side is the weaker
    EVASION_ALWAYS = 2,            ///< always tries
};

/// The highest interception order and the highest evasion order among the
/// warships of the box (0 when none); returns the interception order.
int get_interception_need(int area, int box, int& intercept_order, int& evasion_order);

/// The highest COUNTER.intercept_mode of the box's units; -1 when the box is
/// empty (or outside the map).
int box_intercept_mode(int area, int box);

/// 1 when the defending fleets of the naval battle try to evade, else -1.
int naval_evasion_possible(int area, int slot);

/// Rolls the evasion die (1..6): the defenders evaded on 1 or 2.
int roll_evasion_die(int area, int slot);

}  // namespace ardensk
