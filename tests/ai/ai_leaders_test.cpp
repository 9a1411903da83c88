// The computer's leaders on a small France: Paris its capital, the army in
// Champagne, and a Prussian army at war with it two areas further east.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ai/economy/assign_leaders.h"
#include "ai/economy/place_leaders.h"
#include "model/headlines/debug_log.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;

// Prussian soil two areas east of Champagne, within reach of it.
constexpr int kSaxony = 13;

// Adds to the French scenario an enemy major with one area of its own, and helpers that put single
// units into it. The tests run one of the two AI routines and then read unit_info: a corps keeps
// the id of its leader in leader_link, or -1 for none, while the leader keeps
// kLeaderLinkCommanding there.
class AiLeaders : public FrenchCitiesScenario {
protected:
    void SetUp() override
    {
        // The base set-up has to come first: France, Paris and Champagne, which the war and the
        // units below refer to, are not created here.
        FrenchCitiesScenario::SetUp();
        s.nation(MAJOR_PRUSSIA, "Prussia", NATION_KIND_MAJOR);
        set_at_war(MAJOR_FRANCE, MAJOR_PRUSSIA);
        s.land_area(kSaxony, "Saxony", MAJOR_PRUSSIA, 5);
    }

    // The third argument of set_factor is the full strength, the last the present one. Enemy
    // armies are given more than the 12, such as 40, so a single unit is enough to set the odds.
    COUNTER& corps(int id, const char* name, int nation, int area, int infantry)
    {
        COUNTER& c = s.unit(id, name, nation, kCorpsClass, area, AREALOC_FIELD_FIRST);
        set_factor(c, FACTOR_INFANTRY, 12, infantry);
        c.land_flag = 1;
        c.movement = 4;
        return c;
    }

    // A negative area is one of the LOCATION_ values and puts the leader off the map; any other
    // places him in the area's field. Every leader is French, a land commander and of tactical
    // rating 2, so tests tell them apart by strategic rating alone.
    COUNTER& leader(int id, const char* name, int area, int rating)
    {
        COUNTER& l = area < 0 ? s.unit_off_map(id, name, MAJOR_FRANCE, kLeaderClass, area)
                              : s.unit(id, name, MAJOR_FRANCE, kLeaderClass, area, AREALOC_FIELD_FIRST);
        l.land_flag = 1;
        l.strategic_rating = static_cast<std::int8_t>(rating);
        l.tactical_rating = 2;
        return l;
    }

    // Command is recorded on both units, so both links are written together. Neither unit is
    // moved, which lets a test link a leader to a corps in another area.
    static void led_by(int unit, const COUNTER& leader)
    {
        unit_info[unit].leader_link = leader.id;
        unit_info[leader.id].leader_link = kLeaderLinkCommanding;
    }

    // The whole line must match, ids and brackets included, but it may stand anywhere in the log.
    static bool logged(const std::string& line)
    {
        const auto& lines = debug_log_lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(AiLeaders, TheBestUnplacedLeaderTakesCommandInTheStrongestArea)
{
    // Champagne wins with 10 factors against 4 in Paris, and Davout's rating of 4 beats Ney's 2.
    // Ney has the lower id, so taking the first leader found would fail.
    corps(1, "I Corps", MAJOR_FRANCE, kChampagne, 10);
    corps(2, "II Corps", MAJOR_FRANCE, kParis, 4);
    leader(3, "Ney", LOCATION_UNPLACED, 2);
    leader(4, "Davout", LOCATION_UNPLACED, 4);
    ai_place_leaders(MAJOR_FRANCE);
    EXPECT_EQ(unit_info[1].leader_link, 4);
    EXPECT_EQ(unit_info[4].leader_link, kLeaderLinkCommanding);
    EXPECT_EQ(unit_info[4].area, kChampagne);
    EXPECT_TRUE(logged("<ADDLEADER> (AREA)[11]Champagne (UNIT)[1]I Corps (LDR)[4]Davout"));
}

TEST_F(AiLeaders, AnArmyAtLongOddsIsGivenNoLeader)
{
    corps(1, "I Corps", MAJOR_FRANCE, kChampagne, 10);
    // 40 factors against 10 make four to one, beyond the three to one at which the recall cases
    // below already take a leader away.
    corps(2, "Prussian Army", MAJOR_PRUSSIA, kSaxony, 40);
    leader(4, "Davout", LOCATION_UNPLACED, 4);
    ai_place_leaders(MAJOR_FRANCE);
    EXPECT_EQ(unit_info[1].leader_link, -1);
    EXPECT_EQ(unit_info[4].area, LOCATION_UNPLACED);
}

struct AdmiralCase {
    const char* name;
    int heavy_ships;
    bool joins;
};

class AiAdmiral : public AiLeaders, public ::testing::WithParamInterface<AdmiralCase> {};

TEST_P(AiAdmiral, AnAdmiralJoinsOnlyABattleFleetOfMoreThanTenHeavyShips)
{
    const AdmiralCase& c = GetParam();
    // The corps gives the admiral a wrong choice: he must leave it alone even when the fleet is
    // too small for him.
    corps(1, "I Corps", MAJOR_FRANCE, kChampagne, 10);
    COUNTER& fleet = s.unit(2, "Atlantic Fleet", MAJOR_FRANCE, kFleetClass, 20, AREALOC_PORT);
    set_factor(fleet, FACTOR_HEAVY_SHIPS, 20, c.heavy_ships);
    fleet.naval_flag = 1;
    COUNTER& admiral = leader(3, "Villeneuve", LOCATION_UNPLACED, 3);
    // The helper makes land commanders, so both flags are turned round to make an admiral.
    admiral.land_flag = 0;
    admiral.naval_flag = 1;
    ai_place_leaders(MAJOR_FRANCE);
    EXPECT_EQ(unit_info[2].leader_link, c.joins ? 3 : -1);
    EXPECT_EQ(unit_info[1].leader_link, -1) << "an admiral never leads a corps";
}

// The two cases stand on either side of the limit: 10 ships are refused, 11 accepted. The names
// become part of the test names, where GoogleTest accepts no spaces.
INSTANTIATE_TEST_SUITE_P(Cases, AiAdmiral,
                         ::testing::Values(AdmiralCase{"TenHeavyShips", 10, false},
                                           AdmiralCase{"ElevenHeavyShips", 11, true}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

// Each case ends in a recall; only the cause and the odds in the logged line differ.
struct RecallCase {
    const char* name;
    int french_infantry;    // of the 12 the corps may hold
    int prussian_infantry;  // two areas away
    bool forage;            // whether the land could feed the corps
    const char* line;
};

class AiLeaderRecall : public AiLeaders, public ::testing::WithParamInterface<RecallCase> {};

TEST_P(AiLeaderRecall, ALeaderOfACorpsAtLongOddsOrMeltedAwayGoesBackToThePool)
{
    const RecallCase& c = GetParam();
    corps(1, "I Corps", MAJOR_FRANCE, kChampagne, c.french_infantry);
    // A strength of 0 means no Prussian army at all, not an empty one.
    if (c.prussian_infantry > 0) corps(2, "Prussian Army", MAJOR_PRUSSIA, kSaxony, c.prussian_infantry);
    led_by(1, leader(4, "Davout", kChampagne, 4));
    // Ney is free to be placed, so the corps ending without a leader also shows that the same call
    // does not hand it to him.
    leader(5, "Ney", LOCATION_UNPLACED, 2);
    if (c.forage) ainfo[kChampagne].forage = 5;
    ai_place_leaders(MAJOR_FRANCE);
    EXPECT_EQ(unit_info[4].area, LOCATION_FORCE_POOL);
    EXPECT_EQ(unit_info[1].leader_link, -1);
    EXPECT_EQ(unit_info[4].leader_link, -1);
    EXPECT_TRUE(logged(c.line));
}

// 30 against 10 gives the logged 3:1. The hungry corps logs 3:1 as well, although the factors are
// level at 10 each, so the figure is not the bare ratio of strengths. With 2 of 12 factors left
// and no enemy, the line reads 0:1.
INSTANTIATE_TEST_SUITE_P(
    Cases, AiLeaderRecall,
    ::testing::Values(RecallCase{"ThreeToOne", 10, 30, true, "<RETREAT> 3:1 Davout Has Been Unassigned From I Corps"},
                      RecallCase{"EvenOddsButHungry", 10, 10, false,
                                 "<RETREAT> 3:1 Davout Has Been Unassigned From I Corps"},
                      RecallCase{"MeltedAway", 2, 0, true, "<RETREAT> 0:1 Davout Has Been Unassigned From I Corps"}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

TEST_F(AiLeaders, AFreeLeaderOnTheMapCommandsTheCorpsBesideItAndAnIdleOneLeaves)
{
    corps(1, "I Corps", MAJOR_FRANCE, kChampagne, 10);
    leader(4, "Davout", kChampagne, 4);
    // Paris holds no corps, so Ney has to leave the map; he goes to the force pool, not back to
    // LOCATION_UNPLACED.
    leader(5, "Ney", kParis, 2);
    EXPECT_EQ(ai_assign_leaders(MAJOR_FRANCE, 0), -1);
    EXPECT_EQ(unit_info[1].leader_link, 4);
    EXPECT_EQ(unit_info[4].leader_link, kLeaderLinkCommanding);
    EXPECT_EQ(unit_info[5].area, LOCATION_FORCE_POOL) << "nothing to command in Paris";
    EXPECT_TRUE(logged("<SET LEADER> (UNIT)[I Corps][1] (LEADER)[Davout][4]"));
}

TEST_F(AiLeaders, ALeaderLeftBehindByItsCorpsReturnsToThePool)
{
    corps(1, "I Corps", MAJOR_FRANCE, kParis, 10);
    // The links are intact on both sides while the corps stands in Paris and Davout in Champagne;
    // the difference in area alone must break them.
    led_by(1, leader(4, "Davout", kChampagne, 4));
    ai_assign_leaders(MAJOR_FRANCE, 0);
    EXPECT_EQ(unit_info[4].area, LOCATION_FORCE_POOL);
    EXPECT_EQ(unit_info[1].leader_link, -1);
}

}  // namespace
}  // namespace ardensk
