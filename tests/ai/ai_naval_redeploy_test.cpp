// The computer's naval redeploy and deploy of corps on small maps: the
// trigger of the home defence ratio, the bases it ships from, the coast
// the deploy prefers, and London's corps sent on by the grand strategy.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ai/knowledge/nation_record.h"
#include "ai/naval/naval_redeploy.h"
#include "model/areas/area_record.h"
#include "model/headlines/debug_log.h"
#include "model/store/store.h"
#include "support/case_print.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;

constexpr int kBritain = MAJOR_GREAT_BRITAIN;
constexpr int kDenmark = 33;
constexpr int kLondon = 122;
constexpr int kGibraltar = 80;
constexpr int kCopenhagen = 416;  ///< the fleet base of nation 33
constexpr int kNorthSea = 500;
constexpr int kBerlin = 150;      ///< Prussian, far from the coasts
constexpr int kFrenchMarch = 151;
constexpr int kPomerania = 146;
constexpr int kStettin = 147;     ///< beside 146
constexpr int kKolberg = 154;
constexpr int kDanzig = 155;      ///< beside 154

// The majors and Denmark; London, Gibraltar and Copenhagen as ports on one
// sea,
// Prussia's two coasts; June 1806, Britain's plan 2, the log empty.
class AiNavalRedeploy : public ContextTest {
protected:
    void SetUp() override
    {
        for (int major = 0; major < kMajorPowerCount; ++major)
            s.nation(major, kMajorPowerNames[major], NATION_KIND_MAJOR);
        s.nation(kDenmark, "Denmark", NATION_KIND_MINOR);
        add_french_classes(s);
        port(kLondon, "London", kBritain);
        port(kGibraltar, "Gibraltar", kBritain);
        port(kCopenhagen, "Copenhagen", kDenmark);
        s.sea_area(kNorthSea, "North Sea");
        s.connect(kLondon, kNorthSea, 6).connect(kCopenhagen, kNorthSea, 6).connect(kGibraltar, kNorthSea, 6);
        nation_info[kDenmark].capital_area = kCopenhagen;
        s.land_area(kBerlin, "Berlin", MAJOR_PRUSSIA, 70);
        s.land_area(kFrenchMarch, "March", MAJOR_FRANCE, 71);
        for (int area : {kPomerania, kStettin, kKolberg, kDanzig}) s.land_area(area, "Coast", MAJOR_PRUSSIA, 72);
        game_state.year = 1806;
        game_state.month = 5;
        ai_nation[kBritain].grand_strategy = 2;
        clear_debug_log();
    }
    void port(int area, const char* name, int owner)
    {
        s.land_area(area, name, owner, area % 100).port = PORT_SMALL;
        give_city(area, 2);
    }
    COUNTER& corps(int id, int nation, int area, int infantry) { return mobile_corps(s, id, nation, area, infantry); }
    COUNTER& fleet(int id, int nation, int area, int heavy)
    {
        COUNTER& u = mobile_fleet(s, id, nation, area, heavy);
        u.intercept_mode = -1;  // free for the escort pick
        return u;
    }
    ScenarioBuilder s;
};

struct RatioCase {
    int nation;
    int abroad;  ///< land factors of its corps outside its own land, beside 10 at home
    bool wanted;
};

void PrintTo(const RatioCase& c, std::ostream* os) { print_fields(os, "nation", c.nation, "abroad", c.abroad); }

class AiRedeployRatio : public AiNavalRedeploy, public ::testing::WithParamInterface<RatioCase> {};

// 10 factors defend home: 3 x 10 / 15 is 2, halved 1, and no trigger;
// 3 x 10 / 16 is 1, halved 0, and the nation redeploys.
TEST_P(AiRedeployRatio, AWeakHomeDefenceAgainstTheWholeArmyTriggersTheRedeploy)
{
    const RatioCase& c = GetParam();
    if (c.nation == MAJOR_AUSTRIA) s.land_area(kBerlin, "Vienna", MAJOR_AUSTRIA, 70);
    corps(10, c.nation, kBerlin, 10);
    if (c.abroad > 0) corps(11, c.nation, kFrenchMarch, c.abroad);
    EXPECT_EQ(ai_naval_redeploy_wanted(c.nation), c.wanted);
}

INSTANTIATE_TEST_SUITE_P(Cases, AiRedeployRatio,
                         ::testing::Values(RatioCase{MAJOR_PRUSSIA, 5, false}, RatioCase{MAJOR_PRUSSIA, 6, true},
                                           RatioCase{MAJOR_AUSTRIA, 5, false}, RatioCase{MAJOR_AUSTRIA, 6, true},
                                           RatioCase{MAJOR_PRUSSIA, 0, false}));

struct BaseCase {
    const char* what;
    int relation;      ///< Britain's toward Denmark
    int corps_nation;  ///< of the corps at Copenhagen
    bool enemy_near;   ///< French troops in Holstein, beside Copenhagen
    int month;
    bool ships;
};

void PrintTo(const BaseCase& c, std::ostream* os) { *os << c.what; }

class AiRedeployBase : public AiNavalRedeploy, public ::testing::WithParamInterface<BaseCase> {};

// A British fleet and corps at Copenhagen, the base of Denmark; Britain has
// no corps in its own land, so it wants them home.
TEST_P(AiRedeployBase, BritainBringsCorpsHomeFromTheBaseOfItsFreeStateOnly)
{
    const BaseCase& c = GetParam();
    nation_info[kBritain].relation[kDenmark] = static_cast<std::int8_t>(c.relation);
    game_state.month = c.month;
    fleet(20, kBritain, kCopenhagen, 4);
    corps(21, c.corps_nation, kCopenhagen, 3);
    if (c.enemy_near) {
        set_at_war(kBritain, MAJOR_FRANCE);
        s.land_area(kCopenhagen + 1, "Holstein", kDenmark, 73);
        corps(22, MAJOR_FRANCE, kCopenhagen + 1, 2);
    }
    ai_naval_redeploy(kBritain);
    const std::vector<std::string> lines = debug_log_lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Scanning Look At Naval Redeploy...");
    // Past the scan line stand the loading and the sailing.
    EXPECT_EQ(lines.size() > 1, c.ships);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AiRedeployBase,
    ::testing::Values(BaseCase{"free state", RELATION_FREE_STATE, kBritain, false, 5, true},
                      BaseCase{"free state in winter", RELATION_FREE_STATE, kBritain, false, 0, true},
                      BaseCase{"conquered", RELATION_CONQUERED, kBritain, false, 5, false},
                      BaseCase{"threatened base", RELATION_FREE_STATE, kBritain, true, 5, false},
                      BaseCase{"Danish corps only", RELATION_FREE_STATE, kDenmark, false, 5, false}));

struct CoastCase {
    int near_pomerania;
    int near_kolberg;
    int coast;
};

void PrintTo(const CoastCase& c, std::ostream* os)
{
    print_fields(os, "near146", c.near_pomerania, "near154", c.near_kolberg);
}

class AiDeployCoast : public AiNavalRedeploy, public ::testing::WithParamInterface<CoastCase> {};

// Britain, allied with Prussia and let in, weighs Prussia's coasts
// against the French troops beside each.
TEST_P(AiDeployCoast, TheDeployPrefersArea146To154)
{
    const CoastCase& c = GetParam();
    set_at_war(kBritain, MAJOR_FRANCE);
    nation_info[kBritain].relation[MAJOR_PRUSSIA] = RELATION_ALLIED;
    nation_info[MAJOR_PRUSSIA].relation[kBritain] = RELATION_ALLIED;
    nation_info[MAJOR_PRUSSIA].access[kBritain] = 1;
    if (c.near_pomerania > 0) corps(30, MAJOR_FRANCE, kStettin, c.near_pomerania);
    if (c.near_kolberg > 0) corps(31, MAJOR_FRANCE, kDanzig, c.near_kolberg);
    EXPECT_EQ(ai_deploy_coast_area(kBritain), c.coast);
}

INSTANTIATE_TEST_SUITE_P(Cases, AiDeployCoast,
                         ::testing::Values(CoastCase{0, 0, kPomerania}, CoastCase{9, 0, kPomerania},
                                           CoastCase{10, 0, kKolberg}, CoastCase{10, 9, kKolberg},
                                           CoastCase{10, 10, -1}));

struct HomeCase {
    const char* what;
    int strategy;
    int at_london;
    int at_gibraltar;
    int from;
    int to;
};

void PrintTo(const HomeCase& c, std::ostream* os) { *os << c.what; }

class AiDeployHome : public AiNavalRedeploy, public ::testing::WithParamInterface<HomeCase> {};

TEST_P(AiDeployHome, LondonsCorpsGoToGibraltarWhileItHoldsNone)
{
    const HomeCase& c = GetParam();
    ai_nation[kBritain].grand_strategy = c.strategy;
    int id = 40;
    for (int i = 0; i < c.at_london; ++i) corps(id++, kBritain, kLondon, 3);
    for (int i = 0; i < c.at_gibraltar; ++i) corps(id++, kBritain, kGibraltar, 3);
    const AiDeployShipment shipment = ai_deploy_home_shipment(kBritain);
    EXPECT_EQ(shipment.from, c.from);
    EXPECT_EQ(shipment.to, c.to);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AiDeployHome,
    ::testing::Values(HomeCase{"two at London", 2, 2, 0, kLondon, kGibraltar},
                      HomeCase{"plan 0", 0, 3, 0, kLondon, kGibraltar},
                      HomeCase{"one at London", 2, 1, 0, -1, -1},
                      HomeCase{"Gibraltar already held", 2, 2, 1, -1, -1},
                      HomeCase{"plan 3", 3, 2, 0, -1, -1}));

struct CoalitionCase {
    const char* what;
    int base;  ///< where two British corps gather
    int year;
    int to;
};

void PrintTo(const CoalitionCase& c, std::ostream* os) { *os << c.what; }

class AiDeployCoalition : public AiNavalRedeploy, public ::testing::WithParamInterface<CoalitionCase> {};

// Under plan 4 the gathered corps sail for the continental port that the
// search from their base names: Flushing (400) from London, and from
// Gibraltar too, which has no such ports of its own; Pomerania (146) from
// Copenhagen. All lie on the one sea.
TEST_P(AiDeployCoalition, UnderTheCoalitionPlanGatheredCorpsSailForTheContinent)
{
    const CoalitionCase& c = GetParam();
    ai_nation[kBritain].grand_strategy = 4;
    game_state.year = c.year;
    port(400, "Flushing", kBritain);
    port(kPomerania, "Pomerania", kBritain);
    s.connect(400, kNorthSea, 6).connect(kPomerania, kNorthSea, 6);
    corps(40, kBritain, c.base, 3);
    corps(41, kBritain, c.base, 3);
    const AiDeployShipment shipment = ai_deploy_home_shipment(kBritain);
    EXPECT_EQ(shipment.from, c.to == -1 ? -1 : c.base);
    EXPECT_EQ(shipment.to, c.to);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AiDeployCoalition,
    ::testing::Values(CoalitionCase{"from London", kLondon, 1806, 400},
                      CoalitionCase{"from Gibraltar after 1813", kGibraltar, 1814, 400},
                      CoalitionCase{"from Gibraltar in 1813", kGibraltar, 1813, -1},
                      CoalitionCase{"from Copenhagen", kCopenhagen, 1806, kPomerania}));

// With the corps gathered at London the deploy gets as far as loading only
// once a warship fleet lies there.
TEST_F(AiNavalRedeploy, TheDeployFromLondonNeedsAFleetThere)
{
    corps(40, kBritain, kLondon, 3);
    corps(41, kBritain, kLondon, 3);
    ai_naval_deploy(kBritain);
    EXPECT_EQ(debug_log_lines(), std::vector<std::string>{"Scanning Look At Naval Deploy..."});
    fleet(20, kBritain, kLondon, 8);
    clear_debug_log();
    ai_naval_deploy(kBritain);
    EXPECT_GT(debug_log_lines().size(), 1U);
}

}  // namespace
}  // namespace ardensk
