// What the help's page of keys and clicks says a click on a counter does is
// what the map window does with it, on the demo game in France's land
// movement: a left click selects the unit on top of the stack, a right click
// with it selected drops it, and a right click with none selected lists the
// stack's units to pick one from.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "demo_land_move_fixture.h"
#include "model/areas/area_record.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "platform/paths.h"
#include "ui/forms/map_form.h"
#include "ui/forms/unit_pick_popup.h"
#include "ui/map_view.h"
#include "windows/player_clicks.h"

namespace ardensk {
namespace {

std::string help_page(const char* name)
{
    std::ifstream in(resolve_game_path(std::string("Data/helpfiles/") + name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

using DemoClickHelp = test::FrenchLandMoveTest;

TEST_F(DemoClickHelp, WhatTheHelpSaysOfClicksOnACounterIsWhatTheMapDoes)
{
    const std::string keys = help_page("keys.htm");
    ASSERT_FALSE(keys.empty()) << "the help has its page of keys and clicks";
    EXPECT_NE(keys.find("<td>Left click on a counter</td><td>selects the unit shown on top of that stack"),
              std::string::npos);
    EXPECT_NE(keys.find("<td>Right click with a unit selected</td><td>drops the unit"), std::string::npos);
    EXPECT_NE(keys.find("<td>Right click on a counter</td><td>with no unit selected: a list of every unit of that stack"),
              std::string::npos);

    show_map();
    // The left click on the counter on top of Paris's field box.
    const int corps = test::press_french_corps_in_paris(map);
    ASSERT_NE(corps, -1);
    EXPECT_EQ(unit_selected, corps);

    const MAP_POINT anchor = ainfo[test::kDemoParis].loc_pos[AREALOC_FIELD_FIRST];
    const QPoint counter(anchor.x + 5 - map_scroll_x, anchor.y - 5 - map_scroll_y);
    ASSERT_TRUE(test::click(map.map_surface, Qt::RightButton, counter));
    EXPECT_EQ(unit_selected, -1) << "the right click dropped the unit";

    ASSERT_TRUE(test::click(map.map_surface, Qt::RightButton, counter));
    QMenu* list = map.unit_pick_popup->menu;
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible()) << "the right click listed the stack";
    int in_box = 0;
    for (int unit : ainfo[test::kDemoParis].loc_units[AREALOC_FIELD_FIRST]) in_box += unit_info.used(unit) ? 1 : 0;
    int listed = 0;
    for (QAction* item : list->actions()) listed += item->isVisible() && !item->isSeparator() ? 1 : 0;
    EXPECT_EQ(listed, in_box) << "every unit of the stack, to pick one from";
    list->hide();
}

// Fleets ending their moves together make no battle: the help says how a
// naval battle begins, with the naval combat phase's own buttons.
TEST(DemoNavalHelp, TheHelpSaysHowANavalBattleBeginsWithTheButtonsTheNavalCombatShows)
{
    test::DemoProgram program;
    ASSERT_TRUE(program.windows_made);
    const std::string book = help_page("ardensk.htm");
    EXPECT_NE(book.find("Fleets at war that end their move in the same sea area do not fight by themselves."),
              std::string::npos);
    EXPECT_NE(book.find("press Attack and click the enemy stack: the battle begins, and Next Battle"), std::string::npos);
    bool naval_combat = false;
    for (int phase = 0; phase < kPhaseCount; ++phase) {
        if (!phase_defs[phase].in_use() || phase_defs[phase].type != PHASE_NAVAL_COMBAT) continue;
        naval_combat = true;
        std::set<std::string> actions;
        for (const auto& action : button_defs.phase_actions[phase]) actions.insert(action);
        EXPECT_TRUE(actions.count("attack") != 0) << "the naval combat shows Attack";
        EXPECT_TRUE(actions.count("nextbattle") != 0) << "and Next Battle";
    }
    EXPECT_TRUE(naval_combat);
}

}  // namespace
}  // namespace ardensk
