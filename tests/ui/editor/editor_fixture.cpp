/*
 * Prepares the store and the game folder that the editor tests start from. The store is filled
 * first, with the query map, extra French unit classes and a morale table. The constructor then
 * writes it out as the classic template with its table project, enters that file in slot 0 and
 * saves the game definition. The order matters, because the files can hold no more than the store
 * held when they were written.
 */
#include "editor_fixture.h"

#include <filesystem>
#include <fstream>

#include "model/layout/record_layout.h"
#include "model/store/scenario_database.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/tables/table_project_file.h"
#include "model/units/unit_classes.h"
#include "support/table_fixture.h"
#include "ui/editor/editor_slots.h"

namespace ardensk::test {

namespace fs = std::filesystem;
using namespace query_scenario;

namespace {

UNIT_CLASS& french_class(ScenarioBuilder& s, int id, const char* name, int kind, int factor_type, int maximum)
{
    UNIT_CLASS& c = s.unit_class(id, name, kind, kFrance);
    // The limit is kept in a signed byte, so a maximum above 127 would not fit.
    c.max_factors[factor_type] = static_cast<std::int8_t>(maximum);
    (factor_type >= FACTOR_FIRST_SHIP ? c.naval_flag : c.land_flag) = 1;
    return c;
}

}  // namespace

void EditorTest::build_store()
{
    ScenarioBuilder s;
    s.header(kTemplateName, "CLS", kTemplateTables);
    build(s);
    set_text(db_header.start_year, "1805");
    set_text(db_header.start_month, "January");
    set_text(db_header.map_picture, "europe.bmp");
    french_class(s, kInfantryClass, "French Infantry", UNIT_KIND_CORPS, FACTOR_INFANTRY, 12);
    french_class(s, kCavalryClass, "French Cavalry", UNIT_KIND_CORPS, FACTOR_CAVALRY, 8);
    french_class(s, kHeavyFleetClass, "French Fleet", UNIT_KIND_FLEET, FACTOR_HEAVY_SHIPS, 12);
    french_class(s, kLightFleetClass, "French Squadron", UNIT_KIND_FLEET, FACTOR_LIGHT_SHIPS, 10);
    french_class(s, kTransportClass, "French Transports", UNIT_KIND_FLEET, FACTOR_TRANSPORTS, 10);
    unit_classes[kLeaderClass].land_flag = 1;
    unit_classes[kLeaderClass].tactical_rating = 3;
    unit_classes[kLeaderClass].strategic_rating = 2;
    // Rows 0, 1 and 3 are what the nation grid shows as France's guard, infantry and cavalry
    // morale: 4.5, 3.5 and 4.
    RulesTableBuilder(0, "Morale")
        .rows({"0", "1", "2", "3"})
        .columns({"France", "Britain", "2", "Prussia", "4", "5", "6", "Others"})
        .cell(0, kFrance, "4.5")
        .cell(1, kFrance, "3.5")
        .cell(3, kFrance, "4")
        .cell(1, 7, "2.5")
        .cell(3, 7, "2");
}

EditorTest::EditorTest()
{
    // The folders come first because a std::ofstream creates none, and the map list below would
    // otherwise not be written.
    fs::create_directories(folder.path() / "Data" / "databases");
    fs::create_directories(folder.path() / "Data" / "tables");
    fs::create_directories(folder.path() / "Data" / "programtext");
    std::ofstream(folder.path() / "Data" / "programtext" / "maplist.txt") << "Europe 1805=wqmnw001.ged\n";
    build_store();
    // These are EXPECT checks because gtest's fatal ASSERT checks cannot be used in a constructor.
    EXPECT_EQ(write_scenario_database(kClassicTemplate), 1);
    EXPECT_GE(write_table_project(kTemplateTables), 0);
    // Slot 0 must be named before the save, or the game definition on disk would lack it.
    set_text(game_def.database_files[0], "wqmnw001.ged");
    save_gdf(".\\Data\\test.gdf");
}

ScenarioEditor EditorTest::make_editor(bool dev) { return make_scenario_editor(dev); }

bool EditorTest::holds(const std::string& relative) const { return fs::exists(folder.path() / relative); }

}  // namespace ardensk::test
