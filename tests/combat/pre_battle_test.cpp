// What settles a battle before or instead of the fight: a side without land
// factors, transports without warships, a battle resumed from a file.
#include <gtest/gtest.h>

#include "combat/battle_setup.h"
#include "combat/battle_window_steps.h"
#include "model/headlines/headline_log.h"
#include "support/combat_fixture.h"

namespace ardensk {
namespace {

// Each test places pieces on the two sides of kField, side 0 for France and side 1 for Austria,
// and then asks for a settlement before any round is rolled.
class PreBattleTest : public CombatTest {};

TEST_F(PreBattleTest, ASideWithoutLandFactorsLosesBeforeTheBattleAndItsLeaderIsCaptured)
{
    battle(BATTLE_TYPE_FIELD);
    corps(10, kFrance, 0, {{FACTOR_INFANTRY, 6}});
    // A leader has no land factors of its own, so with this general as its only piece side 1 has
    // nothing to fight with.
    const int general = leader(21, kAustria, 1, -1);
    // Raised by hand so that the zero checked below shows the settlement cleared it.
    ainfo[kField].battle_pending = 1;
    // The result is the index of the side that loses without a fight: 1 here, 0 for the transports
    // below, and -1 when the battle has to be fought.
    EXPECT_EQ(pre_battle_captures(kField, 0), 1);
    EXPECT_EQ(unit_info[general].area, LOCATION_CAPTURED);
    // For a captured leader the slot holds the captor's nation, not a place in the area.
    EXPECT_EQ(unit_info[general].slot, kFrance);
    EXPECT_TRUE(has_headline("General Has Been Captured By France"));
    EXPECT_EQ(ainfo[kField].battle_pending, 0);
}

TEST_F(PreBattleTest, BothSidesWithLandFactorsFightAndAResumedBattleIsNotSettledAgain)
{
    battle(BATTLE_TYPE_FIELD);
    corps(10, kFrance, 0, {{FACTOR_INFANTRY, 6}});
    corps(11, kAustria, 1, {{FACTOR_MILITIA, 1}});
    EXPECT_EQ(pre_battle_captures(kField, 0), -1);
    // Emptying Austria's only corps makes side 1 a loser by the rule above, so the second -1 can
    // only come from the resumed flag.
    unit_info[11].factors[FACTOR_MILITIA][COUNTER::factor_current] = 0;
    combat_block.resumed = 1;
    EXPECT_EQ(pre_battle_captures(kField, 0), -1);
}

TEST_F(PreBattleTest, TransportsWithoutWarshipsAreTakenAwayFromAPort)
{
    battle(BATTLE_TYPE_NAVAL);
    const int transports = fleet(10, kFrance, 0, {{FACTOR_TRANSPORTS, 3}});
    // One light ship is enough to count as a warship, so only the French side is settled.
    fleet(11, kAustria, 1, {{FACTOR_LIGHT_SHIPS, 1}});
    EXPECT_EQ(pre_battle_captures(kField, 0), 0);
    EXPECT_EQ(unit_info[transports].area, LOCATION_FORCE_POOL);
    EXPECT_EQ(unit_info[transports].factors[FACTOR_TRANSPORTS][COUNTER::factor_current], 0);
}

TEST_F(PreBattleTest, ARetreatOfTransportsAloneNamesTheRetreatingSide)
{
    BATTLE& b = battle(BATTLE_TYPE_NAVAL);
    fleet(10, kFrance, 0, {{FACTOR_TRANSPORTS, 3}});
    fleet(11, kAustria, 1, {{FACTOR_HEAVY_SHIPS, 2}});
    b.winner = kAustria;
    combat_block.land_strength[0] = 3;
    post_battle_retreats(kField, 0, 0);
    EXPECT_TRUE(has_headline("France Loses Transports"));
    EXPECT_FALSE(has_headline("Austria Loses Transports"));
}

}  // namespace
}  // namespace ardensk
