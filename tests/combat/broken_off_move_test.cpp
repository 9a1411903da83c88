// A sea fight the moving side's opponent lost, or the interceptor was held
// off from, ends the move it broke into: the map keeps no move mode, stack,
// reach or prompt for the next click to go on with.
#include <gtest/gtest.h>

#include <string>

#include "combat/battle_window_steps.h"
#include "model/areas/reach_table.h"
#include "model/context/game_context.h"
#include "model/headlines/headline_log.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/units/move_stack_table.h"
#include "rules/movement/move_stacks.h"
#include "rules/nations/nation_codes.h"
#include "theatre_fixture.h"
#include "ui/map_action_mode_codes.h"

namespace ardensk {
namespace {

struct BrokenOffCase {
    const char* name;
    int type;
    // Becomes land_strength[0]; at 0 the attacker has nothing left and the move may go on.
    int attacker_strength;
    bool move_ends;
};

class BrokenOffMove : public TheatreTest, public ::testing::WithParamInterface<BrokenOffCase> {};

// France is the defender and also the mover: its fleet 2 is in the move stack, and the British
// attacker broke into that move.
TEST_P(BrokenOffMove, TheDefendersWinAtSeaEndsTheMoveOnTheMap)
{
    const BrokenOffCase& c = GetParam();
    fleet(1, MAJOR_GREAT_BRITAIN, kNorthSea, AREALOC_FIELD_FIRST, 2, 0);
    fleet(2, MAJOR_FRANCE, kNorthSea, AREALOC_FIELD_OPPOSING, 5, 0);
    BATTLE& b = battle_of(c.type, kNorthSea, MAJOR_GREAT_BRITAIN, MAJOR_FRANCE, {1}, {2});
    b.undecided = 0;
    b.winner = MAJOR_FRANCE;
    combat_block.land_strength[0] = c.attacker_strength;
    combat_block.land_strength[1] = 5;
    // From here to the prompt a move is put in progress, with mode, stack, reach and status line
    // all set, so that each can be seen to be dropped or kept.
    map_action_mode = MAP_MODE_MOVE;
    // The stack is shared state, so it is emptied before the one fleet is added.
    clear_move_stack();
    add_to_move_stack(2);
    reach_table[kChannel] = 3;
    show_status("Select Area To Move To");

    conclude_battle(kNorthSea, 0);

    EXPECT_EQ(game_context.combat.move_broken_off, c.move_ends) << "the map is told to leave its move mode";
    // The checks run both ways: where the move does not end, stack, reach and prompt must survive
    // the conclusion untouched.
    EXPECT_EQ(move_stack_formed != 0, !c.move_ends);
    EXPECT_EQ(reach_table[kChannel] >= 0, !c.move_ends);
    EXPECT_EQ(status_line().text.empty(), c.move_ends);
}

// The last two rows each change one thing from the first, the strength or the type, and either is
// enough to keep the move.
INSTANTIATE_TEST_SUITE_P(
    Types, BrokenOffMove,
    ::testing::Values(BrokenOffCase{"NavalBattle", BATTLE_TYPE_NAVAL, 2, true},
                      BrokenOffCase{"Interception", BATTLE_TYPE_INTERCEPTION, 2, true},
                      BrokenOffCase{"NavalBattleWithNothingLeftToAttack", BATTLE_TYPE_NAVAL, 0, false},
                      BrokenOffCase{"FleetEntry", BATTLE_TYPE_FLEET_ENTRY, 2, false}),
    [](const ::testing::TestParamInfo<BrokenOffCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace ardensk
