// The one battle start, reached the two ways a player starts a battle: a
// press on the battle's area in the land-combat phase and the "nextbattle"
// action. Both roll the wind gauge, let the besieger's attack on a garrison
// be its siege, and honour the developer's auto breach.
#include <gtest/gtest.h>

#include <string>

#include "combat/combat_step_machine.h"
#include "map_action_fixture.h"
#include "model/context/developer_dice_switches.h"
#include "model/context/game_context.h"
#include "model/queries/battle_records.h"
#include "model/session/map_selection.h"
#include "model/util/version.h"

namespace ardensk {
namespace {

using namespace query_scenario;

constexpr int kBesiegers = 4;
constexpr int kLondonGarrison = 5;
constexpr int kHighWalls = 5;

enum class Route { map_press, next_battle };

std::string route_name(const ::testing::TestParamInfo<Route>& info)
{
    return info.param == Route::map_press ? "MapPress" : "NextBattle";
}

class BattleStartRoutes : public MapActionTest, public ::testing::WithParamInterface<Route> {
protected:
    BattleStartRoutes()
    {
        phase(PHASE_LAND_COMBAT);
        // France besieges the British garrison of London from the city box.
        place(s, kLondonGarrison, kBritain, kGarrisonClass, kLondon, AREALOC_CITY_FIRST, {{FACTOR_INFANTRY, 3}});
        place(s, kBesiegers, kFrance, kCorpsClass, kLondon, AREALOC_CITY_OPPOSING, {{FACTOR_INFANTRY, 5}});
        relate(kFrance, kBritain, RELATION_WAR);
        relate(kBritain, kFrance, RELATION_WAR);
        BATTLE& b = s.battle(kLondon, 0, kFrance, kBritain);
        b.units[0][1] = kBesiegers;
        b.units[1][1] = kLondonGarrison;
        ainfo[kLondon].battle_pending = 1;
        ainfo[kLondon].siege = 1;
        // The window ends the battle at once, as a player clicking through
        // a battle without a round.
        host.on_battle_window = [](int, int) {
            combat_step = STEP_OVER;
            press_continue_button(Edit_Area, battle_slot);
        };
    }

    void start()
    {
        if (GetParam() == Route::next_battle) return run("nextbattle");
        map_press(window, MAP_BUTTON_LEFT, 60 + (kLondon % 30) * 120, 60 + (kLondon / 30) * 120 + 40);
    }

    int windows_shown() const { return host.count("battle window " + std::to_string(kLondon) + " 0"); }
};

TEST_P(BattleStartRoutes, TheWindGaugeIsRolledForTheBattleFought)
{
    battles[kLondon][0].type = BATTLE_TYPE_FIELD;
    start();
    EXPECT_EQ(windows_shown(), 1);
    EXPECT_GE(combat_block.wind_dice[0], 1) << "the attacker's die";
    EXPECT_LE(combat_block.wind_dice[0], 6);
    EXPECT_GE(combat_block.wind_dice[1], 1) << "the defender's die";
}

TEST_P(BattleStartRoutes, TheBesiegersAttackOnTheGarrisonIsItsSiegeAndAsksOnlyTheSiegeQuestion)
{
    battles[kLondon][0].type = BATTLE_TYPE_GARRISON_ATTACK;
    seam.answer(ANSWER_NO);  // no assault on the walls
    start();
    EXPECT_EQ(seam.questions.size(), 1u) << "the garrison attack is not asked about";
    EXPECT_EQ(ainfo[kLondon].siege_battle_done, 1) << "the declined siege";
    EXPECT_EQ(ainfo[kLondon].battle_pending, 0);
    EXPECT_EQ(windows_shown(), 0);
}

TEST_P(BattleStartRoutes, AutoBreachFightsTheSiegeBattleWhateverTheAssaultRolled)
{
    battles[kLondon][0].type = BATTLE_TYPE_SIEGE;
    ainfo[kLondon].fort = kHighWalls;  // no roll breaches these walls
    developer_dice_switches().auto_breach = true;
    seam.default_answer = ANSWER_YES;
    start();
    // Only a developer build reads the switch: elsewhere the walls hold.
    EXPECT_EQ(windows_shown(), is_dev_build() ? 1 : 0);
    EXPECT_EQ(ainfo[kLondon].battle_pending, 0);
}

TEST_P(BattleStartRoutes, WithoutAutoBreachWallsThatHoldEndTheSiegeBeforeTheWindow)
{
    battles[kLondon][0].type = BATTLE_TYPE_SIEGE;
    ainfo[kLondon].fort = kHighWalls;
    seam.default_answer = ANSWER_YES;
    start();
    EXPECT_EQ(windows_shown(), 0);
    EXPECT_EQ(ainfo[kLondon].siege_battle_done, 1);
}

INSTANTIATE_TEST_SUITE_P(MapActions, BattleStartRoutes, ::testing::Values(Route::map_press, Route::next_battle),
                         route_name);

}  // namespace
}  // namespace ardensk
