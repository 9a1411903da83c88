// The diplomacy resolution on the demo scenario: a French declaration of
// war on Austria recorded in the diplomacy phase of a hot-seat game takes
// effect when the phase walk enters the builds phase.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demo_hot_seat.h"
#include "model/headlines/headline_log.h"
#include "model/headlines/turn_headlines.h"
#include "model/queries/game_clock.h"
#include "model/queries/relation_reads.h"
#include "model/session/program_texts.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "platform/scripted_seam.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/temp_folder.h"
#include "turns/player_phase.h"

namespace ardensk {
namespace {

constexpr int kFrance = MAJOR_FRANCE;
constexpr int kAustria = MAJOR_AUSTRIA;
constexpr int kSpain = MAJOR_SPAIN;
constexpr int kEnoughParts = 200;

class DemoDiplomacyChain : public ContextTest {
protected:
    TempGameFolder folder;
    ScriptedSeam seam;

    // Ends nations' parts of phases until a phase of the type is under way.
    static bool walk_to(int type)
    {
        for (int i = 0; i < kEnoughParts && current_phase_type() != type; ++i) end_player_phase();
        return current_phase_type() == type;
    }

    // The headlines added since `count` lines stood in the list, oldest
    // first, without their dates.
    static std::vector<std::string> headlines_after(std::size_t count)
    {
        const std::vector<std::string>& lines = headline_log().headlines;
        std::vector<std::string> texts;
        for (std::size_t i = lines.size() - count; i-- > 0;) {
            const std::string& line = lines[i];
            const std::size_t start = line.find(' ', line.find(',') + 2);
            texts.push_back(start == std::string::npos ? line : line.substr(start + 1));
        }
        return texts;
    }
};

TEST_F(DemoDiplomacyChain, AFrenchDeclarationOnAustriaTakesEffectAsTheBuildsPhaseStarts)
{
    ASSERT_TRUE(test::start_demo_hot_seat());
    // The map window loads the program texts as it opens.
    ASSERT_EQ(load_program_texts(), "");
    ASSERT_TRUE(walk_to(PHASE_DIPLOMACY));
    // France's player declares war on Austria in the diplomacy phase.
    nation_info[kFrance].relation[kAustria] = RELATION_DOW_PENDING;
    mark_nation_changed(kFrance);
    const int france_points = nation_info[kFrance].pp;
    const int austria_points = nation_info[kAustria].pp;
    const std::size_t before = headline_log().headlines.size();

    ASSERT_TRUE(walk_to(PHASE_BUILDS));

    const std::vector<std::string> lines = headlines_after(before);
    ASSERT_EQ(lines.size(), 6u) << testing::PrintToString(lines);
    EXPECT_EQ(lines[0], "Minor Diplomacy Random Order");
    // The order of the majors is drawn: each of the seven once.
    for (const char* code : {"Fr", "Gr", "Sp", "Pr", "Tu", "Ru", "Au"})
        EXPECT_NE(lines[1].find(code), std::string::npos) << lines[1];
    EXPECT_EQ(lines[1].size(), 7u * 2 + 6 * 2);
    EXPECT_EQ(lines[2], "France Declares War On Austria");
    EXPECT_EQ(lines[3], "France Loses 3 PP");
    // Austria has no ally to call, and France's player calls none (Spain
    // stays out); Turkey, at 10 political points, is in the instability zone
    // of the political status check; then the trade requests' heading.
    EXPECT_EQ(lines[4], "Turkey Instability");
    EXPECT_EQ(lines[5], "Resolving Trade Requests...");
    EXPECT_EQ(nation_info[kFrance].pp, france_points - 3);
    EXPECT_EQ(nation_info[kAustria].pp, austria_points);
    EXPECT_EQ(relation_of(kFrance, kAustria), RELATION_WAR);
    EXPECT_EQ(relation_of(kAustria, kFrance), RELATION_WAR);
    EXPECT_EQ(nation_info[kAustria].dow_received[kFrance], 1);
    // France's free states and the land it holds conquered go to war too.
    for (int n = 0; n < kNationCount; ++n) {
        const int tie = relation_of(n, kFrance);
        if (tie == RELATION_FREE_STATE || tie == RELATION_CONQUERED) {
            EXPECT_EQ(relation_of(n, kAustria), RELATION_WAR) << nation_info[n].name;
            EXPECT_EQ(relation_of(kAustria, n), RELATION_WAR) << nation_info[n].name;
        }
    }
    EXPECT_EQ(relation_of(kSpain, kAustria), RELATION_NEUTRAL) << "an ally joins only when called";
    bool announced = false;
    for (int i = 0; i < kTurnHeadlineCount; ++i)
        if (std::string(turn_headlines[i].text).find("France DECLARES WAR On Austria") != std::string::npos)
            announced = true;
    EXPECT_TRUE(announced);
}

}  // namespace
}  // namespace ardensk
