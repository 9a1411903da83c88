// A trivial combat that the computer fights for both sides with seeded
// dice: its rounds in the developer log, the winner's pursuit as a headline,
// and the battle concluded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

TEST_F(ComputerBattleTest, ATrivialCombatIsFoughtRoundByRoundAndTheWinnerPursues)
{
    battle(BATTLE_TYPE_TRIVIAL);
    corps(10, kFrance, 0, {{FACTOR_INFANTRY, 12}, {FACTOR_CAVALRY, 6}}, kField, 2);
    corps(12, kAustria, 1, {{FACTOR_INFANTRY, 4}, {FACTOR_MILITIA, 8}});
    seed_dice(1806);
    ai_resolve_battle(kFrance, kField, 0);

    EXPECT_FALSE(battles[kField][0].in_use()) << "the battle is concluded";
    EXPECT_EQ(ainfo[kField].battle_pending, 0);
    std::vector<std::string> lines = developer_lines();
    lines.push_back("winner " + std::to_string(last_battle.winner));
    for (const std::string& headline : headlines_written()) lines.push_back(headline);
    expect_golden("data/golden/computer_trivial_combat.txt", lines);
}

}  // namespace
}  // namespace ardensk
