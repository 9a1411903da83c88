// The minors whose lands the computer may campaign in as its own theatre:
// the fixed list, the year that opens nation 41, and Great Britain's way
// into Spain and Portugal while it fights France there.
#include <gtest/gtest.h>

#include <string>

#include "model/store/store.h"
#include "rules/areas/ai_minor_allowed.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;

constexpr int kPortugal = 7;

// The expected answer is either the nation asked about or -1, never another nation.
struct ListCase {
    const char* name;
    int acting;
    int nation;
    int year;
    int allowed;
};

class AiMinorAllowedList : public ContextTest, public ::testing::WithParamInterface<ListCase> {};

// Sets nothing but the year: no nation, war or unit is built, so these answers must come from the
// acting nation, the nation asked about and the year alone.
TEST_P(AiMinorAllowedList, TheFixedListAnswersTheNationOrMinusOne)
{
    const ListCase& c = GetParam();
    game_state.year = c.year;
    EXPECT_EQ(ai_minor_allowed(c.acting, c.nation), c.allowed);
}

// Neighbouring cases differ in one input where they can: nation 41 is closed in 1805 and open in
// 1806 to the same Prussia, and 69 is open to France but not to Turkey in the same year. The case
// names become test names, so each must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, AiMinorAllowedList,
    ::testing::Values(ListCase{"SaxonyClosedIn1805", MAJOR_PRUSSIA, 41, 1805, -1},
                      ListCase{"SaxonyOpenIn1806", MAJOR_PRUSSIA, 41, 1806, 41},
                      ListCase{"OpenToEverybody", MAJOR_RUSSIA, 36, 1805, 36},
                      ListCase{"SouthernToBritain", MAJOR_GREAT_BRITAIN, 28, 1805, 28},
                      ListCase{"SouthernNotToFrance", MAJOR_FRANCE, 51, 1805, -1},
                      ListCase{"SixtyNineToFrance", MAJOR_FRANCE, 69, 1805, 69},
                      ListCase{"SixtyNineNotToTurkey", MAJOR_TURKEY, 69, 1805, -1},
                      ListCase{"SixtyNineNotToRussia", MAJOR_RUSSIA, 69, 1805, -1},
                      ListCase{"SeventyToTurkey", MAJOR_TURKEY, 70, 1805, 70},
                      ListCase{"SeventyNotToAustria", MAJOR_AUSTRIA, 70, 1805, -1},
                      ListCase{"UnlistedMinor", MAJOR_FRANCE, 42, 1810, -1},
                      ListCase{"FranceNever", MAJOR_PRUSSIA, MAJOR_FRANCE, 1810, -1},
                      ListCase{"SeaOwnerNever", MAJOR_PRUSSIA, -1, 1810, -1}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

// Great Britain at war with France, France at war with Spain, a British
// corps class, and a land area each in Spain and in Portugal.
class AiPeninsulaForBritain : public ContextTest {
protected:
    // The scenario member is declared further down but is still constructed before this body runs,
    // so it can be used here.
    AiPeninsulaForBritain()
    {
        for (int major : {MAJOR_FRANCE, MAJOR_GREAT_BRITAIN, MAJOR_SPAIN})
            s.nation(major, "Major", NATION_KIND_MAJOR);
        s.nation(kPortugal, "Portugal", NATION_KIND_MINOR);
        add_french_classes(s);
        // Both wars are needed for the peninsula to be open; the tests below change one at a time.
        set_at_war(MAJOR_GREAT_BRITAIN, MAJOR_FRANCE);
        set_at_war(MAJOR_FRANCE, MAJOR_SPAIN);
        s.land_area(0, "Castile", MAJOR_SPAIN, 0);
        s.land_area(1, "Lisbon", kPortugal, 1);
        game_state.year = 1808;
    }

    // Always uses unit number 0, so it is meant to be called once in a test.
    void british_corps_in(int area)
    {
        COUNTER& u = s.unit(0, "British Corps", MAJOR_GREAT_BRITAIN, kCorpsClass, area, AREALOC_FIELD_FIRST);
        set_factor(u, FACTOR_INFANTRY, 4, 4);
    }

    ScenarioBuilder s;
};

TEST_F(AiPeninsulaForBritain, SpainAndPortugalOpenToBritainUntilItsCorpsLand)
{
    EXPECT_EQ(ai_minor_allowed(MAJOR_GREAT_BRITAIN, MAJOR_SPAIN), MAJOR_SPAIN);
    EXPECT_EQ(ai_minor_allowed(MAJOR_GREAT_BRITAIN, kPortugal), kPortugal);
    EXPECT_EQ(ai_minor_allowed(MAJOR_FRANCE, MAJOR_SPAIN), -1) << "for Britain only";
    // The corps stands in Lisbon alone, yet Spain closes together with Portugal: one landing ends
    // the opening for both.
    british_corps_in(1);
    EXPECT_EQ(ai_minor_allowed(MAJOR_GREAT_BRITAIN, MAJOR_SPAIN), -1);
    EXPECT_EQ(ai_minor_allowed(MAJOR_GREAT_BRITAIN, kPortugal), -1);
}

TEST_F(AiPeninsulaForBritain, FrancesEnforcedPeaceWithSpainKeepsThePeninsulaOpen)
{
    // Only France's own entry toward Spain changes, and that is enough to close Spain.
    nation_info[MAJOR_FRANCE].relation[MAJOR_SPAIN] = RELATION_NEUTRAL;
    EXPECT_EQ(ai_minor_allowed(MAJOR_GREAT_BRITAIN, MAJOR_SPAIN), -1);
    // The relation stays neutral; the enforced peace on France's side stands in for the war and
    // opens Spain again.
    nation_info[MAJOR_FRANCE].enforced_peace[MAJOR_SPAIN] = 1;
    EXPECT_EQ(ai_minor_allowed(MAJOR_GREAT_BRITAIN, MAJOR_SPAIN), MAJOR_SPAIN);
}

TEST_F(AiPeninsulaForBritain, BritainAtPeaceWithFranceIsNotLetIn)
{
    // France's war with Spain goes on, so the refusal comes from Britain's own relation to France,
    // and it covers Portugal as well.
    nation_info[MAJOR_GREAT_BRITAIN].relation[MAJOR_FRANCE] = RELATION_NEUTRAL;
    EXPECT_EQ(ai_minor_allowed(MAJOR_GREAT_BRITAIN, MAJOR_SPAIN), -1);
    EXPECT_EQ(ai_minor_allowed(MAJOR_GREAT_BRITAIN, kPortugal), -1);
}

}  // namespace
}  // namespace ardensk
