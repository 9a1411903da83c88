// Hosting and joining a game by e-mail through the players screen, each
// step clicked where the player clicks: the seats made e-mail seats in the
// grid and the edits, "Host PBEM" with the game's name typed into the
// text-entry window, and on a second program in another folder "Join PBEM"
// with the address typed and the game-start file chosen in the file dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "demo_program.h"
#include "dialogs/forms/text_entry_form.h"
#include "games/forms/players_form.h"
#include "games/player_record.h"
#include "model/queries/nation_queries.h"
#include "model/store/store.h"
#include "model/util/version.h"
#include "support/temp_folder.h"
#include "ui/forms/main_menu_form.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"
#include "ui_support.h"
#include "windows/player_clicks.h"

namespace ardensk {
namespace {

namespace fs = std::filesystem;

constexpr int kMajors = 7;
const char* const kAddresses[kMajors] = {"emperor@paris.fr", "king@london.uk", "rey@madrid.es", "koenig@berlin.de",
                                         "sultan@istanbul.tr", "tsar@moscow.ru", "kaiser@wien.at"};

// Runs `player` on the modal window of type Window once it is up, waiting
// for it while another window (or none) is modal.
template <class Window, class Player>
void when_modal(Player player, int tries = 200)
{
    QTimer::singleShot(10, [player, tries] {
        auto* window = dynamic_cast<Window*>(QApplication::activeModalWidget());
        if (window == nullptr) {
            if (tries > 0) when_modal<Window>(player, tries - 1);
            else ADD_FAILURE() << "the window did not come";
            return;
        }
        player(*window);
    });
}

// Types `text` into the text-entry window's field and clicks OK.
void type_and_confirm(const std::string& text)
{
    when_modal<Ttextentry>([text](Ttextentry& entry) {
        QApplication::processEvents();
        ASSERT_TRUE(test::click(entry.Edit1));
        QTest::keyClicks(entry.Edit1, QString::fromStdString(text));
        ASSERT_TRUE(test::click(entry.SpeedButton1));
    });
}

// The players screen opened from the main menu.
TPlayers& players_screen()
{
    TMainmenu& menu = test::main_menu_after_intro();
    EXPECT_TRUE(test::click(menu, "mmb1"));
    return *shell_windows().Players;
}

TEST(RemoteStartWindow, AGameByEmailIsHostedAndJoinedThroughThePlayersScreen)
{
    TempGameFolder carried;  // the game-start file on its way between the machines
    const fs::path start_copy = carried.path() / "Channel_War_gamestart.pbm";
    int hosted_turn = 0;
    int hosted_nation = -1;
    {
        test::DemoProgram program;
        ASSERT_TRUE(program.windows_made);
        TPlayers& players = players_screen();
        ASSERT_TRUE(players.isVisible());
        for (int row = 0; row < kMajors; ++row) {
            ASSERT_TRUE(test::click_cell(*players.seat_grid, row, 0));
            ASSERT_TRUE(test::choose_in_list(*players.type_list, row == 0 ? "Email Host" : "Email Client"));
            ASSERT_TRUE(test::click(players.email_edit));
            players.email_edit->selectAll();
            QTest::keyClicks(players.email_edit, kAddresses[row]);
        }
        EXPECT_EQ(players.seat_grid->item(1, 4)->text().toStdString(), kAddresses[1]);
        type_and_confirm("Channel War");
        ASSERT_TRUE(test::click(players, "SpeedButton1"));
        EXPECT_FALSE(players.isVisible()) << players.status_label->caption();
        ASSERT_TRUE(shell_windows().Map->isVisible());
        EXPECT_EQ(game_state.play_mode, PLAY_MODE_PBEM_HOST);
        EXPECT_STREQ(game_state.game_name, "Channel War");
        hosted_turn = game_state.turn;
        hosted_nation = game_state.current_nation;
        fs::copy_file(program.folder.path() / "commout" / "Channel_War_gamestart.pbm", start_copy);
    }
    test::DemoProgram program;
    ASSERT_TRUE(program.windows_made);
    fs::copy_file(start_copy, program.folder.path() / "commin" / "Channel_War_gamestart.pbm",
                  fs::copy_options::overwrite_existing);
    TPlayers& players = players_screen();
    ASSERT_TRUE(players.isVisible());
    type_and_confirm("King@London.uk");
    when_modal<QFileDialog>([](QFileDialog& dialog) {
        QApplication::processEvents();
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        ASSERT_TRUE(test::click(name));
        QTest::keyClicks(name, "Channel_War_gamestart.pbm");
        QApplication::processEvents();
        // The name's completion list is closed with Escape, as a player
        // closes it, before Open is clicked.
        if (QWidget* popup = QApplication::activePopupWidget()) QTest::keyClick(popup, Qt::Key_Escape);
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
        QPushButton* open = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open);
        ASSERT_NE(open, nullptr);
        ASSERT_TRUE(test::click(open));

    });
    ASSERT_TRUE(test::click(players, "SpeedButton2"));
    EXPECT_FALSE(players.isVisible()) << players.status_label->caption();
    ASSERT_TRUE(shell_windows().Map->isVisible());
    EXPECT_EQ(game_state.play_mode, PLAY_MODE_PBEM_CLIENT);
    EXPECT_EQ(get_local_nation(), 1);
    EXPECT_EQ(game_state.turn, hosted_turn);
    EXPECT_EQ(game_state.current_nation, hosted_nation);
    for (const auto& m : program.seam.messages) ADD_FAILURE() << "unexpected message: " << m.text;
}

// A seat table that does not suit a game by e-mail is refused in the red
// status line before any name is asked; a join whose address entry is
// cancelled asks nothing more and starts nothing.
TEST(RemoteStartWindow, ARefusedOrCancelledStartLeavesThePlayersScreenOpen)
{
    test::DemoProgram program;
    ASSERT_TRUE(program.windows_made);
    TPlayers& players = players_screen();
    ASSERT_TRUE(players.isVisible());
    // A developer's build lets Human seats into a game by e-mail.
    if (!is_dev_build()) {
        ASSERT_TRUE(test::click(players, "SpeedButton1"));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(players.status_label->isVisible());
        EXPECT_EQ(players.status_label->caption(), "That Seat Is Of The Wrong Type");
        EXPECT_EQ(program.seam.beeps, 1);
    }

    when_modal<Ttextentry>([](Ttextentry& entry) {
        QApplication::processEvents();
        ASSERT_TRUE(test::click(entry.SpeedButton2));
    });
    ASSERT_TRUE(test::click(players, "SpeedButton2"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(players.isVisible());
    EXPECT_EQ(game_state.in_progress, 0);
}

}  // namespace
}  // namespace ardensk
