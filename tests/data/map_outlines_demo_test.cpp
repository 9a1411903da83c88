// The outlines of the demo map's areas as the map's hit test reads them: a
// click on a city's dot finds the city's own area, neither a sea whose
// outline reaches over the coast (seas come first in area order) nor nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "area_fill.h"
#include "map_geometry.h"
#include "model/areas/map_hit_tests.h"
#include "model/store/store.h"
#include "scenario_fill.h"
#include "source_records.h"
#include "support/context_test.h"

namespace ardensk {
namespace {

namespace fs = std::filesystem;

// The areas built from the demo's sources as the data builder builds them.
class DemoOutlines : public ContextTest {
protected:
    void SetUp() override
    {
        const fs::path sources = fs::path(ARDENSK_SOURCE_DIR) / "data" / "sources";
        const data::Coastlines coast = data::read_coastlines(sources / "coastlines.txt");
        const data::Raster land = data::rasterise_land(coast);
        const int box_size = data::fill_scenario_header(data::read_source_file(sources / "scenario.txt"), coast.projection);
        std::vector<std::string> warnings;
        map = data::fill_areas(data::read_source_folder(sources / "areas"), data::read_source_file(sources / "borders.txt"),
                               coast, land, box_size, warnings);
    }
    data::MapBuild map;
};

TEST_F(DemoOutlines, AClickOnEveryCitysDotFindsItsOwnAreaBristolAndStralsundAmongThem)
{
    bool bristol_seen = false, stralsund_seen = false;
    for (std::size_t i = 0; i < map.cells.cells.size(); ++i) {
        const int area = map.seed_area[i];
        if (!ainfo.used(area) || ainfo[area].is_sea || ainfo[area].city_size <= 0) continue;
        const data::IntPoint dot = map.cells.cells[i].seed;
        const int found = area_at_point(dot.x, dot.y, 0);
        EXPECT_EQ(found, area) << ainfo[area].name << "'s dot at " << dot.x << "," << dot.y << " finds "
                               << (ainfo.used(found) ? std::string(ainfo[found].name) : "nothing");
        bristol_seen = bristol_seen || std::string(ainfo[area].name) == "Bristol";
        stralsund_seen = stralsund_seen || std::string(ainfo[area].name) == "Stralsund";
    }
    EXPECT_TRUE(bristol_seen);
    EXPECT_TRUE(stralsund_seen);
}

}  // namespace
}  // namespace ardensk
