// How a computer major's land strength compares with its enemies', on the
// small diplomatic world with a few corps in one area.
#include <gtest/gtest.h>

#include "ai/knowledge/war_force_ratios.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "support/diplomacy_fixture.h"

namespace ardensk {
namespace {

using namespace diplomacy_test;

// A positive ratio says how many times stronger x is, a negative one how many times stronger y is.
struct RatioCase {
    int x;
    int y;
    int ratio;
};

class AiSignedStrengthRatio : public ::testing::TestWithParam<RatioCase> {};

TEST_P(AiSignedStrengthRatio, FavoursTheFirstOnlyWhenItIsGreaterAndCountsNothingAsOne)
{
    EXPECT_EQ(ai_signed_strength_ratio(GetParam().x, GetParam().y), GetParam().ratio);
}

// A zero side counts as 1, so 0 against 4 gives -4 and 6 against 0 gives 6. The division drops the
// remainder: 10 against 3 gives 3. Equal sides, 0 against 0 included, give -1.
INSTANTIATE_TEST_SUITE_P(Cases, AiSignedStrengthRatio,
                         ::testing::Values(RatioCase{10, 1, 10}, RatioCase{5, 5, -1}, RatioCase{10, 3, 3},
                                           RatioCase{3, 10, -3}, RatioCase{0, 4, -4}, RatioCase{6, 0, 6},
                                           RatioCase{0, 0, -1}));

// The strengths 10, 4 and 3 are chosen per nation so that each enemy added to the sum changes a
// quotient below.
class AiWarForceRatios : public DiplomacyTest {
protected:
    AiWarForceRatios()
    {
        s.land_area(0, "Plain", kFrance, 0);
        unit(0, "French Corps", kFrance, kCorpsClass, 0, AREALOC_FIELD_FIRST, 10);
        unit(1, "Prussian Corps", kPrussia, kCorpsClass, 0, AREALOC_FIELD_FIRST, 4);
        unit(2, "Austrian Corps", kAustria, kCorpsClass, 0, AREALOC_FIELD_FIRST, 3);
    }
};

TEST_F(AiWarForceRatios, WithoutEnemiesTheStrengthStandsAgainstOne)
{
    int now = 0, with_target = 0;
    ai_war_force_ratios(kFrance, -1, now, with_target);
    EXPECT_EQ(now, 10);
    // A target of -1 leaves both ratios on the same sum, the base of 1 alone.
    EXPECT_EQ(with_target, 10) << "no target adds nothing";
}

TEST_F(AiWarForceRatios, TheMajorsAtWarWithTheNationAndTheTargetAddUp)
{
    relate(kFrance, kPrussia, RELATION_WAR);
    int now = 0, with_target = 0;
    ai_war_force_ratios(kFrance, kAustria, now, with_target);
    // The base of 1 stays in the sum when there are enemies: 10 / 5 = 2, and with Austria's 3
    // added 10 / 8 = 1.
    EXPECT_EQ(now, 2) << "10 against 1 + 4";
    EXPECT_EQ(with_target, 1) << "10 against 1 + 4 + 3";
    // Austria is at war with nobody, so its first ratio is 3 against 1. With Prussia as the target
    // it is 3 against 5, which turns negative: 5 / 3 = 1, hence -1.
    ai_war_force_ratios(kAustria, kPrussia, now, with_target);
    EXPECT_EQ(now, 3) << "3 against 1";
    EXPECT_EQ(with_target, -1) << "3 against 1 + 4";
}

}  // namespace
}  // namespace ardensk
