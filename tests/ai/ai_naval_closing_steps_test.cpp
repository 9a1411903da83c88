// The steps that close the computer's naval phase: fleets kept for the
// corps beside them, free fleets sent home unless a carrier lies beside
// them, and Great Britain's watch on the Strait of Gibraltar.
#include <gtest/gtest.h>

#include <ostream>

#include "ai/naval/naval_closing_steps.h"
#include "model/areas/geography.h"
#include "model/headlines/debug_log.h"
#include "model/store/store.h"
#include "rules/areas/area_placement.h"
#include "support/case_print.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;

// Tests the last steps of the naval phase on a map of two British ports, London and Gibraltar,
// each linked to its own sea, with France and Britain at war. The fixture's helpers place fleets
// and corps with full movement. The embarkation cases run all the closing steps and look at what
// movement the fleet has left, while the homeward and strait cases ask the single rule for its
// answer: a port, or a number of factors lacking.
constexpr int kChannel = 20;
constexpr int kGibraltar = 80;
constexpr int kLondon = 122;
constexpr int kStrait = 729;

class AiNavalClosingSteps : public ContextTest {
protected:
    void SetUp() override
    {
        s.nation(MAJOR_FRANCE, "France", NATION_KIND_MAJOR);
        s.nation(MAJOR_GREAT_BRITAIN, "Great Britain", NATION_KIND_MAJOR);
        add_french_classes(s);
        set_at_war(MAJOR_FRANCE, MAJOR_GREAT_BRITAIN);
        s.province(7, "England", MAJOR_GREAT_BRITAIN);
        for (int area : {kLondon, kGibraltar}) {
            AINFO& a = s.land_area(area, area == kLondon ? "London" : "Gibraltar", MAJOR_GREAT_BRITAIN, 7);
            a.port = PORT_SMALL;
            a.harbor_defense = area == kLondon ? 3 : 1;
            give_city(area, 2);
        }
        s.sea_area(kChannel, "Channel");
        s.sea_area(kStrait, "Strait");
        // The port links tie the Channel to London and the strait to Gibraltar, which is why a
        // fleet in the Channel is expected home at London.
        s.connect(kChannel, kLondon, BORDER_PORT_LINK).connect(kStrait, kGibraltar, BORDER_PORT_LINK);
        game_state.year = 1806;
        game_state.month = 4;
        clear_debug_log();
    }
    COUNTER& fleet(int id, int nation, int area, int heavy, int maximum)
    {
        COUNTER& u = s.unit(id, "GB Fleet", nation, kFleetClass, area, AREALOC_PORT);
        // The maximum goes before the present strength here, the reverse of this helper's own
        // parameters; swapping them would upset the cases about half strength.
        set_factor(u, FACTOR_HEAVY_SHIPS, maximum, heavy);
        u.naval_flag = 1;
        // Starting at 6 lets a test tell a fleet that was held, left with 0, from one the steps
        // did not touch.
        u.movement = u.movement_points = 6;
        return u;
    }
    COUNTER& corps(int id, int area, int infantry)
    {
        COUNTER& u = s.unit(id, "GB Corps", MAJOR_GREAT_BRITAIN, kCorpsClass, area, AREALOC_FIELD_FIRST);
        set_factor(u, FACTOR_INFANTRY, infantry, infantry);
        u.movement = u.movement_points = 3;
        return u;
    }
    void close(int nation)
    {
        // Only the nation is filled in; the rest of the plan keeps its defaults, so the steps run
        // without the earlier planning.
        AiNavalPlan plan;
        plan.nation = nation;
        ai_naval_closing_steps(plan);
    }
    ScenarioBuilder s;
};

struct EmbarkCase {
    const char* what;
    int year;
    int heavy;
    int maximum;
    int infantry;
    // True when the closing steps take away the fleet's movement points, so that it stays beside
    // the corps.
    bool held;
};

void PrintTo(const EmbarkCase& c, std::ostream* os) { *os << c.what; }

class AiEmbarkationHold : public AiNavalClosingSteps, public ::testing::WithParamInterface<EmbarkCase> {};

TEST_P(AiEmbarkationHold, AFleetBesideCorpsItCanCarryWaitsForTheLandPhase)
{
    const EmbarkCase& c = GetParam();
    game_state.year = c.year;
    fleet(5, MAJOR_GREAT_BRITAIN, kLondon, c.heavy, c.maximum);
    corps(6, kLondon, c.infantry);
    close(MAJOR_GREAT_BRITAIN);
    EXPECT_EQ(unit_info[5].movement_points, c.held ? 0 : 6);
}

// The first two cases differ only in the year: the 20 ships are left free in 1805 and held in
// 1806. With 6 ships of 10, a corps of 6 is waited for and one of 9 is not.
INSTANTIATE_TEST_SUITE_P(
    Cases, AiEmbarkationHold,
    ::testing::Values(EmbarkCase{"a great fleet at London in 1805 is the home fleet", 1805, 20, 20, 8, false},
                      EmbarkCase{"the same fleet in 1806", 1806, 20, 20, 8, true},
                      EmbarkCase{"a fleet at half its ships", 1806, 5, 10, 8, false},
                      EmbarkCase{"a fleet above half its ships", 1806, 6, 10, 6, true},
                      EmbarkCase{"a corps too large for the fleet", 1806, 6, 10, 9, false},
                      EmbarkCase{"few British troops still count", 1806, 6, 10, 3, true}));

struct HomeCase {
    const char* what;
    int area;
    // Goes into the fleet's intercept_mode; -1 means no order, and any other value here keeps the
    // fleet from being sent home.
    int order;
    bool carrier_beside;
    int port;
};

void PrintTo(const HomeCase& c, std::ostream* os) { *os << c.what; }

class AiFreeFleetsHome : public AiNavalClosingSteps, public ::testing::WithParamInterface<HomeCase> {};

TEST_P(AiFreeFleetsHome, AFreeFleetAtSeaGoesHomeUnlessACarrierOfItsNationLiesBeside)
{
    const HomeCase& c = GetParam();
    fleet(5, MAJOR_GREAT_BRITAIN, c.area, 3, 3).intercept_mode = c.order;
    if (c.carrier_beside) {
        fleet(6, MAJOR_GREAT_BRITAIN, c.area, 4, 4);
        // The corps is made off the map first and then put aboard fleet 6, which turns that fleet
        // into a carrier; the -1 asserted below means the loading worked.
        s.unit_off_map(7, "GB Corps", MAJOR_GREAT_BRITAIN, kCorpsClass, -5);
        ASSERT_EQ(add_to_area(7, -2, 6), -1);
    }
    EXPECT_EQ(ai_free_fleet_home_port(MAJOR_GREAT_BRITAIN, 5), c.port);
    // Asked on France's behalf, the same fleet yields -1 in every case, even where Britain gets
    // London.
    EXPECT_EQ(ai_free_fleet_home_port(MAJOR_FRANCE, 5), -1) << "only the nation's own fleets";
}

INSTANTIATE_TEST_SUITE_P(Cases, AiFreeFleetsHome,
                         ::testing::Values(HomeCase{"free at sea", kChannel, -1, false, kLondon},
                                           HomeCase{"beside a carrier", kChannel, -1, true, -1},
                                           HomeCase{"with an order", kChannel, kChannel, false, -1},
                                           HomeCase{"in a port", kGibraltar, -1, false, -1}));

struct StraitCase {
    const char* what;
    int british_heavy;   ///< at the strait
    int troops_gibraltar;
    int troops_london;
    // Strength Britain still lacks at the strait, never below 0 in these cases.
    int shortfall;
};

void PrintTo(const StraitCase& c, std::ostream* os) { *os << c.what; }

class AiGibraltarWatch : public AiNavalClosingSteps, public ::testing::WithParamInterface<StraitCase> {};

// A French fleet of 5 heavy ships (strength 10) lies in the strait; a
// British one of 5 waits free at London.
TEST_P(AiGibraltarWatch, BritainAsksGibraltarForWhatItLacksAtTheStrait)
{
    const StraitCase& c = GetParam();
    game_state.year = 1805;
    game_state.month = 0;
    fleet(4, MAJOR_FRANCE, kStrait, 5, 5);
    fleet(5, MAJOR_GREAT_BRITAIN, kStrait, c.british_heavy, c.british_heavy);
    fleet(6, MAJOR_GREAT_BRITAIN, kLondon, 5, 5);
    // With 0 troops no corps is placed at all, so the port is truly empty of them.
    if (c.troops_gibraltar > 0) corps(7, kGibraltar, c.troops_gibraltar);
    if (c.troops_london > 0) corps(8, kLondon, c.troops_london);
    EXPECT_EQ(ai_gibraltar_shortfall(), c.shortfall);
}

// A heavy ship counts 2, so 3 against 5 lacks 10 - 6 = 4, and 6 against 5 lacks nothing. Troops at
// Gibraltar add 20 to the need: 10 + 20 - 12 = 18. Troops at London bring the answer to 0,
// although the strait is still 4 short.
INSTANTIATE_TEST_SUITE_P(Cases, AiGibraltarWatch,
                         ::testing::Values(StraitCase{"3 heavy against 5", 3, 0, 0, 4},
                                           StraitCase{"6 heavy against 5", 6, 0, 0, 0},
                                           StraitCase{"troops at Gibraltar keep 20 back", 6, 6, 0, 18},
                                           StraitCase{"troops at London keep its fleet home", 3, 0, 6, 0}));

}  // namespace
}  // namespace ardensk
