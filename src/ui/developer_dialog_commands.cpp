/*
 * Applies single changes to the game state on request, mostly by turning typed text and list
 * choices into numbers and handing them to the rules' operations. Text passes through one of two
 * readers: the lenient one falls back to 0 in silence, while the strict one shows its own message
 * and returns nothing, so its callers simply stop. Some commands take their unit or area from the
 * map selection in unit_selected and Edit_Area instead of an argument. The move order command
 * comes in two steps, with the closing one run after its dialog.
 */
#include "ui/developer_dialog_commands.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "combat/battle_files.h"
#include "games/comm_file_codes.h"
#include "games/comm_file_writer.h"
#include "model/areas/force_pools.h"
#include "model/headlines/turn_headlines.h"
#include "model/queries/dice.h"
#include "model/queries/nation_queries.h"
#include "model/queries/play_order.h"
#include "model/session/bounded_text.h"
#include "model/session/load_counters.h"
#include "model/session/map_selection.h"
#include "model/session/pending_interactions.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "platform/window_seam.h"
#include "rules/areas/port_ship_orders.h"
#include "rules/orders/developer_commands.h"
#include "turns/computer_requests.h"

namespace ardensk {

namespace {

// The boxes of an area a unit can be put into (AINFO.loc_units' first index).
constexpr int kAreaBoxes = 20;

// Seats are numbered like the first nations, so a nation at or above kPlayerCount has no player
// record to index.
bool seat_of(int nation) { return nation >= 0 && nation < kPlayerCount; }

void show_add_builds_result(int result) { show_message_box(bounded_text("Add Builds RETURNED %d", result)); }

}  // namespace

int developer_lenient_number(const std::string& text)
{
    // from_chars does not skip blanks itself, so leading spaces and tabs are passed over first.
    std::size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t')) ++start;
    int value = 0;
    const auto [stop, error] = std::from_chars(text.data() + start, text.data() + text.size(), value);
    (void)stop;
    // Text after the number is ignored, so " 12abc" gives 12. Text with no number, an empty text
    // and a number too large for an int all give 0.
    return error == std::errc() ? value : 0;
}

std::optional<int> developer_strict_number(const std::string& text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // All the text must be used up: "12abc" and " 12" are refused, and so is a number that
    // overflows.
    if (text.empty() || error != std::errc() || stop != end) {
        show_message_box("'" + text + "' is not a valid integer value", true);
        return std::nullopt;
    }
    return value;
}

bool developer_add_naval_builds(int factor_type, const std::string& quantity, const std::string& turn)
{
    if (!ainfo.used(Edit_Area)) return false;
    // The pool takes the turn before the factor type and the quantity last, which is not the order
    // of this function's parameters. Unreadable text is passed on as 0 and the pool's answer is
    // still shown.
    show_add_builds_result(area_pool_add(Edit_Area, developer_lenient_number(turn), factor_type,
                                         developer_lenient_number(quantity)));
    return true;
}

void developer_add_land_builds(int factor_type, const std::string& quantity, const std::string& turn)
{
    show_add_builds_result(force_pool_add(game_state.current_nation, developer_lenient_number(turn), factor_type,
                                          developer_lenient_number(quantity)));
}

bool developer_add_gps(const std::string& points, const std::string& nation)
{
    // The points are read first and a failure returns at once, so two bad fields give one message,
    // not two.
    const std::optional<int> gps = developer_strict_number(points);
    if (!gps) return false;
    const std::optional<int> n = developer_strict_number(nation);
    if (!n) return false;
    // The nation number indexes the nation table: one outside it is no nation.
    if (!nation_info.used(*n)) {
        show_message_box(bounded_text("Nation %d Is Not A Nation Of The Game.", *n), true);
        return false;
    }
    nation_info[*n].vp += *gps;
    return true;
}

bool developer_execute_surrender(const std::string& nation)
{
    const std::optional<int> n = developer_strict_number(nation);
    if (!n) return false;
    // A nation with nothing pending opens nothing, yet the result is still true and the dialog
    // closes.
    if (first_pending_interaction(*n) != -1) open_pending_interaction(*n);
    return true;
}

void developer_sue_for_peace(int nation) { run_computer_surrender_check(nation); }

void developer_run_lapse_code(int nation) { run_computer_lapse_check(nation); }

void developer_mark_nation(int nation)
{
    developer_mark_nation_changed(nation);
}

void developer_clear_interactions(int nation)
{
    // A negative number means that no nation is chosen in the list.
    if (nation >= 0) clear_pending_interactions(nation);
}

void developer_mark_unit(int unit)
{
    developer_mark_unit_changed(unit);
}

void developer_run_economy() { developer_run_every_economy(); }

int developer_move_order(const std::string& nation, const std::string& phase)
{
    const std::optional<int> n = developer_strict_number(nation);
    if (!n) return -1;
    // Finds the first phase index whose order the nation chooses: one that chooses 3 and 7 gives
    // 3. The bound is tested before the lookup, so play_order_chooser is not asked about an index
    // past the last phase.
    int index = 0;
    while (index < kPhaseCount && play_order_chooser(index) != *n) ++index;
    if (index == kPhaseCount) {
        window_seam().beep();
        return -1;
    }
    // The phase text is read only after the nation is found, so a nation that chooses no order
    // gives a beep and no message about the phase.
    const std::optional<int> p = developer_strict_number(phase);
    if (!p) return -1;
    // The phase indexes the ten phase records.
    if (*p < 0 || *p >= kPhaseCount) {
        show_message_box(bounded_text("Phase %d Is Not 0 To 9.", *p), true);
        return -1;
    }
    // The typed phase is stored, but the index found above is returned; the two can differ.
    game_state.phase = static_cast<std::int8_t>(*p);
    return index;
}

void developer_move_order_closed()
{
    if (game_state.play_mode == PLAY_MODE_PBEM_HOST || game_state.play_mode == PLAY_MODE_PBEM_CLIENT)
        developer_mark_majors_changed();
}

int developer_player_type_item(int nation)
{
    if (!seat_of(nation)) return -1;
    // Items and types are numbered apart because the list skips 4 and 5: type 6 is item 4, and a
    // seat of type 4 gives -1.
    const auto found = std::find(kDeveloperPlayerTypes.begin(), kDeveloperPlayerTypes.end(),
                                 static_cast<int>(player_info[nation].type));
    return found == kDeveloperPlayerTypes.end() ? -1 : static_cast<int>(found - kDeveloperPlayerTypes.begin());
}

bool developer_change_player_type(int nation, int item)
{
    if (!seat_of(nation) || item < 0 || item >= static_cast<int>(kDeveloperPlayerTypes.size())) return false;
    // The inverse of the lookup above: item 5 stores type 7, not 5.
    player_info[nation].type = static_cast<std::int8_t>(kDeveloperPlayerTypes[static_cast<std::size_t>(item)]);
    // Dropping the strategy keeps one chosen under the old seat type from carrying over to the new
    // one.
    ai_nation[nation].grand_strategy = -1;
    return true;
}

int developer_purchase_units(int nation)
{
    if (nation < 0) return 0;
    int bought = 0;
    for (int unit = 0; unit < kUnitCount; ++unit) {
        COUNTER& u = unit_info[unit];
        // Only units still in the nation's force pool count, so a second run finds none of the
        // corps the first one released.
        if (!unit_info.used(unit) || u.nation != nation || u.area != LOCATION_FORCE_POOL) continue;
        if (unit_kind(unit) != UNIT_KIND_CORPS) continue;
        u.area = LOCATION_UNPLACED;
        ++bought;
    }
    return bought;
}

bool developer_roll_pbem_die()
{
    // The header comes from a file another player sent: only a battle slot
    // of an area of the map and nations of the game are taken from it.
    const COMM_HEADER& h = comm_header;
    // Each area has two battle slots, 0 and 1, and param2 and param3 must both be in range before
    // they name a battle.
    const bool battle_named = h.param2 >= 0 && h.param2 < kAreaCount && h.param3 >= 0 && h.param3 < 2;
    if (!battle_named || !nation_info.used(h.next_nation) || !nation_info.used(h.sender)) {
        show_message_box("The Last File Names No Battle Of This Game.", true);
        return false;
    }
    // The rolled mark is cleared before the dice are rolled, and the battle file is written only
    // after that.
    battle_dice.rolled = 0;
    preroll_battle_dice();
    write_battle_file(h.param2, h.param3, h.next_nation, h.param1, battles_folder());
    return true;
}

bool developer_delete_unit()
{
    const int unit = unit_selected;
    if (!unit_info.used(unit)) return false;
    developer_remove_unit(unit);
    return true;
}

bool developer_move_unit_to(int listed_unit, const std::string& area_text, const std::string& box_text)
{
    // The unit selected on the map wins over the one chosen in the list, which counts only when
    // the selection is no used unit.
    const int unit = unit_info.used(unit_selected) ? unit_selected : listed_unit;
    if (!unit_info.used(unit)) {
        show_message_box("No Unit Selected");
        return false;
    }
    // An empty field reads as 0, so a blank box text means box 0 and a blank area text means area
    // 0.
    const int area = developer_lenient_number(area_text);
    const int box = developer_lenient_number(box_text);
    // A unit taken out of its box must land somewhere: a destination that
    // is no box of the map is refused before anything moves.
    if (!ainfo.used(area) || box < 0 || box >= kAreaBoxes) {
        show_message_box(bounded_text("Area %d Box %d Is No Place On The Map.", area, box), true);
        return false;
    }
    // The placement can still refuse the move, and its answer is passed on.
    return developer_place_unit(unit, area, box);
}

int developer_zoom_area(const std::string& area)
{
    const std::optional<int> a = developer_strict_number(area);
    // Text that is no number has already had its message from the strict reader, so this return
    // adds none.
    if (!a || *a < 0) return -1;
    if (!ainfo.used(*a)) {
        show_message_box(bounded_text("Area %d Is No Area Of The Map.", *a), true);
        return -1;
    }
    return *a;
}

int developer_create_pbem(int nation)
{
    if (nation < 0) return 0;
    return write_comm_file(COMM_MOVE_FILE, nation, game_state.year, game_state.month, game_state.phase);
}

void developer_clear_text() { clear_turn_headlines(); }

void developer_make_human_game()
{
    game_state.play_mode = PLAY_MODE_LOCAL;
    // Every seat is set, including those held by computer or e-mail players, to match the local
    // mode set above.
    for (int seat = 0; seat < kPlayerCount; ++seat) player_info[seat].type = PLAYER_TYPE_HUMAN;
    map_action_mode = 0;
}

void developer_clear_pbem_loads() { clear_load_counts(); }

void developer_set_db_version(const std::string& text)
{
    // The whole field is zeroed first, so a shorter text leaves no tail of the old one: "2" over
    // "1.25" reads as "2". Copying at most one byte less than the field keeps the final zero as
    // terminator.
    std::memset(db_header.version, 0, sizeof db_header.version);
    std::memcpy(db_header.version, text.data(), std::min(text.size(), sizeof db_header.version - 1));
}

}  // namespace ardensk
