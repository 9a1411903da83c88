// The developer dialog's commands: each changes the game state directly or
// runs one phase routine out of turn, through the operations the rules use.
// Number fields are read leniently (the leading number, else 0) or strictly
// (a whole number, else the conversion-error message and nothing done).
#pragma once

#include <array>
#include <optional>
#include <string>

namespace ardensk {

/// The factor types of the builds commands; item index = factor type.
inline constexpr std::array<const char*, 8> kDeveloperFactorItems = {
    "Guards", "Infantry", "Militia", "Cavalry", "Artillery", "Hvy Ships", "Lt Ships", "Transport"};

/// The seat types of the player-type list and the type each item names.
inline constexpr std::array<const char*, 6> kDeveloperPlayerTypeItems = {"Human",   "Easy AI",    "Med AI",
                                                                         "Hard AI", "Email Host", "Email Client"};
inline constexpr std::array<int, 6> kDeveloperPlayerTypes = {0, 1, 2, 3, 6, 7};

/// The leading decimal number of the text (a sign allowed), 0 when none.
int developer_lenient_number(const std::string& text);

/// The text as a whole decimal number; otherwise the conversion-error
/// message is shown and nothing is returned.
std::optional<int> developer_strict_number(const std::string& text);

/// "Add Naval Builds": while an area is selected, the quantity of the
/// factor type goes into its port pool, ready at the turn; the message
/// "Add Builds RETURNED %d" with the pool's answer. False with no area.
bool developer_add_naval_builds(int factor_type, const std::string& quantity, const std::string& turn);

/// "Add Land Builds": the same into the current nation's force pool.
void developer_add_land_builds(int factor_type, const std::string& quantity, const std::string& turn);

/// "Add GPs": the victory points of the nation numbered in `nation` grow
/// by the number in `points` (negative lowers them). Both strict; a nation
/// without a record is refused with a message. True when changed.
bool developer_add_gps(const std::string& points, const std::string& nation);

/// "Execute Surrender": the nation numbered in the text (strict) has its
/// first pending interaction opened on the map. False on a conversion
/// error (the dialog then stays open); true when the dialog is to close.
bool developer_execute_surrender(const std::string& nation);

/// "Sue For Peace", "Run Lapse Code", "Mark" and the nation list's double
/// click (its pending interactions freed) for the chosen nation; nothing
/// while none (-1) is chosen.
void developer_sue_for_peace(int nation);
void developer_run_lapse_code(int nation);
void developer_mark_nation(int nation);
void developer_clear_interactions(int nation);

/// The unit list's double click: the unit is marked for the next file.
void developer_mark_unit(int unit);

/// "Run Economy": trade flags, then every nation's economic step in order
/// (majors with their piracy check and verbose lines, free states quietly),
/// then the debts.
void developer_run_economy();

/// "Move Order": the first phase index 0..9 whose order of play the nation
/// numbered in `nation` chooses; with one, the phase := the number in
/// `phase` (0..9, strict) and the index is returned for the order-of-moves
/// dialog. -1 after a beep when the nation chooses no phase's order, -1
/// too on a conversion error or a phase outside 0..9 (message).
int developer_move_order(const std::string& nation, const std::string& phase);

/// After the order-of-moves dialog: in e-mail games every major power's
/// record is marked for the next file.
void developer_move_order_closed();

/// The player-type item naming the seat type of the nation's seat, -1 for
/// a type the list does not hold (or no seat).
int developer_player_type_item(int nation);

/// "Change Player Type": the nation's seat takes the type of the item, and
/// its grand strategy is chosen anew. False with no nation, seat or item.
bool developer_change_player_type(int nation, int item);

/// "Purchase Units": every corps of the nation in the force pool becomes
/// ready to be placed; the number of corps.
int developer_purchase_units(int nation);

/// "Roll PBEM Die": the battle dice rolled anew and the battle of the last
/// file's header written again. A header naming no battle of this game
/// (area, slot or nations out of range) is refused with a message: false.
bool developer_roll_pbem_die();

/// "Delete" on the selected unit: a garrison is deleted, a leader or any
/// other unit made ready to be placed. False with no unit selected.
bool developer_delete_unit();

/// "Moveto-->": the selected unit, else the one chosen in the unit list,
/// put into the area and box typed (lenient), skipping the entry rules.
/// "No Unit Selected" when there is neither. A destination that is no area
/// or box of the map, or a placement refused, leaves the unit where it
/// stood (with a message). True when moved.
bool developer_move_unit_to(int listed_unit, const std::string& area, const std::string& box);

/// "Zoom To": the area numbered in the text (strict) when it is an area of
/// the map, else -1 (negative text ignored, others with a message).
int developer_zoom_area(const std::string& area);

/// "Create PBEM": a move file as the chosen nation would send it now; the
/// writer's result, 0 while no nation is chosen.
int developer_create_pbem(int nation);

/// "CLR Text": the turn headlines emptied.
void developer_clear_text();

/// "Make Human game": a local game with a human at every seat.
void developer_make_human_game();

/// "CLR PBEM Loads": every load counter forgotten, the settings written.
void developer_clear_pbem_loads();

/// "Set DB VER": the scenario database's version text (cut to its field).
void developer_set_db_version(const std::string& text);

}  // namespace ardensk
