// The standing orders dialog on the demo game, offscreen: the land
// movement's orders button opens it for a French corps in Paris in France's
// land movement, and its lists and buttons, clicked once it is up, decide what the
// corps keeps: OK stores the lists' choices, Cancel drops them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <string>

#include "demo_land_move.h"
#include "demo_program.h"
#include "model/session/map_selection.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "platform/gui/controls.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"
#include "ui/forms/standing_orders_form.h"
#include "ui/standing_orders_view.h"
#include "windows/player_clicks.h"

namespace ardensk {
namespace {

constexpr int kAttackRow = 2;
constexpr int kDefenseRow = 1;
constexpr int kAntiGuerrillaRow = 1;

// Once the dialog is up: its title is noted, the three lists get the rows
// of the test, and OK or Cancel is pressed.
void when_shown(std::string& title, bool ok)
{
    QTimer::singleShot(0, [&title, ok] {
        auto* dialog = dynamic_cast<Tgendlg*>(QApplication::activeModalWidget());
        EXPECT_NE(dialog, nullptr) << "the dialog is the modal window";
        // A dialog that is up but not modal is still closed, so that the
        // test goes on to its other checks.
        for (QWidget* widget : QApplication::allWidgets())
            if (dialog == nullptr && widget->isVisible()) dialog = dynamic_cast<Tgendlg*>(widget);
        ASSERT_NE(dialog, nullptr);
        // The dialog laid out and activated (which fills its lists) first.
        QApplication::processEvents();
        title = dialog->Label1->text().toStdString();
        // The rows are clicked where the dialog shows their lists; a list it
        // hides for a leader keeps the row given to it, as stored orders do.
        const int rows[3] = {kAttackRow, kDefenseRow, kAntiGuerrillaRow};
        for (int i = 0; i < 3; ++i) {
            QListWidget* list = dialog->list[i];
            if (list->isHidden()) {
                list->setCurrentRow(rows[i]);
                continue;
            }
            EXPECT_TRUE(test::click(list->viewport(), Qt::LeftButton, list->visualItemRect(list->item(rows[i])).center()));
            EXPECT_EQ(list->currentRow(), rows[i]);
        }
        EXPECT_TRUE(test::click(ok ? dialog->SpeedButton1 : dialog->SpeedButton2));
    });
}

TEST(DemoStandingOrders, TheOrdersButtonOpensTheDialogWhoseOkStoresTheChitsAndOrdersOnTheCorps)
{
    test::DemoProgram program;
    ASSERT_TRUE(program.windows_made);
    TMap& map = *shell_windows().Map;
    ASSERT_TRUE(test::start_french_land_move(map));
    // The orders button on its page, then the corps clicked on the map.
    gui::SpeedButton* orders = test::phase_button_of(map, "unitorders");
    ASSERT_NE(orders, nullptr);
    const int corps = test::press_french_corps_in_paris(map);
    ASSERT_NE(corps, -1);
    ASSERT_EQ(unit_selected, corps);
    const COUNTER before = unit_info[corps];

    // Cancel first: the choices made in the lists go with the dialog.
    std::string title;
    when_shown(title, false);
    ASSERT_TRUE(test::click(orders));
    EXPECT_EQ(title, "Preset Leader's Chit Selection");
    EXPECT_EQ(unit_info[corps].attack_chit, before.attack_chit);
    EXPECT_EQ(unit_info[corps].defense_chit, before.defense_chit);
    EXPECT_EQ(unit_info[corps].standing_orders, before.standing_orders);

    clear_change_marks();
    title.clear();
    when_shown(title, true);
    ASSERT_TRUE(test::click(orders));
    EXPECT_EQ(title, "Preset Leader's Chit Selection");
    EXPECT_EQ(unit_info[corps].attack_chit, kAttackRow);
    EXPECT_EQ(unit_info[corps].defense_chit, kDefenseRow);
    EXPECT_EQ(change_marks.changed_units[corps], 1) << "the orders travel with the next file";
    // The dialog opened again shows what the corps now keeps.
    const StandingOrdersDialog again = open_standing_orders(STANDING_ORDERS_LEADER, corps);
    EXPECT_EQ(again.lists[0].selected, kAttackRow);
    EXPECT_EQ(again.lists[1].selected, kDefenseRow);
    EXPECT_EQ(again.lists[2].selected, kAntiGuerrillaRow);
    EXPECT_NE(unit_info[corps].standing_orders, before.standing_orders);
    EXPECT_EQ(map_action_mode, 0);
}

}  // namespace
}  // namespace ardensk
