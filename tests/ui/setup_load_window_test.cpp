// Loading a unit setup on the map window of the demo game: the setup saved
// with a French corps one area further and more infantry in the pool is
// loaded through the action's file dialog, answered as a player does; the
// map then draws the corps at its new place and France's panel shows the
// loaded reinforcements.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <filesystem>
#include <string>

#include "demo_hot_seat.h"
#include "demo_land_move.h"
#include "demo_program.h"
#include "games/setup_files.h"
#include "model/areas/force_pools.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "model/units/unit_classes.h"
#include "platform/gui/controls.h"
#include "platform/paths.h"
#include "rules/movement/unit_moves.h"
#include "ui/forms/map_drawing.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"
#include "ui/map_actions.h"
#include "ui/setup_file_actions.h"
#include "windows/modal_answers.h"

namespace ardensk {
namespace {

int french_corps_in(int area)
{
    for (int unit : ainfo[area].loc_units[AREALOC_FIELD_FIRST])
        if (unit_info.used(unit) && unit_info[unit].nation == test::kDemoFrance && unit_kind(unit) == UNIT_KIND_CORPS)
            return unit;
    return -1;
}

int land_neighbour_of(int area)
{
    for (int i = 0; i < kAreaNeighbourSlots; ++i) {
        const int n = ainfo[area].neighbours[i];
        if (n != area && ainfo.used(n) && !ainfo[n].is_sea) return n;
    }
    return -1;
}

TEST(SetupLoadWindow, ALoadedSetupDrawsTheCorpsAtItsNewPlaceAndShowsTheLoadedPool)
{
    test::DemoProgram program;
    ASSERT_TRUE(program.windows_made);
    TMap& map = *shell_windows().Map;
    ASSERT_TRUE(test::start_hot_seat([&map](int slot) { return map.load_scenario(slot); }, {test::kDemoFrance}));
    ASSERT_TRUE(test::play_to_french_phase(PHASE_SETUP));
    map.show_running_game();
    QApplication::processEvents();

    const int corps = french_corps_in(test::kDemoParis);
    ASSERT_NE(corps, -1);
    const int beside = land_neighbour_of(test::kDemoParis);
    ASSERT_NE(beside, -1);
    // A setup carries the pool of the game's first turn.
    // The setup as saved: the corps beside Paris, three infantry in that pool.
    ASSERT_EQ(move_unit(corps, beside, AREALOC_FIELD_FIRST), 1);
    ASSERT_GE(force_pool_add(test::kDemoFrance, 0, FACTOR_INFANTRY, 3), 0);
    std::filesystem::create_directories(resolve_game_path(kSetupFolder));
    const std::string chosen = (resolve_game_path(kSetupFolder) / "spring").string();
    ASSERT_EQ(save_setup_action(chosen), kSetupDone);
    // The game as it goes on before the load: the corps back in Paris, one
    // infantry left of the three.
    ASSERT_EQ(move_unit(corps, test::kDemoParis, AREALOC_FIELD_FIRST), 1);
    ASSERT_EQ(force_pool_set(test::kDemoFrance, 0, FACTOR_INFANTRY, 1), 1);
    redraw_map_overlays();
    map.center_map_on_area(beside);
    map.update_nation_panels();
    auto* pool_label = map.named<gui::Label>("Label82");
    const int infantry = force_pool_count(test::kDemoFrance, game_state.turn, FACTOR_INFANTRY);
    ASSERT_EQ(pool_label->caption(), std::to_string(infantry));
    const QImage before = map.map_surface->surface().copy();

    test::FileDialogSeen dialog;
    test::when_file_dialog_opens(setup_save_name(chosen), dialog);
    ASSERT_TRUE(run_map_action(map.actions, "loadsetup"));
    ASSERT_TRUE(dialog.shown);
    ASSERT_EQ(unit_info[corps].area, beside);
    EXPECT_NE(map.map_surface->surface(), before) << "the corps is drawn beside Paris";
    const int loaded = force_pool_count(test::kDemoFrance, game_state.turn, FACTOR_INFANTRY);
    ASSERT_EQ(loaded, infantry + 2) << "the setup brought its three infantry";
    EXPECT_EQ(pool_label->caption(), std::to_string(loaded)) << "France's panel shows the loaded pool";
}

}  // namespace
}  // namespace ardensk
