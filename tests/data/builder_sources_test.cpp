// The builder's reading of the readable sources and its growing of cells,
// on small inputs made in the tests.
#include <gtest/gtest.h>

#include <fstream>

#include "area_cells.h"
#include "source_records.h"
#include "support/context_test.h"
#include "support/temp_folder.h"

namespace ardensk {
namespace {

using data::SourceError;

TEST(SourceLines, SplitsWordsAndKeepsQuotedBlanks)
{
    // The five words are land, 122, Great Britain, city=5 and cityname=St Petersburg. Quotes are
    // dropped even in the middle of a word, the blanks inside them stay, and the text after # is
    // ignored.
    const auto words = data::split_source_line(R"(land 122 "Great Britain" city=5 cityname="St Petersburg" # note)", "t: ");
    ASSERT_EQ(words.size(), 5u);
    EXPECT_EQ(words[2], "Great Britain");
    EXPECT_EQ(words[4], "cityname=St Petersburg");
    EXPECT_THROW(data::split_source_line(R"(land "open)", "t: "), SourceError);
}

TEST(SourceFiles, DefaultsApplyToLaterLinesUnlessTheySetTheKey)
{
    TempGameFolder folder;
    const auto path = folder.path() / "areas.txt";
    std::ofstream(path) << "land 1 \"A\" 0 0\n"
                           "defaults nation=3 weather=2\n"
                           "land 2 \"B\" 0 0 weather=1\n"
                           "\n# a comment\n"
                           "land 3 \"C\" 0 0\n";
    const auto records = data::read_source_file(path);
    ASSERT_EQ(records.size(), 3u);
    // Defaults work forward only: the record above the defaults line has no nation.
    EXPECT_FALSE(records[0].has("nation"));
    EXPECT_EQ(records[1].integer("weather", 0), 1);
    EXPECT_EQ(records[1].integer("nation", 0), 3);
    EXPECT_EQ(records[2].integer("weather", 0), 2);
    EXPECT_EQ(records[2].line, 6);
    // Words are counted after the record's kind, so word 0 is the number 3 and word 1 is the name.
    EXPECT_EQ(records[2].word(1), "C");
}

TEST(SourceFiles, FaultsNameTheFileAndLine)
{
    TempGameFolder folder;
    const auto path = folder.path() / "units.txt";
    std::ofstream(path) << "\nunit x \"A\" tmr=high\n";
    const auto records = data::read_source_file(path);
    ASSERT_EQ(records.size(), 1u);
    try {
        records[0].integer("tmr", 0);
        FAIL() << "a word where a number belongs is refused";
    } catch (const SourceError& e) {
        EXPECT_NE(std::string(e.what()).find("units.txt:2:"), std::string::npos) << e.what();
    }
    EXPECT_THROW(records[0].word_int(0), SourceError);
    // The record has just two plain words, x and A. Asking for one past the end throws and does
    // not return an empty word.
    EXPECT_THROW(records[0].word(5), SourceError);
}

// Land on the left half, sea on the right: two land cells and one sea cell.
class CellsOnAStrip : public ContextTest {
protected:
    // Land covers columns 0 to 119. The two land seeds at x = 30 and 90 split it halfway at 60,
    // which gives cells 60, 60 and 80 pixels wide, each the full 100 high.
    void SetUp() override
    {
        data::Raster land(200, 100, 0);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 120; ++x) land.at(x, y) = 1;
        seeds = {{1, false, {30, 50}, 0, 150}, {2, false, {90, 50}, 0, 150}, {3, true, {160, 50}, 0, 150}};
        map = data::build_cells(land, seeds, 12);
    }
    std::vector<data::CellSeed> seeds;
    data::CellMap map;
};

TEST_F(CellsOnAStrip, EveryPixelGoesToTheNearestSeedOfItsKind)
{
    // A label is the seed's index in the list, not its area number: area 1 has label 0.
    EXPECT_EQ(map.label_at(10, 10), 0);
    EXPECT_EQ(map.label_at(110, 90), 1);
    // This pixel is 31 from the land seed at 90 and 39 from the sea seed at 160, yet it belongs to
    // the sea cell, because land and sea seeds do not compete for the same pixels.
    EXPECT_EQ(map.label_at(121, 50), 2);
    EXPECT_EQ(map.cells[0].pixels + map.cells[1].pixels + map.cells[2].pixels, 200 * 100);
}

TEST_F(CellsOnAStrip, NeighboursShareEdges)
{
    // The key is the pair of labels with the lower one first, and the value counts shared pixel
    // edges: the cells meet along the whole height of 100. Cells 0 and 2 have cell 1 between them
    // and so no entry.
    EXPECT_EQ(map.shared.at({0, 1}), 100);
    EXPECT_EQ(map.shared.at({1, 2}), 100);
    EXPECT_EQ(map.shared.count({0, 2}), 0u);
}

TEST_F(CellsOnAStrip, OutlinesAreRectanglesHoldingTheirCentre)
{
    const auto& outline = map.cells[2].outline;
    ASSERT_EQ(outline.size(), 4u);
    EXPECT_EQ(outline[0], (data::IntPoint{120, 0}));
    const data::IntPoint mean = data::vertex_mean(outline);
    // Adding 0.5 moves the test point from the pixel's corner to its middle.
    EXPECT_TRUE(data::polygon_contains(outline, mean.x + 0.5, mean.y + 0.5));
}

TEST_F(CellsOnAStrip, BoxesAreInsideTheCellAndApart)
{
    // A box's point is its lower left corner, as y grows downward: the 12 pixel box reaches from x
    // to x + 12 and from y - 12 to y. Cell 0 spans x from 0 to 60.
    const auto& boxes = map.cells[0].boxes;
    for (int b : {0, 1, 2, 3, 4, 5, 6}) {
        const auto& p = boxes[static_cast<std::size_t>(b)];
        EXPECT_GE(p.x, 0) << "box " << b;
        EXPECT_LE(p.x + 12, 60) << "box " << b << " stays in the first land cell";
        EXPECT_GE(p.y - 12, 0) << "box " << b;
        EXPECT_LE(p.y, 100) << "box " << b;
    }
    EXPECT_EQ(boxes[7].x, -1) << "a land cell has no sea boxes";
    EXPECT_GE(map.cells[2].boxes[11].x, 120) << "the sea cell has its fleet boxes";
}

TEST(Cells, ASeedFarFromItsKindIsRefused)
{
    // The map is all land, so a sea seed has no pixel of its kind to start from.
    data::Raster land(100, 100, 1);
    EXPECT_THROW(data::build_cells(land, {{7, true, {50, 50}, 0, 150}}, 12), SourceError);
}

TEST(Cells, AnIslandSeedClaimsTheSeaAroundIt)
{
    data::Raster land(100, 100, 0);
    land.at(50, 50) = 1;
    // The seed's fourth value, 10, lets the one-pixel island take sea around it. A full circle of
    // that radius holds about 314 pixels, hence the bound of 250, and the pixel checked below is 8
    // away from the seed.
    const data::CellMap map = data::build_cells(land, {{729, false, {50, 50}, 10, 150}, {1, true, {5, 5}, 0, 150}}, 8);
    EXPECT_GT(map.cells[0].pixels, 250);
    EXPECT_EQ(map.label_at(50, 58), 0);
}

}  // namespace
}  // namespace ardensk
