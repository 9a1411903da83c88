// The battle window's pictures loaded from the demo game folder offscreen:
// every field, result, chit, panel and glyph picture is there, each kind
// of battle gets its field as the background, and a chit without a picture
// shows the empty diagram.
#include <gtest/gtest.h>

#include <filesystem>

#include "combat/battle_record.h"
#include "combat/forms/battle_pictures.h"
#include "support/temp_folder.h"
#include "ui_support.h"

namespace ardensk {
namespace {

// GoogleTest builds a new fixture for each test, so the picture file one test deletes and the
// bitmaps another frees do not reach the tests after it.
class BattlePicturesOnTheDemo : public ::testing::Test {
protected:
    TempGameFolder folder;
    BattlePictures pictures;

    void SetUp() override
    {
        // The members above are built before SetUp runs, so the folder is filled only here; the
        // test bodies do the loading afterwards.
        test::ensure_qt_application();
        test::copy_demo_game_folder(folder.path());
    }
};

TEST_F(BattlePicturesOnTheDemo, EveryPictureOfTheWindowLoadsAndEachBattleGetsItsField)
{
    // The loaders answer with a message, empty on success, so comparing it with "" prints the
    // reason when a picture fails to load.
    ASSERT_EQ(pictures.load_battle_window_pictures(), "");
    ASSERT_EQ(pictures.load_battlefield_bitmaps(), "");
    // Index 4 is left out of the list. The next two lines expect an empty bitmap, not a failure,
    // for the unused index and for 9, one past the highest index here.
    for (int index : {0, 1, 2, 3, 5, 6, 7, 8}) EXPECT_FALSE(pictures.field_picture(index).empty()) << index;
    EXPECT_TRUE(pictures.field_picture(FIELD_PICTURE_UNUSED).empty());
    EXPECT_TRUE(pictures.field_picture(9).empty());
    EXPECT_FALSE(pictures.panel_background().empty());
    for (int n = 1; n <= 5; ++n) EXPECT_FALSE(pictures.combat_button(n).empty()) << n;
    for (int n = 1; n <= 8; ++n) EXPECT_FALSE(pictures.troop_button(n).empty()) << n;
    EXPECT_TRUE(pictures.troop_button(9).empty());
    EXPECT_FALSE(pictures.help_button().empty());
    EXPECT_EQ(pictures.background().width(), pictures.field_picture(FIELD_PICTURE_SEA).width());

    // No two neighbouring rows share a field, so every draw has to replace the picture the row
    // before it left; a draw that did nothing would keep the wrong field.
    const struct {
        int tag;
        int field;
    } kinds[] = {{BATTLE_TYPE_NAVAL, FIELD_PICTURE_SEA},         {BATTLE_TYPE_FIELD, FIELD_PICTURE_RURAL},
                 {BATTLE_TYPE_SIEGE, FIELD_PICTURE_SIEGE},       {BATTLE_TYPE_PORT_ATTACK, FIELD_PICTURE_BLOCKADE},
                 {BATTLE_TYPE_FLEET_ENTRY, FIELD_PICTURE_SEA},   {BATTLE_TYPE_TRIVIAL, FIELD_PICTURE_RURAL}};
    for (const auto& kind : kinds) {
        ASSERT_EQ(pictures.draw_battle_background(kind.tag), "") << kind.tag;
        // The field is stretched to the background's exact size, without keeping its proportions,
        // and converted to the background's pixel format, because the same colour can read back
        // differently from images of different depth.
        const QImage expected = pictures.field_picture(kind.field)
                                    .image()
                                    .scaled(pictures.background().width(), pictures.background().height())
                                    .convertToFormat(pictures.background().image().format());
        const QPoint middle(pictures.background().width() / 2, pictures.background().height() / 2);
        EXPECT_EQ(pictures.background().image().pixel(middle), expected.pixel(middle)) << kind.tag;
    }
}

TEST_F(BattlePicturesOnTheDemo, ALandBattleLoadsItsChitsAndAChitWithoutAPictureShowsTheEmptyDiagram)
{
    ASSERT_EQ(pictures.load_battle_window_pictures(), "");
    ASSERT_EQ(pictures.load_battlefield_bitmaps(), "");
    // chit_diagram returns a reference, so the test compares addresses: the fallback is this very
    // bitmap, not one that merely looks the same.
    const gui::Bitmap& empty_diagram = pictures.field_picture(FIELD_PICTURE_NO_ORDERS);
    EXPECT_EQ(&pictures.chit_diagram(0, 3), &empty_diagram) << "no chit loaded before a land battle";
    // The file is deleted before the battle is drawn because draw_battle_background is what loads
    // the chits of a land battle; deleting it later would change nothing in memory.
    std::filesystem::remove(folder.path() / "Graphics" / "miscpics" / "LDWQM4.bmp");
    ASSERT_EQ(pictures.draw_battle_background(BATTLE_TYPE_FIELD), "");
    for (int chit = 0; chit < kChitPictureCount; ++chit) {
        EXPECT_NE(&pictures.chit_diagram(0, chit), &empty_diagram) << chit;
        // Both sides of the comparison are booleans: for side 1 the fallback must appear at chit
        // 4, whose file is gone, and at no other chit, while side 0 keeps all its diagrams.
        EXPECT_EQ(&pictures.chit_diagram(1, chit) == &empty_diagram, chit == 4) << chit;
    }
    // A chit of -1 and a side of 2 lie outside the tables and get the fallback as well.
    EXPECT_EQ(&pictures.chit_diagram(0, -1), &empty_diagram);
    EXPECT_EQ(&pictures.chit_diagram(2, 0), &empty_diagram);
    // Freeing the chits must leave the field pictures loaded, since the fallback compared on the
    // next line is one of them.
    pictures.free_chit_bitmaps();
    EXPECT_EQ(&pictures.chit_diagram(0, 0), &empty_diagram);
}

TEST_F(BattlePicturesOnTheDemo, ATagThatNamesNoBattleKeepsTheBackgroundWithItsMessage)
{
    ASSERT_EQ(pictures.load_battle_window_pictures(), "");
    ASSERT_EQ(pictures.load_battlefield_bitmaps(), "");
    ASSERT_EQ(pictures.draw_battle_background(BATTLE_TYPE_SIEGE), "");
    // A QImage copy shares its pixels until one of the two is changed, so this keeps the siege
    // picture even if a later call paints on the background.
    const QImage before = pictures.background().image();
    EXPECT_EQ(pictures.draw_battle_background(-1), "NO COMBAT TYPE LOADED");
    EXPECT_EQ(pictures.draw_battle_background(11), "INVALID COMBAT TYPE");
    EXPECT_EQ(pictures.background().image(), before);
    pictures.free_battle_field_bitmaps();
    EXPECT_TRUE(pictures.background().empty());
    EXPECT_TRUE(pictures.field_picture(FIELD_PICTURE_SEA).empty());
}

}  // namespace
}  // namespace ardensk
