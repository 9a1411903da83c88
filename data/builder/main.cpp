// The data builder: reads the readable sources of the demo data set and lays
// out the game folder, writing the scenario database with the game's own
// writer so that what it makes is exactly what the game reads.
//
//   ardensk_data_builder --sources DIR --game DIR [--preview DIR]
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "area_fill.h"
#include "builder_command.h"
#include "dialogs/option_defaults_file.h"
#include "map_geometry.h"
#include "model/store/scenario_database.h"
#include "model/store/store.h"
#include "preview_image.h"
#include "scenario_fill.h"
#include "screen_fill.h"
#include "source_records.h"

namespace fs = std::filesystem;
using namespace ardensk;
using namespace ardensk::data;

namespace {

constexpr BuilderOption kOptions[] = {{"sources", "DIR", true}, {"game", "DIR", true}, {"preview", "DIR", false}};

// Reads the areas and record counts from the global store but the cell sizes from `build`, so it
// has to run after the store is filled.
void print_summary(const MapBuild& build)
{
    int land = 0, sea = 0, links = 0, sized = 0;
    double across = 0;
    for (int a : ainfo.used_indices()) {
        (ainfo[a].is_sea ? sea : land) += 1;
        // A negative slot is empty. A border is expected in the lists of both its areas, hence the
        // halving of `links` when printed.
        for (int n = 0; n < 20; ++n) links += ainfo[a].neighbours[n] >= 0 ? 1 : 0;
    }
    for (const AreaCell& c : build.cells.cells) {
        if (c.pixels == 0) continue;
        // The mean of the bounding box's width and height: a cell 30 wide and 50 high counts as
        // 40. Cells without pixels are left out of the sum and of the divisor.
        across += 0.5 * ((c.max_x - c.min_x + 1) + (c.max_y - c.min_y + 1));
        ++sized;
    }
    std::printf("areas: %d land, %d sea; %d borders; map %d x %d; mean area %.0f pixels across\n", land, sea, links / 2,
                map_layout.map_width, map_layout.map_height, sized > 0 ? across / sized : 0.0);
    std::printf("nations %d, provinces %d, unit classes %d, units %d, options %d\n", nation_info.count_used(),
                province_info.count_used(), unit_classes.count_used(), unit_info.count_used(), option_table.count_used());
}

// Fills the global store from the sources, checks it, and only then writes. Returns the exit
// status, 0 or 1. The coastlines come first because the header needs their projection, and the
// header precedes the areas because it yields the box size.
int build(const fs::path& sources, const fs::path& game, const fs::path& preview)
{
    reset_store();
    const Coastlines coast = read_coastlines(sources / "coastlines.txt");
    const Raster land = rasterise_land(coast);
    const int box_size = fill_scenario_header(read_source_file(sources / "scenario.txt"), coast.projection);
    std::vector<std::string> warnings;
    const MapBuild map = fill_areas(read_source_folder(sources / "areas"), read_source_file(sources / "borders.txt"),
                                    coast, land, box_size, warnings);
    fill_provinces(read_source_file(sources / "provinces.txt"));
    fill_nations(read_source_file(sources / "nations.txt"));
    fill_unit_classes(read_source_file(sources / "unit_classes.txt"));
    fill_units(read_source_file(sources / "units.txt"));
    fill_options(read_source_file(sources / "options.txt"));
    fill_screens(read_source_folder(sources / "screens"));
    // Warnings are printed but do not stop the build; faults do, after all of them are listed, and
    // before the game folder is prepared or a database written.
    for (const std::string& w : warnings) std::fprintf(stderr, "warning: %s\n", w.c_str());
    const std::vector<std::string> faults = check_scenario();
    for (const std::string& f : faults) std::fprintf(stderr, "error: %s\n", f.c_str());
    if (!faults.empty()) return 1;

    // The writers below are passed fixed names rather than `game`, so this call has to stay ahead
    // of them.
    prepare_game_folder(game);
    if (write_scenario_database(kDemoScenarioDatabase) != DB_OK) {
        std::fprintf(stderr, "error: the scenario database cannot be written into %s\n", game.string().c_str());
        return 1;
    }
    // The alternate start: the same scenario under the header and clock that
    // its own source gives, for the scenario editor's New to start from.
    fill_scenario_header(read_source_file(sources / "alternate.txt"), coast.projection);
    // Only the header is filled again, in the same store, so the demo database must already be
    // written by now. The areas, nations and units carry over. A failure here leaves the demo
    // database in place.
    if (write_scenario_database(kAlternateScenarioDatabase) != DB_OK) {
        std::fprintf(stderr, "error: the alternate scenario database cannot be written into %s\n", game.string().c_str());
        return 1;
    }
    // The player's preferences start as the scenario's own options.
    if (!write_default_settings(kDefaultSettingsFile)) {
        std::fprintf(stderr, "error: the options defaults file cannot be written into %s\n", game.string().c_str());
        return 1;
    }
    print_summary(map);
    // Without a preview folder the build ends here, with the game files complete. The first image
    // covers the whole raster, the other two fixed parts of it.
    if (!preview.empty()) {
        fs::create_directories(preview);
        write_cell_preview(map, land, preview / "cells-overview.png", 0, 0, land.width, land.height, 3);
        write_cell_preview(map, land, preview / "cells-germany.png", 1150, 1050, 2000, 1700, 1);
        write_cell_preview(map, land, preview / "cells-mediterranean.png", 1100, 1700, 2500, 2700, 2);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // The status that build returns is passed back through the lambda.
    return run_builder("ardensk_data_builder", kOptions, argc, argv, [](const BuilderArguments& a) {
        return build(a["sources"], a["game"], a["preview"]);
    });
}
