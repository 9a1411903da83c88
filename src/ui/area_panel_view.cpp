/*
 * Turns the records of one map area into the texts, numbers and flags of its panel.
 * area_panel_view leads: it settles the shared stack_grid_box, has fill_stack_grid write unit
 * numbers into the shared stack_grid, then adds the texts, with the land part only where the area
 * has a nation. stack_grid_unit reads those cells back later, so a fill must come first, and it
 * checks each unit again because the unit may have moved since. Building a view can also change
 * the game: a city without a valid holder gets one decided, and a headline may follow.
 */
#include "ui/area_panel_view.h"

#include <cstring>

#include "model/areas/area_finders.h"
#include "model/headlines/headline_log.h"
#include "model/queries/calendar.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/session/map_selection.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"
#include "model/units/unit_record.h"
#include "rules/areas/area_control.h"

namespace ardensk {

namespace {

constexpr const char* kEmptyList = "NONE.";

// A name field of a record, which need not end in a zero when it is full.
template <std::size_t N>
std::string field_text(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

std::string nation_name(int nation)
{
    return nation_info.used(nation) ? field_text(nation_info[nation].name) : "";
}

bool is_fleet_box(int box)
{
    return box == AREALOC_PORT || box == AREALOC_BLOCKADE ||
           (box >= AREALOC_SEA_FLEET_FIRST && box <= AREALOC_SEA_FLEET_LAST);
}

std::string grid_caption(const AINFO& a, int box)
{
    // Nation -1 marks a sea area. This test comes first so that fleet boxes there get the fixed
    // caption even if their number would also fit the table below.
    if (a.nation == -1 && is_fleet_box(box)) return "Ships At Sea";
    static const int kCaptionLines[] = {84, 86, 85, 87, 88, 89};
    if (box >= 0 && box < static_cast<int>(std::size(kCaptionLines))) return label_text(kCaptionLines[box]);
    return "";
}

bool is_capital(int area, const AINFO& a)
{
    // Also stops a sea area, whose nation is -1, from being used as an index below.
    if (!nation_info.used(a.nation)) return false;
    const NATION& n = nation_info[a.nation];
    return n.capital_area == area || n.second_capital_area == area;
}

bool has_city(const AINFO& a)
{
    const std::string city = field_text(a.city_name);
    // The name "None" counts as no city, just like an empty name.
    return !city.empty() && city != "None";
}

// A city whose holder is undecided or a nation slot no longer in use has
// it decided now; a change of hands goes into the headlines.
void settle_city_holder(int area)
{
    const int holder = ainfo[area].city_controller;
    if (nation_info.valid_index(holder) && nation_info[holder].id != -1) return;
    // Emptied first, because after the call any text in the buffer is taken as news; a leftover
    // message would become a false headline.
    message_buffer[0] = '\0';
    resolve_area_control(area);
    if (message_buffer[0] != '\0') add_headline(message_buffer);
}

const char* port_size_text(int port)
{
    switch (port) {
    case 1: return "Small Port (5)";
    case 2: return "Medium Port (10)";
    case 3: return "Large Port (15)";
    default: return "";
    }
}

std::vector<PortShipLine> port_ships(const AINFO& a)
{
    std::vector<PortShipLine> lines;
    for (int e = 0; e < kAreaPoolEntries; ++e) {
        if (a.pool_qty[e] <= 0) continue;
        const char* format = a.pool_type[e] == FACTOR_HEAVY_SHIPS   ? "%d Hvy, %s"
                             : a.pool_type[e] == FACTOR_LIGHT_SHIPS ? "%d Lt, %s"
                             : a.pool_type[e] == FACTOR_TRANSPORTS  ? "%d Trn, %s"
                                                                    : nullptr;
        // Pool entries of other factor types are not ships and are left out.
        if (format == nullptr) continue;
        const std::string when = date_text(a.pool_turn[e], true);
        // A line is marked only once its turn has passed: an entry for turn 12 is marked from turn
        // 13 on.
        lines.push_back({bounded_text(format, a.pool_qty[e], when.c_str()), a.pool_turn[e] < game_state.turn});
    }
    if (lines.empty()) lines.push_back({kEmptyList, false});
    return lines;
}

void fill_land(AreaPanelView& view, int area, const AINFO& a)
{
    view.nation = nation_name(a.nation);
    view.controller = nation_name(a.controller);
    view.city = has_city(a);
    if (view.city) {
        view.city_text = field_text(a.city_name) + bounded_text(" / %d", a.city_size);
        // Must run before the controller's name is read, since it may change city_controller.
        settle_city_holder(area);
        view.city_controller = nation_name(ainfo[area].city_controller);
        view.fort = std::to_string(a.fort);
        // Set only inside the city branch, so an area without a city shows no port, whatever its
        // port field holds.
        view.port = a.port != PORT_NONE;
    }
    if (province_info.used(a.province)) {
        const PROVINCE& p = province_info[a.province];
        view.province = field_text(p.name);
        view.money_and_men = bounded_text("$%d/%d", p.income, p.manpower);
    }
    view.move_cost = std::to_string(a.move_cost);
    if (view.port) {
        view.harbor_defense = std::to_string(a.harbor_defense);
        view.trade = bounded_text("%d/%d", a.trade[0], a.trade[1]);
        view.port_size = port_size_text(a.port);
        view.ships = port_ships(a);
    }
    // The current nation's own area opens neither side panel; both numbers stay at -1.
    if (a.nation == game_state.current_nation) return;
    if (relation_of(a.nation, get_local_nation()) == RELATION_FREE_STATE)
        view.free_state_panel = a.nation;
    else
        view.selected_nation_panel = a.nation;
}

}  // namespace

StackGridView fill_stack_grid(int area, int box)
{
    StackGridView grid;
    if (!ainfo.used(area)) return grid;
    const AINFO& a = ainfo[area];
    // Zoom returns before the cells are cleared, so stack_grid keeps its former units.
    if (area_zoom == 1) {
        grid.zoom = true;
        grid.caption = "Area Zoom";
        return grid;
    }
    grid.caption = grid_caption(a, box);
    // Fleet boxes all take the port's size entry; other boxes use their own.
    const int size_entry = is_fleet_box(box) ? AREALOC_PORT : box;
    if (size_entry >= 0 && size_entry < static_cast<int>(std::size(map_settings.loc_box_size))) {
        grid.cell_width = map_settings.loc_box_size[size_entry].width + 1;
        grid.cell_height = map_settings.loc_box_size[size_entry].height + 1;
    }
    // Cleared before the empty-box return below, so units of the box shown before cannot linger.
    for (auto& column : stack_grid)
        for (int& cell : column) cell = -1;
    if (box < 0 || box >= AREALOC_BOX_COUNT || a.loc_top[box] == -1) return grid;
    int filled = 0;
    for (int entry = 0; entry < AREALOC_BOX_CAPACITY && filled < kStackGridColumns * kStackGridRows; ++entry) {
        const int unit = a.loc_units[box][entry];
        if (!unit_info.used(unit) || unit_info[unit].area != area) continue;
        // Only accepted units advance filled, so skipped entries leave no gaps. Cells fill row by
        // row: with 4 columns, the sixth unit (filled 5) would go to column 1, row 1.
        stack_grid[filled % kStackGridColumns][filled / kStackGridColumns] = unit;
        ++filled;
    }
    return grid;
}

int stack_grid_unit(int column, int row)
{
    if (column < 0 || column >= kStackGridColumns || row < 0 || row >= kStackGridRows) return -1;
    const int unit = stack_grid[column][row];
    // Edit_Area -1 is refused on its own, because a unit off the map can also have area -1 and
    // would otherwise match.
    if (!unit_info.used(unit) || Edit_Area == -1 || unit_info[unit].area != Edit_Area) return -1;
    return unit;
}

AreaPanelView area_panel_view(int area)
{
    AreaPanelView view;
    if (!ainfo.used(area)) return view;
    view.empty = false;
    const AINFO& a = ainfo[area];
    const int box = nation_units_common_box(game_state.current_nation, area);
    // A negative result keeps the box chosen earlier, so the grid stays on it from one area to the
    // next.
    if (box >= 0) stack_grid_box = box;
    view.grid = fill_stack_grid(area, stack_grid_box);
    view.name = field_text(a.name) + (is_capital(area, a) ? "[*]" : "");
    if (current_season() == SEASON_WINTER && (a.weather_zone == WEATHER_ZONE_1 || a.weather_zone == WEATHER_ZONE_2))
        view.winter = "(Winter)";
    view.sea = a.nation == -1;
    if (!view.sea) fill_land(view, area, a);
    return view;
}

bool map_panel_visibility(int kind, int mode, bool visible)
{
    if (kind < 0 || kind > 6 || kind == 3) return visible;
    // Tested before the mode, so neither showing nor toggling can bring up the area panel at sea.
    if (kind == 4 && ainfo.used(Edit_Area) && ainfo[Edit_Area].nation == -1) return false;
    if (mode == -1) return !visible;
    return mode == 1;
}

}  // namespace ardensk
