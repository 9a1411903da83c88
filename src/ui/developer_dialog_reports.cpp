/*
 * Writes views of the shared game store into the debug log for the developer dialog. Some reports
 * only read the store; others first run the real rule or loader and then print what it left, such
 * as a rebuilt supply network, a loaded file, a resolved area owner or a pursuit, so running them
 * can change the session. Reports that need a map area take it from Edit_Area and return false or
 * log nothing when it is not in use. A nation below zero means none is chosen.
 */
#include "ui/developer_dialog_reports.h"

#include <algorithm>
#include <optional>

#include "combat/battle_files.h"
#include "combat/pursuit.h"
#include "games/comm_file_apply.h"
#include "games/comm_file_codes.h"
#include "games/comm_file_writer.h"
#include "games/seats.h"
#include "model/areas/area_boxes.h"
#include "model/headlines/debug_log.h"
#include "model/lookups/lookups_diplomacy.h"
#include "model/queries/battle_records.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/session/config_file.h"
#include "model/session/game_messages.h"
#include "model/session/map_selection.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/units/unit_names.h"
#include "rules/areas/area_control.h"
#include "rules/supply/depot_chain.h"
#include "rules/supply/supply_network.h"
#include "ui/developer_dialog_commands.h"

namespace ardensk {

namespace {

// The boxes "Find Clone" searches in every other area: 0 to 10 but 6.
constexpr int kCloneBoxes = 11;
constexpr int kCloneSkippedBox = 6;

const char* area_name(int area) { return ainfo.used(area) ? ainfo[area].name : ""; }

// The nation holding the area's city draws on it for `nation`: the nation
// itself or a nation it controls. A besieged capital pays nobody.
bool held_for(int area, int nation)
{
    // Siege is tested before the controller, so a besieged area fails even for the nation holding
    // it. If nation 3 holds the city and nation 1 controls nation 3, the area counts for both 3
    // and 1; a negative holder counts for nobody.
    if (!ainfo.used(area) || ainfo[area].siege != 0) return false;
    const int holder = ainfo[area].city_controller;
    return holder >= 0 && (holder == nation || controlling_power(holder) == nation);
}

// The heading of one kind of marked record and a line per marked record.
template <std::size_t N, class Line>
void list_marks(const char* kind, int count, const std::int32_t (&marks)[N], Line line)
{
    // The count only fills the heading and decides whether the section appears. The lines come
    // from scanning marks, where a nonzero entry is a marked record and its index is the record
    // number given to the callback.
    if (count <= 0) return;
    debug_log(bounded_text("CLIP BOARD INFO (%s) %d", kind, count));
    for (std::size_t i = 0; i < N; ++i)
        if (marks[i] != 0) debug_log(line(static_cast<int>(i)));
}

}  // namespace

bool developer_comm_header_report()
{
    const COMM_HEADER& h = comm_header;
    // These fields are used below as table indexes or as a loop limit, so they are checked before
    // anything is logged. player_count may equal kPlayerCount because the seat loop stops one
    // short of it.
    const bool in_range = h.phase >= 0 && h.phase < kPhaseCount && h.sender >= 0 && h.sender < kPlayerCount &&
                          h.player_count >= 0 && h.player_count <= kPlayerCount;
    if (!in_range) return false;
    debug_log(bounded_text("Seq Num:%d", h.sequence));
    debug_log(bounded_text("Origin ID:%d", h.admin_marker));
    debug_log(bounded_text("Old Phase: %s", phase_defs[h.phase].name));
    // This phase comes from the game state and not from the header, so it needs its own range
    // check; a value outside the table prints the name of phase 0.
    const int phase = game_state.phase >= 0 && game_state.phase < kPhaseCount ? game_state.phase : 0;
    debug_log(bounded_text("New Phase: %s", phase_defs[phase].name));
    debug_log(bounded_text("Player From: %s", player_info[h.sender].name));
    debug_log(bounded_text("Players:%d", h.player_count));
    debug_log(bounded_text("Nations:%d", h.nation_count));
    debug_log(bounded_text("Areas:%d", h.area_count));
    debug_log(bounded_text("Status Text Lines:%d", h.param1));
    debug_log(bounded_text("Headlines:%d", h.param2));
    for (int seat = 0; seat < h.player_count; ++seat) {
        const PLAYER& p = player_staging[seat];
        debug_log(bounded_text("NUM:%d  NAME:%s  EMAIL:%s  TYPE:%d", seat, p.name, p.email, static_cast<int>(p.type)));
    }
    // The header's count only switches this list on. The names come from the used slots of
    // held_nations, so their number may differ from the count printed above.
    if (h.nation_count != 0)
        for (int slot = 0; slot < held_nations.size; ++slot)
            if (held_nations.used(slot)) debug_log(bounded_text("%s", held_nations[slot].name));
    return true;
}

void developer_supply_grid_report(int nation)
{
    // The network is shared state, so it is cleared first; with no nation chosen the loops below
    // then show cleared tables and not an earlier build.
    clear_supply_network();
    if (nation >= 0) build_supply_network(nation);
    const SupplyNetworkState& net = supply_network();
    for (const auto& row : net.depot_links)
        debug_log(bounded_text("<%3d> --> [%3d] [%3d] [%3d] [%3d] [%3d] [%3d] [%3d] [%3d]", row[0], row[1], row[2],
                               row[3], row[4], row[5], row[6], row[7], row[8]));
    for (const int depot : net.supply_sources)
        if (depot >= 0)
            debug_log(bounded_text("DEPOT %d Is A Source On %s", depot,
                                   ainfo.used(unit_info[depot].area) ? ainfo[unit_info[depot].area].city_name : ""));
    // The first column is the depot and the other eight are its links. Rows without a depot appear
    // in the grid above but are passed over here, as are depots with a negative chain position.
    for (const auto& row : net.depot_links) {
        if (row[0] < 0) continue;
        const int position = get_depot_supply_position(row[0]);
        if (position >= 0)
            debug_log(bounded_text("DEPOT %d On %s Is In Supply Chain At Position %d", row[0],
                                   area_name(unit_info[row[0]].area), position));
    }
}

void developer_clipboard_report()
{
    if (count_changed_areas() == 0 && count_changed_nations() == 0 && count_changed_players() == 0 &&
        count_changed_units() == 0) {
        debug_log("Clipboard Empty!");
        return;
    }
    const CHANGE_MARKS& m = change_marks;
    list_marks("AREAS", count_changed_areas(), m.changed_areas, [](int a) { return std::string(ainfo[a].name); });
    list_marks("NATIONS", count_changed_nations(), m.changed_nations,
               [](int n) { return std::string(nation_info[n].name); });
    list_marks("PLAYERS", count_changed_players(), m.changed_players,
               [](int p) { return std::string(player_info[p].name); });
    list_marks("UNITS", count_changed_units(), m.changed_units,
               [](int u) { return bounded_text("%d %s", u, unit_info[u].name); });
}

int developer_minor_mod(int nation, const std::string& minor_name)
{
    if (nation < 0) return 0;
    const int minor = find_nation(minor_name.c_str());
    return minor < 0 ? 0 : get_minor_diplomacy_mod(nation, minor);
}

std::string developer_nation_rgb()
{
    // The low byte is red, the next green and the third blue, so a stored 0x102030 gives 48/32/16.
    const auto color = static_cast<unsigned>(nation_info[game_state.current_nation].color);
    return bounded_text("%d/%d/%d", static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                        static_cast<int>((color >> 16) & 0xFF));
}

int developer_load_pbem_report(const std::string& path)
{
    const int result = apply_comm_file(path, false);
    // A negative apply result ends the test at once, so no header is listed after a failed read.
    // When the apply works but the header is out of range, the caller gets kCommRecordOutOfRange
    // in place of the apply result.
    if (result < 0 || !developer_comm_header_report()) {
        show_game_message(-1, "PBEM File Problem! Contact Host!", true);
        return result < 0 ? result : kCommRecordOutOfRange;
    }
    return result;
}

int developer_load_battle_report(const std::string& path)
{
    const int result = load_battle_file(-1, -1, path, 0);
    if (result < 0) {
        show_game_message(-1, "PBEM Battle Loading File Problem!", true);
        return result;
    }
    // The type is read from the selected area, which need not be the one the file was loaded into.
    // With no area selected nothing is logged, but the load result is still returned.
    if (ainfo.used(Edit_Area)) debug_log(bounded_text("Battle Type:%d", battles[Edit_Area][0].type));
    return result;
}

bool developer_determine_owner()
{
    if (!ainfo.used(Edit_Area)) return false;
    const int holder = resolve_area_control(Edit_Area);
    debug_log(bounded_text("%s Owned By %s", ainfo[Edit_Area].name, nation_info[holder].name));
    return true;
}

bool developer_pursuit_report(const std::string& side_text)
{
    if (!ainfo.used(Edit_Area)) return false;
    const std::optional<int> side = developer_strict_number(side_text);
    if (!side || (*side != 0 && *side != 1)) return false;
    const int area = Edit_Area;
    const int s = *side, other = 1 - *side;
    PursuitOutcome out;
    const int result = resolve_pursuit(area, 0, s, out);
    const BATTLE& b = battles[area][0];
    // After day 1 the figure is three rounds; on day 1 it is the battle's round, capped at 3. It
    // is only printed, and the morale sum below adds three entries whatever its value.
    const int rounds = b.day != 1 ? 3 : std::min(b.round, 3);
    const int day = std::clamp(b.day, 1, 6) - 1;
    double morale_loss = 0;
    // A day's row holds three rounds for side 0 and then three for side 1, so a pursuit by side 0
    // sums entries 3, 4 and 5. Clamping keeps the row within 0 to 5.
    for (int round = 0; round < 3; ++round) morale_loss += combat_block.day_morale_loss[day][other * 3 + round];
    int cavalry = get_battle_factor_count(area, 0, s, FACTOR_CAVALRY, 0);
    // Group 1 cavalry is added only when both outflank flags of the pursuing side are 1; the
    // pursued side is counted over both groups regardless.
    if (combat_block.outflank_chosen[s] == 1 && combat_block.outflank_made[s] == 1)
        cavalry += get_battle_factor_count(area, 0, s, FACTOR_CAVALRY, 1);
    int target[3] = {0, 0, 0};
    for (int group = 0; group < 2; ++group) {
        target[0] += get_battle_factor_count(area, 0, other, FACTOR_GUARD, group) +
                     get_battle_factor_count(area, 0, other, FACTOR_INFANTRY, group);
        target[1] += get_battle_factor_count(area, 0, other, FACTOR_MILITIA, group);
        target[2] += get_battle_factor_count(area, 0, other, FACTOR_CAVALRY, group);
    }
    debug_log("Pursuit Calculations:");
    debug_log(bounded_text("Cav For Pursuit:%d", cavalry));
    debug_log(bounded_text("Target Forces Available: %di, %dm, %dc", target[0], target[1], target[2]));
    debug_log(bounded_text("Morale Loss:%.2f Rounds:%d", morale_loss, rounds));
    debug_log(bounded_text("Class:%d Die:%d Mod:%d Perc:%d i:%d m:%d c:%d", out.pursuit_class, out.die, out.modifier,
                           out.percentage, out.infantry_loss, out.militia_loss, out.cavalry_loss));
    debug_log(bounded_text("Results (1-Forces Left, 0-Not Effective, 2-Totally Eliminated):%d", result));
    return true;
}

void developer_find_clone_report()
{
    int on_board = 0, total = 0;
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (!unit_info.used(unit)) continue;
        ++total;
        const COUNTER& u = unit_info[unit];
        if (u.area < 0) continue;
        ++on_board;
        // The search starts only from units that their own recorded box lists. One missing there
        // gives no line, though it has already been counted as on the board.
        if (box_index_of_unit(u.area, u.slot, unit) == -1) continue;
        for (int area = 0; area < kAreaCount; ++area) {
            if (area == u.area) continue;
            for (int box = 0; box < kCloneBoxes; ++box)
                if (box != kCloneSkippedBox && box_index_of_unit(area, box, unit) != -1)
                    debug_log(bounded_text("%s Is In %s And %s", get_unit_display_name(unit), area_name(u.area),
                                           area_name(area)));
        }
    }
    debug_log(bounded_text("%d Units On The Board, %d Units Total!", on_board, total));
}

void developer_money_men_report(int nation)
{
    clear_debug_log();
    int money = 0, men = 0;
    for (int p = 0; nation >= 0 && p < kProvinceCount; ++p) {
        const PROVINCE& province = province_info[p];
        if (province.name[0] == '\0') continue;
        const int owner = province.owner;
        if (!nation_info.used(owner)) continue;
        if (nation_info[owner].kind == NATION_KIND_MAJOR) {
            // A major's province pays its controller, but men come only from the nation's own
            // provinces. A controlled foreign province with income 10 and manpower 4 adds 10 money
            // and 0 men.
            if (province.controller != nation || !held_for(province.capital_area, nation)) continue;
            const int own_men = owner == nation ? province.manpower : 0;
            debug_log(bounded_text("%-20s\t\t\tMoney:%d\t\tMen:%d", province.name, province.income, own_men));
            money += province.income;
            men += own_men;
            continue;
        }
        const NATION& minor = nation_info[owner];
        // The index is checked first because nation indexes the relation table. A conquered minor
        // then gives both money and men in full, provided its own capital area, not the
        // province's, is held.
        if (!nation_info.valid_index(nation) || minor.relation[nation] != RELATION_CONQUERED) continue;
        if (!held_for(minor.capital_area, nation)) continue;
        debug_log(bounded_text("%-20s\t\t\tMoney:%d\t\tMen:%d", minor.name, province.income, province.manpower));
        money += province.income;
        men += province.manpower;
    }
    debug_log(bounded_text("Totals\t\t\t\tMoney:%d\t\tMen:%d", money, men));
}

void developer_pbem_loads_report()
{
    const CONFIG_FILE& c = config_block;
    for (int entry = 0; entry < kLoadCounterEntries; ++entry) {
        // An entry counts as used when the first of its six key pieces is not empty. The pieces
        // are printed end to end as one key, each cut at 254 characters.
        if (c.load_keys[0][entry][0] == '\0') continue;
        debug_log(bounded_text("#:%3d>%.254s%.254s%.254s%.254s%.254s%.254s|Loads:%d", entry, c.load_keys[0][entry],
                               c.load_keys[1][entry], c.load_keys[2][entry], c.load_keys[3][entry],
                               c.load_keys[4][entry], c.load_keys[5][entry], c.load_counts[entry]));
    }
}

}  // namespace ardensk
