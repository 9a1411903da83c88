// Units given up for a pending interaction: corps (mode 8), fleets (mode
// 9) and leaders sent away for twelve months (mode 15). The click on the
// map and the pick in the unit pick popup both remove through here, so
// that a removal lowers the count due and takes a corps' leader along
// whichever way the unit was chosen.
#pragma once

namespace ardensk {

/// Whether the unit may be given up in the removal mode (8, 9 or 15): a
/// corps, fleet or leader of the nation that owes (action_arg2) standing
/// in an area of the map. False for -1, a unit out of range or another mode.
bool unit_qualifies_for_removal(int unit, int mode);

/// Gives the qualifying unit up. Modes 8 and 9: off the map into the force
/// pool with its factors gone (a corps keeps its militia; its leader goes
/// too), one less due (written back into the interaction, which closes at
/// none with the next one opened), the mode status shown and the next
/// responder's interaction opened once none remain. Mode 15: the leader is
/// away for twelve months, told in the headlines; the count stays. False
/// when the unit's record could not be taken out of its box (told in a
/// message box) or does not qualify.
bool remove_unit_for_interaction(int unit, int mode);

}  // namespace ardensk
