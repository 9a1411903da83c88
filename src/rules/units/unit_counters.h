// The life of a unit counter: a blank record, a new counter from the
// scenario editor or a new garrison in play, and its deletion.
#pragma once

namespace ardensk {

/// Results of create_garrison besides the new unit's number.
inline constexpr int kGarrisonRefused = -1;   ///< the area has no city, or the city box refused it
inline constexpr int kGarrisonNoFreeSlot = -2;

/// Makes the record a blank, free slot.
void init_unit_record(int unit);

/// The first free slot (id -1), -1 when all 550 are used.
int find_free_unit_slot();

/// The number new_unit_counter writes into the name: for a depot 1 + the
/// nation's depots, otherwise 1 + the nation's units whose maximum of the
/// factor type (guard, infantry, cavalry, heavy or light ships) is not 0;
/// 1 for any other factor type.
int next_unit_ordinal(int nation, int class_kind, int factor_type);

/// A new unplaced counter of the nation from the class find_unit_class
/// chooses, named from the nation and next_unit_ordinal, with the class's
/// land maxima, movement, ratings and flags. For a leader its picture is
/// copied from the nation's generic leader picture. The new unit's number;
/// -1 when no slot is free or no class fits (the slot stays free).
int new_unit_counter(int nation, int class_kind, int factor_type);

/// A new garrison of the nation in the city box of the area, named after the
/// city, with the given infantry and militia maxima (no militia for a nation
/// whose special rule 5 is on) and no factors yet. The new unit's number;
/// -1 when the area has no city or the placement is refused; -2 when no slot
/// is free.
int create_garrison(int class_index, int nation, int area, int max_infantry, int max_militia);

/// Frees the unit's slot: a placed unit leaves its box list, a garrison's
/// name becomes its number, its links are reset. The other fields stay.
void delete_unit_counter(int unit);

/// Frees every slot that is free already or holds no name (the junk after
/// the units of a database), clearing its name. Named units are kept.
void free_trailing_unit_slots();

}  // namespace ardensk
