// The picture builder's parts on a small scenario built in code: the files
// it writes, the names it gives the counters, markers and leader portraits,
// and the pictures' round trip through the files the game loads.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "model/store/store.h"
#include "picture_sets.h"
#include "picture_style.h"
#include "picture_writer.h"
#include "platform/gui/picture_painter.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"
#include "support/temp_folder.h"

namespace ardensk {
namespace {

namespace fs = std::filesystem;

// One good name is written first and five bad ones follow, so one written entry and five failures
// show that a refused name is recorded and does not stop the writer.
TEST(PictureWriter, WritesPlainNamesAndRefusesNamesThatLeaveTheFolder)
{
    TempGameFolder folder;
    pictures::PictureWriter writer(folder.path());
    const gui::Bitmap picture = pictures::blank(8, 6, QColor(10, 200, 30));
    writer.write("Graphics/counters", "plain.bmp", picture);
    for (const char* bad : {"../escape.bmp", "sub/inner.bmp", "back\\slash.bmp", "", ".."})
        writer.write("Graphics/counters", bad, picture);
    ASSERT_EQ(writer.written().size(), 1u);
    EXPECT_EQ(writer.written()[0], "Graphics/counters/plain.bmp");
    EXPECT_EQ(writer.failures().size(), 5u);
    // Taken from Graphics/counters, "../escape.bmp" would land in Graphics itself, so that is
    // where a leaked file would turn up.
    EXPECT_FALSE(fs::exists(folder.path() / "Graphics" / "escape.bmp"));
}

TEST(PictureWriter, PicturesComeBackFromTheirFilesPixelForPixel)
{
    TempGameFolder folder;
    gui::Bitmap picture = pictures::blank(5, 3, QColor(250, 10, 120));
    // The channels hold three different values, 1, 2 and 3, so red and blue changing places on the
    // way to disk or back would show in the comparisons below.
    picture.image().setPixel(2, 1, qRgb(1, 2, 3));
    for (const char* name : {"round.bmp", "round.png"}) {
        ASSERT_TRUE(gui::save_picture(picture, folder.path() / name)) << name;
        gui::Bitmap back;
        ASSERT_TRUE(gui::load_picture_file(back, folder.path() / name)) << name;
        ASSERT_EQ(back.width(), 5);
        ASSERT_EQ(back.height(), 3);
        // The mask keeps the 24 colour bits and drops alpha: qRgb sets the top byte to 0xFF, and
        // the loaded picture need not hold the same there.
        EXPECT_EQ(back.image().pixel(2, 1) & 0xFFFFFF, qRgb(1, 2, 3) & 0xFFFFFFu) << name;
        EXPECT_EQ(back.image().pixel(0, 0) & 0xFFFFFF, qRgb(250, 10, 120) & 0xFFFFFFu) << name;
    }
    gui::Bitmap missing;
    EXPECT_FALSE(gui::load_picture_file(missing, folder.path() / "none.bmp"));
    EXPECT_TRUE(missing.empty());
}

// The records cover the naming cases: a major power and a minor, a corps, a leader class and a
// building marker, and two leaders whose portraits get their names in different ways.
class SmallScenarioPictures : public ContextTest {
protected:
    void SetUp() override
    {
        ScenarioBuilder s;
        s.nation(0, "France", 1).color = 0xC85828;  // 0x00BBGGRR
        s.nation(7, "Portugal", 0);
        s.land_area(1, "Paris", 0, 0);
        UNIT_CLASS& corps = s.unit_class(0, "French Infantry Corps", 0, 0);
        std::strcpy(corps.bitmap, "frainf.bmp");
        corps.max_factors[FACTOR_INFANTRY] = 12;
        UNIT_CLASS& general = s.unit_class(7, "French General", 5, 0);
        std::strcpy(general.bitmap, "fraldr.bmp");
        UNIT_CLASS& building = s.unit_class(67, "Ships Building", 4, -1);
        std::strcpy(building.bitmap, "shipsbuilding.bmp");
        // The portrait expected for him is Fraldrpicren.bmp, whose "ren" is letters four to six of
        // "Auvrenac", so a new name here needs a new file name in the test below.
        s.unit(29, "Auvrenac", 0, 7, 1, 0).lender = -1;
        s.unit(30, "Ney", 0, 7, 1, 0).lender = -1;  // too short a name: his portrait goes by his number
    }
};

TEST_F(SmallScenarioPictures, CountersMarkersFlagsAndPortraitsBearTheNamesTheGameOpens)
{
    gui::PictureSession session;
    TempGameFolder folder;
    pictures::PictureWriter writer(folder.path());
    pictures::draw_counter_pictures(writer);
    EXPECT_TRUE(writer.failures().empty());
    const fs::path counters = folder.path() / "Graphics" / "counters";
    for (const char* file : {"frainf.bmp", "fraldr.bmp", "shipsbuilding.bmp", "Frainfluenced.bmp", "Fraally.bmp",
                             "Frafreestate.bmp", "Fraconquered.bmp", "FrancePlayFlag.bmp", "Fraldrpicren.bmp",
                             "Fraldrpic_gen.bmp", "Fraldrpic30.bmp"})
        EXPECT_TRUE(fs::exists(counters / file)) << file;
    EXPECT_FALSE(fs::exists(counters / "Porinfluenced.bmp")) << "markers are drawn for the major powers only";
    gui::Bitmap counter;
    ASSERT_TRUE(gui::load_picture_file(counter, counters / "frainf.bmp"));
    EXPECT_EQ(counter.width(), 20);
    EXPECT_EQ(counter.height(), 20);
    // The corner keeps the nation's colour (0x2858C8 as RRGGBB), lit a little.
    const QColor corner(counter.image().pixel(2, 16));
    // The record's blue is 200 and its red 40, a gap of 160. The margin of 60 leaves room for the
    // lighting but fails if the two channels are swapped.
    EXPECT_GT(corner.blue(), corner.red() + 60);
}

TEST(PictureStyle, RecordColoursAndInkReadAsTheMapKeepsThem)
{
    // The low byte is red, so 0x00C85828 gives red 0x28, green 0x58 and blue 0xC8, the reverse of
    // how the number reads.
    EXPECT_EQ(pictures::record_colour(0x00C85828), QColor(0x28, 0x58, 0xC8));
    // Red stands in for the whole ink here: 20 means dark ink on the light ground, 250 light ink
    // on the dark one.
    EXPECT_EQ(pictures::ink_on(QColor(240, 240, 224)).red(), 20);
    EXPECT_EQ(pictures::ink_on(QColor(20, 30, 60)).red(), 250);
    EXPECT_EQ(pictures::mix(QColor(0, 0, 0), QColor(200, 100, 50), 0.5), QColor(100, 50, 25));
}

}  // namespace
}  // namespace ardensk
