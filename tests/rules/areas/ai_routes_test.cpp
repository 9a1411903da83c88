// The computer's sea crossing on a small coast built in code: France's port
// Brest (area 0) with a fleet and a corps, the seas 1 and 2 along the coast,
// and Prussia's capital Koenigsberg (area 3) on the far shore.
#include <gtest/gtest.h>

#include "model/areas/geography.h"
#include "model/store/store.h"
#include "rules/areas/ai_routes.h"
#include "rules/nations/nation_codes.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;

constexpr int kBrest = 0;
constexpr int kKoenigsberg = 3;

class AiSeaCrossing : public ContextTest {
protected:
    // Runs before each test, and once more for each case of the refusal table, which expects to
    // start from the full working crossing.
    void SetUp() override
    {
        add_france_and_prussia(s);
        s.land_area(kBrest, "Brest", MAJOR_FRANCE, 0).port = PORT_LARGE;
        s.sea_area(1, "Channel");
        s.sea_area(2, "Baltic");
        s.land_area(kKoenigsberg, "Koenigsberg", MAJOR_PRUSSIA, 1).port = PORT_SMALL;
        s.land_area(10, "Paris", MAJOR_FRANCE, 0);
        // The one way from France to Prussia: out of port into sea 1, on to sea 2, into port.
        // Paris is joined to nothing, so no land route competes with the crossing.
        s.connect(kBrest, 1, BORDER_PORT_LINK).connect(1, 2, BORDER_PLAIN).connect(2, kKoenigsberg, BORDER_PORT_LINK);
        nation_info[MAJOR_FRANCE].capital_area = 10;
        nation_info[MAJOR_PRUSSIA].capital_area = kKoenigsberg;
        ainfo[kKoenigsberg].city_controller = MAJOR_PRUSSIA;
        game_state.year = 1806;
        game_state.month = 5;

        COUNTER& ships = s.unit(0, "Fleet", MAJOR_FRANCE, kFleetClass, kBrest, AREALOC_PORT);
        set_unit_factors(ships, {{FACTOR_TRANSPORTS, 3}, {FACTOR_HEAVY_SHIPS, 1}});
        ships.naval_flag = 1;
        ships.movement = 6;
        // With -1 the fleet is free to sail; the case that puts 4 here finds no crossing.
        ships.intercept_mode = -1;
        COUNTER& corps = s.unit(1, "Corps", MAJOR_FRANCE, kCorpsClass, kBrest, AREALOC_FIELD_FIRST);
        set_unit_factors(corps, {{FACTOR_INFANTRY, 4}});
        corps.land_flag = 1;
        corps.movement = 3;
    }

    int crossing()
    {
        // 99 is neither a result nor a failure value in these tests, so an output the call leaves
        // alone shows up.
        fleet = 99;
        found = 99;
        return ai_sea_crossing(MAJOR_FRANCE, MAJOR_PRUSSIA, fleet, found);
    }

    ScenarioBuilder s;
    int fleet = 99;  ///< the crossing's fleet
    int found = 99;  ///< its found flag
};

TEST_F(AiSeaCrossing, AFleetAndACorpsInAPortLandAtTheCapitalAcrossTheSea)
{
    EXPECT_EQ(crossing(), kKoenigsberg);
    EXPECT_EQ(fleet, 0);
    EXPECT_EQ(found, 1);
    int by_sea = -1;
    EXPECT_EQ(ai_route_to_target(MAJOR_FRANCE, MAJOR_PRUSSIA, by_sea), kKoenigsberg) << "no land route";
    EXPECT_EQ(by_sea, 1);
}

TEST_F(AiSeaCrossing, ABlockadedPortAWinterHarbourOrACorpsTooWeakFindNoCrossing)
{
    // Each change breaks one condition of the working crossing. For the weak corps the infantry
    // maximum becomes 25, and its 4 factors are less than 25 / 5 = 5. The last case moves
    // Koenigsberg 1500 pixels away but keeps the sea links, so distance is what refuses it. The
    // lambdas capture nothing, which lets them convert to plain function pointers.
    const struct {
        const char* what;
        void (*change)();
    } cases[] = {
        {"blockaded", [] { ainfo[kBrest].portblockade = 1; }},
        {"frozen in winter", [] { ainfo[kBrest].weather_zone = 1; game_state.month = 0; }},
        {"a corps below a fifth of its infantry",
         [] { unit_info[1].factors[FACTOR_INFANTRY][COUNTER::factor_maximum] = 25; }},
        {"a fleet under orders", [] { unit_info[0].intercept_mode = 4; }},
        {"too far", [] { for (int p = 0; p < ainfo[kKoenigsberg].outline_count; ++p) ainfo[kKoenigsberg].outline[p].x += 1500; }},
    };
    for (const auto& c : cases) {
        SetUp();
        c.change();
        EXPECT_EQ(crossing(), -1) << c.what;
        EXPECT_EQ(fleet, -1) << c.what;
        EXPECT_EQ(found, 0) << c.what;
    }
}

// The crossing's route ends in the sea off the landing: the Baltic.
TEST_F(AiSeaCrossing, TheRouteWithACrossingGivesTheFleetTheLandingAndTheSeaOffIt)
{
    int landing = 99;
    int last = 99;
    EXPECT_EQ(ai_route_with_crossing(MAJOR_FRANCE, MAJOR_PRUSSIA, fleet, landing, last), kKoenigsberg);
    EXPECT_EQ(fleet, 0);
    EXPECT_EQ(landing, kKoenigsberg);
    EXPECT_EQ(last, 2);

    // On failure landing and last keep the caller's values, so they may be read only when the
    // result is not -1.
    ainfo[kBrest].portblockade = 1;
    landing = 99;
    last = 99;
    EXPECT_EQ(ai_route_with_crossing(MAJOR_FRANCE, MAJOR_PRUSSIA, fleet, landing, last), -1);
    EXPECT_EQ(fleet, -1);
    EXPECT_EQ(landing, 99) << "only the fleet is written when there is no crossing";
    EXPECT_EQ(last, 99);
}

TEST_F(AiSeaCrossing, NoTargetMeansNoCrossing)
{
    // The target nation is -1 here. fleet and found still hold the fixture's 99 on entry, so the
    // call has to write its failure values before it returns.
    EXPECT_EQ(ai_sea_crossing(MAJOR_FRANCE, -1, fleet, found), -1);
    EXPECT_EQ(fleet, -1);
    EXPECT_EQ(found, 0);
}

}  // namespace
}  // namespace ardensk
