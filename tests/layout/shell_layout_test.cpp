// The layout and text readability checks over the program's windows on the
// demo game, at this program's screen size: the main menu, the players
// screen, the map window in every phase on both pages of its buttons, the
// dialogs, and every other window, no form unchecked unless named here with
// its reason. A picture of each goes into the build folder.
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <typeinfo>

#include "demo_program.h"
#include "dialogs/forms/question_form.h"
#include "dialogs/forms/text_entry_form.h"
#include "dialogs/forms/xfer_form.h"
#include "dialogs/option_record.h"
#include "dialogs/transfers.h"
#include "games/forms/players_form.h"
#include "games/player_record.h"
#include "layout_expectation.h"
#include "model/queries/play_order.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/units/mark_lists.h"
#include "rules/peace/forms/surrender_parms_form.h"
#include "ui/editor/forms/scenario_editor_form.h"
#include "ui/editor/scenario_editor.h"
#include "ui/forms/about_form.h"
#include "ui/forms/help_form.h"
#include "ui/forms/main_menu_form.h"
#include "ui/forms/map_form.h"
#include "ui/forms/money_form.h"
#include "ui/forms/move_order_form.h"
#include "ui/forms/nation_list_form.h"
#include "ui/forms/shell_windows.h"
#include "ui/phase_buttons.h"
#include "ui_support.h"
#include "windows/map_steps.h"
#include "windows/player_clicks.h"

namespace ardensk {
namespace {

using test::expect_no_layout_faults;

// The demo program at its main menu, shown as after the intro.
class ShellLayout : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.windows_made);
        menu().show();
        menu().FormActivate();
        QApplication::processEvents();
    }
    static TMainmenu& menu() { return *shell_windows().Mainmenu; }

    test::DemoProgram program;
};

TEST_F(ShellLayout, TheMainMenuHasNoLayoutFaults)
{
    expect_no_layout_faults(menu(), "main_menu");
    test::expect_readable_texts(menu(), "main_menu");
}

TEST_F(ShellLayout, ThePlayersScreenHasNoLayoutFaults)
{
    ASSERT_TRUE(test::click(menu(), "mmb1"));
    expect_no_layout_faults(*shell_windows().Players, "players_screen");
    test::expect_readable_texts(*shell_windows().Players, "players_screen");
}

TEST_F(ShellLayout, TheMapWindowHasNoLayoutFaultsInAnyPhaseOnEitherPageOfItsButtons)
{
    TMap* map = test::start_game_by_clicks();
    ASSERT_NE(map, nullptr);
    std::set<int> types_seen;
    for (int phase = 0; phase < kPhaseCount; ++phase) {
        if (!phase_defs[phase].in_use()) continue;
        const int type = phase_defs[phase].type;
        if (!types_seen.insert(type).second) continue;
        for (int page = 0; page < 2; ++page) {
            game_context.phase_buttons.phase_button_page = page;
            map->set_phase_buttons(phase, 1);
            expect_no_layout_faults(*map, "map_phase_type" + std::to_string(type) + "_page" + std::to_string(page));
        }
    }
}

// The seat of the turn in a game by e-mail or over the network, with the
// host's administration allowed: the top bar shows the communication buttons
// and the administration button besides the tool bar.
struct RemoteSeat {
    const char* name;
    int play_mode;
    int seat_type;
};

class RemoteSeatLayout : public ShellLayout, public ::testing::WithParamInterface<RemoteSeat> {};

TEST_P(RemoteSeatLayout, TheMapWindowsTopBarHasNoLayoutFaultsWithTheCommunicationButtons)
{
    TMap* map = test::start_game_by_clicks();
    ASSERT_NE(map, nullptr);
    game_state.play_mode = static_cast<std::int8_t>(GetParam().play_mode);
    player_info[game_state.current_nation].type = static_cast<std::int8_t>(GetParam().seat_type);
    ASSERT_TRUE(option_table.used(kOptionIndexHostAdmin)) << "the demo's options have the host's administration";
    option_table[kOptionIndexHostAdmin].on = 1;
    map->FormActivate();
    for (const char* name : {"SpeedButton20", "SpeedButton22", "SpeedButton23"})
        EXPECT_TRUE(map->named<gui::SpeedButton>(name)->isVisible()) << name;
    expect_no_layout_faults(*map, std::string("map_top_bar_") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Seats, RemoteSeatLayout,
                         ::testing::Values(RemoteSeat{"email_host", PLAY_MODE_PBEM_HOST, PLAYER_TYPE_EMAIL_HOST},
                                           RemoteSeat{"network_host", PLAY_MODE_IP_HOST, PLAYER_TYPE_HOST_IP}),
                         [](const auto& seat) { return std::string(seat.param.name); });

// The help window, opened by the phase help button, and the peace
// conditions window, opened by the tool bar's surrender button, in a game.
TEST_F(ShellLayout, TheHelpAndThePeaceConditionsWindowsHaveNoLayoutFaults)
{
    TMap* map = test::start_game_by_clicks();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(test::click(map->phase_help_button));
    THelp& help = *shell_windows().Help;
    ASSERT_TRUE(help.isVisible());
    expect_no_layout_faults(help, "help_window");
    test::expect_readable_texts(help, "help_window");
    help.hide();

    gui::SpeedButton* surrender = nullptr;
    for (int k = 0; k < kToolbarButtons; ++k)
        if (std::string(game_context.game_definition.button_defs.tool_actions[k]) == "showsurrendersettings")
            surrender = map->component<gui::SpeedButton>(toolbar_button_name(k));
    if (surrender == nullptr) GTEST_SKIP() << "the demo's tool bar has no surrender button";
    bool seen = false;
    test::when_modal_opens([&] {
        auto* window = dynamic_cast<Tsurrenderparms*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        seen = true;
        expect_no_layout_faults(*window, "peace_conditions_window");
        test::expect_readable_texts(*window, "peace_conditions_window");
        EXPECT_TRUE(test::click(window->SpeedButton2));
    });
    ASSERT_TRUE(test::click(surrender));
    EXPECT_TRUE(seen);
}

// The dialogs that exist, shown over the main menu as the game shows them.
TEST_F(ShellLayout, TheDialogsHaveNoLayoutFaults)
{
    TAbout& about = *shell_windows().About;
    about.show();
    expect_no_layout_faults(about, "about_box");
    test::expect_readable_texts(about, "about_box");
    about.hide();

    Tplayerqa question(QuestionWindow{"France", "Great Britain Asks For An Alliance.", "Do You Accept?", true, true});
    question.show();
    expect_no_layout_faults(question, "question_window");
    test::expect_readable_texts(question, "question_window");
    question.hide();

    Ttextentry password(1, "Enter It Again", "Enter A Password", "France");
    password.show();
    expect_no_layout_faults(password, "text_entry_window");
    test::expect_readable_texts(password, "text_entry_window");
    password.hide();

    // The host and join starts ask for a text with Cancel beside OK.
    Ttextentry address(0, "", "Please Enter Your Email Address", "Your Email Address");
    address.show();
    expect_no_layout_faults(address, "address_entry_window");
    test::expect_readable_texts(address, "address_entry_window");
    address.hide();

    TPendingWindow pending("still to come");
    pending.show();
    expect_no_layout_faults(pending, "window_still_to_come");
    pending.hide();
}

// The scenario editor opened by the main menu's editor button, with its
// lower panel shown for a new scenario, France picked and one of its units.
TEST_F(ShellLayout, TheScenarioEditorHasNoLayoutFaultsWithItsPanelShown)
{
    menu().editor_button->show();
    ASSERT_TRUE(test::click(menu(), "editor"));
    auto* editor = dynamic_cast<Tseditor*>(find_shell_window("seditor"));
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->isVisible());
    expect_no_layout_faults(*editor, "scenario_editor");
    // The first free user slot (a developer's build lists the reserved
    // slots above it).
    const QList<QListWidgetItem*> free = editor->ListBox2->findItems(kEmptySlotLine, Qt::MatchExactly);
    ASSERT_FALSE(free.isEmpty());
    QListWidgetItem* first = free.front();
    ASSERT_TRUE(test::click(editor->ListBox2->viewport(), Qt::LeftButton, editor->ListBox2->visualItemRect(first).center()));
    ASSERT_TRUE(test::choose_in_list(*editor->ComboBox6, "Europe 1805"));
    program.seam.answer(ANSWER_YES);
    ASSERT_TRUE(test::click(*editor, "newscenario"));
    ASSERT_TRUE(editor->Panel1->isVisible());
    ASSERT_TRUE(test::choose_in_list(*editor->ComboBox1, "France"));
    ASSERT_GT(editor->ComboBox2->count(), 0);
    ASSERT_TRUE(test::choose_in_list(*editor->ComboBox2, editor->ComboBox2->itemText(0).toStdString()));
    expect_no_layout_faults(*editor, "scenario_editor_panel");
}

// The dialogs of play, opened in a game as the map's actions open them and
// filled with the demo's nations.
TEST_F(ShellLayout, TheDialogsOfPlayHaveNoLayoutFaultsInAGame)
{
    TMap* map = test::start_game_by_clicks();
    ASSERT_NE(map, nullptr);
    const auto check_and_close = [](std::string what, auto close) {
        test::when_modal_opens([what, close] {
            QWidget* window = QApplication::activeModalWidget();
            ASSERT_NE(window, nullptr);
            expect_no_layout_faults(*window, what);
            close(*window);
        });
    };
    const auto cancel = [](QWidget& window) { static_cast<gui::Form&>(window).close_modal(gui::MODAL_CANCEL); };
    for (const char* name : {"Options", "reactions", "skipform", "gov", "Turninfo", "prisoners", "bankstatement",
                             "nationsview", "gps", "psa", "unitview"}) {
        check_and_close(std::string("dialog_") + name, cancel);
        find_shell_window(name)->show_modal();
    }
    check_and_close("dialog_victory", cancel);
    find_shell_window("victory")->Tag = game_state.current_nation;
    find_shell_window("victory")->show_modal();
    check_and_close("dialog_money", cancel);
    dynamic_cast<Tmoney*>(find_shell_window("money"))->ask(MONEY_USE_GIFT, game_state.current_nation, 1);
    for (int n = 0; n < 10; ++n) nation_marks[static_cast<std::size_t>(n)] = 1;
    check_and_close("dialog_nation_choice", cancel);
    dynamic_cast<Tnationlist*>(find_shell_window("nationlist"))->choose("Select Ally...");
    // The nation to play holds the choice of the land movement's order.
    constexpr int kLandMovement = 5;
    nation_info[game_state.current_nation].play_order[phase_group_of_index(kLandMovement)][0] = 1;
    check_and_close("dialog_order_of_moves", cancel);
    dynamic_cast<Tselectmove*>(find_shell_window("selectmove"))->show_for(kLandMovement);
}

// The reports, opened in a game as the map's actions open them: their texts
// read on the parchment.
TEST_F(ShellLayout, TheReportsTextsReadInAGame)
{
    TMap* map = test::start_game_by_clicks();
    ASSERT_NE(map, nullptr);
    for (const char* name : {"nationsview", "gps", "psa", "unitview"}) {
        test::when_modal_opens([name] {
            auto* window = dynamic_cast<gui::Form*>(QApplication::activeModalWidget());
            ASSERT_NE(window, nullptr);
            test::expect_readable_texts(*window, std::string("report_") + name);
            window->close_modal(gui::MODAL_CANCEL);
        });
        find_shell_window(name)->show_modal();
    }
}

// The file dialogs of Load Game on the main menu and Save Game on the map's
// tool bar, as a player opens them; each is closed unused.
TEST_F(ShellLayout, TheLoadAndSaveFileDialogsHaveNoLayoutFaults)
{
    bool seen = false;
    const auto check_and_close = [&seen](std::string what) {
        seen = false;
        test::when_modal_opens([&seen, what] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            seen = true;
            expect_no_layout_faults(*dialog, what);
            dialog->close();
        });
    };
    check_and_close("file_dialog_load_game");
    ASSERT_TRUE(test::click(menu(), "mmb2"));
    EXPECT_TRUE(seen);

    TMap* map = test::start_game_by_clicks();
    ASSERT_NE(map, nullptr);
    check_and_close("file_dialog_save_game");
    ASSERT_TRUE(test::click_toolbar_action(*map, "savegame"));
    EXPECT_TRUE(seen);
}

// The builds and transfers dialog over France's first setup, as the map's
// orders open it: building land forces (five columns and the budget) and
// reinforcing a corps from the pool (the source shown).
TEST_F(ShellLayout, TheBuildsAndTransfersDialogHasNoLayoutFaults)
{
    TMap* map = test::start_game_by_clicks();
    ASSERT_NE(map, nullptr);
    const int france = game_state.current_nation;
    int corps = -1;
    for (int unit : unit_info.used_indices())
        if (unit_info[unit].nation == france && ainfo.used(unit_info[unit].area) && corps == -1 &&
            unit_info[unit].factors[FACTOR_INFANTRY][COUNTER::factor_maximum] > 0)
            corps = unit;
    ASSERT_NE(corps, -1);
    const struct {
        int type;
        int from;
        int to;
        const char* what;
    } kinds[] = {{XTbuildland, -1, france, "xfer_dialog_builds"}, {XTpooltounit, -1, corps, "xfer_dialog_reinforce"}};
    for (const auto& kind : kinds) {
        setup_xfer(france, kind.type, kind.from, kind.to);
        Txfer dialog(map);
        dialog.Tag = france;
        dialog.FormActivate();
        dialog.show();
        expect_no_layout_faults(dialog, kind.what);
        dialog.hide();
    }
}

// The windows made at start that the tests above check in the state a
// player meets them in (a game running, a button pressed).
const std::set<std::string> kCheckedInTheirOwnTest = {"Mainmenu", "Players", "Map", "Help", "surrenderparms"};

// Every other window the program makes at start is checked as it opens.
TEST_F(ShellLayout, EveryOtherWindowMadeAtStartHasNoLayoutFaults)
{
    for (const char* name : kShellWindowNames) {
        if (kCheckedInTheirOwnTest.count(name) != 0) continue;
        gui::Form* window = find_shell_window(name);
        ASSERT_NE(window, nullptr) << name << " is not made at start";
        window->show();
        expect_no_layout_faults(*window, std::string("window_") + name);
        test::expect_readable_texts(*window, std::string("window_") + name);
        window->hide();
    }
}

// The forms made for one use rather than at start, and where each is
// checked, or why it is not yet.
const std::map<std::string, std::string> kFormsMadePerUse = {
    {"Tplayerqa", "checked by TheDialogsHaveNoLayoutFaults"},
    {"Ttextentry", "checked by TheDialogsHaveNoLayoutFaults"},
    {"Tcombatscr", "checked by TheBattleWindowHasNoLayoutFaultsAtAnyStepOfADemoBattle"},
    {"Tgendlg", "checked by TheStandingOrdersDialogHasNoLayoutFaults"},
    {"Texternalcombat", "checked by TheExternalCombatDialogHasNoLayoutFaults"},
    {"Txfer", "checked by TheBuildsAndTransfersDialogHasNoLayoutFaults"},
    {"Tpbemadmin", "checked by TheAdministrationMenuHasNoLayoutFaults"},
    {"TCheater", "made at start only in developer builds; checked by TheDeveloperDialogHasNoLayoutFaults"},
};

std::string class_name_of(const gui::Form& form)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(form).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : typeid(form).name();
    std::free(demangled);
    const std::string prefix = "ardensk::";
    return name.starts_with(prefix) ? name.substr(prefix.size()) : name;
}

// The window classes the forms' headers declare.
std::set<std::string> declared_form_classes()
{
    namespace fs = std::filesystem;
    const std::regex declaration(R"(^class (T\w+) : public gui::Form\b)");
    std::set<std::string> classes;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(ARDENSK_SOURCE_DIR) / "src")) {
        const fs::path& path = entry.path();
        if (path.extension() != ".h" || path.parent_path().filename() != "forms") continue;
        std::ifstream in(path);
        std::smatch match;
        for (std::string line; std::getline(in, line);)
            if (std::regex_search(line, match, declaration)) classes.insert(match[1]);
    }
    return classes;
}

// A new window class must be made at start (and so checked above) or be
// named among the forms made per use, with where it is checked.
TEST_F(ShellLayout, EveryFormIsMadeAtStartOrNamedWithItsCheck)
{
    std::set<std::string> made_at_start;
    for (const gui::Form* window : shell_windows().all) made_at_start.insert(class_name_of(*window));
    const std::set<std::string> declared = declared_form_classes();
    EXPECT_GE(declared.size(), made_at_start.size());
    for (const std::string& form : declared)
        EXPECT_TRUE(made_at_start.count(form) != 0 || kFormsMadePerUse.count(form) != 0)
            << form << " is neither made at start nor named among the forms made per use";
    for (const auto& [form, check] : kFormsMadePerUse)
        EXPECT_TRUE(declared.count(form) != 0) << form << " is named but no longer declared";
}

}  // namespace
}  // namespace ardensk
