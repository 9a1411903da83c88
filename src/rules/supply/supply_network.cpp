/*
 * Builds and keeps one nation's depot network in shared tables of the game context. Column 0 of a
 * row names a depot and the later columns its links, with -1 meaning free. rebuild_supply_network
 * is the usual entry: it clears, then adds all rows and sources, then the links, which need the
 * rows in place. While a SupplyNetworkHold is open, finished networks are kept per nation and
 * copied back instead of being built again.
 */
#include "rules/supply/supply_network.h"

#include <algorithm>
#include <iterator>

#include "model/areas/area_depots.h"
#include "model/areas/sieges.h"
#include "platform/window_seam.h"
#include "rules/supply/depot_chain.h"
#include "rules/supply/sea_supply.h"
#include "rules/supply/supply_terms.h"

namespace ardensk {

using namespace supply_terms;

namespace {

bool valid_row(int row) { return row >= 0 && row < kSupplyRows; }

int first_free_row()
{
    for (int row = 0; row < kSupplyRows; ++row)
        if (supply_network().depot_links[row][0] == -1) return row;
    return -1;
}

// A placed depot of n is a source in an unbesieged city that n holds or
// whose nation n holds as conquered or as a free state.
bool is_source_place(int nation, int area)
{
    const AINFO& a = ainfo[area];
    const bool held = controlled_by(a.controller, nation) || holds(nation, a.nation);
    return held && a.city_size > 0 && a.siege == 0;
}

void add_rows(int nation)
{
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (!is_depot(unit) || u.nation != nation || !placed(u)) continue;
        const int row = first_free_row();
        // Once the rows are full, further depots are left out without a message, and they cannot
        // become sources either.
        if (row == -1) continue;
        supply_network().depot_links[row][0] = unit;
        if (is_source_place(nation, u.area) && add_supply_source(unit) == -1)
            show_message_box("Could Not Add Supply Source");
    }
}

// The link of row r's depot c toward the depot d of another row: over
// land when a supply route of at most two areas joins them and d was not
// bought this turn, else through a sea supply port of c's area.
void link_pair(int nation, int c, int d)
{
    const COUNTER& from = unit_info[c];
    const COUNTER& to = unit_info[d];
    const int length = supply_route(from.area, to.area, nation);
    // Only the target is tested for being newly bought, so two depots can be linked in one
    // direction and not the other. A new target one area away falls through to the sea route.
    if (length >= 0 && length <= 2 && !newly_bought(to)) {
        if (add_supply_link(c, d) == -1) show_message_box("Could Not Add Supply Link");
        return;
    }
    const int port = find_sea_supply_port(nation, from.area);
    if (port <= 0) return;
    // The link goes to the depot in the port, not to d. As this runs once per other depot, a depot
    // with three others and no land route can receive the same port link three times.
    const int h = find_depot_unit_in_area(nation, port);
    if (h != -1 && add_supply_link(c, h) == -1) show_message_box("Could Not Add Sea Supply Link");
}

void add_links(int nation)
{
    // Each ordered pair is tried, so c to d and d to c are decided separately.
    for (int r = 0; r < kSupplyRows; ++r) {
        const int c = supply_network().depot_links[r][0];
        if (c == -1) continue;
        for (int other = 0; other < kSupplyRows; ++other) {
            const int d = supply_network().depot_links[other][0];
            if (d == -1 || d == c) continue;
            link_pair(nation, c, d);
        }
    }
}

}  // namespace

SupplyNetworkState& supply_network() { return game_context.supply.network; }

// The hold's depth and number and the kept copies are left alone, so clearing inside a hold does
// not lose the networks saved in it.
void clear_supply_network()
{
    SupplyNetworkState& s = supply_network();
    std::fill(std::begin(s.supply_sources), std::end(s.supply_sources), -1);
    std::fill(&s.depot_links[0][0], &s.depot_links[0][0] + kSupplyRows * kSupplyColumns, -1);
    std::fill(&s.depot_links_spare[0][0], &s.depot_links_spare[0][0] + kSupplyRows * kSupplyColumns, -1);
    clear_depot_visited();
    // Without this, rebuild_supply_network would take the emptied tables for a finished network.
    s.nation = -1;
}

void build_supply_network(int nation)
{
    if (!nation_info.valid_index(nation)) return;
    // Runs before the rows and links, because the source and port tests read the areas' siege
    // fields.
    recheck_siege_flags(-1);
    supply_network().nation = nation;
    add_rows(nation);
    add_links(nation);
}

void rebuild_supply_network(int nation)
{
    SupplyNetworkState& s = supply_network();
    // The tables already hold this nation's network. This exit also leaves the visited marks as
    // they are, while the paths below clear them.
    if (s.hold_depth > 0 && s.nation == nation && nation != -1) return;
    clear_supply_network();
    // The second half of the test guards the index into kept: a number outside its range is
    // handled without a copy.
    if (s.hold_depth == 0 || nation < 0 || nation >= kSupplyNations) {
        build_supply_network(nation);
        return;
    }
    // Inside a hold nothing moves, so the network built earlier in it for
    // the nation is the one building it again would give.
    KeptSupplyNetwork& kept = s.kept[nation];
    // A copy counts only if it carries the current hold's number; one from an earlier hold may
    // describe depots that have since moved.
    if (kept.hold == s.hold_count) {
        std::copy(std::begin(kept.supply_sources), std::end(kept.supply_sources), std::begin(s.supply_sources));
        std::copy(&kept.depot_links[0][0], &kept.depot_links[0][0] + kSupplyRows * kSupplyColumns,
                  &s.depot_links[0][0]);
        // Clearing set this to -1, so it must be restored for the quick exit above to work next
        // time.
        s.nation = nation;
        return;
    }
    build_supply_network(nation);
    std::copy(std::begin(s.supply_sources), std::end(s.supply_sources), std::begin(kept.supply_sources));
    std::copy(&s.depot_links[0][0], &s.depot_links[0][0] + kSupplyRows * kSupplyColumns, &kept.depot_links[0][0]);
    // Stamped last, once both tables are copied.
    kept.hold = s.hold_count;
}

SupplyNetworkHold::SupplyNetworkHold()
{
    SupplyNetworkState& s = supply_network();
    // Only the outermost hold starts a new number. Nested ones just raise the depth, so they keep
    // what the outer hold has built.
    if (s.hold_depth++ != 0) return;
    // Forces the first rebuild in the hold to look past tables left from before it.
    s.nation = -1;
    // Skips 0 when the counter wraps, so no open hold ever carries that number.
    if (++s.hold_count == 0) s.hold_count = 1;
}

// Nothing is cleared here; the kept copies go stale when the next outermost hold takes a new
// number.
SupplyNetworkHold::~SupplyNetworkHold() { --supply_network().hold_depth; }

int add_supply_source(int depot)
{
    for (int i = 0; i < kSupplySources; ++i) {
        if (supply_network().supply_sources[i] != -1) continue;
        supply_network().supply_sources[i] = depot;
        return i;
    }
    return -1;
}

// Both answers are non-zero, so callers must compare with 1 and not test for truth.
int is_supply_source(int depot)
{
    if (depot == -1) return -1;
    const int* s = supply_network().supply_sources;
    return std::find(s, s + kSupplySources, depot) != s + kSupplySources ? 1 : -1;
}

int add_supply_link(int depot, int linked)
{
    const int row = find_depot_row(depot);
    if (row == -1) return -1;
    int* links = supply_network().depot_links[row];
    for (int column = 1; column < kSupplyColumns; ++column) {
        if (links[column] != -1) continue;
        links[column] = linked;
        // Column 0 holds the depot itself, so the first link, in column 1, is reported as 0.
        return column - 1;
    }
    return -1;
}

int find_depot_row(int depot)
{
    if (depot == -1) return -1;
    for (int row = 0; row < kSupplyRows; ++row)
        if (supply_network().depot_links[row][0] == depot) return row;
    return -1;
}

// Looks at direct links only and skips column 0: a source with no links to other sources gives -1.
int row_links_to_source(int row)
{
    if (!valid_row(row)) return -1;
    for (int column = 1; column < kSupplyColumns; ++column)
        if (is_supply_source(supply_network().depot_links[row][column]) == 1) return 1;
    return -1;
}

int is_depot_row_visited(int row)
{
    return valid_row(row) && supply_network().depot_row_visited[row] == 1 ? 1 : -1;
}

void set_depot_row_visited(int row)
{
    if (valid_row(row)) supply_network().depot_row_visited[row] = 1;
}

void clear_depot_visited()
{
    int* v = supply_network().depot_row_visited;
    std::fill(v, v + kSupplyRows, -1);
}

int count_depots_out_of_chain(int nation)
{
    if (!nation_info.valid_index(nation)) return 0;
    int count = 0;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        // The position is asked last, so only the nation's own placed depots go through that
        // search.
        if (is_depot(unit) && u.nation == nation && placed(u) && get_depot_supply_position(unit) == -1) ++count;
    }
    return count;
}

}  // namespace ardensk
