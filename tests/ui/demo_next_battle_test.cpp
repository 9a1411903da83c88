// The "nextbattle" action of the map window in a hot-seat game on the demo
// data, the program offscreen: with a British corps in Paris's opposing
// field box after France's land movement, the player presses the land
// combat's "Fight The Next Battle" button where the map draws it, and the
// battle window opens over the map; played to its end, it closes and the
// battle is concluded.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "battle_window_player.h"
#include "combat/forms/battle_window.h"
#include "demo_land_move.h"
#include "demo_program.h"
#include "model/queries/battle_records.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "platform/gui/controls.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"
#include "windows/player_clicks.h"

namespace ardensk {
namespace {

constexpr int kParis = test::kDemoParis;

TEST(DemoNextBattle, ThePressOnTheNextBattleButtonOpensTheBattleWindowOverTheMap)
{
    test::DemoProgram program;
    ASSERT_TRUE(program.windows_made);
    program.seam.default_answer = ANSWER_YES;
    TMap& map = *shell_windows().Map;
    ASSERT_TRUE(test::start_french_land_move(map));
    ASSERT_TRUE(test::british_corps_faces_paris());
    map.show_running_game();
    QApplication::processEvents();
    auto* button = map.component<gui::SpeedButton>("phasebutton1");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible()) << "the land combat's first button is shown";

    test::BattleWindowPlayer player;
    int opened = 0;
    QTimer moves;
    moves.setInterval(0);
    QObject::connect(&moves, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* window = dynamic_cast<Tcombatscr*>(w);
            if (window == nullptr || !window->showing_modal()) continue;
            if (opened++ == 0) {
                EXPECT_EQ(Edit_Area, kParis) << "the next battle is Paris's";
            }
            player.play(*window);
        }
    });
    moves.start();
    ASSERT_TRUE(test::click(button)) << "the button is the widget at its place on the map window";
    moves.stop();

    EXPECT_GT(opened, 0) << "the battle window opened";
    EXPECT_TRUE(player.closed) << "the battle was played to its end and the window closed";
    EXPECT_FALSE(battles[kParis][0].in_use()) << "the battle was concluded";
    EXPECT_EQ(ainfo[kParis].battle_pending, 0);
}

}  // namespace
}  // namespace ardensk
