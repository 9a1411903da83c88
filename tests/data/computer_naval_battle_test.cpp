// Naval battles that the computer fights for both sides with seeded dice:
// a battle at sea and an attack on a port whose guns fire at the attacker,
// each with its developer log; and a side without warships that leaves the
// battle unfought.
#include <gtest/gtest.h>

#include <string>

#include "combat/battle_setup.h"
#include "combat/computer_battle.h"
#include "computer_battle_fixture.h"
#include "model/areas/area_record.h"
#include "model/queries/battle_records.h"
#include "model/queries/dice.h"
#include "model/store/store.h"
#include "support/golden_text.h"

namespace ardensk {
namespace {

// The kind of naval battle and its golden log.
struct NavalCase {
    const char* name;
    int type;
    const char* golden;
};

class ComputerNavalBattle : public ComputerBattleTest, public ::testing::WithParamInterface<NavalCase> {};

TEST_P(ComputerNavalBattle, TheSideOwingFewerLossesWinsAndTheBattleIsConcluded)
{
    const NavalCase& c = GetParam();
    battle(c.type);
    fleet(50, kFrance, 0, {{FACTOR_HEAVY_SHIPS, 6}, {FACTOR_LIGHT_SHIPS, 2}});
    fleet(51, kAustria, 1, {{FACTOR_HEAVY_SHIPS, 3}, {FACTOR_LIGHT_SHIPS, 2}});
    garrison(30, kAustria, 1, 2, 8);
    ainfo[kField].port = 1;
    ainfo[kField].harbor_defense = 10;
    seed_dice(1809);
    ai_resolve_battle(kFrance, kField, 0);

    EXPECT_FALSE(battles[kField][0].in_use());
    EXPECT_EQ(ainfo[kField].battle_pending, 0);
    std::vector<std::string> lines = developer_lines();
    lines.push_back("winner " + std::to_string(last_battle.winner));
    expect_golden(c.golden, lines);
}

INSTANTIATE_TEST_SUITE_P(
    Types, ComputerNavalBattle,
    ::testing::Values(NavalCase{"AtSea", BATTLE_TYPE_NAVAL, "data/golden/computer_naval_battle.txt"},
                      NavalCase{"PortAttack", BATTLE_TYPE_PORT_ATTACK, "data/golden/computer_port_attack.txt"}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

TEST_F(ComputerBattleTest, ANavalBattleWithoutWarshipsOnOneSideIsClearedUnfought)
{
    battle(BATTLE_TYPE_NAVAL);
    fleet(50, kFrance, 0, {{FACTOR_HEAVY_SHIPS, 6}});
    corps(12, kAustria, 1, {{FACTOR_INFANTRY, 4}});
    ainfo[kField].battle_pending = 1;
    seed_dice(1809);
    ai_resolve_battle(kFrance, kField, 0);

    EXPECT_FALSE(battles[kField][0].in_use()) << "no battle is left open";
    EXPECT_EQ(ainfo[kField].battle_pending, 0);
    EXPECT_EQ(unit_info[50].factors[FACTOR_HEAVY_SHIPS][1], 6);
}

}  // namespace
}  // namespace ardensk
