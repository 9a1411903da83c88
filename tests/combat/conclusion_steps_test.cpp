// The steps of a battle's end around the retreat: the fleets of an
// interception settle in or off the port, a minor's sponsor takes back its
// depot, a taken city is garrisoned by the auto-garrison setting, and every
// player learns the result.
#include <gtest/gtest.h>

#include <string>

#include "combat/battle_conclusion.h"
#include "combat/battle_setup.h"
#include "combat/battle_window_steps.h"
#include "model/areas/geography.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_record.h"
#include "rules/minicode/minicode_buffers.h"
#include "rules/nations/nation_codes.h"
#include "theatre_fixture.h"

namespace ardensk {
namespace {

// Tests place counters, fill in a battle record by hand and call one ending step, so no combat
// round is fought. The outcome comes from the winner or the land strengths that a test sets
// beforehand.
class ConclusionSteps : public TheatreTest {
protected:
    static constexpr int kBavaria = 20;

    ConclusionSteps() { french_port(); }

    // A French squadron breaking out of Brest, intercepted by a British one.
    BATTLE& interception(int winner)
    {
        // France is side 0 with fleet 1 and Great Britain side 1 with fleet 2. Both tests that use
        // this place fleets with those numbers first.
        BATTLE& b = battle_of(BATTLE_TYPE_INTERCEPTION, kBrest, MAJOR_FRANCE, MAJOR_GREAT_BRITAIN, {1}, {2});
        b.undecided = 0;
        b.winner = winner;
        return b;
    }
};

TEST_F(ConclusionSteps, AnInterceptorThatBreaksOutTakesThePortBoxAndEndsTheBlockade)
{
    // The fleet starts in the North Sea, so finding it in the Brest port box afterwards shows that
    // the step moved it there.
    fleet(1, MAJOR_FRANCE, kNorthSea, AREALOC_PORT, 4, 0);
    fleet(2, MAJOR_GREAT_BRITAIN, kChannel, AREALOC_PORT, 2, 0);
    ainfo[kBrest].portblockade = 1;
    interception(MAJOR_FRANCE);
    settle_port_fleets_after_battle(kBrest, 0, 0);
    EXPECT_EQ(unit_info[1].area, kBrest);
    EXPECT_EQ(unit_info[1].slot, AREALOC_PORT);
    EXPECT_EQ(ainfo[kBrest].portblockade, 0);
}

TEST_F(ConclusionSteps, HeldOffInterceptorsFallBackAndThePortsFleetsGoOffThePort)
{
    // Fleet 1 has used 4 of its 6 movement points and fleet 3 has used none. That difference alone
    // decides which of the two leaves Brest.
    COUNTER& spent = fleet(1, MAJOR_FRANCE, kBrest, AREALOC_PORT, 4, 0);
    spent.movement = 6;
    spent.movement_points = 2;
    spent.intercept_mode = 3;
    COUNTER& fresh = fleet(3, MAJOR_FRANCE, kBrest, AREALOC_PORT, 3, 0);
    fresh.movement = 6;
    fresh.movement_points = 6;
    fleet(2, MAJOR_GREAT_BRITAIN, kBrest, AREALOC_PORT, 6, 0);
    BATTLE& b = interception(MAJOR_GREAT_BRITAIN);
    // The helper enters only fleet 1 on side 0, so fleet 3 is added here under its own unit
    // number.
    b.units[0][3] = 2;
    settle_port_fleets_after_battle(kBrest, 0, 1);
    EXPECT_EQ(unit_info[2].slot, AREALOC_BLOCKADE) << "the defender's fleet goes off the port";
    EXPECT_EQ(unit_info[1].area, kNorthSea) << "a spent interceptor falls back to its retreat area";
    EXPECT_EQ(unit_info[1].slot, AREALOC_PORT);
    EXPECT_EQ(unit_info[3].area, kBrest) << "one with its movement left stays in the port box";
    EXPECT_EQ(unit_info[3].slot, AREALOC_PORT);
    // Both fleets end the same way wherever they stand: the interception order is cleared, and
    // even the 6 unused points of fleet 3 are taken.
    for (int unit : {1, 3}) {
        EXPECT_EQ(unit_info[unit].intercept_mode, -1) << unit;
        EXPECT_EQ(unit_info[unit].movement_points, 0) << unit;
    }
}

TEST_F(ConclusionSteps, AMinorFightingAloneThatRetreatsGivesItsSponsorsDepotBack)
{
    scenario.nation(kBavaria, "Bavaria", NATION_KIND_MINOR);
    // This relation makes Austria the sponsor, whose depot is at stake when the minor loses
    // ground.
    nation_info[kBavaria].relation[MAJOR_AUSTRIA] = RELATION_FREE_STATE;
    set_war(MAJOR_FRANCE, kBavaria);
    corps(1, MAJOR_AUSTRIA, kUlm, AREALOC_FIELD_FIRST, {.infantry = 3}).nation = kBavaria;
    corps(2, MAJOR_FRANCE, kUlm, AREALOC_FIELD_OPPOSING, {.infantry = 8});
    placed(4, MAJOR_AUSTRIA, UNIT_KIND_DEPOT, kUlm, AREALOC_FIELD_FIRST, "Depot ");
    // A tie: the attacking Bavarians fall back.
    BATTLE& b = battle_of(BATTLE_TYPE_FIELD, kUlm, kBavaria, MAJOR_FRANCE, {1}, {2});
    b.undecided = 0;
    // No winner is set and both sides keep some strength, so the battle ends as a tie in spite of
    // the 3 to 8 odds.
    combat_block.land_strength[0] = 3;
    combat_block.land_strength[1] = 8;
    conclude_battle(kUlm, 0);
    EXPECT_TRUE(has_headline("Austria Sponsored Depot Returned!"));
    // The depot counter goes back to the force pool, where its owner can have it again.
    EXPECT_EQ(unit_info[4].area, LOCATION_FORCE_POOL);
}

TEST_F(ConclusionSteps, ACityTakenByTheLocalPlayerIsGarrisonedByTheAutoGarrisonSetting)
{
    // The city's garrison fell in the siege's rounds.
    corps(1, MAJOR_FRANCE, kUlm, AREALOC_CITY_OPPOSING, {.infantry = 3}).lender = -1;
    ainfo[kUlm].city_size = 1;
    set_text(ainfo[kUlm].city_name, "Ulm");
    // The defender's unit list is empty because nobody is left to hold the city.
    BATTLE& b = battle_of(BATTLE_TYPE_SIEGE, kUlm, MAJOR_FRANCE, MAJOR_AUSTRIA, {1}, {});
    b.undecided = 0;
    b.winner = MAJOR_FRANCE;
    game_state.current_nation = MAJOR_FRANCE;
    autogarrisonsetting = 2;
    conclude_battle(kUlm, 0);
    int garrisons = 0;
    // The new garrison's unit number is not known beforehand, so the test searches the used units
    // by kind, nation and area.
    for (int unit : unit_info.used_indices())
        if (unit_is_kind(unit, UNIT_KIND_GARRISON) && unit_info[unit].nation == MAJOR_FRANCE &&
            unit_info[unit].area == kUlm) {
            ++garrisons;
            EXPECT_EQ(unit_info[unit].factors[FACTOR_INFANTRY][COUNTER::factor_current], 1);
        }
    EXPECT_EQ(garrisons, 1);
    // The garrison's infantry factor comes out of the corps: 3 before, then 2 in the corps and 1
    // in the city.
    EXPECT_EQ(unit_info[1].factors[FACTOR_INFANTRY][COUNTER::factor_current], 2);
    EXPECT_EQ(ainfo[kUlm].city_controller, MAJOR_FRANCE);
}

TEST_F(ConclusionSteps, EveryOtherPlayerLearnsTheResult)
{
    corps(1, MAJOR_FRANCE, kUlm, AREALOC_FIELD_FIRST, {.infantry = 8});
    corps(2, MAJOR_AUSTRIA, kUlm, AREALOC_FIELD_OPPOSING, {.infantry = 3});
    BATTLE& b = battle_of(BATTLE_TYPE_FIELD, kUlm, MAJOR_FRANCE, MAJOR_AUSTRIA, {1}, {2});
    b.undecided = 0;
    combat_block.land_strength[0] = 8;
    combat_block.land_strength[1] = 3;
    // France is the player at the keyboard, so the message has to reach Austria through its
    // minicode buffer.
    game_state.current_nation = MAJOR_FRANCE;
    conclude_battle(kUlm, 0);
    // This must hold before the next line reads entry 0 of the buffer.
    ASSERT_EQ(mc_count(MAJOR_AUSTRIA), 1);
    EXPECT_STREQ(minicode[MAJOR_AUSTRIA][0].text, "Battle Of Ulm Inconclusive");
}

}  // namespace
}  // namespace ardensk
