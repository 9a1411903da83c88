/*
 * Measures how many links lie between a depot and a source by walking the link table row by row.
 * get_depot_supply_position settles the near cases, then starts trace_depot_chain once for each
 * link and keeps the lowest result. The walks share the visited marks of the rows, so the marks
 * must be cleared before each start.
 */
#include "rules/supply/depot_chain.h"

#include "rules/supply/supply_network.h"

namespace ardensk {

namespace {

constexpr int kChainDepthBound = 100;

int link_at(int row, int column)
{
    // Outside the table reads as -1, the same as an empty link.
    if (row < 0 || row >= kSupplyRows || column < 0 || column >= kSupplyColumns) return -1;
    return supply_network().depot_links[row][column];
}

// The row of the first depot after `column` in the row whose own row the
// search has not passed; -1 when the row's links end first.
int next_unvisited_row(int row, int column)
{
    for (int c = column + 1; c < kSupplyColumns; ++c) {
        const int depot = link_at(row, c);
        if (depot == -1) return -1;
        const int r = find_depot_row(depot);
        if (r != -1 && is_depot_row_visited(r) != 1) return r;
    }
    return -1;
}

}  // namespace

int trace_depot_chain(int position, int row, int column, int /*trace*/)
{
    const int depot = link_at(row, column);
    if (depot == -1) return -1;
    int next = find_depot_row(depot);
    if (next == -1) return -1;
    if (is_depot_row_visited(next) == 1) {
        next = next_unvisited_row(row, column);
        if (next == -1) return -1;
    }
    // The position already counts the link from this row to the next one's source: a search
    // started at 2 returns 2 when the first linked depot has a source among its links.
    if (row_links_to_source(next) == 1) return position;
    if (link_at(next, 1) == -1 || position >= kChainDepthBound) return -1;
    if (is_depot_row_visited(row) != 1) ++position;
    set_depot_row_visited(row);
    return trace_depot_chain(position, next, 1);
}

int get_depot_supply_position(int depot)
{
    const int row = find_depot_row(depot);
    if (row == -1) return -1;
    if (is_supply_source(depot) == 1) return 0;
    if (row_links_to_source(row) == 1) return 1;
    int best = -1;
    for (int column = 1; column < kSupplyColumns; ++column) {
        if (link_at(row, column) == -1) continue;
        // Marks left by the previous branch would otherwise turn this one away from rows it may
        // use.
        clear_depot_visited();
        const int p = trace_depot_chain(2, row, column);
        if (p >= 0 && (best == -1 || p < best)) best = p;
    }
    return best;
}

int get_depot_chain_position(int depot)
{
    int position = get_depot_supply_position(depot);
    if (position == -1) return -1;
    const int row = find_depot_row(depot);
    for (int column = 1; column < kSupplyColumns; ++column) {
        const int linked = link_at(row, column);
        if (linked == -1) continue;
        const int p = get_depot_supply_position(linked);
        // With an own position of 4, a linked depot at 1 gives 2; a later link must then beat 2.
        if (p != -1 && p + 1 < position) position = p + 1;
    }
    return position;
}

}  // namespace ardensk
