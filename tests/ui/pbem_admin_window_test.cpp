// The administration menu on the demo game, opened from the map's tool bar
// and driven as the host drives it: a seat chosen in the grid, points
// given, a war set between two other powers, a unit's factors changed, and
// OK; a picture of the menu goes into the build folder. In a game by e-mail
// the host plays a late player's part with the computer or skips it, and
// the part goes out as a sealed turn file that another machine takes.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "demo_land_move.h"
#include "demo_program.h"
#include "games/comm_admin_key.h"
#include "games/comm_file_apply.h"
#include "games/comm_file_writer.h"
#include "games/comm_header_record.h"
#include "games/forms/pbem_admin_form.h"
#include "games/pbem_admin.h"
#include "games/player_record.h"
#include "model/context/game_context.h"
#include "model/headlines/debug_log.h"
#include "model/queries/game_clock.h"
#include "model/session/map_selection.h"
#include "model/session/option_queries.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "model/units/unit_classes.h"
#include "platform/paths.h"
#include "rules/nations/nation_codes.h"
#include "turns/pbem_admin_turns.h"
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

// The demo game played on hot-seat to France's part of a phase, then by
// e-mail: Great Britain's seat hosts it at this machine and holds the game's
// key, France and the other majors play far away, each with an address of
// its own, and the sequence counter stands at 3.
class PbemAdminTurnTools : public PbemAdminWindow {
protected:
    static constexpr int kFrance = 0;
    static constexpr int kSpain = 2;

    void host_by_email_at(int phase_type)
    {
        ASSERT_TRUE(test::play_to_french_phase(phase_type));
        game_state.play_mode = PLAY_MODE_PBEM_HOST;
        for (int seat = 0; seat < kMajorPowerCount; ++seat) {
            player_info[seat].type =
                static_cast<std::int8_t>(seat == kBritain ? PLAYER_TYPE_EMAIL_HOST : PLAYER_TYPE_EMAIL_CLIENT);
            char address[32];
            std::snprintf(address, sizeof address, "seat%d@ardensk.test", seat);
            set_text(player_info[seat].email, address);
        }
        ASSERT_EQ(choose_admin_key(), 1);
        set_text(game_context.saved_game.save_header.sequence, "3");
        clear_change_marks();
        std::filesystem::remove_all(resolve_game_path(kCommOutFolder));
        std::filesystem::create_directories(resolve_game_path(kCommOutFolder));
        part = {game_state.phase, game_state.year, game_state.month};
        spains_machine = std::make_unique<GameContext>(game_context);
        map->FormActivate();
        program.seam.messages.clear();
        program.seam.questions.clear();
        clear_debug_log();
    }

    // Opens the menu from the tool bar, runs `inside` in it and leaves it
    // with OK.
    template <typename Inside>
    void in_the_menu(Inside inside)
    {
        bool shown = false;
        test::when_modal_opens([&] {
            auto* admin = dynamic_cast<Tpbemadmin*>(QApplication::activeModalWidget());
            ASSERT_NE(admin, nullptr);
            shown = true;
            inside(*admin);
            ASSERT_TRUE(test::click(admin->SpeedButton1));
        });
        ASSERT_TRUE(test::click(map->component<gui::SpeedButton>("SpeedButton24")));
        ASSERT_TRUE(shown) << said();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "OK closed the menu: " << said();
    }

    std::string said() const
    {
        std::string text;
        for (const auto& m : program.seam.messages) text += m.text + "; ";
        return text;
    }

    // The game path of France's turn file of the part the host acted in.
    std::string french_turn_file() const
    {
        const auto name = comm_file_name(COMM_MOVE_FILE, kFrance, part.year, part.month, part.phase);
        return name ? std::string(kCommOutFolder) + "\\" + *name : "";
    }

    static bool nothing_sent()
    {
        return std::filesystem::is_empty(resolve_game_path(kCommOutFolder));
    }

    // How many lines of the developer log hold the text.
    static int logged(const std::string& text)
    {
        int count = 0;
        for (const std::string& line : debug_log_lines()) count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    // France's units on the map, as (unit, area) pairs.
    static std::vector<std::pair<int, int>> french_units_on_map()
    {
        std::vector<std::pair<int, int>> units;
        for (int unit : unit_info.used_indices())
            if (unit_info[unit].nation == kFrance && unit_info[unit].area >= 0)
                units.emplace_back(unit, unit_info[unit].area);
        return units;
    }

    static bool read_header(const std::string& game_path, COMM_HEADER& header)
    {
        std::ifstream in(resolve_game_path(game_path), std::ios::binary);
        return static_cast<bool>(in.read(reinterpret_cast<char*>(&header), sizeof header));
    }

    // The live game becomes Spain's machine as it stood before the host
    // acted: its own seat a person's, the secret half of the key unknown.
    void become_spains_machine()
    {
        game_context = *spains_machine;
        game_state.play_mode = PLAY_MODE_PBEM_CLIENT;
        player_info[kSpain].type = PLAYER_TYPE_HUMAN;
        std::memset(game_context.saved_game.save_header.admin_key_seed, 0,
                    sizeof game_context.saved_game.save_header.admin_key_seed);
    }

    struct Part {
        int phase = -1;
        int year = 0;
        int month = 0;
    } part;
    std::unique_ptr<GameContext> spains_machine;
};

// A turn tool of the menu, the phase it is used in, its question and
// whether the computer plays the part.
struct TurnToolCase {
    const char* name;
    int phase_type;
    gui::SpeedButton* Tpbemadmin::*button;
    const char* question;
    bool computer_plays;
};

void PrintTo(const TurnToolCase& c, std::ostream* os) { *os << c.name; }

const TurnToolCase kQuickPlayInBuilds{"QuickPlay", PHASE_BUILDS, &Tpbemadmin::SpeedButton2,
                                      "Use AI For Current Player Phase", true};
const TurnToolCase kSkipInNavalMoves{"Skip", PHASE_NAVAL_MOVE, &Tpbemadmin::SpeedButton5,
                                     "Skip Current Player Phase", false};

class PbemAdminTurnToolSent : public PbemAdminTurnTools, public ::testing::WithParamInterface<TurnToolCase> {};

TEST_P(PbemAdminTurnToolSent, TheHostSendsFrancesPartAsASealedTurnFileThatSpainsMachineTakes)
{
    host_by_email_at(GetParam().phase_type);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(game_state.current_nation, kFrance);
    const std::string created = std::string(phase_name_at(part.phase)) + " Turn File Created For France";
    program.seam.answer(ANSWER_YES);
    in_the_menu([&](Tpbemadmin& admin) {
        ASSERT_TRUE(test::click(admin.*GetParam().button));
        EXPECT_EQ(program.seam.count_messages(created), 1) << said();
    });
    ASSERT_EQ(program.seam.questions.size(), 1U);
    EXPECT_EQ(program.seam.questions[0].text.substr(0, program.seam.questions[0].text.find('\n')),
              GetParam().question);
    EXPECT_NE(game_state.current_nation, kFrance) << "the turn moved on";
    EXPECT_STREQ(game_context.saved_game.save_header.sequence, "4");
    // The computer's builds for France begin with their banner in the log.
    EXPECT_EQ(logged("Reinforcing Nation = France"), GetParam().computer_plays ? 1 : 0);
    EXPECT_EQ(logged("[AI "), GetParam().computer_plays ? 1 : 0) << "no other computer part was played";

    const std::string file = french_turn_file();
    COMM_HEADER header{};
    ASSERT_TRUE(read_header(file, header)) << file;
    EXPECT_EQ(header.sender, kFrance);
    EXPECT_EQ(header.admin_marker, admin_key_marker());
    EXPECT_NE(header.admin_marker, 0);
    EXPECT_EQ(header.sequence, 4) << "the counter was 3";

    const int next = game_state.current_nation;
    const std::int32_t money = nation_info[kFrance].money;
    const auto units = french_units_on_map();
    become_spains_machine();
    EXPECT_EQ(process_move_file(file), 1) << said();
    EXPECT_STREQ(game_context.saved_game.save_header.sequence, "4");
    EXPECT_EQ(game_state.current_nation, next);
    EXPECT_EQ(nation_info[kFrance].money, money);
    EXPECT_EQ(french_units_on_map(), units);
}

INSTANTIATE_TEST_SUITE_P(Tools, PbemAdminTurnToolSent, ::testing::Values(kQuickPlayInBuilds, kSkipInNavalMoves),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// Only Yes goes on: No and a cancelled question leave the part unplayed.
struct UnconfirmedCase {
    const char* name;
    TurnToolCase tool;
    int answer;
};

void PrintTo(const UnconfirmedCase& c, std::ostream* os) { *os << c.name; }

class PbemAdminTurnToolUnconfirmed : public PbemAdminTurnTools,
                                     public ::testing::WithParamInterface<UnconfirmedCase> {};

TEST_P(PbemAdminTurnToolUnconfirmed, LeavesFranceToPlayAndSendsNothing)
{
    host_by_email_at(GetParam().tool.phase_type);
    ASSERT_FALSE(HasFatalFailure());
    program.seam.answer(GetParam().answer);
    in_the_menu([&](Tpbemadmin& admin) { ASSERT_TRUE(test::click(admin.*GetParam().tool.button)); });
    ASSERT_EQ(program.seam.questions.size(), 1U) << "the host was asked";
    EXPECT_EQ(game_state.current_nation, kFrance);
    EXPECT_EQ(game_state.phase, part.phase);
    EXPECT_STREQ(game_context.saved_game.save_header.sequence, "3");
    EXPECT_TRUE(nothing_sent());
    EXPECT_EQ(said().find("Turn File Created"), std::string::npos) << said();
}

INSTANTIATE_TEST_SUITE_P(Answers, PbemAdminTurnToolUnconfirmed,
                         ::testing::Values(UnconfirmedCase{"QuickPlayNo", kQuickPlayInBuilds, ANSWER_NO},
                                           UnconfirmedCase{"QuickPlayCancel", kQuickPlayInBuilds, ANSWER_CANCEL},
                                           UnconfirmedCase{"SkipNo", kSkipInNavalMoves, ANSWER_NO},
                                           UnconfirmedCase{"SkipCancel", kSkipInNavalMoves, ANSWER_CANCEL}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(PbemAdminTurnTools, SkipIsRefusedInALandMovementPhase)
{
    host_by_email_at(PHASE_LAND_MOVE);
    ASSERT_FALSE(HasFatalFailure());
    program.seam.answer(ANSWER_YES);
    in_the_menu([&](Tpbemadmin& admin) {
        ASSERT_TRUE(admin.SpeedButton5->isVisible());
        ASSERT_TRUE(test::click(admin.SpeedButton5));
        EXPECT_EQ(program.seam.count_messages(kAdminCannotSkipLandText), 1) << said();
    });
    EXPECT_TRUE(program.seam.questions.empty()) << "refused before asking";
    EXPECT_EQ(game_state.current_nation, kFrance);
    EXPECT_STREQ(game_context.saved_game.save_header.sequence, "3");
    EXPECT_TRUE(nothing_sent());
}

// The option is on at every machine, but only the host holds the game's key.
TEST_F(PbemAdminTurnTools, TheToolBarOffersTheMenuOnlyAtTheMachineThatHoldsTheGamesKey)
{
    host_by_email_at(PHASE_NAVAL_MOVE);
    ASSERT_FALSE(HasFatalFailure());
    auto* admin_button = map->component<gui::SpeedButton>("SpeedButton24");
    EXPECT_TRUE(test::why_not_clickable(*admin_button).empty()) << "the host's";
    become_spains_machine();
    map->FormActivate();
    EXPECT_FALSE(admin_button->isVisible()) << "Spain's";
    // Not even when Spain's machine calls itself the host.
    game_state.play_mode = PLAY_MODE_PBEM_HOST;
    map->FormActivate();
    EXPECT_FALSE(admin_button->isVisible()) << "Spain's, calling itself the host";
}

}  // namespace
}  // namespace ardensk
