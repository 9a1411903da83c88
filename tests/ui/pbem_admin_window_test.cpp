// The administration menu on the demo game, opened from the map's tool bar
// and driven as the host drives it: a seat chosen in the grid, points
// given, a war set between two other powers, a unit's factors changed, and
// OK; a picture of the menu goes into the build folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <string>

#include "demo_program.h"
#include "games/forms/pbem_admin_form.h"
#include "games/pbem_admin.h"
#include "model/session/map_selection.h"
#include "model/session/option_queries.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "ui/forms/map_form.h"
#include "ui_support.h"
#include "windows/map_steps.h"
#include "windows/player_clicks.h"

namespace ardensk {
namespace {

constexpr int kBritain = 1;
constexpr int kPrussia = 3;

// The demo game started by clicks, the host's functions allowed by their
// option: a local game whose seat is a person's.
class PbemAdminWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.windows_made);
        map = test::start_game_by_clicks();
        ASSERT_NE(map, nullptr);
        ASSERT_EQ(set_option_value("Allow PBEM Host GA Functions", 1, 0, 0), 1);
        map->FormActivate();
    }

    // A corps of the current nation standing on the map.
    static int placed_corps()
    {
        for (int unit : unit_info.used_indices())
            if (unit_info[unit].nation == game_state.current_nation && unit_info[unit].area >= 0 &&
                unit_kind(unit) == UNIT_KIND_CORPS && unit_info[unit].factors[FACTOR_INFANTRY][COUNTER::factor_maximum] > 1)
                return unit;
        return -1;
    }

    test::DemoProgram program;
    TMap* map = nullptr;
};

TEST_F(PbemAdminWindow, TheHostGivesPointsSetsAWarAndChangesFactorsByClicks)
{
    nation_info[kBritain].pp = 3;
    nation_info[kBritain].relation[kPrussia] = RELATION_NEUTRAL;
    const int corps = placed_corps();
    ASSERT_GE(corps, 0);
    unit_selected = corps;
    const int infantry = unit_info[corps].factors[FACTOR_INFANTRY][COUNTER::factor_current];
    clear_change_marks();
    bool shown = false;
    test::when_modal_opens([&] {
        auto* admin = dynamic_cast<Tpbemadmin*>(QApplication::activeModalWidget());
        ASSERT_NE(admin, nullptr);
        shown = true;
        EXPECT_EQ(admin->StringGrid1->rowCount(), 7) << "one row per major power";
        ASSERT_TRUE(test::click_cell(*admin->StringGrid1, kBritain, 2));
        EXPECT_EQ(admin_selected_row, kBritain + 1);
        EXPECT_EQ(admin->Edit4->text(), "Great Britain");

        admin->Edit2->setText("2");
        ASSERT_TRUE(test::click(admin->SpeedButton6));

        ASSERT_TRUE(test::choose_in_list(*admin->ComboBox1, "Prussia"));
        ASSERT_TRUE(test::choose_in_list(*admin->ComboBox3, "War"));

        ASSERT_TRUE(admin->CSpinEdit[1]->isVisible()) << "the corps' infantry";
        // The spin edit's down arrow, drawn at its lower right corner.
        QSpinBox* infantry_edit = admin->CSpinEdit[1];
        ASSERT_TRUE(test::click(infantry_edit, Qt::LeftButton, QPoint(infantry_edit->width() - 6, infantry_edit->height() - 5)));

        test::save_screenshot(admin->grab().toImage(), "pbem_admin_menu.png");
        ASSERT_TRUE(test::click(admin->SpeedButton1));
    });
    ASSERT_TRUE(test::click(map->component<gui::SpeedButton>("SpeedButton24")));

    std::string said;
    for (const auto& m : program.seam.messages) said += m.text + "; ";
    ASSERT_TRUE(shown) << said;
    EXPECT_EQ(nation_info[kBritain].pp, 5);
    EXPECT_EQ(nation_info[kBritain].relation[kPrussia], RELATION_WAR);
    EXPECT_EQ(nation_info[kPrussia].relation[kBritain], RELATION_WAR);
    EXPECT_EQ(unit_info[corps].factors[FACTOR_INFANTRY][COUNTER::factor_current], infantry - 1);
    EXPECT_NE(change_marks.changed_units[corps], 0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "OK closed the menu";
}

}  // namespace
}  // namespace ardensk
