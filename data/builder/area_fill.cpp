/*
 * Turns the source's area and border records into the area table `ainfo`, the shared store that
 * every step here reads or writes. fill_areas first fills each area's geography and collects a
 * seed for each land or sea record, then grows all the cells at once. The edges the cells share
 * become links between pairs of areas, border records amend those links, and write_neighbours
 * copies them into both areas of each pair. The order matters: border types depend on the ports
 * already filled in, and the neighbour limit can be applied only when all links are known.
 * Outlines and unit boxes are copied last, from the cells.
 */
#include "area_fill.h"

#include <algorithm>
#include <map>
#include <set>

#include "model/store/store.h"

namespace ardensk::data {

namespace {

constexpr int kDefaultLandReach = 150;
constexpr int kDefaultSeaReach = 180;

struct Link {
    int type = 0;
    int shared = 0;      // pixel edges shared on the map
    bool forced = false; // set by a "border" record
};

using Links = std::map<std::pair<int, int>, Link>;  // (lower area, higher area)

// Puts the lower number first, so that (7, 3) and (3, 7) both find the one link stored under (3,
// 7).
std::pair<int, int> key(int a, int b) { return {std::min(a, b), std::max(a, b)}; }

void fill_geography(AINFO& a, const SourceRecord& r, bool sea)
{
    set_text(a.name, r.word(1).c_str());
    if (r.word(1).size() > sizeof a.name - 1) r.fail("the area name is longer than 24 characters");
    a.is_sea = sea ? 1 : 0;
    a.weather_zone = static_cast<std::int8_t>(r.integer("weather", sea ? 0 : 2));
    a.setup_limit = r.integer("limit", 0);
    set_text(a.city_name, "None");
    a.city_controller = -1;
    // A sea area stops here: forage, city and port keys in its record are not read, and those
    // fields keep what clear() left.
    if (sea) {
        a.nation = -1;
        a.controller = -1;
        a.province = -1;
        a.terrain = TERRAIN_CLEAR;
        a.move_cost = 1;
        return;
    }
    // Both tables are indexed by the terrain's place in terrain_names(), so a new terrain needs an
    // entry in each. Desert, index 3, gets forage 0 and move cost 2 unless the record gives its
    // own.
    static const int forage_by_terrain[] = {3, 1, 1, 0, 2};
    static const int cost_by_terrain[] = {1, 2, 2, 2, 2};
    const int terrain = r.choice("terrain", terrain_names(), TERRAIN_CLEAR);
    a.terrain = static_cast<std::int8_t>(terrain);
    a.forage = static_cast<std::int8_t>(r.integer("forage", forage_by_terrain[terrain]));
    a.move_cost = static_cast<std::int8_t>(r.integer("move", cost_by_terrain[terrain]));
    const int nation = r.integer("nation", -1);
    if (nation < 0 || nation >= 100) r.fail("a land area needs its nation (0..99)");
    a.nation = static_cast<std::int8_t>(nation);
    int controller = r.integer("controller", nation);
    // Unlike a bad nation, a controller out of range is no error: the area falls back to its own
    // nation.
    if (controller < 0 || controller >= 100) controller = nation;
    a.controller = static_cast<std::int8_t>(controller);
    a.province = r.integer("province", -1);
    if (a.province < 0 || a.province >= 150) r.fail("a land area needs its province (0..149)");
    const int city = r.integer("city", 0);
    if (city > 0) {
        const std::string city_name = r.text("cityname", r.word(1));
        if (city_name.size() > sizeof a.city_name - 1) r.fail("the city name is longer than 25 characters");
        set_text(a.city_name, city_name.c_str());
        a.city_size = static_cast<std::int8_t>(city);
        a.city_controller = controller;
        a.fort = r.integer("fort", 0);
    }
    a.port = static_cast<std::uint8_t>(std::clamp(r.integer("port", 0), 0, 3));
    a.harbor_defense = a.port;
}

// The type a border has before any record changes it: 0 between two areas of the same kind, 6
// between sea and a land area with a port, 5 between sea and land without one.
int natural_type(const AINFO& a, const AINFO& b)
{
    if (a.is_sea && b.is_sea) return 0;
    if (!a.is_sea && !b.is_sea) return 0;
    const AINFO& land = a.is_sea ? b : a;
    return land.port > 0 ? 6 : 5;
}

void apply_border_records(const std::vector<SourceRecord>& borders, Links& links, std::vector<std::string>& warnings)
{
    // Records act in the order given, each on the result of those before it: a "type" after a
    // "noborder" for the same pair finds no link and only warns.
    for (const SourceRecord& r : borders) {
        const int a = r.word_int(0), b = r.word_int(1);
        if (!ainfo.used(a) || !ainfo.used(b) || a == b) r.fail("the border names an unknown area");
        if (r.kind == "noborder") {
            links.erase(key(a, b));
        } else if (r.kind == "border") {
            // Creates the link when the map gave none, with a shared length of 0; an existing link
            // keeps its length.
            Link& l = links[key(a, b)];
            l.type = r.word_int(2);
            l.forced = true;
        } else if (r.kind == "type") {
            auto it = links.find(key(a, b));
            if (it == links.end()) {
                warnings.push_back(r.where() + "areas " + std::to_string(a) + " and " + std::to_string(b) +
                                   " do not border each other on the map");
                continue;
            }
            it->second.type = r.word_int(2);
        } else {
            r.fail("unknown border record '" + r.kind + "'");
        }
    }
}

// Writes each area's neighbours: forced borders first, then harbours, then
// the longest shared edges, at most 20; a border dropped from one side is
// dropped from the other too.
void write_neighbours(const Links& links, std::vector<std::string>& warnings)
{
    std::map<int, std::vector<std::pair<int, const Link*>>> per_area;
    for (const auto& [pair, link] : links) {
        per_area[pair.first].push_back({pair.second, &link});
        per_area[pair.second].push_back({pair.first, &link});
    }
    // The weights form tiers as long as shared lengths stay below 100000: a forced border sharing
    // nothing scores 1000000, a harbour sharing 30 edges 100030, a plain border sharing 900 just
    // 900.
    auto rank = [](const Link* l) { return (l->forced ? 1000000 : 0) + (l->type == 6 ? 100000 : 0) + l->shared; };
    std::set<std::pair<int, int>> dropped;
    for (auto& [area, list] : per_area) {
        // Lists arrive in rising order of neighbour number, so on equal rank the stable sort keeps
        // the lower number.
        std::stable_sort(list.begin(), list.end(), [&](const auto& x, const auto& y) { return rank(x.second) > rank(y.second); });
        for (std::size_t i = kMaxNeighbours; i < list.size(); ++i) {
            dropped.insert(key(area, list[i].first));
            warnings.push_back("area " + std::to_string(area) + " has more than 20 neighbours; its border with " +
                               std::to_string(list[i].first) + " is dropped");
        }
    }
    // Writing waits for a second pass because a high-numbered area may drop a border to one
    // already passed. A slot freed that way is not refilled with a border dropped elsewhere.
    for (auto& [area, list] : per_area) {
        std::sort(list.begin(), list.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        AINFO& a = ainfo[area];
        int slot = 0;
        for (const auto& [other, link] : list) {
            if (dropped.count(key(area, other)) != 0 || slot >= kMaxNeighbours) continue;
            a.neighbours[slot] = other;
            a.border_types[slot] = link->type;
            ++slot;
        }
    }
}

}  // namespace

const std::vector<std::string>& terrain_names()
{
    static const std::vector<std::string> names = {"clear", "mountains", "marsh", "desert", "forest"};
    return names;
}

MapBuild fill_areas(const std::vector<SourceRecord>& areas, const std::vector<SourceRecord>& borders,
                    const Coastlines& coast, const Raster& land, int box_size, std::vector<std::string>& warnings)
{
    MapBuild build;
    std::vector<CellSeed> seeds;
    for (const SourceRecord& r : areas) {
        const int id = r.word_int(0);
        if (id < 0 || id >= kAreaCount) r.fail("area numbers run from 0 to 849");
        // The store must hold none of these areas beforehand, or the first record of each counts
        // as a duplicate.
        if (ainfo.used(id)) r.fail("area " + std::to_string(id) + " is given twice");
        AINFO& a = ainfo[id];
        a.clear();
        a.id = id;
        // A dummy takes its number but gets no seed, hence no cell, outline or boxes.
        if (r.kind == "dummy") {
            set_text(a.name, r.word(1).c_str());
            a.is_sea = 1;
            a.nation = -1;
            a.controller = -1;
            a.province = -1;
            a.city_controller = -1;
            set_text(a.city_name, "None");
            continue;
        }
        if (r.kind != "land" && r.kind != "sea") r.fail("unknown area record '" + r.kind + "'");
        const bool sea = r.kind == "sea";
        fill_geography(a, r, sea);
        // Type 0 is a real border type, so empty slots need -1.
        for (int n = 0; n < kMaxNeighbours; ++n) a.border_types[n] = -1;
        CellSeed s;
        s.area = id;
        s.sea = sea;
        s.at = coast.projection.project(r.word_double(2), r.word_double(3));
        s.island_radius = r.integer("island", 0);
        s.reach = r.integer("reach", sea ? kDefaultSeaReach : kDefaultLandReach);
        seeds.push_back(s);
        // Kept in step with `seeds`, as cells are numbered by seed and not by area: with areas 0,
        // 1 (a dummy) and 2, seed 1 is area 2.
        build.seed_area.push_back(id);
    }
    build.cells = build_cells(land, seeds, box_size);

    Links links;
    for (const auto& [pair, shared] : build.cells.shared) {
        // Cells that barely touch get no link; a "border" record can still join them.
        if (shared < kMinSharedEdge) continue;
        const int a = build.seed_area[static_cast<std::size_t>(pair.first)];
        const int b = build.seed_area[static_cast<std::size_t>(pair.second)];
        Link& l = links[key(a, b)];
        l.shared = shared;
        l.type = natural_type(ainfo[a], ainfo[b]);
    }
    apply_border_records(borders, links, warnings);
    write_neighbours(links, warnings);

    for (std::size_t i = 0; i < seeds.size(); ++i) {
        const AreaCell& cell = build.cells.cells[i];
        AINFO& a = ainfo[build.seed_area[i]];
        // Such an area keeps its geography and any forced neighbours, but gets no outline or
        // boxes.
        if (cell.pixels == 0) {
            warnings.push_back("area " + std::to_string(a.id) + " has no pixels on the map");
            continue;
        }
        const std::size_t count = std::min(cell.outline.size(), static_cast<std::size_t>(kMaxOutlinePoints));
        for (std::size_t p = 0; p < count; ++p) {
            a.outline[p].x = cell.outline[p].x;
            a.outline[p].y = cell.outline[p].y;
        }
        a.outline_count = static_cast<std::int8_t>(count);
        const IntPoint centre = vertex_mean(cell.outline);
        // The mean of the points can fall outside a crescent-shaped outline. The 0.5 tests the
        // middle of the pixel, not its corner.
        if (!polygon_contains(cell.outline, centre.x + 0.5, centre.y + 0.5))
            warnings.push_back("area " + std::to_string(a.id) + ": the centre of its outline lies outside it; move its seed");
        // The map draws a city's dot at the seed, and a click there must find the area.
        if (a.city_size > 0 && !polygon_contains(cell.outline, cell.seed.x + 0.5, cell.seed.y + 0.5))
            warnings.push_back("area " + std::to_string(a.id) + ": its city's dot lies outside its outline; move its seed");
        for (int b = 0; b < AREALOC_BOX_COUNT; ++b) {
            a.loc_pos[b].x = cell.boxes[static_cast<std::size_t>(b)].x;
            a.loc_pos[b].y = cell.boxes[static_cast<std::size_t>(b)].x < 0 ? -1 : cell.boxes[static_cast<std::size_t>(b)].y;
        }
    }
    return build;
}

}  // namespace ardensk::data
