// The computer's odds for a corps where it stands, by the level France is
// played at, and its judgement whether the coalition against France has
// become the stronger side: French corps in Champagne, Prussians in Paris.
#include <gtest/gtest.h>

#include <string>

#include "ai/knowledge/coalition_balance.h"
#include "ai/knowledge/unit_odds.h"
#include "games/player_record.h"
#include "model/store/store.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;

constexpr int kParis = 10;
constexpr int kChampagne = 11;

class AiForceMeasures : public PlacementScenario {
protected:
    void SetUp() override
    {
        PlacementScenario::SetUp();
        s.nation(MAJOR_PRUSSIA, "Prussia", NATION_KIND_MAJOR);
        game_state.year = 1812;
        french_corps(1, 20);
    }

    void french_corps(int unit, int infantry)
    {
        COUNTER& u = s.unit(unit, "French Corps", MAJOR_FRANCE, kCorpsClass, kChampagne, AREALOC_FIELD_FIRST);
        set_factor(u, FACTOR_INFANTRY, infantry, infantry);
    }

    void prussian_corps(int unit, int infantry)
    {
        COUNTER& u = s.unit(unit, "Prussian Corps", MAJOR_PRUSSIA, kCorpsClass, kParis, AREALOC_FIELD_FIRST);
        set_factor(u, FACTOR_INFANTRY, infantry, infantry);
    }
};

struct OddsCase {
    const char* name;
    int seat_type;
    int year;
    int threat;
    int odds;
};

class AiUnitOddsOfTheSeatLevel : public AiForceMeasures, public ::testing::WithParamInterface<OddsCase> {};

// 20 French factors weigh 22 at the Hard and Medium levels (the single
// precision 1.15 lies just below 1.15), 20 at Easy, for a human seat and
// from 1813 on.
TEST_P(AiUnitOddsOfTheSeatLevel, FrancesTwentyFactorsWeighByTheLevelOfItsSeat)
{
    const OddsCase& c = GetParam();
    player_info[MAJOR_FRANCE].type = static_cast<std::int8_t>(c.seat_type);
    game_state.year = c.year;
    set_at_war(MAJOR_FRANCE, MAJOR_PRUSSIA);
    prussian_corps(2, c.threat);
    EXPECT_EQ(ai_unit_odds(MAJOR_FRANCE, 1), c.odds);
}

INSTANTIATE_TEST_SUITE_P(Cases, AiUnitOddsOfTheSeatLevel,
                         ::testing::Values(OddsCase{"HardNotTwentyThree", PLAYER_TYPE_HARD_AI, 1812, 44, 2},
                                           OddsCase{"HardNotTwenty", PLAYER_TYPE_HARD_AI, 1812, 42, 1},
                                           OddsCase{"Medium", PLAYER_TYPE_MED_AI, 1812, 42, 1},
                                           OddsCase{"EasyNotTwentyOne", PLAYER_TYPE_EASY_AI, 1812, 40, 2},
                                           OddsCase{"Human", PLAYER_TYPE_HUMAN, 1812, 40, 2},
                                           OddsCase{"HardIn1813", PLAYER_TYPE_HARD_AI, 1813, 40, 2}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

TEST_F(AiForceMeasures, FranceAndANationAtPeaceWithItSeeNoCoalition)
{
    prussian_corps(2, 50);
    EXPECT_EQ(ai_coalition_outweighs_france(MAJOR_FRANCE), 0);
    EXPECT_EQ(ai_coalition_outweighs_france(MAJOR_PRUSSIA), 0) << "at peace";
    set_at_war(MAJOR_FRANCE, MAJOR_PRUSSIA);
    EXPECT_EQ(ai_coalition_outweighs_france(MAJOR_FRANCE), 0) << "France itself, even outweighed";
}

TEST_F(AiForceMeasures, TheCoalitionOutweighsFranceOnlyWithMoreFactors)
{
    set_at_war(MAJOR_FRANCE, MAJOR_PRUSSIA);
    prussian_corps(2, 20);
    EXPECT_EQ(ai_coalition_outweighs_france(MAJOR_PRUSSIA), 0) << "20 against 20";
    prussian_corps(3, 1);
    EXPECT_EQ(ai_coalition_outweighs_france(MAJOR_PRUSSIA), 1);
}

}  // namespace
}  // namespace ardensk
