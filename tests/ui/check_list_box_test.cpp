// The check list of the window layer: the program fills it silently, the
// person's click is reported with the new tick already in place, and a
// refill with the same lines keeps the items a click is working on.
#include <gtest/gtest.h>

#include "platform/gui/check_list_box.h"
#include "platform/gui/small_controls.h"
#include "ui_support.h"

namespace ardensk {
namespace {

TEST(CheckListBox, FillsSilentlyAndReportsAClickWithItsTickInPlace)
{
    test::ensure_qt_application();
    gui::CheckListBox list;
    int clicks = 0;
    std::vector<int> seen;
    list.on_click = [&] {
        ++clicks;
        seen = list.ticks();
    };
    list.set_items({"Reparations", "Royal Marriage", "No Trading"}, {0, 1, 0}, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(list.currentRow(), 1);
    QListWidgetItem* first = list.item(0);

    list.click_item(2, true);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(list.currentRow(), 2);

    list.set_items({"Reparations", "Royal Marriage", "No Trading"}, {1, 0, 0}, -1);
    EXPECT_EQ(list.item(0), first) << "the same lines keep their items";
    EXPECT_EQ(list.ticks(), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(list.currentRow(), -1);
    list.set_items({"No Trading"}, {1}, 0);
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(clicks, 1);
}

TEST(UpDownArrows, RememberWhichArrowWasPressedLast)
{
    test::ensure_qt_application();
    gui::UpDown arrows;
    arrows.set_range(-1000, 1000);
    EXPECT_EQ(arrows.last_step(), 0);
    for (const int by : {1, -1, 1}) {
        arrows.step(by);
        EXPECT_EQ(arrows.last_step(), by);
    }
}

}  // namespace
}  // namespace ardensk
