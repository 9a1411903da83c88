// What the battle window does with its pictures for each kind of battle:
// the chit diagrams shown or hidden and reset, and the chit pictures that
// only the land battles with chits ask for.
#include <gtest/gtest.h>

#include "combat/battle_record.h"
#include "combat/battle_window_pictures.h"
#include "support/case_print.h"

namespace ardensk {
namespace {

struct DiagramCase {
    int type;
    // -1 names both diagrams, 0 the attacker's, 1 the defender's.
    int which;
    bool visible;
    bool attack_reset;
    bool defence_reset;
};

// Type and which together identify a row, so the expected flags are left out.
void PrintTo(const DiagramCase& c, std::ostream* os) { print_fields(os, "type", c.type, "which", c.which); }

class ChitDiagramReset : public ::testing::TestWithParam<DiagramCase> {};

// Visibility depends on the type alone; the reset needs a land type as well as a matching which.
TEST_P(ChitDiagramReset, HidesNavalDiagramsAndResetsTheNamedOnes)
{
    const DiagramCase& c = GetParam();
    const ChitDiagrams d = reset_chit_diagrams(c.type, c.which);
    EXPECT_EQ(d.visible, c.visible) << c.type << " " << c.which;
    EXPECT_EQ(d.reset[0], c.attack_reset) << c.type << " " << c.which;
    EXPECT_EQ(d.reset[1], c.defence_reset) << c.type << " " << c.which;
}

// Port attacks and fleet entries count as naval here: even a diagram named by 0 or 1 is neither
// shown nor reset.
INSTANTIATE_TEST_SUITE_P(Kinds, ChitDiagramReset,
                         ::testing::Values(DiagramCase{BATTLE_TYPE_FIELD, -1, true, true, true},
                                           DiagramCase{BATTLE_TYPE_FIELD, 0, true, true, false},
                                           DiagramCase{BATTLE_TYPE_SIEGE, 1, true, false, true},
                                           DiagramCase{BATTLE_TYPE_NAVAL, -1, false, false, false},
                                           DiagramCase{BATTLE_TYPE_PORT_ATTACK, 0, false, false, false},
                                           DiagramCase{BATTLE_TYPE_FLEET_ENTRY, 1, false, false, false}));

TEST(BattleWindowPictures, OnlyLandBattlesWithChitsAskForChitPictures)
{
    // The braces turn the enumerators into int, so that the list has one element type together
    // with -1, which stands for no battle type.
    for (int type : {-1, int{BATTLE_TYPE_NAVAL}, int{BATTLE_TYPE_TRIVIAL}, int{BATTLE_TYPE_INTERCEPTION}}) {
        const ChitPicturePaths paths = load_chit_pictures(type);
        for (const auto& side : paths)
            for (const std::string& path : side) EXPECT_EQ(path, "") << type;
    }
    // The background splits the types the same way: a garrison attack is fought on land, an
    // interception is not.
    EXPECT_TRUE(draw_battle_background(BATTLE_TYPE_GARRISON_ATTACK).land);
    EXPECT_FALSE(draw_battle_background(BATTLE_TYPE_INTERCEPTION).land);
    EXPECT_EQ(field_picture_path(FIELD_PICTURE_SIEGE), ".\\Graphics\\ui\\windows\\siegecombatfieldwqm.bmp");
    // An unused kind and an index below the range both give an empty path, not a broken file name.
    EXPECT_EQ(field_picture_path(FIELD_PICTURE_UNUSED), "");
    EXPECT_EQ(field_picture_path(-1), "");
}

}  // namespace
}  // namespace ardensk
