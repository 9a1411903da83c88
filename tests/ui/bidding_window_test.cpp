// The bid form, opened from the main menu's bidding button and filled in
// as a player fills it: his bid file saved, gathered into a master file and
// loaded back under his password; and the players screen's two bid buttons
// making seats of a master file and of a bid selection file. A picture of
// the form goes into the build folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <memory>

#include "demo_program.h"
#include "dialog_windows.h"
#include "games/bidding.h"
#include "games/forms/bidding_form.h"
#include "games/forms/players_form.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"
#include "ui/forms/main_menu_form.h"
#include "ui/forms/shell_windows.h"
#include "ui_support.h"
#include "windows/layout_check.h"
#include "windows/modal_answers.h"
#include "windows/player_clicks.h"

namespace ardensk {
namespace {

namespace fs = std::filesystem;

// Once a file dialog (not the form under it) is the modal window, it is
// answered with `name` typed; then `after` runs, to answer the next one.
void answer_file_dialog(std::string name, test::FileDialogSeen& seen, std::function<void()> after = {},
                        int passes_left = 400)
{
    QTimer::singleShot(0, qApp, [name, &seen, after, passes_left] {
        if (qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) == nullptr) {
            if (passes_left > 0) return answer_file_dialog(name, seen, after, passes_left - 1);
            ADD_FAILURE() << "no file dialog opened";
            return;
        }
        test::when_file_dialog_opens(name, seen);
        if (after) QTimer::singleShot(0, qApp, after);
    });
}

void type_into(QWidget* field, const std::string& text)
{
    ASSERT_TRUE(test::click(field));
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, QString::fromStdString(text));
}

// Clicks a bid cell where the grid draws it and types the bid into its editor.
void type_bid(QTableWidget& grid, int column, const std::string& bid)
{
    ASSERT_TRUE(test::click_cell(grid, 1, column));
    QApplication::processEvents();
    QLineEdit* editor = nullptr;
    for (QLineEdit* open : grid.viewport()->findChildren<QLineEdit*>())
        if (open->isVisible()) editor = open;
    ASSERT_NE(editor, nullptr) << "a click on the cell opens its editor";
    QTest::keyClicks(editor, QString::fromStdString(bid));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(grid.item(1, column)->text().toStdString(), bid);
}

TEST(BiddingWindow, APlayerSavesHisBidsGathersThemIntoAMasterFileAndLoadsThemBack)
{
    test::DemoProgram program;
    ASSERT_TRUE(program.windows_made);
    TMainmenu& menu = test::main_menu_after_intro();
    const fs::path bids = program.folder.path() / "Bids";
    bool seen = false;
    test::when_dialog_opens<Tbidding>([&](Tbidding& form) {
        seen = true;
        ASSERT_EQ(form.StringGrid1->columnCount(), 7);
        EXPECT_EQ(form.StringGrid1->item(0, 0)->text().toStdString(), "France");
        EXPECT_EQ(form.StringGrid1->item(0, 6)->text().toStdString(), "Austria");
        type_into(form.Edit1, "Anna");
        type_into(form.Edit2, "anna@example.org");
        type_into(form.Edit3, "anna@example.org");
        type_into(form.Edit4, "eagle");
        type_into(form.Edit5, "eagle");
        for (int c = 0; c < 6; ++c) type_bid(*form.StringGrid1, c, std::to_string(20 - c));
        // Austria's cell still empty: the form is refused.
        ASSERT_TRUE(test::click(form.createbidfile));
        EXPECT_EQ(program.seam.count_messages("Bids must be whole numbers from 1 to 127"), 1);
        type_bid(*form.StringGrid1, 6, "3");
        const std::vector<std::string> faults = test::layout_faults(form);
        EXPECT_TRUE(faults.empty()) << test::fault_report("the bid form", faults);
        test::save_screenshot(form.grab().toImage(), "dialog_bidding.png");

        test::FileDialogSeen saved;
        answer_file_dialog("anna", saved);
        ASSERT_TRUE(test::click(form.createbidfile));
        EXPECT_EQ(saved.title, "Create/Save Player Bids");
        ASSERT_TRUE(fs::exists(bids / "anna.bids")) << "the extension is added to the name typed";
        EXPECT_EQ(fs::file_size(bids / "anna.bids"), sizeof(BID));

        // A new master file, then Anna's file added to it.
        test::FileDialogSeen master;
        test::FileDialogSeen added;
        answer_file_dialog("spring", master, [&] { answer_file_dialog("anna.bids", added); });
        ASSERT_TRUE(test::click(form.loadbid));
        EXPECT_EQ(master.title, "Save/Create Master Bid File");
        EXPECT_EQ(added.title, "Add Player Bids");
        EXPECT_EQ(form.Label5->text().toStdString(), "spring.bidmaster");
        EXPECT_EQ(form.Label6->text().toStdString(), "1 of 7 bids Loaded!");
        EXPECT_EQ(fs::file_size(bids / "spring.bidmaster"), sizeof(BID));

        // Loading her file back under her password fills the form again.
        type_into(form.Edit1, "Someone");
        program.seam.enter_password("eagle");
        test::FileDialogSeen loaded;
        answer_file_dialog("anna.bids", loaded);
        ASSERT_TRUE(test::click(form.loadbidfile));
        EXPECT_EQ(form.Edit1->text().toStdString(), "Anna");
        EXPECT_EQ(form.StringGrid1->item(1, 6)->text().toStdString(), "3");
        EXPECT_EQ(form.Label9->text().toStdString(), "anna.bids");
        ASSERT_TRUE(test::click(form.ok));
    });
    ASSERT_TRUE(test::click(menu, "mmb9"));
    EXPECT_TRUE(seen);
    EXPECT_FALSE(find_shell_window("bidding")->isVisible());
}

// A master file of two players written beside the game: the players
// screen's bids button resolves it into the seats.
TEST(BiddingWindow, ThePlayersScreensBidsButtonMakesTheWinnersTheSeats)
{
    test::DemoProgram program;
    ASSERT_TRUE(program.windows_made);
    TMainmenu& menu = test::main_menu_after_intro();
    ASSERT_TRUE(test::click(menu, "mmb1"));
    TPlayers& players = *shell_windows().Players;
    ASSERT_TRUE(players.isVisible());
    BID table[2] = {};
    set_text(table[0].name, "Anna");
    set_text(table[1].name, "Bruno");
    for (int c = 0; c < 7; ++c) {
        table[0].bids[c] = c == MAJOR_PRUSSIA ? 25 : 0;
        table[1].bids[c] = c == MAJOR_FRANCE ? 30 : 0;
    }
    const fs::path master = program.folder.path() / "Bids" / "two.bidmaster";
    std::ofstream(master, std::ios::binary).write(reinterpret_cast<const char*>(table), sizeof table);
    test::FileDialogSeen seen;
    answer_file_dialog(master.string(), seen);
    ASSERT_TRUE(test::click(players, "bids"));
    EXPECT_EQ(seen.title, "Load Master Bid File");
    EXPECT_STREQ(player_staging[MAJOR_FRANCE].name, "Bruno");
    EXPECT_STREQ(player_staging[MAJOR_PRUSSIA].name, "Anna");
    EXPECT_EQ(players.seat_grid->item(MAJOR_FRANCE, 2)->text().toStdString(), "Bruno");
    EXPECT_EQ(players.seat_grid->item(MAJOR_PRUSSIA, 5)->text().toStdString(), "25");
}

TEST(BiddingWindow, ThePlayersScreensImportButtonFillsTheSeatsFromABidSelectionFile)
{
    test::DemoProgram program;
    ASSERT_TRUE(program.windows_made);
    TMainmenu& menu = test::main_menu_after_intro();
    ASSERT_TRUE(test::click(menu, "mmb1"));
    TPlayers& players = *shell_windows().Players;
    const fs::path file = program.folder.path() / "Bids" / "spring.sel";
    {
        std::ofstream out(file, std::ios::binary);
        for (int k = 0; k < 7; ++k) out << 10 + k << ",Player " << k << ",p" << k << "@example.org\r\n";
        for (int k = 0; k < 7; ++k) out << "None,None,None,None,None,None,None\r\n";
        for (int k = 0; k < 7; ++k) out << "secret" << k << "\r\n";
    }
    test::FileDialogSeen seen;
    answer_file_dialog(file.string(), seen);
    ASSERT_TRUE(test::click(players, "bidsimport"));
    EXPECT_STREQ(player_staging[MAJOR_GREAT_BRITAIN].name, "Player 0");
    EXPECT_STREQ(player_staging[MAJOR_TURKEY].name, "Player 6");
    EXPECT_EQ(players.seat_grid->item(MAJOR_FRANCE, 2)->text().toStdString(), "Player 1");
    EXPECT_EQ(players.seat_grid->item(MAJOR_FRANCE, 5)->text().toStdString(), "11");
}

}  // namespace
}  // namespace ardensk
