// Feeding a nation's corps at the end of its land movement on the road of
// the supply fixture: the depot in Paris supplies, the treasury pays while
// it lasts and the rest forage (the road's forage value 8 feeds a corps
// without a roll in summer).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/store/store.h"
#include "rules/nations/supply_payment.h"
#include "rules/supply/supply_fixture.h"
#include "support/context_snapshot.h"

namespace ardensk {
namespace {

using namespace supply_fixture;

constexpr int kSource = 100;

class SupplyPayment : public SupplyTest {
protected:
    void SetUp() override { depot(kSource, kParis); }

    void treasury(int money) { nation_info[kFrance].money = money; }
};

// The units stand at the given route steps from the depot (0 costs 0.5,
// 1 costs 1, 4 has no depot); the treasury pays in unit order.
TEST_F(SupplyPayment, TheTreasuryPaysInUnitOrderAndTheRestForage)
{
    struct Case {
        int money;
        std::vector<int> steps;
        int money_after;
        std::vector<int> states;  ///< 1 paid, 2 foraged
        const char* what;
    };
    const Case cases[] = {
        {3, {1, 1, 1, 1}, 0, {1, 1, 1, 2}, "three paid at 1, the fourth forages"},
        {10, {0, 0, 0}, 9, {1, 1, 1}, "three at 0.5 take 1 (1.5 truncated)"},
        {10, {1, 1, 0}, 8, {1, 1, 1}, "a paid total of 2.5 takes 2"},
        {100, {4}, 100, {2}, "no supplying depot forages whatever the money"},
        {0, {0}, 0, {2}, "an empty treasury pays nothing"},
    };
    for (const Case& c : cases) {
        build_road();
        SetUp();
        treasury(c.money);
        for (std::size_t i = 0; i < c.steps.size(); ++i) corps(static_cast<int>(i) + 1, road(c.steps[i]));
        forage_nation(kFrance);
        EXPECT_EQ(nation_info[kFrance].money, c.money_after) << c.what;
        for (std::size_t i = 0; i < c.states.size(); ++i)
            EXPECT_EQ(unit_info[static_cast<int>(i) + 1].supply_state, c.states[i]) << c.what << ", unit " << i + 1;
    }
}

TEST_F(SupplyPayment, AUnitThatForagedThisPhaseIsLeftAlone)
{
    treasury(5);
    corps(1, road(1)).supply_state = 3;
    corps(2, road(1)).supply_state = 2;
    forage_nation(kFrance);
    EXPECT_EQ(nation_info[kFrance].money, 5);
    EXPECT_EQ(unit_info[1].supply_state, 3);
    EXPECT_EQ(unit_info[2].supply_state, 2);
}

TEST_F(SupplyPayment, AnotherNationsCorpsIsNotFed)
{
    treasury(5);
    corps(1, road(1), kAustria);
    const int state = unit_info[1].supply_state;
    forage_nation(kFrance);
    EXPECT_EQ(nation_info[kFrance].money, 5);
    EXPECT_EQ(unit_info[1].supply_state, state);
}

TEST_F(SupplyPayment, EveryChangedRecordIsMarked)
{
    treasury(1);
    corps(1, road(1));
    corps(2, road(1));
    const ContextSnapshot snapshot;
    forage_nation(kFrance);
    EXPECT_EQ(nation_info[kFrance].money, 0);
    EXPECT_EQ(snapshot.unmarked_changes(), std::vector<std::string>{});
}

TEST_F(SupplyPayment, ANumberThatIsNoNationChangesNothing)
{
    const ContextSnapshot snapshot;
    forage_nation(-1);
    forage_nation(100);
    EXPECT_TRUE(snapshot.unmarked_changes().empty());
}

}  // namespace
}  // namespace ardensk
