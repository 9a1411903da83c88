// The administration's direct corrections of a running game: the relation
// between the selected nation and any other, a unit's current factors, a
// unit placed on the map or taken off it, and a new garrison in the
// selected area. Every change is marked for the next communication file.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace ardensk {

inline constexpr const char* kAdminGarrisonNotCreated = "GARRISON NOT CREATED";
inline constexpr const char* kAdminGarrisonRefused = "Could Not Create This Garrison!";
inline constexpr const char* kAdminNoFreeUnitSlot = "Maximum Number Of Units Reached!\nTry Reducing Number Of Garrisons.";

/// The relations the list offers toward `other`: "Neutral", "Ally", "War"
/// for a major power; "Neutral", "Influenced", "Free State", "Sponsored",
/// "Conquered", "Ally", "War" for any other nation.
std::vector<std::string> admin_diplomacy_items(int other);

/// The item that shows `selected`'s relation toward `other`; empty when the
/// code has no item (the list's selection then stays).
std::string admin_show_relation(int selected, int other);

/// Sets the relation between `selected` and `other` as the item says (a
/// major by set_relation, any other nation by set_minor_relation, "War" on a
/// minor as a declaration that takes effect at once) and logs it. Nothing
/// when either nation is none, they are the same, or the item sets nothing
/// ("Sponsored", an unknown text). 1 when a relation was set, else 0.
int admin_set_diplomacy(int selected, int other, const std::string& item);

/// The unit list's 550 entries: "(<owner>)<display name>", or "<n> Not
/// Used" for a free slot; entry u is unit u.
std::vector<std::string> admin_fill_unit_combo();

/// One factor spin edit and its caption.
struct AdminFactorEdit {
    bool shown = false;  ///< only a factor type whose maximum is not 0
    int factor_type = -1;
    int value = 0;    ///< the current factors
    int highest = 0;  ///< the maximum
    std::string caption;  ///< "<troop type> Max:<maximum>"
};

/// The five edits for the unit: guard, infantry, militia, cavalry and
/// artillery of a corps or a garrison; heavy ships, light ships and
/// transports of a fleet in the first three; none for a depot, a leader or
/// a free slot.
std::array<AdminFactorEdit, 5> admin_show_unit_factor_edits(int unit);

/// Sets the unit's current factors of the type to `value` (kept within 0 and
/// the maximum), marks the unit changed for the other players and logs the
/// change. 1 when the factors changed, else 0.
int admin_set_unit_factor(int unit, int factor_type, int value);

/// The Place Unit and Move Off Map buttons for the unit and the selected
/// area.
struct AdminPlaceButtons {
    bool place_shown = false;  ///< a unit off the board and an area selected
    std::string place_hint;    ///< "Place <unit> At <area>"
    bool off_map_shown = false;  ///< a unit on the board
    std::string off_map_hint;    ///< "Move <unit> Off Map"
};
AdminPlaceButtons admin_update_unit_place_buttons(int unit, int area);

/// Places the unit (off the board) in the area, in the box its rules give
/// without the placement checks: a fleet in port or, facing an enemy,
/// off the port; a leader where it can join its nation's forces (the field
/// box); any other unit into the city or the field as the current nation
/// answers, or into the opposing boxes where enemies hold the city.
/// Cancel places nothing. Logged. 1 when placed, else 0.
int admin_place_unit(int unit, int area);

/// Takes the unit off the board: a garrison is deleted, a leader goes into
/// exile, any other unit to the force pool. Logged. 1 when done, else 0.
int admin_move_unit_off_map(int unit);

/// The Create button for the selected area.
struct AdminGarrisonButton {
    bool shown = false;  ///< an area with a city is selected
    std::string hint;    ///< "Create <controller> Garrison In <city>"
};
AdminGarrisonButton admin_update_garrison_button(int area);

/// Creates a garrison of the area's controller in its city (infantry
/// capacity 5 x the city size, militia the same for a major without special
/// rule 5): nothing when the owner has one there; a refusal is shown. On
/// success the controller holds the city, its siege ends and a falling
/// capital stands again; the new unit's number, else -1.
int admin_create_garrison(int area);

}  // namespace ardensk
