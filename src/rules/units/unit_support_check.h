// After a nation's phase, for every kind of player: cities that hold more
// land factors than they can support are cleared, corps stepping out to the
// field and garrisons cut back to what the city feeds.
#pragma once

namespace ardensk {

/// Clears every overfull, unbesieged city: in unit order, units in its city
/// boxes (the besiegers' box left alone) go to the field box, or to the
/// force pool with "%s Could Not Support %s!" when they are the besieged
/// side of a siege the move leaves standing; a garrison is held to 5 x the
/// city size, or hands its factors to another garrison when already within
/// it. A city that a whole pass over its units does not change is given up
/// on, so that the check always ends.
void check_unit_support();

}  // namespace ardensk
