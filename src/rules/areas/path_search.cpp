#include "rules/areas/path_search.h"

#include <bitset>

#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_neighbours.h"
#include "model/areas/area_scan.h"
#include "model/areas/box_queries.h"
#include "model/areas/geography.h"
#include "model/areas/reach_table.h"
#include "model/queries/game_clock.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/map_selection.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/tables/game_definition_record.h"
#include "rules/areas/move_costs.h"
#include "rules/diplomacy/area_entry_status.h"

namespace ardensk {

namespace {

// The pair of areas whose border the search always treats as a port link.
constexpr int kLinkedPortArea = kTripoli;
constexpr int kLinkedSeaArea = kGulfOfSidra;
constexpr int kMoveSelectedUnitMode = 4;  ///< map_action_mode while a selected unit is being moved

bool naval_type(int type) { return type == PATH_NAVAL || type == PATH_NAVAL_TO_PORT; }
bool is_sea(int area) { return ainfo[area].is_sea != 0; }
bool land_with_port(int area) { return !is_sea(area) && ainfo[area].port != PORT_NONE; }

int entry_status(int nation, int area) { return nation < 0 ? 0 : get_area_entry_status(nation, area); }

// The areas anywhere in the path buffer, kept beside it through one search
// so that asking whether a neighbour is already on the route costs no scan
// of the whole buffer.
using AreasOnRoute = std::bitset<kAreaCount>;

// What one search knows throughout its steps.
struct Search {
    int to;             ///< the target area
    int type;           ///< PATH_TYPE
    int nation;         ///< the nation moving
    int unit;           ///< the unit moving, or -1
    int lender;         ///< the lending side of a lent unit, else -1
    bool naval;         ///< a naval type
    bool computer;      ///< the nation is computer-played
    int& length;        ///< the length output
    AreasOnRoute& on_route;  ///< every area the path buffer holds
    DistanceFrom from_target;  ///< distances to the target
};

AreasOnRoute areas_in_path_buffer()
{
    AreasOnRoute on_route;
    for (int area : path_buffer)
        if (ainfo.valid_index(area)) on_route.set(static_cast<std::size_t>(area));
    return on_route;
}

// path_append, keeping the search's record of the route: the entry's index,
// -1 when refused.
int append_to_route(const Search& s, int area)
{
    const int index = path_append(area);
    if (index >= 0) s.on_route.set(static_cast<std::size_t>(area));
    return index;
}

bool port_pair(const Search& s, int from) { return s.naval && (land_with_port(s.to) || land_with_port(from)); }

// A minor's territory that is neither a free state nor open: the major's
// units that the minor is at war with close it (the occupier), unless the
// step starts on the minor's own soil at war with that occupier.
bool minor_is_closed(const Search& s, int area, int from)
{
    const int m = ainfo[area].nation;
    if (m < 0 || is_major_power(m) || free_state_status(m) == 1) return false;
    int o = occupier_of_minor(s.nation, m, area);
    s.length = kPathClosedLength;
    if (from != -1 && ainfo[from].nation == m && at_war(m, o)) o = -1;
    return o != -1;
}

bool hostile_boxes(const Search& s, int area)
{
    const int count_special = s.type == PATH_SUPPLY ? 1 : 0;
    return enemy_faces_box(s.nation, area, AREALOC_FIELD_OPPOSING, count_special) == 1 ||
           enemy_faces_box(s.nation, area, AREALOC_FIELD_FIRST, count_special) == 1;
}

bool enemy_holds_strait(int from, int to, int nation)
{
    return border_type(from, to) == BORDER_STRAIT && no_enemy_in_shared_sea(from, to, nation) == -1;
}

int finish(const Search& s)
{
    s.length = path_length();
    return s.length;
}

int append_and_finish(const Search& s, int area)
{
    (void)append_to_route(s, area);
    return finish(s);
}

// The step straight into the target, when the two border each other. -2
// for a closed minor, a length when taken, -1 when refused, 0 to go on.
int direct_step(const Search& s, int from)
{
    int r = border_type(from, s.to);
    if ((from == kLinkedPortArea && s.to == kLinkedSeaArea) || (from == kLinkedSeaArea && s.to == kLinkedPortArea))
        r = BORDER_PORT_LINK;
    if (port_pair(s, from) && r != BORDER_PORT_LINK) r = BORDER_NONE;
    if (r == BORDER_NONE) return 0;
    if (!s.naval && !is_sea(s.to)) {
        const int m = ainfo[s.to].nation;
        if (minor_is_closed(s, s.to, from)) return kPathMinorClosed;
        const int relation = relation_of(s.nation, m);
        if (entry_status(s.nation, s.to) == 0 && entry_status(s.lender, s.to) == 0 && relation != RELATION_WAR &&
            relation != RELATION_NEUTRAL)
            return kPathNotFound;
        (void)append_to_route(s, from);
        return append_and_finish(s, s.to);
    }
    if (s.naval && (is_sea(s.to) || (land_with_port(s.to) && r == BORDER_PORT_LINK))) {
        (void)append_to_route(s, from);
        return append_and_finish(s, s.to);
    }
    return 0;
}

// Scoring of a neighbour that does not lead straight to the target: whether
// it may be passed, counting it among the admissible ones.
bool admissible(const Search& s, int b, int& count, int& last_counted)
{
    if (!s.naval) {
        if (hostile_boxes(s, b) || (entry_status(s.nation, b) == 0 && s.type != PATH_AI_LAND)) return false;
        ++count;
        last_counted = b;
        const int terrain = ainfo[b].terrain;
        return !(s.computer && (terrain == TERRAIN_MARSH || terrain == TERRAIN_DESERT));
    }
    if (is_sea(b) && ainfo[b].weather_zone == WEATHER_ZONE_1 && area_scan::is_winter_month(game_state.month))
        return false;
    ++count;
    last_counted = b;
    return true;
}

enum class Look { skip, score, found, closed, refused };

// What one neighbour of `from` means for the search.
Look look_at(const Search& s, int from, int slot, int& result)
{
    const int b = ainfo[from].neighbours[slot];
    if (!ainfo.valid_index(b) || s.on_route.test(static_cast<std::size_t>(b))) return Look::skip;
    if (map_action_mode == kMoveSelectedUnitMode && reach_table[b] < 0) return Look::skip;
    if (s.naval != is_sea(b)) return Look::skip;
    if (s.computer && !s.naval) {
        const bool land_move = s.type == PATH_LAND || s.type == PATH_AI_LAND || s.type == PATH_LAND_TYPED;
        if (b != s.to && current_phase_type() == PHASE_LAND_MOVE && land_move &&
            (ainfo[b].battle_pending != 0 || sum_enemy_land_factors_in_area(s.nation, b) != 0))
            return Look::skip;
        if (b != s.to && entry_status(s.nation, b) < 1) return Look::skip;
    }
    if (from == kLinkedPortArea && b == kLinkedSeaArea && ainfo[from].border_types[slot] != BORDER_PORT_LINK) {
        ainfo[from].border_types[slot] = BORDER_PORT_LINK;
        mark_area_changed(from);
    }
    if (s.naval && land_with_port(from) && border_type(from, b) != BORDER_PORT_LINK) return Look::skip;
    if (minor_is_closed(s, b, -1)) return Look::closed;
    if (b == s.to) {
        if (s.naval && !is_sea(from) && !is_sea(s.to)) return Look::skip;
        const int t = border_type(from, b);
        if (port_pair(s, from) && t != BORDER_PORT_LINK) return Look::skip;
        if (entry_status(s.nation, s.to) != 0 && t != BORDER_NONE && t != BORDER_STRAIT) {
            result = append_and_finish(s, s.to);
            return Look::found;
        }
        if (s.naval) {
            result = append_and_finish(s, s.to);
            return Look::found;
        }
        if (s.type == PATH_LAND || s.type == PATH_AI_LAND) {
            (void)append_to_route(s, s.to);
            if (t == BORDER_STRAIT && no_enemy_in_shared_sea(from, s.to, s.nation) == -1) return Look::skip;
            result = finish(s);
            return Look::found;
        }
        return Look::refused;
    }
    int t2 = border_type(b, s.to);
    if (s.naval && land_with_port(s.to) && t2 != BORDER_PORT_LINK) t2 = BORDER_NONE;
    if (t2 == BORDER_NONE) return !s.naval && enemy_holds_strait(from, b, s.nation) ? Look::skip : Look::score;
    if (unit_info.used(s.unit)) {
        const COUNTER& u = unit_info[s.unit];
        const int cost = path_cost(u.nation) + move_cost(u.nation, b, s.to) + move_cost(u.nation, path_last(), b);
        if (cost > u.movement_points) return Look::skip;
    } else if (!s.naval) {
        (void)append_to_route(s, b);
        result = append_and_finish(s, s.to);
        return Look::found;
    }
    if (s.naval) {
        if (!land_with_port(s.to) || t2 != BORDER_PORT_LINK) return Look::score;
        (void)append_to_route(s, b);
        result = append_and_finish(s, s.to);
        return Look::found;
    }
    if (t2 == BORDER_STRAIT && no_enemy_in_shared_sea(b, s.to, s.nation) == -1) return Look::skip;
    if (enemy_holds_strait(from, b, s.nation) || hostile_boxes(s, b) || entry_status(s.nation, b) == 0)
        return Look::skip;
    (void)append_to_route(s, b);
    result = append_and_finish(s, s.to);
    return Look::found;
}

// One greedy step from `from`: the next area, or a final result.
int greedy_step(const Search& s, int from, int& next)
{
    next = -1;
    int best = s.from_target.to(from);
    int count = 0;
    int last_counted = -1;
    for (int slot = 0; slot < kAreaNeighbourSlots; ++slot) {
        int result = 0;
        const Look look = look_at(s, from, slot, result);
        if (look == Look::found) return result;
        if (look == Look::closed) return kPathMinorClosed;
        if (look == Look::refused) return kPathNotFound;
        if (look != Look::score) continue;
        const int b = ainfo[from].neighbours[slot];
        const int d = s.from_target.to(b);
        if (admissible(s, b, count, last_counted) && d < best) {
            next = b;
            best = d;
        }
    }
    if (count == 1) next = last_counted;
    return 0;
}

}  // namespace

int find_path(int from, int to, int type, int nation, int unit, int& length)
{
    if (!ainfo.valid_index(from) || !ainfo.valid_index(to)) return kPathNotFound;
    int lender = -1;
    if (unit_info.used(unit)) {
        const COUNTER& u = unit_info[unit];
        if (u.lender != -1 && u.nation != 76 && u.nation != 77) lender = u.lender;
    }
    AreasOnRoute on_route = areas_in_path_buffer();
    const Search s{to,     type,    nation, unit, lender, naval_type(type), is_computer_player(nation) == 1,
                   length, on_route, DistanceFrom(to)};
    // Each step appends an area not yet on the route, so the walk ends
    // within the buffer's size.
    for (;;) {
        const int direct = direct_step(s, from);
        if (direct != 0) return direct;
        int next = -1;
        const int result = greedy_step(s, from, next);
        if (result != 0) return result;
        if (next == -1 || append_to_route(s, next) < 0) return kPathNotFound;
        from = next;
    }
}

}  // namespace ardensk
