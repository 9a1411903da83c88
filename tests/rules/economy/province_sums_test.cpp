// The income and manpower a nation draws from its provinces: which
// provinces pay it (held, or conquered, while it holds the deciding city),
// the capital check, the dominance shift, and the manpower rule between
// major powers; and the conversion of reinforcements into infantry.
#include <gtest/gtest.h>

#include "model/areas/force_pools.h"
#include "model/store/store.h"
#include "model/units/unit_record.h"
#include "rules/economy/economic_phase.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/reinforcement_conversion.h"
#include "support/case_print.h"
#include "support/context_snapshot.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"

namespace ardensk {
namespace {

constexpr int kFrance = 0;
constexpr int kBritain = 1;
constexpr int kSpain = 2;
constexpr int kBavaria = 20;

// Each power, and Bavaria, holds one province whose deciding city is its own capital. The tests
// then change controllers or relations and compare the sums with these starting values.
class ProvinceSums : public ContextTest {
protected:
    ProvinceSums()
    {
        s.nation(kFrance, "France", NATION_KIND_MAJOR).capital_area = 10;
        s.nation(kBritain, "Great Britain", NATION_KIND_MAJOR).capital_area = 11;
        s.nation(kSpain, "Spain", NATION_KIND_MAJOR).capital_area = 12;
        s.nation(kBavaria, "Bavaria", NATION_KIND_MINOR).capital_area = 13;
        // The last three numbers are the capital area, the income and the manpower: France's
        // province depends on area 10 and yields 30 and 4.
        s.paying_province(0, "Province", kFrance, 10, 30, 4);
        s.paying_province(1, "Province", kBritain, 11, 20, 3);
        s.paying_province(2, "Province", kSpain, 12, 12, 2);
        s.paying_province(3, "Province", kBavaria, 13, 6, 2);
    }

    ScenarioBuilder s;
};

TEST_F(ProvinceSums, ANationDrawsOnTheProvincesItControls)
{
    EXPECT_EQ(nation_income(kFrance, 1), 30);
    EXPECT_EQ(nation_manpower(kFrance), 4);
    // The totals start at 1 and 2 rather than 0 to show that the function adds to them. Bavaria's
    // 2 manpower and 6 income make them 3 and 8. Manpower is the first of the two arguments.
    int manpower = 1;
    int income = 2;
    sum_province_values(kBavaria, manpower, income);
    EXPECT_EQ(manpower, 3) << "added to what the totals held";
    EXPECT_EQ(income, 8);
    // Numbers that stand for no nation on this map must give 0 from both functions.
    for (int nation : {-1, 99, 100}) {
        EXPECT_EQ(nation_income(nation, 1), 0);
        EXPECT_EQ(nation_manpower(nation), 0);
    }
}

TEST_F(ProvinceSums, AConqueredNationsProvincePaysItsConquerorAndBecomesHis)
{
    nation_info[kBavaria].relation[kFrance] = RELATION_CONQUERED;
    // Conquest by itself is not the whole set-up: France also needs the area and the city of
    // Bavaria's capital, because the province pays through them.
    ainfo[13].controller = kFrance;
    ainfo[13].city_controller = kFrance;
    const ContextSnapshot before;
    // Income is 30 + 6. The call also hands the province over to France, so asking for income
    // changes the store. Manpower, asked for afterwards, is 4 + 2.
    EXPECT_EQ(nation_income(kFrance, 1), 36);
    EXPECT_EQ(province_info[3].controller, kFrance);
    EXPECT_EQ(nation_manpower(kFrance), 6);
    EXPECT_TRUE(before.unmarked_changes().empty());
}

TEST_F(ProvinceSums, AMajorsProvinceHeldByAnotherMajorGivesItIncomeButNoManpower)
{
    // Here the province is given to France directly and Spain is not marked as conquered. Income
    // becomes 30 + 12 = 42, but manpower stays at 4, without Spain's 2, because both are major
    // powers.
    province_info[2].controller = kFrance;
    ainfo[12].controller = kFrance;
    ainfo[12].city_controller = kFrance;
    EXPECT_EQ(nation_income(kFrance, 1), 42);
    EXPECT_EQ(nation_manpower(kFrance), 4);
}

struct DominanceCase {
    int nation;
    int level;
    int expected;
};

// GoogleTest finds this by the type's namespace and uses it to describe a case, so it has to stay
// in the same namespace as DominanceCase.
void PrintTo(const DominanceCase& c, std::ostream* os) { print_fields(os, "nation", c.nation, "level", c.level); }

// Inherits the provinces above, and each case gets a newly built map, so a dominance level set in
// one does not carry over to the next.
class DominanceShift : public ProvinceSums, public ::testing::WithParamInterface<DominanceCase> {};

TEST_P(DominanceShift, LowersTheLeadingPowersAndRaisesTheOthers)
{
    nation_info[GetParam().nation].dominance = GetParam().level;
    EXPECT_EQ(nation_income(GetParam().nation, 1), GetParam().expected);
}

// Each level shifts income by 5. France falls from 30 to 25 and 20, and Britain at level 2 from 20
// to 10, while Spain rises from 12 to 17 and 22. Bavaria, a minor, keeps its 6 at level 2.
INSTANTIATE_TEST_SUITE_P(Cases, DominanceShift,
                         ::testing::Values(DominanceCase{kFrance, 1, 25}, DominanceCase{kFrance, 2, 20},
                                           DominanceCase{kBritain, 2, 10}, DominanceCase{kSpain, 1, 17},
                                           DominanceCase{kSpain, 2, 22}, DominanceCase{kBavaria, 2, 6}));

TEST_F(ProvinceSums, ConvertingReinforcementsKeepsMilitiaAndMarksTheNation)
{
    NATION& france = nation_info[kFrance];
    // Empties the pool first, with -1 for both type and turn, so that the counts below come just
    // from the entries added here.
    for (int entry = 0; entry < kNationPoolEntries; ++entry) {
        france.pool_type[entry] = -1;
        france.pool_turn[entry] = -1;
    }
    game_state.turn = 4;
    force_pool_add(kFrance, 4, FACTOR_GUARD, 1);
    force_pool_add(kFrance, 2, FACTOR_ARTILLERY, 2);
    force_pool_add(kFrance, 4, FACTOR_MILITIA, 5);
    force_pool_add(kFrance, 6, FACTOR_CAVALRY, 3);  // not due yet
    const ContextSnapshot before;
    merge_reinforcement_slots(kFrance);
    // The guard due on turn 4 and the 2 artillery due since turn 2 become 1 + 2 = 3 infantry.
    // Militia keeps its type, and the cavalry for turn 6 is left alone because the game is at turn
    // 4.
    EXPECT_EQ(force_pool_count(kFrance, 4, FACTOR_INFANTRY), 3);
    EXPECT_EQ(force_pool_count(kFrance, 4, FACTOR_GUARD), 0);
    EXPECT_EQ(force_pool_count(kFrance, 4, FACTOR_ARTILLERY), 0);
    EXPECT_EQ(force_pool_count(kFrance, 4, FACTOR_MILITIA), 5);
    EXPECT_EQ(force_pool_count_at_turn(kFrance, 6, FACTOR_CAVALRY), 3);
    EXPECT_TRUE(before.unmarked_changes().empty());
    // No result is checked for these two numbers outside the nations; the calls just have to
    // return.
    merge_reinforcement_slots(-1);
    merge_reinforcement_slots(100);
}

}  // namespace
}  // namespace ardensk
