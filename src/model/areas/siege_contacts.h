// The battles a nation's move has brought about: where its units face an
// enemy across the city boxes (a siege battle) or the field boxes, marked
// at the end of its move; and the marks cleared again.
#pragma once

namespace ardensk {

/// In every besieged area where the nation's side and its enemy face each
/// other across the city boxes, sets the pending battle and the siege.
void mark_siege_battles(int nation);

/// In every area not besieged where the nation's side and its enemy face
/// each other across the field boxes, sets the pending battle.
void mark_field_battles(int nation);

/// Clears the pending battle and the siege battle done of every area,
/// marking changed the areas that had either.
void clear_all_contact_flags();

/// Clears the siege battle done of every area (the assaults of the turn),
/// marking changed the areas that had it.
void clear_all_assault_marks();

}  // namespace ardensk
