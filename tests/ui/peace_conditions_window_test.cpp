// The peace conditions window on the demo game, opened by the map's action
// and driven by clicks where it draws its controls: OK keeps what was chosen in France's
// record, Cancel leaves the check boxes' changes behind.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "demo_hot_seat.h"
#include "demo_program.h"
#include "model/queries/nation_queries.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"
#include "rules/peace/forms/surrender_parms_form.h"
#include "rules/peace/peace_terms.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"
#include "ui/map_actions.h"
#include "ui_support.h"
#include "windows/player_clicks.h"

namespace ardensk {
namespace {

// Plays two visits to the modal window in one test, the second starting from what the first left
// in the record. when_shown queues the clicks, then run_map_action opens the window and comes back
// once a button has closed it, so the queueing has to come first. After each visit the checks read
// the live record through one reference. The window object found after the first visit serves for
// the second too, where its modal_result shows the newer answer.
constexpr int kSpain = MAJOR_SPAIN;

// Runs `player` once the window is up, then presses one of its buttons.
template <class Player>
void when_shown(Player player)
{
    // The zero delay leaves the player in Qt's event queue, where the window's own modal loop
    // picks it up. It is captured by copy because when_shown has returned by then.
    QTimer::singleShot(0, [player] {
        auto* form = dynamic_cast<Tsurrenderparms*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        player(*form);
    });
}

// Clicks the nation's line of the losers' list where the list draws it.
bool click_line(Tsurrenderparms& form, int row)
{
    // visualItemRect answers in viewport coordinates, so the viewport gets the click, not the list
    // box around it.
    return test::click(form.ListBox1->viewport(), Qt::LeftButton, form.ListBox1->visualItemRect(form.ListBox1->item(row)).center());
}

// rfind from position 0 can match only at the start of the text, which makes this a prefix test.
// The first matching line wins; -1 means there is none.
int line_of(const Tsurrenderparms& form, const std::string& start)
{
    for (int i = 0; i < form.ListBox1->count(); ++i)
        if (form.ListBox1->item(i)->text().toStdString().rfind(start, 0) == 0) return i;
    return -1;
}

TEST(PeaceConditionsWindow, TheMapsActionShowsItAndOkKeepsTheChoicesWhileCancelDropsTheCheckBoxes)
{
    test::DemoProgram program;
    ASSERT_TRUE(program.windows_made);
    TMap& map = *shell_windows().Map;
    ASSERT_TRUE(test::start_hot_seat([&map](int slot) { return map.load_scenario(slot); }));
    const int local = get_local_nation();
    ASSERT_TRUE(local >= 0 && local < kSurrenderLosers && local != kSpain);
    // War is entered on both sides, and the line looked up below as "Spain.[WAR]" depends on it.
    nation_info[local].relation[kSpain] = RELATION_WAR;
    nation_info[kSpain].relation[local] = RELATION_WAR;
    SURRENDER_TERMS& record = nation_info[local].surrender_terms;
    record.surrender_mode[kSpain] = 1;
    // The answer and the change mark start at 0, so the 1s found after OK must come from this
    // visit.
    record.offers[kSpain].accept_informal = 0;
    change_marks.changed_nations[local] = 0;

    std::string second_condition;
    when_shown([&second_condition](Tsurrenderparms& form) {
        EXPECT_EQ(form.size(), QSize(1016, 731));
        EXPECT_EQ(form.Label3->caption(), "Victory Conditions For " + std::string(nation_info[get_local_nation()].name));
        const int spain = line_of(form, "Spain.[WAR]");
        ASSERT_NE(spain, -1);
        ASSERT_TRUE(click_line(form, spain));
        ASSERT_GE(form.CheckListBox[1]->count(), 2);
        EXPECT_FALSE(form.CheckBox2->isChecked()) << "an unconditional surrender is demanded";
        // The second condition ticked and moved to the top by the up arrow.
        second_condition = form.CheckListBox[1]->item(1)->text().toStdString();
        ASSERT_TRUE(test::click_tick_box(*form.CheckListBox[1], 1));
        EXPECT_EQ(form.CheckListBox[1]->item(1)->checkState(), Qt::Checked) << "the click ticked the condition";
        ASSERT_TRUE(test::click_arrow(*form.UpDown[1], 1));
        EXPECT_EQ(form.CheckListBox[1]->item(0)->text().toStdString(), second_condition);
        EXPECT_EQ(form.CheckListBox[1]->currentRow(), 0);
        EXPECT_TRUE(test::click(form.CheckBox1));  // accept an informal peace
        test::save_screenshot(form.grab().toImage(), "peace_conditions_dialog.png");
        EXPECT_TRUE(test::click(form.SpeedButton1));
    });
    ASSERT_TRUE(run_map_action(map.actions, "showsurrendersettings"));
    auto* window = dynamic_cast<Tsurrenderparms*>(find_shell_window("surrenderparms"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->modal_result, gui::MODAL_OK);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(surrender_row_text(record.term_rows[kSpain][0]), second_condition);
    EXPECT_EQ(record.term_ticks[kSpain][0], 1);
    EXPECT_EQ(record.offers[kSpain].accept_informal, 1);
    EXPECT_EQ(change_marks.changed_nations[local], 1);

    when_shown([](Tsurrenderparms& form) {
        const int spain = line_of(form, "Spain.");
        ASSERT_NE(spain, -1);
        ASSERT_TRUE(click_line(form, spain));
        EXPECT_TRUE(form.CheckBox1->isChecked()) << "the record's answer is shown again";
        // The box is ticked when the window opens again, so this click clears it; after Cancel the
        // record must still hold 1.
        EXPECT_TRUE(test::click(form.CheckBox1));
        EXPECT_TRUE(test::click(form.CheckBox2));
        EXPECT_TRUE(test::click(form.SpeedButton2));
    });
    ASSERT_TRUE(run_map_action(map.actions, "showsurrendersettings"));
    EXPECT_EQ(window->modal_result, gui::MODAL_CANCEL);
    EXPECT_EQ(record.offers[kSpain].accept_informal, 1);
    EXPECT_EQ(record.surrender_mode[kSpain], 1);
    EXPECT_EQ(surrender_row_text(record.term_rows[kSpain][0]), second_condition);
}

}  // namespace
}  // namespace ardensk
