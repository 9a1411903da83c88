// A battle started from the map in the land-combat phase and fought in the
// battle window, here a scripted window that drives the step machine as the
// players would; and the seat lent to the computer for a battle.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "built_scenario.h"
#include "combat/battle_loss_allocation.h"
#include "combat/battle_start.h"
#include "combat/combat_step_machine.h"
#include "games/autosave.h"
#include "games/pbem_turn_flow.h"
#include "games/player_record.h"
#include "model/headlines/debug_log.h"
#include "model/queries/dice.h"
#include "model/queries/nation_queries.h"
#include "model/session/game_host.h"
#include "model/session/map_selection.h"
#include "model/session/program_texts.h"
#include "model/tables/rules_table_record.h"
#include "model/tables/table_project_file.h"
#include "platform/paths.h"
#include "platform/scripted_seam.h"
#include "support/battle_days.h"
#include "support/battle_window_steps.h"
#include "support/combat_fixture.h"
#include "support/recording_host.h"
#include "support/recording_map_window.h"
#include "support/temp_folder.h"
#include "ui/map_battle_start.h"

namespace ardensk {
namespace {

// Plays both sides of the battle window: "Assault" against "Defend", each
// side removing its losses, fighting on each day, until the window closes.
class ScriptedBattleWindow final : public GameHost {
public:
    // Installs itself as the game host, so building the fixture is enough for the combat code to
    // reach this window.
    ScriptedBattleWindow() { install_game_host(this); }
    // Takes itself out only if it is still the host. A host installed later, such as the
    // RecordingHost of the second test, must not be removed by this one.
    ~ScriptedBattleWindow() override
    {
        if (&game_host() == this) install_game_host(nullptr);
    }

    int shown = 0;
    bool closed = false;

    void set_turn_controls(int) override {}
    void show_computer_phase(const std::string&) override {}
    void end_computer_phase() override {}
    void show_computer_move(int) override {}
    void redraw_area_counters(int) override {}
    void redraw_map() override {}
    void update_nation_panels() override {}
    void show_turn_info() override {}
    void headlines_changed() override {}
    int choose_external_combat(int, int) override { return 2; }
    bool open_mail_link(const std::string&) override { return false; }
    void clear_map_selection(MapSelectionPart) override {}
    void set_map_action_mode(int) override {}

    void show_battle_window(int area, int slot) override
    {
        // The whole battle is played inside this call, so the caller carries on only when the
        // steps have ended. The result is kept for the test to check.
        ++shown;
        closed = test::play_battle_window_steps(area, slot);
    }
};

class MapBattleStart : public CombatTest {
protected:
    // Members are built in this order before SetUp runs, so the seam and the host are in place
    // when the tables and texts are loaded.
    ScriptedSeam seam;
    ScriptedBattleWindow battle_window;
    RecordingMapWindow map;

    void SetUp() override
    {
        // The texts are loaded after the game folder is set, and the tables come from the same
        // built folder.
        set_game_folder(test::built_game_folder());
        const std::string tables = (test::built_game_folder() / "Data" / "tables" / "wqmnw.tbl").string();
        ASSERT_EQ(read_tables_file(tables.c_str()), kRulesTableCount);
        ASSERT_EQ(load_program_texts(), "");
        // A question that has no scripted answer gets a yes, so the battle does not stall on a
        // prompt.
        seam.default_answer = ANSWER_YES;
    }
};

TEST_F(MapBattleStart, TheClickedBattleIsFoughtInTheWindowAndTheMapShowsItsResult)
{
    // Sets up what a click on the map would find: the armies in the field, France to move, a
    // battle pending in the area and its slot selected.
    BATTLE& b = field_armies();
    b.day = 1;
    game_state.current_nation = kFrance;
    ainfo[kField].battle_pending = 1;
    Edit_Area = kField;
    battle_slot = 0;
    // A fixed seed gives the same rolls on each run, and with them the same course of the battle.
    seed_dice(7);

    EXPECT_FALSE(start_battle_from_map(map, kField)) << "the click goes on after the battle";
    EXPECT_EQ(battle_window.shown, 1);
    EXPECT_TRUE(battle_window.closed) << "the window closed once the battle was over";
    EXPECT_EQ(combat_step, STEP_OVER);
    // The slot must be free again and the pending mark gone, or the map would go on offering a
    // battle that has already been fought.
    EXPECT_FALSE(battles[kField][0].in_use()) << "the battle is concluded";
    EXPECT_EQ(ainfo[kField].battle_pending, 0) << "no battle is pending in the area any more";
    EXPECT_GE(map.count("redraw"), 1);
}

TEST_F(MapBattleStart, ALentSeatIsGivenBackOnEveryWayOutAndWritesNoSaves)
{
    // Stands in for the scripted window during this test, so showing the battle is only recorded
    // and no fight is played.
    RecordingHost host;
    // Gives the test an empty folder of its own, so the saved games counted below are those it
    // wrote itself.
    const TempGameFolder saves;
    game_state.play_mode = PLAY_MODE_PBEM_HOST;
    player_info[kAustria].type = PLAYER_TYPE_EMAIL_CLIENT;
    {
        // The loan lasts as long as this object: the closing brace gives the seat back. Inside,
        // seat_player_type answers with the computer while player_info keeps the e-mail player.
        SeatLoan loan(kAustria);
        EXPECT_EQ(player_info[kAustria].type, PLAYER_TYPE_EMAIL_CLIENT) << "the record the others see is untouched";
        EXPECT_EQ(seat_player_type(kAustria), PLAYER_TYPE_HARD_AI);
        EXPECT_EQ(is_computer_player(kAustria), 1);
        // Three ways that could leave a file behind are tried during the loan: the autosave, the
        // end of a turn and the handover of a battle.
        autosave_pbem_game();
        pbem_end_turn(0, kAustria, 1805, 1);
        EXPECT_FALSE(pbem_hand_over(kField, 0, STEP_DEFENDER, STEP_ATTACKER)) << "no battle file either";
        game_host().show_battle_window(kField, 0);
    }
    EXPECT_EQ(host.count("battle window " + std::to_string(kField) + " 0"), 1)
        << "the battle window is still shown while the seat is lent";
    EXPECT_EQ(seat_player_type(kAustria), PLAYER_TYPE_EMAIL_CLIENT);
    EXPECT_EQ(is_computer_player(kAustria), 0);
    EXPECT_TRUE(saves.saved_games().empty());
    EXPECT_TRUE(debug_log_lines().empty()) << "no turn file is due while the seat is lent";
    // The same call as during the loan now writes one save, which shows that the loan held it back
    // and not the setup of the test.
    autosave_pbem_game();
    EXPECT_EQ(saves.saved_games().size(), 1u) << "the saves are written again once the seat is back";

    // Leaving by an exception destroys the loan while the stack unwinds, so the seat is already
    // back when the handler is entered.
    try {
        SeatLoan loan(kAustria);
        throw std::runtime_error("a way out in the middle of the battle start");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(seat_lent_to_computer(kAustria));
}

}  // namespace
}  // namespace ardensk
