// The computer's setups on the demo game, started only by clicks: New Game,
// a double click on France's row (the other majors become the computer's),
// Start; France's player sets up and ends his part, and the computer's
// majors set up around him, the same way with the same die. The map after the setups is saved as a
// picture in the build folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <array>
#include <string>

#include "demo_land_move.h"
#include "demo_program.h"
#include "games/forms/players_form.h"
#include "model/areas/force_pools.h"
#include "model/queries/dice.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"
#include "ui/forms/main_menu_form.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"
#include "ui_support.h"
#include "windows/modal_answers.h"
#include "windows/player_clicks.h"
#include "windows/setup_steps.h"

namespace ardensk {
namespace {

constexpr int kFrenchReserve = 326;  ///< the demo's unplaced French corps
constexpr int kDutchCorps = 268;     ///< Holland's corps in Amsterdam
constexpr int kSeed = 1805;
constexpr int kMostEndPhaseClicks = 16;

// Factors of types 0..7 due in the nation's force pool this turn.
int factors_due(int nation)
{
    int sum = 0;
    for (int type = 0; type < FACTOR_TYPE_COUNT; ++type) sum += force_pool_count(nation, game_state.turn, type);
    return sum;
}

// Where every unit of the computer's majors stands after the setups.
using Placement = std::array<int, kUnitCount>;

// The demo started by clicks with France the one human seat; France's
// player fills his units and ends the setup, and the computer's majors
// set up around him. The map window, or nullptr with a failure.
TMap* play_setups(test::DemoProgram& program)
{
    TMainmenu& menu = test::main_menu_after_intro();
    if (!test::click(menu, "mmb1")) return nullptr;
    TPlayers& players = *shell_windows().Players;
    if (!test::double_click_cell(*players.seat_grid, 0, 0)) return nullptr;
    seed_dice(kSeed);
    if (!test::click(players, "pb1")) return nullptr;
    TMap& map = *shell_windows().Map;
    EXPECT_EQ(game_state.current_nation, test::kDemoFrance);
    EXPECT_EQ(current_phase_type(), PHASE_SETUP);
    QImage picture;
    if (!test::place_from_builds_screen(map, kFrenchReserve, test::kDemoParis, picture) ||
        !test::fill_unit_from_pool(map, kFrenchReserve, picture) || !test::fill_unit_from_pool(map, kDutchCorps, picture))
        return nullptr;
    for (int click = 0; click < kMostEndPhaseClicks && current_phase_type() == PHASE_SETUP; ++click)
        if (!test::click_toolbar_action(map, "endphase")) return nullptr;
    EXPECT_NE(current_phase_type(), PHASE_SETUP) << "the setup is over";
    (void)program;
    return &map;
}

Placement units_of_computer_majors()
{
    Placement placement{};
    for (int unit = 0; unit < kUnitCount; ++unit)
        placement[unit] = unit_info.used(unit) && is_computer_player(unit_info[unit].nation) == 1 ? unit_info[unit].area : -100;
    return placement;
}

TEST(DemoComputerSetup, EveryComputerMajorPlacesEveryFactorAtItsSetupAndTheSetupsComeOutTheSameWithTheSameDie)
{
    Placement first{};
    for (int run = 0; run < 2; ++run) {
        test::DemoProgram program;
        ASSERT_TRUE(program.windows_made);
        test::QuestionsAnsweredByClicks answers(ANSWER_YES);
        TMap* map = play_setups(program);
        ASSERT_NE(map, nullptr);
        for (int major = 1; major < 7; ++major) {
            ASSERT_EQ(is_computer_player(major), 1) << nation_info[major].name;
            EXPECT_EQ(factors_due(major), 0) << nation_info[major].name << " Factors Not Placed!";
        }
        const Placement placement = units_of_computer_majors();
        if (run == 0) {
            QApplication::processEvents();
            test::save_screenshot(map->grab().toImage(), "computer_setup_map.png");
            first = placement;
        } else {
            EXPECT_EQ(placement, first) << "the same die, the same setups";
        }
    }
}

}  // namespace
}  // namespace ardensk
