// The forage orders of the map: which units may forage, a unit shut in a
// besieged city foraging first, one unit foraging at the player's command
// and every unit of a nation foraging at once. Each takes its nation and
// unit as inputs; the map's twin shows what they return.
#pragma once

#include <string>

namespace ardensk {

/// Whether the used unit `unit` forages by its kind: a corps or a garrison
/// that is no special unit.
bool forages_by_kind(int unit);

/// Whether the used unit `unit` forages for `nation`: the nation's own or
/// one of its free states'.
bool forages_for_nation(int unit, int nation);

/// Whether the used unit `unit` may forage at all (it has a forage value,
/// has neither foraged nor failed, and no enemy depot feeds it).
bool unit_may_forage(int unit);

/// What a forage of a unit shut in a besieged city came to.
enum class BesiegedForage {
    not_besieged,  ///< the unit is not shut in: it forages as any other
    no_roll,       ///< the supply rules let it not forage at all
    failed,        ///< it failed and stays on the map: its ordinary forage follows
    ended,         ///< it was fed, or the failure took its last strength
};

/// A unit of `nation` in a city box of a besieged area, whose besieger is
/// not its own side and that no depot reaches by sea, forages before
/// anything else, told in the headlines; a failure that leaves it without
/// strength sends it to the force pool. `not_besieged` for any other unit.
BesiegedForage forage_while_besieged(int nation, int unit);

/// What one unit's forage at the player's command came to.
struct UnitForage {
    int result = -1;     ///< forage_unit's result: 1 fed, 0 failed, below 0 no roll
    std::string report;  ///< the line told in the headlines; empty when none (a garrison outside a siege forages silently)
};

/// The used unit `unit` of `nation` forages, using its unused move points
/// when `with_move` is 1; the value, modifiers and roll are told in the
/// headlines. A failure leaves the unit failed, or sends it to the force
/// pool (with a headline) when it lost its last strength.
UnitForage forage_ordered_unit(int nation, int unit, int with_move);

/// Every corps and garrison of `nation` and its free states on the map
/// that is neither fed nor failed forages, each told in the headlines: a
/// besieged unit first, a unit whose forage value is sure without a roll,
/// the others where the supply rules find a source for their area.
void forage_every_unit(int nation);

}  // namespace ardensk
