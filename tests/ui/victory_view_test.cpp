// The turn information's lines and the victory screen's title and buttons
// on the usual seven-power game: a won game stops at its victory once, plays
// on when the players choose so, and stops again once the game was ended.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/layout/record_layout.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"
#include "support/golden_text.h"
#include "support/recording_map_window.h"
#include "support/sequencing_fixture.h"
#include "ui/end_of_phase.h"
#include "ui/victory_view.h"

namespace ardensk {
namespace {

class VictoryScreens : public SequencingTest {
protected:
    void SetUp() override
    {
        SequencingTest::SetUp();
        std::vector<std::string> labels(160);
        labels[59] = "Is Victorious!";
        labels[155] = "Turn Information";
        set_program_text_lines(TEXT_LABELS, labels);
        OPTION& music = build.option(1, "", true);
        set_text(music.text, "UMusic");
        game_state.phase = kDiplomacyIndex;
        game_state.current_nation = MAJOR_FRANCE;
        game_state.in_progress = 1;
    }
    // Ends the diplomacy phase of the nation to play, which nothing but a
    // victory holds back; true when the victory screen was shown.
    bool end_shows_victory()
    {
        window.calls.clear();
        game_state.phase = kDiplomacyIndex;
        end_phase(window);
        return std::find(window.calls.begin(), window.calls.end(), "victory " + std::to_string(MAJOR_SPAIN)) !=
               window.calls.end();
    }

    RecordingMapWindow window;
};

TEST_F(VictoryScreens, TheTurnInformationShowsTheClockTheNationAndThePhase)
{
    set_clock_date(1806, 3);
    const TurnInfo info = open_turn_info();
    expect_golden("ui/golden/turn_information.txt", {info.title, info.year, info.month, info.nation, info.phase});
}

TEST_F(VictoryScreens, TheVictoryScreenNamesTheWinnerToTheVictoryMusic)
{
    seam.sounds.clear();
    EXPECT_EQ(open_victory_screen(MAJOR_SPAIN), std::string(nation_name_of(MAJOR_SPAIN)) + " Is Victorious!");
    EXPECT_EQ(seam.sounds, std::vector<std::string>{".\\Sounds\\victory.wav"});
}

TEST_F(VictoryScreens, PlayingOnLetsEveryLaterEndOfPhaseGoPastTheVictory)
{
    nation_info[MAJOR_SPAIN].vp = 1000;
    ASSERT_TRUE(end_shows_victory());
    EXPECT_EQ(game_state.current_nation, MAJOR_FRANCE);
    play_on_after_won_game();
    for (int end = 0; end < 3; ++end) {
        const int before = game_state.current_nation;
        EXPECT_FALSE(end_shows_victory());
        EXPECT_NE(game_state.current_nation, before);
    }
    EXPECT_EQ(game_state.in_progress, 1);
}

TEST_F(VictoryScreens, EndingTheGameLeavesNoGameRunningAndTheNextGameStopsAtItsVictory)
{
    nation_info[MAJOR_SPAIN].vp = 1000;
    play_on_after_won_game();
    end_game_after_victory();
    EXPECT_EQ(game_state.in_progress, 0);
    EXPECT_TRUE(end_shows_victory());
}

}  // namespace
}  // namespace ardensk
