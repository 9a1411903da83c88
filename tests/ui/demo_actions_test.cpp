// The map window's economic and diplomacy actions on the demo data, the
// program offscreen: France declares war on Austria in its diplomacy phase
// and buys an infantry factor in Paris in its builds phase with the builds
// and transfers dialog, each through the action the phase buttons run, and
// both show in the headlines or in France's figures.
#include <gtest/gtest.h>

#include <QApplication>
#include <string>

#include "demo_hot_seat.h"
#include "demo_land_move.h"
#include "demo_program.h"
#include "dialogs/forms/xfer_form.h"
#include "model/areas/force_pools.h"
#include "model/headlines/headline_log.h"
#include "model/queries/game_clock.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "model/units/unit_record.h"
#include "rules/nations/nation_codes.h"
#include "turns/player_phase.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"
#include "ui/map_actions.h"
#include "ui/nation_panel_view.h"
#include "ui/top_bar_view.h"
#include "windows/player_clicks.h"

namespace ardensk {
namespace {

constexpr int kFrance = MAJOR_FRANCE;
constexpr int kAustria = MAJOR_AUSTRIA;
constexpr int kEnoughParts = 200;

// Ends nations' parts of phases until France's part of a phase of the type.
bool walk_to_french(int type)
{
    for (int i = 0; i < kEnoughParts; ++i) {
        if (current_phase_type() == type && game_state.current_nation == kFrance) return true;
        end_player_phase();
    }
    return false;
}

bool has_headline_ending(const std::string& text)
{
    for (const std::string& line : headline_log().headlines)
        if (line.size() >= text.size() && line.compare(line.size() - text.size(), text.size(), text) == 0) return true;
    return false;
}

bool lists_entry_starting(const std::vector<std::string>& entries, const std::string& start)
{
    for (const std::string& entry : entries)
        if (entry.rfind(start, 0) == 0) return true;
    return false;
}

TEST(DemoActions, FranceDeclaresWarOnAustriaAndBuysACorpsFactorInParisThroughTheActions)
{
    test::DemoProgram program;
    ASSERT_TRUE(program.windows_made);
    ScriptedSeam& seam = program.seam;
    TMap& map = *shell_windows().Map;
    ASSERT_TRUE(test::start_hot_seat([&map](int slot) { return map.load_scenario(slot); }));
    ASSERT_TRUE(walk_to_french(PHASE_DIPLOMACY));

    const int vienna = nation_info[kAustria].capital_area;
    ASSERT_TRUE(ainfo.used(vienna));
    map.select_map_area(0, vienna);
    const int adjustment = nation_info[kFrance].pp_adjustment;
    seam.answer(ANSWER_YES);
    ASSERT_TRUE(run_map_action(map.actions, "declarewar"));
    ASSERT_FALSE(seam.questions.empty());
    EXPECT_EQ(seam.questions.back().text, "Declaration of War\nDECLARE WAR On Austria (3 PP)?");
    EXPECT_EQ(relation_of(kFrance, kAustria), RELATION_DOW_PENDING);
    EXPECT_EQ(nation_info[kFrance].pp_adjustment, adjustment - 3);
    EXPECT_EQ(status_line().text, "France Declares War On Austria");

    ASSERT_TRUE(walk_to_french(PHASE_BUILDS));
    EXPECT_TRUE(has_headline_ending("France Declares War On Austria"));
    EXPECT_EQ(relation_of(kFrance, kAustria), RELATION_WAR);
    EXPECT_TRUE(lists_entry_starting(current_nation_panel_view().wars, "Austria"))
        << "France's panel lists the war";

    map.select_map_area(0, test::kDemoParis);
    const int money = nation_info[kFrance].money;
    const int infantry = force_pool_count(kFrance, -1, FACTOR_INFANTRY);
    // One infantry factor ordered with the up arrow of its column, OK, and
    // yes to "Builds CANNOT Be Changed.".
    bool ordered = false;
    test::when_modal_opens([&] {
        auto* dialog = dynamic_cast<Txfer*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr) << "the builds and transfers dialog is up";
        for (int k = 0; k < dialog->model().column_count; ++k)
            if (dialog->model().columns[k].type == FACTOR_INFANTRY) {
                gui::UpDown* arrows = dialog->UpDown[k];
                ordered = test::click(arrows, Qt::LeftButton, QPoint(arrows->width() / 2, arrows->height() / 4));
            }
        EXPECT_TRUE(test::click(dialog->SpeedButton1));
    });
    seam.answer(ANSWER_YES);
    ASSERT_TRUE(run_map_action(map.actions, "buildland"));
    EXPECT_TRUE(ordered);
    EXPECT_EQ(force_pool_count(kFrance, -1, FACTOR_INFANTRY), infantry + 1);
    const int paid = money - nation_info[kFrance].money;
    EXPECT_GT(paid, 0);
    EXPECT_EQ(current_nation_panel_view().funds, "Funds: $" + std::to_string(nation_info[kFrance].money));
}

}  // namespace
}  // namespace ardensk
