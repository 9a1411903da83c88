// The standing orders dialog: what it shows for each kind of orders and what
// OK stores back into the unit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>

#include "model/session/map_selection.h"
#include "model/session/program_texts.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "support/case_print.h"
#include "support/context_test.h"
#include "ui/forms/standing_orders_form.h"
#include "ui/standing_orders_view.h"
#include "ui_support.h"
#include "windows/player_clicks.h"

namespace ardensk {
namespace {

// Unit 12 is the only unit set up here, and the number in each label text tells which line the
// dialog took it from.
class StandingOrders : public ContextTest {
protected:
    StandingOrders()
    {
        std::vector<std::string> labels(200);
        for (int n = 0; n < 200; ++n) labels[static_cast<std::size_t>(n)] = "label " + std::to_string(n);
        set_program_text_lines(TEXT_LABELS, labels);
        // Unit 12 counts as used once it has its id. Unit 13 is left alone and serves as the free
        // unit further down.
        COUNTER& u = unit_info[12];
        u.id = 12;
    }
    COUNTER& unit() { return unit_info[12]; }
};

struct OrdersCase {
    int kind;
    int stored_orders;  ///< COUNTER.standing_orders before opening
    int selected;       ///< the first list's selection when it opens
    int pick;           ///< the first list's item chosen before OK
    int after;          ///< COUNTER.standing_orders after OK
};

// GoogleTest finds this by argument type, so it has to stay in the namespace of OrdersCase;
// without it a failing case would be printed as raw bytes.
void PrintTo(const OrdersCase& c, std::ostream* os)
{
    print_fields(os, "kind", c.kind, "stored_orders", c.stored_orders, "selected", c.selected, "pick", c.pick);
}

class FirstListOrders : public StandingOrders, public ::testing::WithParamInterface<OrdersCase> {};

// Opening turns the stored order into a row, and storing turns the chosen row back into an order.
// The row is set directly in the dialog's data, so no window is needed.
TEST_P(FirstListOrders, OpensOnTheStoredOrderAndStoresTheChosenOne)
{
    const OrdersCase& c = GetParam();
    unit().standing_orders = static_cast<std::int8_t>(c.stored_orders);
    StandingOrdersDialog dialog = open_standing_orders(c.kind, 12);
    ASSERT_EQ(dialog.kind, c.kind);
    EXPECT_TRUE(dialog.lists[0].shown);
    EXPECT_FALSE(dialog.lists[1].shown || dialog.lists[2].shown);
    EXPECT_EQ(dialog.lists[0].selected, c.selected);
    dialog.lists[0].selected = c.pick;
    ASSERT_TRUE(store_standing_orders(dialog));
    EXPECT_EQ(unit().standing_orders, c.after);
}

// Garrison rows 0, 1, 2 and 3 stand for the orders 8, 9, 7 and 12, so a row is not simply an
// offset from 8. Irregulars use 8 and 10 for rows 0 and 1. In the third case nothing is picked
// (-1), and the stored 12 must survive.
INSTANTIATE_TEST_SUITE_P(Cases, FirstListOrders,
                         ::testing::Values(OrdersCase{STANDING_ORDERS_GARRISON, 8, 0, 3, 12},
                                           OrdersCase{STANDING_ORDERS_GARRISON, 7, 2, 1, 9},
                                           OrdersCase{STANDING_ORDERS_GARRISON, 12, 3, -1, 12},
                                           OrdersCase{STANDING_ORDERS_IRREGULAR, 8, 0, 1, 10},
                                           OrdersCase{STANDING_ORDERS_IRREGULAR, 10, 1, 0, 8}));

TEST_F(StandingOrders, AGarrisonOpensWithBreachStandSortieNo)
{
    unit().standing_orders = 8;
    const StandingOrdersDialog dialog = open_standing_orders(STANDING_ORDERS_GARRISON, 12);
    EXPECT_EQ(dialog.title, "Garrison Orders");
    EXPECT_EQ(dialog.lists[0].heading, "label 116");
    EXPECT_EQ(dialog.lists[0].items[static_cast<std::size_t>(dialog.lists[0].selected)], "Breach:Stand Sortie:N");
}

TEST_F(StandingOrders, FleetOrdersFillAllThreeListsFromTheLabelLines)
{
    unit().standing_orders = 2;
    unit().intercept_mode = 1;
    // 255 stands for no chit chosen and opens as row -1.
    unit().defense_chit = 255;
    StandingOrdersDialog dialog = open_standing_orders(STANDING_ORDERS_FLEET, 12);
    EXPECT_EQ(dialog.title, "label 117");
    EXPECT_EQ(dialog.lists[0].items, (std::vector<std::string>{"label 118", "label 119", "label 120", "label 121"}));
    // Labels 181 and 180 are swapped against their numbers. Storing row 1 below gives chit 1, so
    // the row is what counts, not the label line.
    EXPECT_EQ(dialog.lists[2].items, (std::vector<std::string>{"label 179", "label 181", "label 180"}));
    EXPECT_EQ(dialog.lists[0].selected, 2);
    EXPECT_EQ(dialog.lists[1].selected, 1);
    EXPECT_EQ(dialog.lists[2].selected, -1);
    dialog.lists[0].selected = 3;
    dialog.lists[1].selected = 0;
    dialog.lists[2].selected = 1;
    ASSERT_TRUE(store_standing_orders(dialog));
    EXPECT_EQ(unit().standing_orders, 3);
    EXPECT_EQ(unit().intercept_mode, 0);
    EXPECT_EQ(unit().defense_chit, 1);
    // Clearing the selection and storing once more must bring 255 back, so -1 and 255 are
    // translated in both directions.
    dialog.lists[2].selected = -1;
    store_standing_orders(dialog);
    EXPECT_EQ(unit().defense_chit, 255);
}

TEST_F(StandingOrders, ALeaderWithoutAPresetChitStores255AndKeepsItsHiddenLists)
{
    unit().attack_chit = 255;
    unit().defense_chit = 255;
    // The hidden third list still opens on row 1 for order 11. OK stores from hidden lists too, so
    // an unfilled one would overwrite the order.
    unit().standing_orders = 11;
    StandingOrdersDialog dialog = open_standing_orders(STANDING_ORDERS_LEADER, 12);
    EXPECT_EQ(dialog.title, "Preset Leader's Chit Selection");
    EXPECT_FALSE(dialog.lists[0].shown);
    EXPECT_TRUE(dialog.lists[1].shown);
    EXPECT_FALSE(dialog.lists[2].shown);
    EXPECT_EQ(dialog.lists[1].selected, -1);
    EXPECT_EQ(dialog.lists[2].selected, 1);
    ASSERT_TRUE(store_standing_orders(dialog));
    EXPECT_EQ(unit().attack_chit, 255);
    EXPECT_EQ(unit().defense_chit, 255);
    EXPECT_EQ(unit().standing_orders, 11);
}

TEST_F(StandingOrders, UnknownKindsAndFreeUnitsOpenNothingAndStoreNothing)
{
    // A kind of -1 marks a dialog that was not opened. The three calls fail for different reasons:
    // an unknown kind, a free unit and a number below the range.
    EXPECT_EQ(open_standing_orders(40, 12).kind, -1);
    EXPECT_EQ(open_standing_orders(STANDING_ORDERS_GARRISON, 13).kind, -1);
    EXPECT_EQ(open_standing_orders(STANDING_ORDERS_GARRISON, -1).kind, -1);
    EXPECT_FALSE(store_standing_orders(StandingOrdersDialog{}));
}

TEST_F(StandingOrders, TheDialogShowsTheGarrisonsOrderAndOkStoresTheOneChosen)
{
    // Qt needs its application object before the first widget is made, so this comes ahead of the
    // form.
    test::ensure_qt_application();
    unit().standing_orders = 8;
    // The selected unit and the Tag are what FormActivate has to go by, so both are set before it
    // runs.
    unit_selected = 12;
    Tgendlg dialog;
    dialog.Tag = STANDING_ORDERS_GARRISON;
    dialog.FormActivate();
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(dialog.list[0]->currentRow(), 0);
    EXPECT_TRUE(dialog.list[1]->isHidden());
    test::save_screenshot(dialog.grab().toImage(), "standing_orders_dialog.png");
    // Item rectangles are given in viewport coordinates, so the click goes to the viewport and not
    // to the list itself. The window must have been shown and laid out before.
    const auto click_row = [&dialog](int row) {
        QListWidget* list = dialog.list[0];
        return test::click(list->viewport(), Qt::LeftButton, list->visualItemRect(list->item(row)).center());
    };
    // Row 2 stands for garrison order 7, which OK writes over the 8 the unit started with.
    ASSERT_TRUE(click_row(2));
    ASSERT_TRUE(test::click(dialog.SpeedButton1));
    EXPECT_EQ(dialog.modal_result, gui::MODAL_OK);
    EXPECT_EQ(unit().standing_orders, 7);

    // The same form is activated again for the Cancel case. Row 3 would store 12, so a 7 left in
    // the unit shows that Cancel wrote nothing.
    dialog.FormActivate();
    ASSERT_TRUE(click_row(3));
    ASSERT_TRUE(test::click(dialog.SpeedButton2));
    EXPECT_EQ(dialog.modal_result, gui::MODAL_CANCEL);
    EXPECT_EQ(unit().standing_orders, 7);
}

}  // namespace
}  // namespace ardensk
