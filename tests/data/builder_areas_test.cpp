// The builder's area records: geography from the sources, neighbours from
// the cells, harbours where the land has a port, and the border records.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "area_fill.h"
#include "model/store/store.h"
#include "support/context_test.h"
#include "support/temp_folder.h"

namespace ardensk {
namespace {

// Writes the text to a file and reads it back through the builder's own reader, so the records
// carry the file name and line number that its warnings and errors quote.
std::vector<data::SourceRecord> records_of(const std::filesystem::path& folder, const std::string& name, const std::string& text)
{
    const auto path = folder / name;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the next line reads it.
    std::ofstream(path) << text;
    return data::read_source_file(path);
}

// Looks only in the twenty slots of area a, so the answer is one-sided: a test of both sides has
// to ask again with the areas swapped. A result of -1 means b is not listed, while 0 is a real
// border type.
int type_between(int a, int b)
{
    for (int n = 0; n < 20; ++n)
        if (ainfo[a].neighbours[n] == b) return ainfo[a].border_types[n];
    return -1;
}

// Near longitude and latitude 0 the projection below makes one degree about
// ten map pixels: the land is the left half of a 200 x 100 map.
class AreasFromSources : public ContextTest {
protected:
    // Columns 0 to 119 are land (1) and 120 to 199 sea (0). The seeds at longitudes 3 and 9
    // therefore fall on land and the one at 16 in the sea.
    void SetUp() override
    {
        coast.projection = data::MapProjection{0, 0, 11.1, 0, 1110, 200, 100};
        land = data::Raster(200, 100, 0);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 120; ++x) land.at(x, y) = 1;
    }
    // Fills the store from the same five areas in each test and varies just the border records.
    // The land areas form a two by two block: 102 and 104 on the inner side, 103 and 101 on the
    // coast, so 101 and 102 touch 103 and 104 along edges but each other only at a corner.
    void build(const std::string& borders)
    {
        const auto areas = records_of(folder.path(), "areas.txt",
                                      "dummy 0 \"Off Map\"\n"
                                      "land 101 \"Harbour\" 9 7.5 nation=3 province=4 city=2 port=2 fort=1\n"
                                      "land 102 \"Inland\" 3 2.5 nation=3 province=4 terrain=forest\n"
                                      "land 103 \"Coast\" 9 2.5 nation=3 province=4\n"
                                      "land 104 \"Hills\" 3 7.5 nation=3 controller=5 province=4 terrain=mountains\n"
                                      "sea 201 \"Bay\" 16 5 weather=1\n");
        map = data::fill_areas(areas, records_of(folder.path(), "borders.txt", borders), coast, land, 10, warnings);
    }
    TempGameFolder folder;
    data::Coastlines coast;
    data::Raster land;
    data::MapBuild map;
    std::vector<std::string> warnings;
};

TEST_F(AreasFromSources, GeographyComesFromTheSources)
{
    build("");
    const AINFO& harbour = ainfo[101];
    EXPECT_STREQ(harbour.name, "Harbour");
    EXPECT_EQ(harbour.is_sea, 0);
    EXPECT_EQ(harbour.port, 2);
    // The record gives a city size but no city name, and the city takes the name of its area. Its
    // controller likewise comes from nation=3, as no controller is given.
    EXPECT_STREQ(harbour.city_name, "Harbour");
    EXPECT_EQ(harbour.city_size, 2);
    EXPECT_EQ(harbour.city_controller, 3);
    EXPECT_STREQ(ainfo[102].city_name, "None");
    EXPECT_EQ(ainfo[102].terrain, TERRAIN_FOREST);
    // An explicit controller wins over the nation: the record has nation=3 and controller=5.
    EXPECT_EQ(ainfo[104].controller, 5);
    EXPECT_EQ(ainfo[201].is_sea, 1);
    EXPECT_EQ(ainfo[201].nation, -1);
    EXPECT_EQ(ainfo[201].weather_zone, 1);
    EXPECT_EQ(ainfo[0].outline_count, 0) << "the dummy area has no outline";
    for (int a : {101, 102, 103, 104, 201}) EXPECT_GE(ainfo[a].outline_count, 4) << "area " << a;
}

TEST_F(AreasFromSources, CoastsAreHarboursWhereThereIsAPort)
{
    build("");
    // Area 101 has port=2 and gets the harbour type 6 on its sea border, in both directions. Area
    // 103 has no port and gets 5, and a border between two land areas is 0 unless a record says
    // otherwise.
    EXPECT_EQ(type_between(101, 201), 6);
    EXPECT_EQ(type_between(201, 101), 6);
    EXPECT_EQ(type_between(103, 201), 5);
    EXPECT_EQ(type_between(102, 103), 0);
    EXPECT_EQ(type_between(102, 201), -1) << "the inland area does not touch the sea";
}

TEST_F(AreasFromSources, BorderRecordsAddRetypeAndRemove)
{
    build("border 102 201 2\n"
          "type 101 104 1\n"
          "noborder 102 103\n"
          "type 102 201 6\n"
          "type 103 104 1\n");
    EXPECT_EQ(type_between(102, 201), 6) << "added, then retyped";
    EXPECT_EQ(type_between(201, 102), 6);
    EXPECT_EQ(type_between(101, 104), 1);
    EXPECT_EQ(type_between(104, 101), 1);
    EXPECT_EQ(type_between(102, 103), -1);
    EXPECT_EQ(type_between(103, 102), -1);
    ASSERT_EQ(warnings.size(), 1u) << "areas 103 and 104 touch only at a corner";
    EXPECT_NE(warnings[0].find("borders.txt:5:"), std::string::npos) << warnings[0];
}

TEST_F(AreasFromSources, BadRecordsAreRefused)
{
    // This record has a nation, a province and a place on land, which leaves its number, 900, as
    // the reason for the refusal. The next lacks a nation, and the last uses the number 5 twice.
    EXPECT_THROW(data::fill_areas(records_of(folder.path(), "a.txt", "land 900 \"Far\" 3 3 nation=1 province=1\n"), {}, coast,
                                  land, 10, warnings),
                 data::SourceError);
    // Areas are filled straight into the global store, so it is reset between the cases to keep
    // one refused build from affecting the next.
    reset_store();
    EXPECT_THROW(data::fill_areas(records_of(folder.path(), "b.txt", "land 5 \"No Nation\" 3 3 province=1\n"), {}, coast,
                                  land, 10, warnings),
                 data::SourceError);
    reset_store();
    EXPECT_THROW(data::fill_areas(records_of(folder.path(), "c.txt", "sea 5 \"S\" 15 5\nsea 5 \"T\" 16 5\n"), {}, coast, land,
                                  10, warnings),
                 data::SourceError);
}

}  // namespace
}  // namespace ardensk

namespace ardensk {
namespace {

// Twenty-four narrow land areas along one sea: the sea keeps twenty
// neighbours, the harbours before the plain coasts, and drops the others
// from both sides.
TEST(AreasAlongOneSea, KeepTwentyNeighboursHarboursFirst)
{
    // A plain test has no fixture to prepare the store, so it is reset here.
    reset_store();
    TempGameFolder folder;
    data::Coastlines coast;
    // The map is 240 pixels wide, which gives twenty-four strips of ten pixels, one for each land
    // area.
    coast.projection = data::MapProjection{0, 0, 11.1, 0, 1110, 240, 100};
    data::Raster land(240, 100, 0);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 240; ++x) land.at(x, y) = 1;
    std::string areas = "sea 300 \"Long Sea\" 12 3\n";
    for (int i = 0; i < 24; ++i) {
        // Every third area has a port; each is ten pixels (about a degree) wide.
        areas += "land " + std::to_string(100 + i) + " \"L" + std::to_string(i) + "\" " + std::to_string(0.45 + i * 0.9) +
                 " 8 nation=1 province=1" + (i % 3 == 0 ? " port=1" : "") + "\n";
    }
    const auto path = folder.path() / "areas.txt";
    std::ofstream(path) << areas;
    std::vector<std::string> warnings;
    data::fill_areas(data::read_source_file(path), {}, coast, land, 6, warnings);
    // An unused neighbour slot holds a negative number, so counting the others gives the
    // neighbours kept.
    int kept = 0;
    for (int n = 0; n < 20; ++n) kept += ainfo[300].neighbours[n] >= 0 ? 1 : 0;
    EXPECT_EQ(kept, 20);
    // One warning for each neighbour dropped: 24 - 20 = 4.
    EXPECT_EQ(warnings.size(), 4u);
    for (int i = 0; i < 24; ++i) {
        const int a = 100 + i;
        const bool listed_by_sea = type_between(300, a) >= 0;
        EXPECT_EQ(listed_by_sea, type_between(a, 300) >= 0) << "area " << a << ": both sides agree";
        // Areas 0, 3, 6 and so on to 21 have ports, eight in all. They fit in the twenty places
        // and leave twelve for the sixteen plain coasts, so a harbour must not be among the four
        // dropped.
        if (i % 3 == 0) { EXPECT_TRUE(listed_by_sea) << "the harbour of area " << a << " is kept"; }
    }
}

}  // namespace
}  // namespace ardensk
