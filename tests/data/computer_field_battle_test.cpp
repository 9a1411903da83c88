// Field battles that the computer fights for both sides, with seeded dice on
// the small battle map: the winner, the losses, the developer log and the
// headlines of a whole battle, and the defender who withdraws before a probe
// and leaves its city to a siege.
#include <gtest/gtest.h>

#include <algorithm>

#include "combat/battle_setup.h"
#include "combat/computer_battle.h"
#include "computer_battle_fixture.h"
#include "model/areas/area_record.h"
#include "model/context/developer_dice_switches.h"
#include "model/queries/battle_records.h"
#include "model/queries/dice.h"
#include "model/store/store.h"
#include "model/units/unit_record.h"
#include "model/util/version.h"
#include "support/golden_text.h"
#include "support/headline_lines.h"

namespace ardensk {
namespace {

using ComputerFieldBattle = ComputerBattleTest;

int land_factors(int unit)
{
    const COUNTER& u = unit_info[unit];
    return u.factors[FACTOR_GUARD][1] + u.factors[FACTOR_INFANTRY][1] + u.factors[FACTOR_MILITIA][1] +
           u.factors[FACTOR_CAVALRY][1] + u.factors[FACTOR_ARTILLERY][1];
}

TEST_F(ComputerFieldBattle, AWholeBattleBetweenTwoComputerNationsIsFoughtAndConcluded)
{
    field_armies();
    unit_info[12].factors[FACTOR_INFANTRY][1] = 10;
    retally();
    seed_dice(1805);
    ai_resolve_battle(kFrance, kField, 0);

    EXPECT_FALSE(battles[kField][0].in_use()) << "the battle is concluded";
    EXPECT_EQ(ainfo[kField].battle_pending, 0);
    std::vector<std::string> result = {"winner " + std::to_string(last_battle.winner),
                                       "day " + std::to_string(last_battle.day)};
    for (int unit : {10, 11, 12})
        result.push_back("unit " + std::to_string(unit) + " area " + std::to_string(unit_info[unit].area) +
                         " factors " + std::to_string(land_factors(unit)));
    expect_golden("data/golden/computer_field_battle_result.txt", result);
    expect_golden("data/golden/computer_field_battle_log.txt", developer_lines());
    expect_golden("data/golden/computer_field_battle_headlines.txt", headlines_written());
}

// Walls no die can breach.
constexpr int kHighWalls = 9;
// The garrison's standing orders "Breach:Surrender".
constexpr int kSurrenderAtBreach = 7;

// The walls of the besieged city, and whether the garrison gives it up.
struct SiegeCase {
    const char* name;
    int fort;          ///< the city's fortification
    bool auto_breach;  ///< the developer switch "Auto Breach"
    bool surrenders;   ///< the garrison gives the city up at the breach
};

class WithdrawalThenSiege : public ComputerBattleTest, public ::testing::WithParamInterface<SiegeCase> {};

TEST_P(WithdrawalThenSiege, AWithdrawalBeforeAProbeIsATieAfterWhichTheAttackerBesiegesTheCity)
{
    const SiegeCase& c = GetParam();
    // Twice the defender's land factors: "Probe" and "Withdraw" both suit.
    battle(BATTLE_TYPE_FIELD);
    corps(10, kFrance, 0, {{FACTOR_INFANTRY, 14}, {FACTOR_CAVALRY, 2}}, kField, 2);
    corps(11, kFrance, 0, {{FACTOR_INFANTRY, 8}}, kField, 2);
    corps(12, kAustria, 1, {{FACTOR_INFANTRY, 8}, {FACTOR_CAVALRY, 4}});
    unit_info[10].attack_chit = ATTACK_CHIT_PROBE;
    unit_info[12].defense_chit = DEFENSE_CHIT_WITHDRAW;
    garrison(30, kAustria, 1, 2, kSurrenderAtBreach);
    AINFO& moravia = ainfo[kField];
    moravia.city_size = 2;
    set_text(moravia.city_name, "Brno");
    moravia.city_controller = kAustria;
    moravia.fort = c.fort;
    developer_dice_switches().auto_breach = c.auto_breach;
    seed_dice(7);  // the assault's die is a 4
    ai_resolve_battle(kFrance, kField, 0);

    EXPECT_EQ(last_battle.winner, kBattleNoWinner) << "the withdrawal ends the field battle in a tie";
    EXPECT_NE(unit_info[12].area, kField) << "the Austrian corps has left the field";
    EXPECT_EQ(unit_info[10].slot, AREALOC_CITY_OPPOSING) << "the French corps besiege the city";
    const std::vector<std::string>& log = developer_lines();
    EXPECT_NE(std::find(log.begin(), log.end(), "<ATTACKER NOW SIEGING>"), log.end());
    EXPECT_EQ(std::find(log.begin(), log.end(), "COMBAT ROUND 1"), log.end()) << "no round was fought";
    EXPECT_EQ(moravia.city_controller == kFrance, c.surrenders) << "the garrison surrenders at the breach";
    EXPECT_FALSE(battles[kField][0].in_use()) << "no siege battle is left open";
    EXPECT_EQ(moravia.battle_pending, 0);
}

// Only a developer build reads "Auto Breach": elsewhere walls no die can
// breach hold.
INSTANTIATE_TEST_SUITE_P(Walls, WithdrawalThenSiege,
                         ::testing::Values(SiegeCase{"HighWallsWithAutoBreach", kHighWalls, true, is_dev_build()},
                                           SiegeCase{"LowWallsBreachedByTheDie", 0, false, true}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

}  // namespace
}  // namespace ardensk
