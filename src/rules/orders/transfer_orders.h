// The orders of a corps handing factors to the garrison of the city it
// stands by: the garrison that takes them (made first when the city has
// none), and the corps halted and marked after the transfer.
#pragma once

namespace ardensk {

/// The garrison that `nation`'s unit (in use; a corps) gives factors to in
/// the area (a valid area): that of the unit's nation, or of its lender
/// for a loaned unit of a creatable state, made with infantry and militia
/// room when the city has none (an enemy holder's city is taken). kOrderDone
/// with its number in `garrison`; kOrderUnchanged when its making failed
/// after a message; else the error line of the first refusal.
int garrison_for_transfer(int nation, int unit, int area, int& garrison);

/// After the transfer: the unit (in use) has moved for the phase, and it
/// and its nation go into the next communication file.
void halt_after_garrison_transfer(int unit);

}  // namespace ardensk
