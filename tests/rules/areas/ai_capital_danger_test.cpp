// The computer's capital danger on a row of areas built in code: France's
// areas 0..3, Prussia's 4..7 with its capital Berlin at 6, joined by plain
// borders; France is at war with Prussia.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/areas/geography.h"
#include "model/headlines/debug_log.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "rules/areas/ai_capital_danger.h"
#include "rules/nations/nation_codes.h"
#include "support/golden_text.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;

constexpr int kBerlin = 6;

// Builds the row afresh for each test, which then adds only the French corps it needs. The British
// tests below derive from it too and add a sea area.
class AiCapitalDanger : public ContextTest {
protected:
    void SetUp() override
    {
        add_france_and_prussia(s);
        s.nation(MAJOR_GREAT_BRITAIN, "Great Britain", NATION_KIND_MAJOR);
        s.nation(MAJOR_RUSSIA, "Russia", NATION_KIND_MAJOR);
        for (int a = 0; a <= 3; ++a) s.land_area(a, "Gaul", MAJOR_FRANCE, 0);
        for (int a = 4; a <= 7; ++a) s.land_area(a, "March", MAJOR_PRUSSIA, 1);
        // Has to follow the loop above, which names every Prussian area "March" and would
        // overwrite this.
        set_text(ainfo[kBerlin].name, "Berlin");
        ainfo[kBerlin].city_controller = MAJOR_PRUSSIA;
        nation_info[MAJOR_PRUSSIA].capital_area = kBerlin;
        // Stops at 6 because each step joins an area to the next one: the last border is 6 to 7,
        // the end of the row.
        for (int a = 0; a < 7; ++a) s.connect(a, a + 1, BORDER_PLAIN);
        set_at_war(MAJOR_FRANCE, MAJOR_PRUSSIA);
        game_state.month = 5;
        game_state.year = 1806;
        // Starts with an empty log, so the log checks see only what the test's own calls write.
        clear_debug_log();
    }

    // Puts a French corps in the first field box of the area, with infantry as its only factors.
    // The movement is its allowance for a turn and must fit in eight bits.
    COUNTER& corps(int id, int area, int movement, int infantry)
    {
        COUNTER& u = s.unit(id, "Corps", MAJOR_FRANCE, kCorpsClass, area, AREALOC_FIELD_FIRST);
        u.movement = static_cast<std::int8_t>(movement);
        set_unit_factors(u, {{FACTOR_INFANTRY, infantry}});
        return u;
    }

    // Prussia's danger: the threatening nation, then turns, area, factors.
    std::vector<int> prussia_danger()
    {
        // Starts from 99, a value no test expects, so an output the call leaves unwritten shows up
        // as a failure.
        int turns = 99, area = 99, factors = 99;
        const int by = ai_capital_danger(MAJOR_PRUSSIA, turns, area, factors);
        return {by, turns, area, factors};
    }

    ScenarioBuilder s;
};

struct TurnsCase {
    int cost;
    int allowance;
    int turns;
};

class AiCapitalDangerTurns : public ::testing::TestWithParam<TurnsCase> {};

TEST_P(AiCapitalDangerTurns, AreTheCostOverTheAllowanceWithOneTurnRoundedUp)
{
    EXPECT_EQ(ai_capital_danger_turns(GetParam().cost, GetParam().allowance), GetParam().turns);
}

// Only a quotient of one is rounded up: 5 over 4 gives 2, while 9 over 4 stays 2 and 13 over 4
// stays 3. A cost below the allowance, 3 over 4, gives 0. An allowance of zero cannot be divided
// by and has its own case, expected to give 3.
INSTANTIATE_TEST_SUITE_P(Cases, AiCapitalDangerTurns,
                         ::testing::Values(TurnsCase{5, 4, 2}, TurnsCase{3, 4, 0}, TurnsCase{9, 4, 2},
                                           TurnsCase{4, 4, 1}, TurnsCase{13, 4, 3}, TurnsCase{2, 0, 3}));

// Goes through three stages on one map. With the city in French hands the turns are -1; with the
// city Prussian again but the corps still in Berlin they are 0. A corps in area 3 is three plain
// steps away, and 3 points over an allowance of 4 also give 0.
TEST_F(AiCapitalDanger, AHeldCapitalABesiegedOneAndANearCorpsAreReportedAndLogged)
{
    std::vector<std::vector<int>> found;
    ainfo[kBerlin].city_controller = MAJOR_FRANCE;
    corps(0, kBerlin, 4, 3);
    found.push_back(prussia_danger());
    ainfo[kBerlin].city_controller = MAJOR_PRUSSIA;
    found.push_back(prussia_danger());
    s.unit_off_map(0, "Corps", MAJOR_FRANCE, kCorpsClass, -1);
    // Empties the slot in Berlin's field box as well, so that neither the unit nor the area still
    // places corps 0 there.
    ainfo[kBerlin].loc_units[AREALOC_FIELD_FIRST][0] = -1;
    corps(1, 3, 4, 5);
    found.push_back(prussia_danger());
    EXPECT_EQ(found, (std::vector<std::vector<int>>{{MAJOR_FRANCE, -1, kBerlin, 3},
                                                    {MAJOR_FRANCE, 0, kBerlin, 3},
                                                    {MAJOR_FRANCE, 0, 3, 5}}));
    // The log is not cleared between the stages, so the golden text covers all three calls in
    // order.
    expect_golden("rules/areas/golden/capital_danger.txt", debug_log_lines());
}

TEST_F(AiCapitalDanger, ACorpsEightAreasAwayIsNoThreatAndAFarNearerOneIsNotLogged)
{
    s.land_area(30, "Far", MAJOR_FRANCE, 0);  // below area 0
    s.connect(0, 30, BORDER_PLAIN);
    corps(0, 30, 4, 5);  // 30, 0, 1 ... 6: eight areas
    // With no threat the call still writes -1 to every output; none keeps the 99 it started with.
    EXPECT_EQ(prussia_danger(), (std::vector<int>{-1, -1, -1, -1}));
    corps(1, 0, 1, 5);  // 0 .. 6: seven areas, six points with one a turn
    EXPECT_EQ(prussia_danger(), (std::vector<int>{MAJOR_FRANCE, 6, 0, 5}));
    EXPECT_TRUE(debug_log_lines().empty());
}

TEST_F(AiCapitalDanger, OfTwoCorpsAsNearTheFirstInUnitOrderWins)
{
    // Both corps stand in area 2, so their factors are added: 1 + 7 = 8.
    corps(0, 2, 4, 1);
    corps(1, 2, 4, 7);
    const std::vector<int> danger = prussia_danger();
    EXPECT_EQ(danger[2], 2);
    EXPECT_EQ(danger[3], 8) << "the factors are all the enemy's there";
}

// For any nation but Russia the outputs must keep what the caller put in them, here 42. A caller
// therefore has to look at the returned -1 before it reads them.
TEST_F(AiCapitalDanger, TheAlternateCapitalIsRussiasAlone)
{
    int turns = 42, area = 42, factors = 42;
    EXPECT_EQ(ai_alt_capital_danger(MAJOR_PRUSSIA, turns, area, factors), -1);
    EXPECT_EQ(turns, 42);
    EXPECT_EQ(area, 42);
    EXPECT_EQ(factors, 42);
}

struct BritainCase {
    const char* what;
    int option;  // -1 none, 0 off, 1 on
    bool fleet_off_the_coast;
    bool safe;
};

// Found by GoogleTest when it prints a parameter, so a failure shows the case's description.
void PrintTo(const BritainCase& c, std::ostream* os) { *os << c.what; }

// Takes the parameter through WithParamInterface because the fixture is already a test class;
// TestWithParam would bring in a second test base.
class AiBritainSafeAtHome : public AiCapitalDanger, public ::testing::WithParamInterface<BritainCase> {};

TEST_P(AiBritainSafeAtHome, DependsOnTheChannelFleetOnlyWhileLilleCrossingIsOn)
{
    const BritainCase& c = GetParam();
    s.sea_area(kEnglishChannel, "Channel");
    // The class is set up in every case, since the fleet placed below refers to it by its number,
    // 1.
    s.unit_class(1, "Fleet", UNIT_KIND_FLEET, MAJOR_GREAT_BRITAIN);
    // At -1 the option is never added, which keeps a scenario without the option apart from one
    // where it is off.
    if (c.option >= 0) s.option(0, "Use Lille Sea Crossing", c.option == 1);
    if (c.fleet_off_the_coast) s.unit(3, "Fleet", MAJOR_GREAT_BRITAIN, 1, kEnglishChannel, AREALOC_PORT);
    EXPECT_EQ(ai_britain_safe_at_home(), c.safe);
}

// The last two cases differ only in the fleet, so they show that its presence decides the answer
// once the option is on.
INSTANTIATE_TEST_SUITE_P(Cases, AiBritainSafeAtHome,
                         ::testing::Values(BritainCase{"no option", -1, false, true},
                                           BritainCase{"option off", 0, false, true},
                                           BritainCase{"option on, no fleet", 1, false, false},
                                           BritainCase{"option on, a fleet", 1, true, true}));

}  // namespace
}  // namespace ardensk
