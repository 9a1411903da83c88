// The communication buttons of the map's top bar in a game by e-mail on the
// demo game, clicked where the bar shows them: the turn file button offers
// the expected file when none arrived, the message buttons say when no mail
// program could take the message.
#include <gtest/gtest.h>

#include <filesystem>

#include "demo_program.h"
#include "games/player_record.h"
#include "model/queries/play_mode_queries.h"
#include "model/store/store.h"
#include "ui/forms/map_form.h"
#include "ui/pbem_file_actions.h"
#include "windows/modal_answers.h"
#include "windows/player_clicks.h"

namespace ardensk {
namespace {

// The demo game started by clicks, then played by e-mail: this machine's
// seat is the host's and plays the current nation.
class PbemButtons : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.windows_made);
        map = test::start_game_by_clicks();
        ASSERT_NE(map, nullptr);
        game_state.play_mode = PLAY_MODE_PBEM_HOST;
        player_info[game_state.current_nation].type = PLAYER_TYPE_EMAIL_HOST;
        map->FormActivate();
    }

    gui::SpeedButton* button(const char* name) const
    {
        auto* found = map->component<gui::SpeedButton>(name);
        EXPECT_NE(found, nullptr) << name;
        if (found != nullptr) {
            EXPECT_TRUE(found->isVisible()) << name;
        }
        return found;
    }

    test::DemoProgram program;
    TMap* map = nullptr;
};

TEST_F(PbemButtons, TheTurnFileButtonOffersTheExpectedFileWhenNoneArrived)
{
    test::FileDialogSeen seen;
    test::when_file_dialog_opens("", seen);
    ASSERT_TRUE(test::click(button("SpeedButton20")));

    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.title, "Load PBEM Turn File");
    EXPECT_EQ(std::filesystem::path(seen.folder).filename(), "commin");
}

TEST_F(PbemButtons, TheMessageToAllButtonSaysThatNoOtherPlayerCouldBeMailed)
{
    ASSERT_TRUE(test::click(button("SpeedButton23")));
    EXPECT_EQ(program.seam.count_messages(kMailNotOpened), 1);
}

}  // namespace
}  // namespace ardensk
