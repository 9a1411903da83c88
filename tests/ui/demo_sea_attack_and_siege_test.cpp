// The two battles a newcomer could not reach, clicked as he clicks them in
// a hot-seat game of France and Great Britain on the demo data: in France's
// naval movement its fleet attacks a British fleet in the same sea area,
// and the naval combat phase follows; in its land movement a corps beside a
// British city held by its garrison moves into the city to besiege it, and
// the land combat phase follows with the siege to fight.
#include <gtest/gtest.h>

#include <QApplication>

#include "demo_hot_seat.h"
#include "demo_land_move.h"
#include "demo_program.h"
#include "model/areas/area_record.h"
#include "model/queries/battle_records.h"
#include "model/queries/game_clock.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/areas/area_placement.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"
#include "ui/map_view.h"
#include "windows/map_steps.h"
#include "windows/player_clicks.h"

namespace ardensk {
namespace {

constexpr int kFrance = test::kDemoFrance;
constexpr int kBritain = test::kDemoBritain;

int first_unit(int nation, int kind, bool at_sea)
{
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (u.nation != nation || unit_kind(unit) != kind || !ainfo.used(u.area)) continue;
        if (at_sea && ainfo[u.area].is_sea == 0) continue;
        return unit;
    }
    return -1;
}

bool move_to(int unit, int area, int box)
{
    if (remove_from_area(unit_info[unit].area, unit_info[unit].slot, unit) < 0) return false;
    return add_to_area(unit, area, box) == kPlacementDone;
}

void at_war()
{
    nation_info[kFrance].relation[kBritain] = RELATION_WAR;
    nation_info[kBritain].relation[kFrance] = RELATION_WAR;
}

class SeaAttackAndSiege : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.windows_made);
        program.seam.default_answer = ANSWER_YES;
        ASSERT_TRUE(test::start_hot_seat([this](int slot) { return map.load_scenario(slot); }, {kFrance, kBritain}));
    }

    // The map shown centred on the area, the current nation to play.
    void show_map_at(int area)
    {
        map.show_running_game();
        map.center_map_on_area(area);
        QApplication::processEvents();
    }

    // A left click on the box of the area where the map draws its counters.
    bool click_box(int area, int box)
    {
        const MAP_POINT anchor = ainfo[area].loc_pos[box];
        return test::click(map.map_surface, Qt::LeftButton,
                           QPoint(anchor.x + 5 - map_scroll_x, anchor.y - 5 - map_scroll_y));
    }

    // France's part ended with the tool bar's end-phase button.
    bool end_frances_part() { return test::click_toolbar_action(map, "endphase"); }

    test::DemoProgram program;
    TMap& map = *shell_windows().Map;
};

TEST_F(SeaAttackAndSiege, AFleetAttacksInTheNavalMovementAndTheNavalCombatFollows)
{
    ASSERT_TRUE(test::play_to_french_phase(PHASE_NAVAL_MOVE));
    ASSERT_TRUE(test::assign_french_leaders());
    const int british = first_unit(kBritain, UNIT_KIND_FLEET, true);
    const int french = first_unit(kFrance, UNIT_KIND_FLEET, false);
    ASSERT_NE(british, -1);
    ASSERT_NE(french, -1);
    const int sea = unit_info[british].area;
    const int british_box = unit_info[british].slot;
    const int french_box = british_box == AREALOC_PORT ? AREALOC_BLOCKADE : AREALOC_PORT;
    ASSERT_TRUE(move_to(french, sea, french_box));
    at_war();
    show_map_at(sea);

    ASSERT_TRUE(test::click_counter(map, french));
    ASSERT_TRUE(test::click_phase_action(map, "attack")) << "the naval movement offers Attack";
    ASSERT_TRUE(click_box(sea, british_box));
    const BATTLE* battle = find_battle_const(sea, 0);
    ASSERT_NE(battle, nullptr) << "the click on the British stack began the battle";
    EXPECT_EQ(battle->attacker, kFrance);
    EXPECT_EQ(ainfo[sea].battle_pending, 1);

    ASSERT_TRUE(end_frances_part());
    EXPECT_EQ(current_phase_type(), PHASE_NAVAL_COMBAT) << "the naval combat is offered, not passed over";
    EXPECT_EQ(game_state.current_nation, kFrance);
}

TEST_F(SeaAttackAndSiege, ACorpsBesiegesAGarrisonedCityAndTheLandCombatFollows)
{
    ASSERT_TRUE(test::play_to_french_land_move());
    ASSERT_TRUE(test::assign_french_leaders());
    const int garrison = first_unit(kBritain, UNIT_KIND_GARRISON, false);
    ASSERT_NE(garrison, -1);
    const int city = unit_info[garrison].area;
    const int corps = test::french_corps_in_paris();
    ASSERT_NE(corps, -1);
    ASSERT_TRUE(move_to(corps, city, AREALOC_FIELD_OPPOSING));
    unit_info[corps].movement_points = 0;  // it came this far in its move
    at_war();
    show_map_at(city);

    ASSERT_TRUE(test::click_counter(map, corps));
    ASSERT_TRUE(test::click_phase_action(map, "movetocity"));
    EXPECT_EQ(unit_info[corps].slot, AREALOC_CITY_OPPOSING) << "the corps faces the garrison in the city";
    EXPECT_EQ(ainfo[city].siege, 1);
    EXPECT_EQ(ainfo[city].battle_pending, 1);

    ASSERT_TRUE(end_frances_part());
    EXPECT_EQ(current_phase_type(), PHASE_LAND_COMBAT) << "the siege is fought in the land combat";
    EXPECT_EQ(game_state.current_nation, kFrance);
    const BATTLE* siege = find_battle_const(city, 0);
    ASSERT_NE(siege, nullptr);
    EXPECT_EQ(siege->type, BATTLE_TYPE_SIEGE);
    EXPECT_EQ(siege->attacker, kFrance);
}

}  // namespace
}  // namespace ardensk
