// The battle window on the demo game with a computer attacker: Britain's
// seat plays Hard AI and it is Britain's part of the phase, France defends
// by its player's clicks. The computer chooses Britain's chits, commits its
// guard near breaking, calls a corps from beside Paris in the second round
// and pursues at once when it wins; the French player then removes the
// pursuit losses by clicks.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <algorithm>
#include <string>

#include "battle_window_player.h"
#include "combat/combat_step_machine.h"
#include "combat/battle_screen_setup.h"
#include "combat/forms/battle_window.h"
#include "games/player_record.h"
#include "model/headlines/debug_log.h"
#include "model/headlines/headline_log.h"
#include "model/queries/battle_records.h"
#include "model/queries/nation_queries.h"
#include "model/units/unit_names.h"
#include "paris_battle_fixture.h"
#include "platform/scripted_seam.h"
#include "rules/movement/unit_moves.h"
#include "support/battle_days.h"

namespace ardensk {
namespace {

class ComputerAttacker : public test::ParisBattleTest {
protected:
    void SetUp() override
    {
        ParisBattleTest::SetUp();
        if (HasFatalFailure()) return;
        player_info[test::kDemoBritain].type = PLAYER_TYPE_HARD_AI;
        game_state.current_nation = test::kDemoBritain;
        clear_debug_log();
    }

    // A British corps outside the battle with ten cavalry, moved into a land
    // neighbour of Paris that may send it, ready to march; -1 when the demo
    // has none.
    int british_corps_beside_paris()
    {
        int neighbour = -1;
        for (int k = 0; k < 20 && neighbour == -1; ++k) {
            const int n = ainfo[test::kDemoParis].neighbours[k];
            if (ainfo.used(n) && ainfo[n].is_sea == 0 && ainfo[test::kDemoParis].border_types[k] == 0) neighbour = n;
        }
        if (neighbour == -1) return -1;
        for (int unit : unit_info.used_indices()) {
            const COUNTER& u = unit_info[unit];
            if (u.nation != test::kDemoBritain || !unit_is_kind(unit, UNIT_KIND_CORPS) ||
                battles[test::kDemoParis][0].units[0][unit] != -1)
                continue;
            if (move_unit(unit, neighbour, AREALOC_FIELD_FIRST) != 1) return -1;
            unit_info[unit].battle_state = 0;
            unit_info[unit].movement = 4;
            unit_info[unit].strategic_rating = 6;
            unit_info[unit].factors[FACTOR_CAVALRY][COUNTER::factor_maximum] = 10;
            unit_info[unit].factors[FACTOR_CAVALRY][COUNTER::factor_current] = 10;
            return unit;
        }
        return -1;
    }

    static std::string britain() { return nation_name_of(test::kDemoBritain); }

    static bool window_logged(const Tcombatscr& window, const std::string& line)
    {
        for (int row = 0; row < window.ListBox1->count(); ++row)
            if (window.ListBox1->item(row)->text().toStdString() == line) return true;
        return false;
    }
};

TEST_F(ComputerAttacker, ChoosesItsChitsCallsAReinforcementAndPursuesAtOnceWhenItWins)
{
    ScriptedSeam seam;
    seam.default_answer = ANSWER_YES;
    const int reinforcement = british_corps_beside_paris();
    ASSERT_NE(reinforcement, -1);
    battles[test::kDemoParis][0].morale[1] = combat_block.start_morale[1] = 1.5f;
    activate_battle_window(test::kDemoParis, 0);
    set_day_dice(6, 1);
    Tcombatscr window;
    show_battle(window);
    // Every spare roll of Britain's succeeds.
    battle_dice.spare_cursor[0] = 0;
    for (int n = 0; n < 100; ++n) battle_dice.spare_dice[n] = 1;
    ASSERT_EQ(combat_step, STEP_DEFENDER) << "the computer chose Britain's chit on opening the window";
    EXPECT_NE(selected_battle_chit(0), -1);

    test::BattleWindowPlayer player;
    player.play_to_end(window);
    EXPECT_TRUE(player.closed);
    EXPECT_EQ(std::count(player.steps.begin(), player.steps.end(), STEP_ATTACKER), 0)
        << "the French player never chose for Britain";
    EXPECT_EQ(std::count(player.steps.begin(), player.steps.end(), STEP_ATTACKER_DONE), 0)
        << "Britain removed its losses at once";

    const std::string joined = std::string("R2: ") + britain() + " " + get_unit_display_name(reinforcement) +
                               " Reinforced Battle";
    EXPECT_TRUE(window_logged(window, joined)) << "the window's log shows the corps that came";
    const std::vector<std::string>& headlines = headline_log().headlines;
    EXPECT_TRUE(std::any_of(headlines.begin(), headlines.end(), [&](const std::string& h) {
        return h.find(joined + " At " + ainfo[test::kDemoParis].name) != std::string::npos;
    })) << "and the headlines";
    const std::vector<std::string>& log = debug_log_lines();
    EXPECT_NE(std::find(log.begin(), log.end(), "AI Rolling For Reinforcements"), log.end());
    EXPECT_EQ(unit_info[reinforcement].area, test::kDemoParis);

    EXPECT_TRUE(std::any_of(player.picks.begin(), player.picks.end(),
                            [](const test::TakenPick& pick) { return pick.step == STEP_DEFENDER_PURSUED; }))
        << "France removed by clicks the pursuit losses that Britain's pursuit left it";
    bool pursued = false;
    for (const auto& shown : seam.messages)
        pursued = pursued || (shown.title == nation_name_of(test::kDemoFrance) &&
                              shown.text.rfind(britain() + " Pursuit: Class:", 0) == 0);
    EXPECT_TRUE(pursued) << "the pursuit was told to the French player";
    // The computer's battle resolution that opened the window concludes it.
    EXPECT_EQ(battles[test::kDemoParis][0].winner, test::kDemoBritain);
    EXPECT_EQ(battles[test::kDemoParis][0].undecided, 0);
}

TEST_F(ComputerAttacker, CommitsItsGuardWhenCloseToBreakingAgainstAnEnemyThatHolds)
{
    ScriptedSeam seam;
    seam.default_answer = ANSWER_YES;
    BATTLE& b = battles[test::kDemoParis][0];
    int guard_corps = -1;
    for (int unit = 0; unit < kUnitCount && guard_corps == -1; ++unit)
        if (b.units[0][unit] != -1) guard_corps = unit;
    ASSERT_NE(guard_corps, -1);
    unit_info[guard_corps].factors[FACTOR_GUARD][COUNTER::factor_current] = 2;
    unit_info[guard_corps].factors[FACTOR_GUARD][COUNTER::factor_maximum] = 2;
    tally_battle_side_factors(test::kDemoParis, 0);
    // France starts in the dominant zone, where the computer's morale bonus
    // against it is 0.2 rather than 0.1: Britain begins at 1.4 before it.
    b.morale[0] = combat_block.start_morale[0] = 1.4f;
    activate_battle_window(test::kDemoParis, 0);
    set_day_dice(1, 6);
    Tcombatscr window;
    show_battle(window);

    // France's chit, and the first round: Britain's morale falls to 0.6 or
    // less while France's stays above 1.
    test::BattleWindowPlayer player;
    ASSERT_TRUE(player.play(window));
    ASSERT_LE(b.morale[0], 0.6f);
    ASSERT_GT(b.morale[1], 1.0f);
    EXPECT_TRUE(window_logged(window, britain() + " Commits The Guard!"));
    EXPECT_EQ(combat_block.guard_commitment[0], 1);
    player.play_to_end(window);
    EXPECT_TRUE(player.closed);
}

}  // namespace
}  // namespace ardensk
