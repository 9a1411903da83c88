// The order-of-moves dialog's rules: the rows of the order of play, the
// arrows that move the holder one place, round from the first place to the
// last and back, and the phases without a holder.
#include <gtest/gtest.h>

#include <cstdio>

#include "model/queries/play_order.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "rules/nations/nation_codes.h"
#include "support/case_print.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"
#include "ui/move_order_view.h"

namespace ardensk {
namespace {

constexpr const char* kMajors[] = {"France", "Great Britain", "Spain", "Prussia", "Turkey", "Russia", "Austria"};

// Seven majors at places 0..6 in their number order; phase 0 a land move
// whose choice France holds, phase 1 a land combat.
class MoveOrderDialogTest : public ContextTest {
protected:
    MoveOrderDialogTest()
    {
        PHASE_DEF& move = phase_defs[0];
        move.id = 0;
        std::snprintf(move.name, sizeof move.name, "%s", "Land Move");
        move.type = PHASE_LAND_MOVE;
        PHASE_DEF& combat = phase_defs[1];
        combat.id = 1;
        std::snprintf(combat.name, sizeof combat.name, "%s", "Land Combat");
        combat.type = PHASE_LAND_COMBAT;
        const int group = phase_group_of_index(0);
        for (int n = 0; n < 7; ++n) {
            build.nation(n, kMajors[n], NATION_KIND_MAJOR);
            nation_info[n].play_order[group][1] = n;
        }
        nation_info[MAJOR_FRANCE].play_order[group][0] = 1;
    }
    static void place_holder(int place)
    {
        const int other = nation_at_play_position(0, place);
        swap_play_order(MAJOR_FRANCE, other, 0);
    }

    ScenarioBuilder build;
};

TEST_F(MoveOrderDialogTest, OpensWithTheOrderOfPlayAndTheHoldersRowSelected)
{
    const MoveOrderDialog dialog = open_move_order(0);
    EXPECT_EQ(dialog.holder, MAJOR_FRANCE);
    EXPECT_EQ(dialog.phase_name, "Land Move");
    ASSERT_EQ(dialog.rows.size(), 7u);
    EXPECT_EQ(dialog.rows[0], "France");
    EXPECT_EQ(dialog.rows[6], "Austria");
    EXPECT_EQ(dialog.selected, 0);
}

struct ArrowCase {
    int holder_place;   ///< where France stands
    int selected;       ///< the row selected when the arrow is pressed
    int step;           ///< -1 up, +1 down
    int place_after;    ///< where France stands afterwards
};

void PrintTo(const ArrowCase& c, std::ostream* os)
{
    print_fields(os, "holder_place", c.holder_place, "selected", c.selected, "step", c.step);
}

class MoveOrderArrows : public MoveOrderDialogTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(MoveOrderArrows, MoveTheHolderOnePlaceRoundTheEndsUnlessItsEndRowIsSelected)
{
    const ArrowCase& c = GetParam();
    place_holder(c.holder_place);
    MoveOrderDialog dialog = open_move_order(0);
    const int displaced = nation_at_play_position(0, c.place_after);
    dialog.selected = c.selected;
    ASSERT_TRUE(press_move_order_arrow(dialog, c.step));
    EXPECT_EQ(play_order_position(MAJOR_FRANCE, 0), c.place_after);
    if (c.place_after != c.holder_place) {
        EXPECT_EQ(play_order_position(displaced, 0), c.holder_place);
    }
    EXPECT_EQ(dialog.selected, c.place_after) << "the holder's row is selected again";
}

INSTANTIATE_TEST_SUITE_P(Cases, MoveOrderArrows,
                         ::testing::Values(ArrowCase{3, 3, -1, 2}, ArrowCase{3, 3, 1, 4},
                                           ArrowCase{0, 0, -1, 0}, ArrowCase{6, 6, 1, 6},
                                           ArrowCase{0, 2, -1, 6}, ArrowCase{6, 2, 1, 0}));

TEST_F(MoveOrderDialogTest, ACombatPhaseHasNoHolderAndTheDialogCloses)
{
    MoveOrderDialog dialog = open_move_order(1);
    EXPECT_EQ(dialog.holder, -1);
    EXPECT_TRUE(dialog.rows.empty());
    EXPECT_FALSE(press_move_order_arrow(dialog, -1));
}

}  // namespace
}  // namespace ardensk
