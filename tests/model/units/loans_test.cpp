// Loans of units: hostility through a lender, handing units back, and the
// reclaim messages.
#include <gtest/gtest.h>

#include <cstring>

#include "model/store/store.h"
#include "model/units/loans.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/query_scenario.h"

namespace ardensk {
namespace {

using namespace query_scenario;

// Each test starts from one loan: unit 30 is held by Saxony, lent by Prussia and stands in Dresden
// while France is at war with Prussia. A test adds units or changes relations, calls the loan
// functions and reads the outcome from unit_info or message_buffer. Even a find call may rewrite
// the nation and lender of the unit it returns, so the order of calls within a test matters.
class Loans : public ContextTest {
protected:
    void SetUp() override
    {
        build(s);
        relate(kFrance, kPrussia, RELATION_WAR);
        // A Prussian corps lent to Saxony, which is at peace with France.
        place(s, 30, kSaxony, kCorpsClass, kDresden, 0).lender = kPrussia;
    }
    ScenarioBuilder s;
};

TEST_F(Loans, HostileLentUnitGoesHomeWhereTheNationHasUnits)
{
    // This French corps is what makes the search change the record. With it in Dresden, unit 30
    // passes to Prussia, its lender becomes -1 and the unit is marked changed; the next test makes
    // the same call without it and the loan stands.
    place(s, 31, kFrance, kCorpsClass, kDresden, 2);
    EXPECT_EQ(find_hostile_unit_in_area(kFrance, kDresden), 30);
    EXPECT_EQ(unit_info[30].nation, kPrussia);
    EXPECT_EQ(unit_info[30].lender, -1);
    EXPECT_EQ(change_marks.changed_units[30], 1);
}

TEST_F(Loans, HostileLentUnitStaysLentWithoutUnitsOfTheNation)
{
    EXPECT_EQ(find_hostile_unit_in_area(kFrance, kDresden), 30);
    EXPECT_EQ(unit_info[30].nation, kSaxony);
    EXPECT_EQ(unit_info[30].lender, kPrussia);
}

TEST_F(Loans, HoldersSeventySixAndSeventySevenAreJudgedAlone)
{
    s.nation(76, "Confederation", NATION_KIND_CREATABLE);
    // The lender is still Prussia, at war with France, yet the answer is -1 because holder 76 is
    // not judged through its lender.
    unit_info[30].nation = 76;
    EXPECT_EQ(find_hostile_unit_in_area(kFrance, kDresden), -1);
}

TEST_F(Loans, EnemyCargoMakesACarrierHostile)
{
    // Peace with Prussia removes the fleet's own hostility, so the answer 40 can come only from
    // the British corps in its cargo.
    relate(kFrance, kPrussia, RELATION_NEUTRAL);
    place(s, 40, kPrussia, kFleetClass, kNorthSea, 4).cargo[0] = 41;
    s.unit_off_map(41, "Gr Cargo", kBritain, kCorpsClass, LOCATION_ABOARD);
    EXPECT_EQ(find_hostile_unit_in_area(kFrance, kNorthSea), 40);
    relate(kFrance, kBritain, RELATION_NEUTRAL);
    EXPECT_EQ(find_hostile_unit_in_area(kFrance, kNorthSea), -1);
}

TEST_F(Loans, LentByEnemyOrNot)
{
    EXPECT_EQ(find_unit_lent_by_enemy(kFrance, kDresden), 30);
    EXPECT_EQ(find_unit_lent_by_non_enemy(kFrance, kDresden), -1);
    // Britain is not at war with Prussia, so the same loan moves from the first query to the
    // second. A nation or area of -1 finds nothing.
    EXPECT_EQ(find_unit_lent_by_enemy(kBritain, kDresden), -1);
    EXPECT_EQ(find_unit_lent_by_non_enemy(kBritain, kDresden), 30);
    EXPECT_EQ(find_unit_lent_by_enemy(-1, kDresden), -1);
    EXPECT_EQ(find_unit_lent_by_enemy(kFrance, -1), -1);
}

TEST_F(Loans, ReturningUnitsInAnArea)
{
    place(s, 31, kSaxony, kCorpsClass, kDresden, 0).lender = kBavaria;
    // The result is -1 although unit 30 goes home, so the effect must be read from the records.
    // Unit 31 stays lent because Bavaria is not an enemy of France.
    EXPECT_EQ(return_units_lent_by_enemies(kFrance, kDresden), -1);
    EXPECT_EQ(unit_info[30].nation, kPrussia);
    EXPECT_EQ(unit_info[31].nation, kSaxony);
    EXPECT_EQ(return_units_lent_by(kBavaria, kDresden), -1);
    EXPECT_EQ(unit_info[31].nation, kBavaria);
    EXPECT_EQ(unit_info[31].lender, -1);
    EXPECT_EQ(unit_info[31].area, kDresden);  // it stays where it is
}

TEST_F(Loans, ReclaimBetweenMajors)
{
    place(s, 31, kBritain, kCorpsClass, kKent, 0).lender = kPrussia;
    reclaim_loans_between(kPrussia, kSaxony);  // a minor: nothing happens
    EXPECT_STREQ(message_buffer, "");
    EXPECT_EQ(unit_info[30].lender, kPrussia);
    reclaim_loans_between(kBritain, kPrussia);
    EXPECT_STREQ(message_buffer, "Great Britain And Prussia Have Reclaimed All Loaned Units!");
    EXPECT_EQ(unit_info[31].nation, kPrussia);
    EXPECT_EQ(unit_info[30].lender, kPrussia);  // lent to a minor: kept
    // Nothing is left to return, and the earlier text is gone: the call empties the buffer when it
    // has nothing to report.
    reclaim_loans_between(kBritain, kPrussia);
    EXPECT_STREQ(message_buffer, "");
}

TEST_F(Loans, ReclaimCountsLoansOfControlledMinors)
{
    place(s, 31, kPrussia, kCorpsClass, kBerlin, 0).lender = kBavaria;  // France's free state lends
    place(s, 32, kPrussia, kCorpsClass, kBerlin, 0).lender = kFrance;
    // The count of 2 is one loan by France and one by Bavaria. Each unit goes back to its own
    // lender, so unit 31 becomes Bavarian and not French.
    reclaim_loaned_units(kFrance);
    EXPECT_STREQ(message_buffer, "France Reclaimed 2 Loaned Units!");
    EXPECT_EQ(unit_info[31].nation, kBavaria);
    EXPECT_EQ(unit_info[32].nation, kFrance);
    reclaim_loaned_units(kFrance);
    EXPECT_STREQ(message_buffer, "");
}

TEST_F(Loans, LongNamesStayWithinTheMessageBuffer)
{
    // The name is 254 characters and a terminator, which is more than the message can carry along
    // with its fixed words.
    char long_name[255];
    std::memset(long_name, 'x', sizeof long_name - 1);
    long_name[sizeof long_name - 1] = '\0';
    std::memcpy(nation_info[kBritain].name, long_name, sizeof long_name);
    place(s, 31, kBritain, kCorpsClass, kKent, 0).lender = kPrussia;
    reclaim_loans_between(kBritain, kPrussia);
    // A length of exactly one less than the buffer shows that the text was cut to fit and still
    // ends in a terminator.
    EXPECT_EQ(std::strlen(message_buffer), static_cast<std::size_t>(kMessageBufferSize - 1));
}

}  // namespace
}  // namespace ardensk
