// The month end's own work: insurrection units refilled before a new year,
// units waiting off the map made available once their turn has passed,
// enforced peace between allies ending their alliance, leaders left behind
// sent to the pool and privateers counting their months at sea.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/headlines/headline_log.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "model/units/unit_record.h"
#include "support/case_print.h"
#include "support/sequencing_fixture.h"
#include "turns/phase_search.h"
#include "turns/phase_work.h"

namespace ardensk {
namespace {

// Places units, relations and counters in the store, runs the month end and reads back what it
// moved, counted or announced. Most cases go through the complete month end, so the order of its
// steps matters: the clock moves on before waiting units are compared with it, while the December
// refill belongs to the year that is closing. The fixture supplies two French unit classes and two
// French areas, and each test adds its own units to them.
constexpr int kCorpsClass = 0;
constexpr int kLeaderClass = 1;
constexpr int kParis = 5;
constexpr int kLyon = 6;

class MonthEndWork : public SequencingTest {
protected:
    void SetUp() override
    {
        SequencingTest::SetUp();
        build.unit_class(kCorpsClass, "French Corps", UNIT_KIND_CORPS, MAJOR_FRANCE);
        build.unit_class(kLeaderClass, "French Leader", UNIT_KIND_LEADER, MAJOR_FRANCE);
        build.land_area(kParis, "Paris", MAJOR_FRANCE, 1);
        build.land_area(kLyon, "Lyon", MAJOR_FRANCE, 1);
    }

    // A unit of the class waiting off the map until `turn`.
    COUNTER& waiting_unit(int id, const char* name, int class_index, int turn)
    {
        // The turn is coded in the location itself: a unit due in turn 5 lies at
        // LOCATION_AVAILABLE_BASE - 5, so a later turn gives a smaller number.
        return build.unit_off_map(id, name, MAJOR_FRANCE, class_index, LOCATION_AVAILABLE_BASE - turn);
    }
};

// Runs two month ends in a row. The first closes November and must leave the unit weak; the second
// closes December and refills it.
TEST_F(MonthEndWork, DecemberRefillsThePooledInsurrectionUnitsBeforeTheYearGoesUp)
{
    COUNTER& levy = build.unit_off_map(10, "FRALandwehr", MAJOR_FRANCE, kCorpsClass, LOCATION_FORCE_POOL);
    // Copies just the sixteen characters, without the literal's terminating null.
    std::memcpy(levy.type_code, "1500000000000000", 16);
    // Index 0 holds the full strength and index 1 the present one, so a refill raises 1 to 3.
    levy.factors[FACTOR_INFANTRY][0] = 3;
    levy.factors[FACTOR_INFANTRY][1] = 1;

    // Months count from 0, so 10 is November and 11 is December.
    set_clock_date(1805, 10);
    end_of_month();
    EXPECT_EQ(levy.factors[FACTOR_INFANTRY][1], 1) << "November is no year end";
    EXPECT_EQ(game_state.month, 11);

    end_of_month();
    EXPECT_EQ(levy.factors[FACTOR_INFANTRY][1], 3);
    EXPECT_EQ(game_state.year, 1806);
    EXPECT_EQ(game_state.month, 0);
}

// One unit waiting off the map, and the text expected once its turn has passed. The wording
// depends on the unit: a leader can be placed, an ordinary corps purchased, and a corps with one
// of the special codes placed in the next economic phase.
struct AvailableCase {
    int class_index;
    const char* type_code;  ///< the special-unit code, "" for an ordinary unit
    int due_turn;           ///< the turn the unit waits for
    const char* headline;   ///< what follows its name; "" when it still waits
};

// GoogleTest finds this overload through the namespace of the type and uses it to print the case
// in place of raw bytes.
void PrintTo(const AvailableCase& c, std::ostream* os)
{
    print_fields(os, "class_index", c.class_index, "type_code", c.type_code, "due_turn", c.due_turn);
}

// The fixture already has a base class, so only the parameter interface is added to it, which
// supplies GetParam.
class UnitsBecomingAvailable : public MonthEndWork, public ::testing::WithParamInterface<AvailableCase> {};

// A unit comes in when its turn is lower than the new turn number. With the clock going from 5 to
// 6, a unit due in 5 arrives and one due in 6 still waits; one due in 2 arrives as well, so a turn
// passed long ago is not missed.
TEST_P(UnitsBecomingAvailable, AUnitWhoseTurnHasPassedComesToThePoolWithItsHeadline)
{
    const AvailableCase& c = GetParam();
    set_clock_date(1805, 4);  // turn 5; the month end makes it 6
    COUNTER& u = waiting_unit(12, "FRANey", c.class_index, c.due_turn);
    if (c.type_code[0] != '\0') std::memcpy(u.type_code, c.type_code, 16);

    end_of_month();
    const std::string name = get_unit_display_name(12);
    // A unit that still waits must keep its coded location and leave the headline log completely
    // empty.
    if (c.headline[0] == '\0') {
        EXPECT_EQ(u.area, LOCATION_AVAILABLE_BASE - c.due_turn);
        EXPECT_EQ(headline_log().headlines.size(), 0u);
        return;
    }
    EXPECT_EQ(u.area, LOCATION_FORCE_POOL);
    // Area and slot both take the pool's code; a change to the area alone would leave the two in
    // disagreement.
    EXPECT_EQ(u.slot, LOCATION_FORCE_POOL);
    EXPECT_EQ(count_headlines(name + c.headline), 1);
}

INSTANTIATE_TEST_SUITE_P(
    EachKind, UnitsBecomingAvailable,
    ::testing::Values(AvailableCase{kLeaderClass, "", 5, " Now Available To Place"},
                      AvailableCase{kCorpsClass, "1200000000000000", 5, " Can Be Placed In Next Eco Phase!"},
                      AvailableCase{kCorpsClass, "1100000000000000", 2, " Can Be Placed In Next Eco Phase!"},
                      AvailableCase{kCorpsClass, "", 5, " Now Available To Purchase"},
                      AvailableCase{kCorpsClass, "", 6, ""}));

struct PeaceCase {
    int months;          ///< France's enforced peace toward Spain
    int relation;        ///< France's relation toward Spain, both ways
    bool breaks;         ///< the alliance ends
    int relation_after;  ///< France's relation toward Spain afterwards
};

void PrintTo(const PeaceCase& c, std::ostream* os) { print_fields(os, "months", c.months, "relation", c.relation); }

class EnforcedPeace : public MonthEndWork, public ::testing::WithParamInterface<PeaceCase> {};

// An alliance ends when the peace runs from 1 to 0: at 2 it goes to 1 and the allies stay allied,
// and nations that are merely neutral have nothing to break. The break has to come before the
// alliance bans are counted down, since a new ban of 12 already reads 11 afterwards.
TEST_P(EnforcedPeace, RunsDownAndEndsTheAllianceOfAlliesInItsLastMonth)
{
    const PeaceCase& c = GetParam();
    nation_info[MAJOR_FRANCE].relation[MAJOR_SPAIN] = static_cast<std::int8_t>(c.relation);
    nation_info[MAJOR_SPAIN].relation[MAJOR_FRANCE] = static_cast<std::int8_t>(c.relation);
    nation_info[MAJOR_FRANCE].enforced_peace[MAJOR_SPAIN] = c.months;
    // An unrelated pair, showing that bans run down by one a month whether or not an alliance
    // breaks.
    nation_info[MAJOR_PRUSSIA].alliance_ban[MAJOR_RUSSIA] = 3;

    end_of_month();
    EXPECT_EQ(count_headlines("France Breaks Alliance With Spain"), c.breaks ? 1 : 0);
    EXPECT_EQ(nation_info[MAJOR_FRANCE].enforced_peace[MAJOR_SPAIN], c.months - 1);
    EXPECT_EQ(nation_info[MAJOR_FRANCE].relation[MAJOR_SPAIN], c.relation_after);
    EXPECT_EQ(nation_info[MAJOR_PRUSSIA].alliance_ban[MAJOR_RUSSIA], 2);
    if (c.breaks) {
        // The broken alliance bars a new one for a year, less this month.
        EXPECT_EQ(nation_info[MAJOR_FRANCE].alliance_ban[MAJOR_SPAIN], 11);
    }
}

INSTANTIATE_TEST_SUITE_P(ByMonthsAndRelation, EnforcedPeace,
                         ::testing::Values(PeaceCase{1, RELATION_ALLIED, true, RELATION_NEUTRAL},
                                           PeaceCase{2, RELATION_ALLIED, false, RELATION_ALLIED},
                                           PeaceCase{1, RELATION_NEUTRAL, false, RELATION_NEUTRAL}));

// The corps stands in Lyon and its leader in Paris, which is what makes the leader left behind.
// Both ends of the link must be cleared, or the corps would still point to a leader in the pool.
TEST_F(MonthEndWork, ALeaderLeftBehindByItsCorpsGoesToThePool)
{
    COUNTER& corps = build.unit(20, "FRAI", MAJOR_FRANCE, kCorpsClass, kLyon, AREALOC_FIELD_FIRST);
    corps.factors[FACTOR_INFANTRY][0] = corps.factors[FACTOR_INFANTRY][1] = 4;
    COUNTER& leader = build.unit(21, "FRANey", MAJOR_FRANCE, kLeaderClass, kParis, AREALOC_FIELD_FIRST);
    // The link differs by side: the corps stores the leader's unit number, the leader only a
    // marker that it commands.
    corps.leader_link = 21;
    leader.leader_link = kLeaderLinkCommanding;
    corps.battle_state = 1;

    end_of_month();
    EXPECT_EQ(corps.leader_link, -1);
    EXPECT_EQ(leader.leader_link, -1);
    EXPECT_EQ(leader.area, LOCATION_FORCE_POOL);
    EXPECT_EQ(corps.battle_state, 0);
}

// Both units share a class and differ in where they wait, so it is the piracy location that makes
// the count run. The months are kept in the supply state, which goes from 2 to 3 here and stays 0
// for the pooled unit.
TEST_F(MonthEndWork, APrivateerCountsItsMonthsAtSea)
{
    COUNTER& fleet = build.unit_off_map(30, "FRAFleet", MAJOR_FRANCE, kCorpsClass, LOCATION_PIRACY);
    fleet.supply_state = 2;
    COUNTER& pooled = build.unit_off_map(31, "FRAFleet2", MAJOR_FRANCE, kCorpsClass, LOCATION_FORCE_POOL);
    end_of_month();
    EXPECT_EQ(fleet.supply_state, 3);
    EXPECT_EQ(pooled.supply_state, 0);
    fleet.supply_state = INT8_MAX;
    // The counting step is called by itself at 127, the top of a signed byte, where one more month
    // would no longer fit.
    count_off_map_months();
    EXPECT_EQ(fleet.supply_state, INT8_MAX) << "the one-byte count stops at its top";
}

}  // namespace
}  // namespace ardensk
