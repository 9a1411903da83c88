/*
 * Prepares a battle's record and its screen lists together. The set-up settles the battle's kind,
 * picks the land or naval layout, clears the counts and tallies, lists the units, and then walks
 * them, adding each one's factors to the tallies as it goes onto the screen. A new battle finally
 * gets its morale, corps counts and opening step; a resumed one keeps what it began with. The
 * results live in the shared battle record, combat_block and combat_step, so the order of these
 * stages matters. A wrapper runs the same set-up while preserving the layouts' visibility flags.
 */
#include "combat/battle_screen_setup.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

#include "combat/battle_record_leaders.h"
#include "combat/battle_unit_pass.h"
#include "combat/battle_window_steps.h"
#include "combat/combat_round.h"
#include "combat/combat_step_machine.h"
#include "games/player_record.h"
#include "model/lookups/lookups_morale.h"
#include "model/lookups/lookups_politics.h"
#include "model/queries/battle_records.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/session/screen_layouts.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/nations/nation_codes.h"
#include "rules/questions/questions.h"

namespace ardensk {

namespace {

constexpr const char* kLandLayout = "wqmlcombat";
constexpr const char* kNavalLayout = "Scombat";
constexpr int kOutflankGroupMost = 10;  ///< units an outflanking group holds

bool is_land(int type) { return is_land_battle_type(type); }

// Serves as the unit's weight in compute_side_morale, where a unit with a sum of 0 is left out.
// The loop relies on the land factor types being numbered in one run from guard to artillery.
int land_factors(int unit)
{
    int sum = 0;
    for (int t = FACTOR_GUARD; t <= FACTOR_ARTILLERY; ++t) sum += unit_current_factors(unit, t);
    return sum;
}

// The unit goes into its list on the screen; false when the list is full.
// An outflanking group holds at most ten units: a further one stays with
// the main group.
bool show_unit(BATTLE& b, int unit, int side, int leader, const char* layout)
{
    // A depot without infantry or militia is neither listed nor tallied, yet counts as handled, so
    // the caller goes on to the next unit.
    if (unit_kind(unit) == UNIT_KIND_DEPOT && unit_current_factors(unit, FACTOR_INFANTRY) == 0 &&
        unit_current_factors(unit, FACTOR_MILITIA) == 0)
        return true;
    const std::string prefix = side == 0 ? "A" : "D";
    // Must come before the list is chosen below. With ten units already in "AOunits", the next
    // attacker's entry becomes -1 and it goes to "Aunits" instead.
    if (b.outflank_units[side][unit] != -1 && screen_count_units(prefix + "Ounits") >= kOutflankGroupMost)
        b.outflank_units[side][unit] = -1;
    const bool outflank = b.outflank_units[side][unit] != -1;
    const std::string list = unit == leader ? prefix + "leader" : prefix + (outflank ? "Ounits" : "units");
    // Tallied before the screen is tried, so the factors count even if the list turns out to be
    // full. A leader that cannot be added is not treated as a failure.
    tally_unit_into_battle(side, unit, b.area, b.slot);
    if (screen_add_unit(unit, layout, list) != -1 || unit == leader) return true;
    show_game_message(-1, bounded_text("Unable To Add Unit To %sunits", prefix.c_str()), false);
    return false;
}

// The computer's morale bonus against a human major power of its zone.
void computer_morale_bonus(const BATTLE& b)
{
    // Each side is tried as the computer's, but a battle between two computer players gives
    // nothing. In zone 3 a medium seat gets 0.1 and a hard seat 0.2; in zone 2 only the hard seat
    // gains, 0.1.
    for (int side = 0; side < 2; ++side) {
        const int own = battle_side_nation(b, side);
        const int other = battle_side_nation(b, 1 - side);
        if (is_computer_player(own) != 1 || is_computer_player(other) == 1) continue;
        if (!nation_info.valid_index(other) || nation_info[other].kind != NATION_KIND_MAJOR) continue;
        const int seat = seat_player_type(own);
        const int zone = get_zone(other);
        float bonus = 0.0f;
        if ((seat == PLAYER_TYPE_MED_AI && zone == 3) || (seat == PLAYER_TYPE_HARD_AI && zone == 2)) bonus = 0.1f;
        if (seat == PLAYER_TYPE_HARD_AI && zone == 3) bonus = 0.2f;
        combat_block.start_morale[side] += bonus;
    }
}

void start_values(BATTLE& b, int area, int slot)
{
    for (int side = 0; side < 2; ++side) {
        combat_block.start_morale[side] = compute_side_morale(area, slot, side);
        // Each day after the first costs half a point: a start morale of 4.0 stands at 3.0 on day
        // 3.
        b.morale[side] = combat_block.start_morale[side] - 0.5f * static_cast<float>(b.day - 1);
    }
    b.corps_count[0] = count_battle_side_corps(area, slot, 1);
    b.corps_count[1] = count_battle_side_corps(area, slot, 0);
    computer_morale_bonus(b);
    // One crossing marks both sides. The flags are only ever set here, not cleared.
    if (side_attacked_across_river(area, slot, 0) == 1) b.river_assault[0] = b.river_assault[1] = 1;
    set_opening_combat_step(area, slot);
}

}  // namespace

void show_outflank_fields(const std::string& screen_name, int side, const std::string& group, bool visible)
{
    if (group != "flank" || !valid_side(side)) return;
    static constexpr const char* kTypes[] = {"gds", "inf", "mil", "cav", "art"};
    const std::string prefix = side == 0 ? "AO" : "DO";
    for (const char* t : kTypes) {
        screen_set_element_visible(screen_name, kScreenLabels, prefix + t, visible);
        screen_set_element_visible(screen_name, kScreenControls, prefix + t + "pic", visible);
    }
}

// Adds to whatever the tallies hold, so they must be zeroed first and each unit passed once per
// set-up; setup_battle_screen does the zeroing. An unknown battle, side or unit changes nothing.
void tally_unit_into_battle(int side, int unit, int area, int slot)
{
    BATTLE* b = find_battle(area, slot);
    if (b == nullptr || !valid_side(side) || !unit_info.valid_index(unit)) return;
    const bool naval = is_naval_battle_type(b->type);
    const int first = naval ? FACTOR_HEAVY_SHIPS : FACTOR_GUARD;
    const int last = naval ? FACTOR_TRANSPORTS : FACTOR_ARTILLERY;
    for (int t = first; t <= last; ++t) {
        b->tally[side][0][t] += unit_current_factors(unit, t);
        b->start_tally[side][0][t] += unit_current_factors(unit, t);
    }
}

// Six factors at morale 3.0 and two at 1.0 give (18 + 2) / 8 = 2.5. Units without land factors are
// skipped, which also keeps the division away from a zero total.
float compute_side_morale(int area, int slot, int side)
{
    const BATTLE* b = find_battle_const(area, slot);
    if (b == nullptr || !valid_side(side) || is_naval_battle_type(b->type)) return 0.0f;
    float weighted = 0.0f;
    int total = 0;
    for (const int unit : listed_units(area, slot, side)) {
        const int factors = land_factors(unit);
        if (factors <= 0) continue;
        weighted += get_unit_morale(unit) * static_cast<float>(factors);
        total += factors;
    }
    return total > 0 ? weighted / static_cast<float>(total) : 0.0f;
}

void set_opening_combat_step(int area, int slot)
{
    const BATTLE* b = find_battle_const(area, slot);
    if (b == nullptr) return;
    if (b->type == BATTLE_TYPE_SIEGE || b->type == BATTLE_TYPE_GARRISON_ATTACK || b->type == BATTLE_TYPE_TRIVIAL) {
        combat_step = STEP_SIEGE_START;
        return;
    }
    if (is_naval_battle_type(b->type)) {
        // Side 0 is the attacker. A computer or e-mail seat skips the attacker's step, so the
        // window opens at the defender's.
        const int seat = seat_player_type(battle_side_nation(*b, 0));
        const bool remote = seat == PLAYER_TYPE_EASY_AI || seat == PLAYER_TYPE_MED_AI || seat == PLAYER_TYPE_HARD_AI ||
                            seat == PLAYER_TYPE_EMAIL_HOST || seat == PLAYER_TYPE_EMAIL_CLIENT;
        combat_step = remote ? STEP_DEFENDER : STEP_ATTACKER;
        return;
    }
    combat_step = STEP_ATTACKER;
}

void empty_battle_screen_lists()
{
    for (const char* layout : {kLandLayout, kNavalLayout}) {
        SCREEN* s = screens.find(screen_find(layout));
        if (s == nullptr) continue;
        for (auto& layer : s->control_unit) std::fill(std::begin(layer), std::end(layer), -1);
    }
}

void setup_battle_screen(int area, int slot)
{
    BATTLE* found = find_battle(area, slot);
    if (found == nullptr || !found->in_use()) return;
    BATTLE& b = *found;
    const BattleSideNations sides = battle_side_nations(b, area);
    // Done before b.type is read below, because the type decides the layout and the siege
    // handling.
    settle_battle_kind(b, area);
    const bool land = is_land(b.type);
    const char* layout = land ? kLandLayout : kNavalLayout;
    // Without the layout (a game whose database lacks it) the battle is
    // still prepared; only its screen lists stay empty.
    const bool has_layout = screen_find(layout) != -1;
    if (has_layout) {
        screen_select(layout);
        screen_reset(layout);
    }
    game_context.combat.battle_screen = screen_find(layout);
    if (land && has_layout) {
        show_outflank_fields(layout, 0, "flank", false);
        show_outflank_fields(layout, 1, "flank", false);
    }
    if (b.type == BATTLE_TYPE_SIEGE || b.type == BATTLE_TYPE_GARRISON_ATTACK)
        combat_block.city_controller_at_start = ainfo[area].city_controller;
    if (has_layout && screens.valid_index(active_screen)) {
        screen_clear_marks(active_screen);
        for (int& layer : screens[active_screen].control_layer) layer = 0;
    }
    // A battle taken up again (from the other side's battle file) keeps the
    // forces it began with: the listing counts what stands now.
    const bool resumed = (combat_block.resumed & 0xff) != 0;
    // A copy by value, taken before the loop below zeroes the counts; it goes back in once the
    // units have been listed.
    const std::array<std::int32_t, 8> begun_with = std::to_array(b.start_counts);
    b.start_leader[0] = b.start_leader[1] = -1;
    for (int& count : b.start_counts) count = 0;
    for (int side = 0; side < 2; ++side) {
        int penalty = 0;
        get_side_ratings(area, slot, side, penalty);
        // tally_unit_into_battle only adds, so without this a repeated set-up would count the same
        // units twice.
        for (int t = 0; t < 8; ++t) b.tally[side][0][t] = b.start_tally[side][0][t] = 0;
    }
    const int leaders[2] = {get_battle_side_leader(area, slot, 0), get_battle_side_leader(area, slot, 1)};
    const std::vector<int> gone = list_units_for_battle(b, sides);
    if (resumed) std::copy(begun_with.begin(), begun_with.end(), b.start_counts);
    // Start leaders are named on the first day alone, and only when the side's leader is a real
    // leader unit; otherwise the -1 set above stands.
    for (int side = 0; side < 2 && b.day == 1; ++side)
        if (unit_kind(leaders[side]) == UNIT_KIND_LEADER) b.start_leader[side] = leaders[side];
    for (const int unit : unit_info.used_indices()) {
        if (std::find(gone.begin(), gone.end(), unit) != gone.end()) continue;
        for (int side = 0; side < 2; ++side) {
            if (b.units[side][unit] == -1 && b.outflank_units[side][unit] == -1) continue;
            // Without a layout the unit is tallied directly and the ten-unit limit on outflanking
            // groups does not apply. A full list ends the set-up here, before later units are
            // tallied or the start values are set.
            if (!has_layout) tally_unit_into_battle(side, unit, area, slot);
            else if (!show_unit(b, unit, side, leaders[side], layout)) return;
        }
    }
    // Start values are worked out for a new battle only. A resumed one keeps its morale and step,
    // and a field battle gets its saved chits selected again.
    if ((combat_block.resumed & 0xff) == 0) {
        start_values(b, area, slot);
    } else if (b.type == BATTLE_TYPE_FIELD) {
        select_battle_chit(area, slot, 0, combat_block.attack_chit);
        select_battle_chit(area, slot, 1, combat_block.defense_chit);
    }
}

// Copies the flags by value with the screen's index, so later changes to the layouts do not reach
// them. A layout that does not exist is left out.
std::vector<BattleLayoutFlags> battle_layout_flags()
{
    std::vector<BattleLayoutFlags> kept;
    for (const char* layout : {kLandLayout, kNavalLayout}) {
        const int screen = screen_find(layout);
        if (!screens.valid_index(screen)) continue;
        BattleLayoutFlags shown;
        shown.screen = screen;
        std::copy(std::begin(screens[screen].control_visible), std::end(screens[screen].control_visible),
                  shown.controls.begin());
        std::copy(std::begin(screens[screen].label_visible), std::end(screens[screen].label_visible),
                  shown.labels.begin());
        kept.push_back(shown);
    }
    return kept;
}

void put_back_battle_layout_flags(const std::vector<BattleLayoutFlags>& kept)
{
    for (const BattleLayoutFlags& shown : kept) {
        if (!screens.valid_index(shown.screen)) continue;
        std::copy(shown.controls.begin(), shown.controls.end(), std::begin(screens[shown.screen].control_visible));
        std::copy(shown.labels.begin(), shown.labels.end(), std::begin(screens[shown.screen].label_visible));
    }
}

void setup_unshown_battle(int area, int slot)
{
    // The flags must be taken before the set-up, which hides the outflank fields. Only visibility
    // is put back; the unit lists, tallies and combat step keep what the set-up gave them.
    const std::vector<BattleLayoutFlags> kept = battle_layout_flags();
    setup_battle_screen(area, slot);
    put_back_battle_layout_flags(kept);
}

}  // namespace ardensk
