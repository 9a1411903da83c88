// A battle started from the map window of a hot-seat game on the demo data,
// France and Great Britain human: a British corps stands in Paris's opposing
// field box when France's land movement ends; in the land-combat phase a
// click on Paris opens the battle window, the players fight the battle
// through it to its end, the window closes and the map shows the result.
// Pictures of the window at its opening step and at its end go into the
// build folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "battle_window_player.h"
#include "combat/battle_lists.h"
#include "combat/combat_step_machine.h"
#include "combat/forms/battle_window.h"
#include "combat/phase_battles.h"
#include "demo_land_move.h"
#include "demo_program.h"
#include "model/queries/battle_records.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/units/unit_classes.h"
#include "rules/areas/area_placement.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"
#include "ui/map_clicks.h"
#include "ui/map_view.h"
#include "ui_support.h"
#include "windows/player_clicks.h"

namespace ardensk {
namespace {

constexpr int kParis = test::kDemoParis;
constexpr int kFrance = test::kDemoFrance;
constexpr int kBritain = test::kDemoBritain;

int phase_of_type(int type)
{
    for (int i = 0; i < kPhaseCount; ++i)
        if (phase_defs[i].type == type) return i;
    return -1;
}

// The open battle window, when one is shown modally.
Tcombatscr* modal_battle_window()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = dynamic_cast<Tcombatscr*>(w); window != nullptr && window->showing_modal()) return window;
    return nullptr;
}

// A click on the title shows the map inside the battle field, as the map
// window shows it, centred for the battle's area, with the notice below;
// the next click brings the battle back.
void show_map_in_field(TMap& map, Tcombatscr& window)
{
    ASSERT_TRUE(test::click_title(window));
    ASSERT_EQ(combat_map_view, 1);
    EXPECT_TRUE(window.ListBox1->isHidden());
    EXPECT_FALSE(window.combatbutton[2]->isEnabled()) << "the panel is disabled while the map is shown";
    const QImage field = window.Combatfield->grab().toImage();
    const QImage& view = map.map_surface->surface();
    const int width = std::min(field.width(), view.width());
    const int height = std::min(field.height() - 48, view.height());
    ASSERT_GT(width, 0);
    ASSERT_GT(height, 0);
    int differing = 0;
    for (int y = 0; y < height; y += 37)
        for (int x = 0; x < width; x += 41)
            if ((field.pixel(x, y) & 0xFFFFFF) != (view.pixel(x, y) & 0xFFFFFF)) ++differing;
    EXPECT_EQ(differing, 0) << "the field shows the map window's view";
    int lit = 0;
    for (int x = 0; x < width; x += 41) lit += (field.pixel(x, height / 2) & 0xFFFFFF) != 0 ? 1 : 0;
    EXPECT_GT(lit, 0) << "the map's picture, not a black field";
    const MapPoint target = centring_target(kParis);
    EXPECT_LE(map_scroll_x, target.x);
    EXPECT_LE(map_scroll_y, target.y);
    test::save_screenshot(window.grab().toImage(), "battle_window_map.png");
    ASSERT_TRUE(test::press_field(window, 500, 300));
    EXPECT_EQ(combat_map_view, 0);
    EXPECT_FALSE(window.ListBox1->isHidden());
    EXPECT_TRUE(window.combatbutton[2]->isEnabled());
    EXPECT_EQ(combat_step, STEP_ATTACKER) << "looking at the map changed nothing in the battle";
}

TEST(DemoMapBattle, AClickOnParisInTheLandCombatPhaseFightsItsBattleInTheWindowAndTheMapShowsTheResult)
{
    test::DemoProgram program;
    ASSERT_TRUE(program.windows_made);
    program.seam.default_answer = ANSWER_YES;
    TMap& map = *shell_windows().Map;
    ASSERT_TRUE(test::start_french_land_move(map));

    // The British corps lands in Paris and France's land movement ends.
    ASSERT_TRUE(test::british_corps_faces_paris());
    ASSERT_EQ(battles[kParis][0].type, BATTLE_TYPE_FIELD);
    game_state.phase = phase_of_type(PHASE_LAND_COMBAT);
    game_state.current_nation = kFrance;
    ASSERT_EQ(ainfo[kParis].battle_pending, 1);

    // The players at the machine: the window is played move by move while
    // it is shown modally over the map.
    test::BattleWindowPlayer player;
    int shown = 0;
    bool end_pictured = false;
    QTimer moves;
    moves.setInterval(0);
    QObject::connect(&moves, &QTimer::timeout, [&] {
        Tcombatscr* window = modal_battle_window();
        if (window == nullptr) return;
        if (shown++ == 0) {
            EXPECT_EQ(combat_step, STEP_ATTACKER);
            EXPECT_FALSE(window->close()) << "the window stays open before the battle is over";
            test::save_screenshot(window->grab().toImage(), "battle_window_opening.png");
            show_map_in_field(map, *window);
        }
        // The end: the battle decided, its result shown, the last losses
        // to remove; or, when the click that decides it also concludes it,
        // the window as it closes.
        const bool decided = battles[kParis][0].in_use() && battles[kParis][0].undecided == 0;
        if (decided && !end_pictured) {
            end_pictured = true;
            test::save_screenshot(window->grab().toImage(), "battle_window_end.png");
        }
        player.play(*window);
        if (player.closed && !end_pictured) {
            end_pictured = true;
            test::save_screenshot(window->grab().toImage(), "battle_window_end.png");
        }
        if (player.closed) {
            EXPECT_EQ(combat_step, STEP_OVER);
            EXPECT_TRUE(window->FormCloseQuery());
        }
    });
    moves.start();
    int x = 0, y = 0;
    ASSERT_TRUE(test::point_in_view(map, kParis, x, y));
    EXPECT_TRUE(test::click(map.map_surface, Qt::LeftButton, QPoint(x, y)));
    moves.stop();

    EXPECT_GT(shown, 0) << "the click opened the battle window";
    EXPECT_TRUE(player.closed) << "the battle ended and the window closed";
    EXPECT_TRUE(end_pictured);
    EXPECT_EQ(modal_battle_window(), nullptr);
    EXPECT_FALSE(battles[kParis][0].in_use()) << "the battle was concluded";
    EXPECT_EQ(ainfo[kParis].battle_pending, 0) << "the map shows no battle pending in Paris";
    EXPECT_GE(player.picks.size(), 1u) << "casualties were picked on the field";
    const std::vector<int> first_day{STEP_ATTACKER, STEP_DEFENDER, STEP_ATTACKER_DONE, STEP_DEFENDER_DONE,
                                     STEP_ATTACKER_DONE, STEP_DEFENDER_DONE, STEP_ATTACKER_DONE, STEP_DEFENDER_DONE};
    ASSERT_GT(player.steps.size(), first_day.size());
    EXPECT_TRUE(std::equal(first_day.begin(), first_day.end(), player.steps.begin())) << "three rounds on the first day";
    EXPECT_EQ(player.days.back(), 3) << "the battle was decided on its third day";
    // The pursuit button hands the beaten side its pursuit losses.
    for (std::size_t i = 0; i + 1 < player.steps.size(); ++i) {
        if (player.steps[i] == STEP_ATTACKER_PURSUIT) {
            EXPECT_EQ(player.steps[i + 1], STEP_DEFENDER_PURSUED);
        }
    }
    test::save_screenshot(map.grab().toImage(), "demo_map_after_battle.png");
}

}  // namespace
}  // namespace ardensk
