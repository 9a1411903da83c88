// The picture builder: draws every picture the game opens by name into the
// game folder the data builder laid out, the map from the scenario database
// there and the coastlines and area sources it was made from.
//
//   ardensk_picture_builder --sources DIR --game DIR [--stamp FILE]
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "area_fill.h"
#include "builder_command.h"
#include "map_picture.h"
#include "model/store/scenario_database.h"
#include "model/store/store.h"
#include "picture_sets.h"
#include "scenario_fill.h"
#include "screen_looks.h"
#include "source_records.h"
#include "ui/map_actions.h"

namespace fs = std::filesystem;
using namespace ardensk;

namespace {

constexpr data::BuilderOption kOptions[] = {{"sources", "DIR", true}, {"game", "DIR", true}, {"stamp", "FILE", false}};

// The cells of the map, grown again from the sources as the data builder
// grew them; the store is left empty.
data::MapBuild grow_cells(const fs::path& sources, const data::Coastlines& coast, const data::Raster& land)
{
    reset_store();
    const int box_size = data::fill_scenario_header(data::read_source_file(sources / "scenario.txt"), coast.projection);
    std::vector<std::string> warnings;
    data::MapBuild build = data::fill_areas(data::read_source_folder(sources / "areas"),
                                            data::read_source_file(sources / "borders.txt"), coast, land, box_size, warnings);
    reset_store();
    return build;
}

std::vector<std::string> action_names()
{
    std::vector<std::string> names;
    for (int i = 0; i < kMapActionCount; ++i) names.emplace_back(map_action_name(i));
    return names;
}

int build(const fs::path& sources, const fs::path& game, const fs::path& stamp)
{
    gui::PictureSession session;
    const data::Coastlines coast = data::read_coastlines(sources / "coastlines.txt");
    const data::Raster land = data::rasterise_land(coast);
    const data::MapBuild cells = grow_cells(sources, coast, land);
    data::prepare_game_folder(game);
    if (read_scenario_database(data::kDemoScenarioDatabase) != DB_OK) {
        std::fprintf(stderr, "error: the scenario database %s cannot be read in %s\n", data::kDemoScenarioDatabase,
                     game.string().c_str());
        return 1;
    }
    pictures::PictureWriter writer(game);
    const gui::Bitmap map = pictures::render_map(cells, land, coast.projection.km_per_pixel);
    pictures::write_map_pictures(writer, map);
    pictures::draw_counter_pictures(writer);
    const pictures::ScreenLooks screens = pictures::read_screen_looks(data::read_source_folder(sources / "screens"));
    pictures::draw_window_pictures(writer, map, screens.label_boxes);
    pictures::draw_button_pictures(writer, action_names());
    pictures::draw_page_buttons(writer, screens);
    pictures::draw_misc_pictures(writer);
    for (const std::string& f : writer.failures()) std::fprintf(stderr, "error: %s cannot be written\n", f.c_str());
    if (!writer.failures().empty()) return 1;
    std::printf("pictures: %zu written into %s\n", writer.written().size(), game.string().c_str());
    if (!stamp.empty()) {
        std::ofstream out(stamp);
        for (const std::string& f : writer.written()) out << f << '\n';
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    return data::run_builder("ardensk_picture_builder", kOptions, argc, argv, [](const data::BuilderArguments& a) {
        return build(a["sources"], a["game"], a["stamp"]);
    });
}
