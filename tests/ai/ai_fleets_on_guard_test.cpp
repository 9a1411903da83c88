// The fleets the computer keeps on guard at its stations, and the coast it
// lands on beside a transport's sea: a small sea with French, Prussian and
// Bavarian shores, and Russia's station in the Baltic.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/naval/fleets_on_guard.h"
#include "ai/naval/landings.h"
#include "model/areas/geography.h"
#include "model/headlines/debug_log.h"
#include "model/store/store.h"
#include "rules/areas/ai_naval_reach.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;

constexpr int kSea = 20;
constexpr int kBaltic = 703;  ///< Russia's station
constexpr int kSweden = 33;
constexpr int kNaples = 35;

class AiFleetsOnGuard : public PlacementScenario {
protected:
    // The base scenario must be set up first, since the nations are added to it. The log is
    // cleared last so that a test can compare the whole of it with the lines its own calls wrote.
    void SetUp() override
    {
        PlacementScenario::SetUp();
        for (int major : {MAJOR_PRUSSIA, MAJOR_RUSSIA}) s.nation(major, "Major", NATION_KIND_MAJOR);
        s.nation(kSweden, "Sweden", NATION_KIND_MINOR);
        s.nation(kNaples, "Naples", NATION_KIND_MINOR);
        clear_debug_log();
    }
    // Sweden held by Russia, Naples by France.
    void hold_the_minors()
    {
        // Each tie is written in both nations' records, because a relation is stored once per side
        // and code may read it from either.
        nation_info[kSweden].relation[MAJOR_RUSSIA] = RELATION_FREE_STATE;
        nation_info[MAJOR_RUSSIA].relation[kSweden] = RELATION_FREE_STATE;
        nation_info[kNaples].relation[MAJOR_FRANCE] = RELATION_FREE_STATE;
        nation_info[MAJOR_FRANCE].relation[kNaples] = RELATION_FREE_STATE;
    }
};

// Area 11 touches the sea by a plain border and is no coast. Of the others, 12 counts while
// Prussia is an enemy and 13 once Bavaria is a free state; the highest one that counts is
// returned, so the answer goes from 12 to 10 to 13 as the relations change.
TEST_F(AiFleetsOnGuard, TheLandingIsTheLastCoastOfTheNationOrItsEnemyBesideTheSea)
{
    set_at_war(MAJOR_FRANCE, MAJOR_PRUSSIA);
    s.land_area(12, "Pomerania", MAJOR_PRUSSIA, 4);
    s.land_area(13, "Bavarian Shore", kBavaria, 5);
    s.connect(kSea, 10, BORDER_COASTAL).connect(kSea, 11, BORDER_PLAIN);
    s.connect(kSea, 12, BORDER_PORT_LINK).connect(kSea, 13, BORDER_COASTAL);
    EXPECT_EQ(ai_find_landing_area(MAJOR_FRANCE, kSea), 12) << "the last taken; Bavaria is neutral";
    // Only France's side of the relation is changed, which is enough to drop the Prussian coast:
    // the search goes by the record of the nation that lands.
    nation_info[MAJOR_FRANCE].relation[MAJOR_PRUSSIA] = RELATION_NEUTRAL;
    EXPECT_EQ(ai_find_landing_area(MAJOR_FRANCE, kSea), 10);
    nation_info[MAJOR_FRANCE].relation[kBavaria] = RELATION_FREE_STATE;
    EXPECT_EQ(ai_find_landing_area(MAJOR_FRANCE, kSea), 13);
    EXPECT_EQ(ai_find_landing_area(MAJOR_FRANCE, 11), -1) << "no coast beside a land area's neighbours";
}

// France holds Naples and Russia holds Sweden, so war between the two is what makes the station
// worth guarding. Keeping the fleet there means taking its movement away, and the returned count
// stays 0 even then.
TEST_F(AiFleetsOnGuard, RussiasBalticFleetStaysWhileOneOfTheMinorsHoldersIsItsEnemy)
{
    hold_the_minors();
    s.sea_area(kBaltic, "Baltic");
    COUNTER& fleet = s.unit(5, "RU Baltic", MAJOR_RUSSIA, kFleetClass, kBaltic, AREALOC_PORT);
    fleet.movement_points = 4;
    EXPECT_EQ(ai_fleets_on_guard(MAJOR_RUSSIA), 0);
    EXPECT_EQ(unit_info[5].movement_points, 4) << "at peace with France, nobody contests the stations";
    set_at_war(MAJOR_RUSSIA, MAJOR_FRANCE);
    EXPECT_EQ(ai_fleets_on_guard(MAJOR_RUSSIA), 0) << "only the straits' postings are counted";
    EXPECT_EQ(unit_info[5].movement_points, 0);
    EXPECT_EQ(debug_log_lines(), std::vector<std::string>{"Baltic Flt Staying On Guard In Baltic"});
}

// A free French fleet two seas away from the Channel, and one far off.
TEST_F(AiFleetsOnGuard, TheNavalReachCountsTheFreeFleetsAShortRouteAway)
{
    s.sea_area(21, "North Sea");
    s.sea_area(22, "Skagerrak");
    s.sea_area(29, "Far Sea");
    s.connect(kSea, 21, BORDER_PLAIN).connect(21, 22, BORDER_PLAIN);
    // Fleet 5 stands two steps from the Channel and fleet 6 in a sea without borders. Each has 3
    // heavy ships, worth 6, so a result of 12 would mean that the far one was counted too.
    for (int unit : {5, 6}) {
        COUNTER& fleet = s.unit(unit, "FR Fleet", MAJOR_FRANCE, kFleetClass, unit == 5 ? 22 : 29, 7);
        set_factor(fleet, FACTOR_HEAVY_SHIPS, 3, 3);
        fleet.movement = fleet.movement_points = 6;
    }
    EXPECT_EQ(ai_enemy_naval_reach(MAJOR_FRANCE, kSea), 6) << "the far fleet has no route";
    unit_info[5].order_target = MAJOR_PRUSSIA;
    EXPECT_EQ(ai_enemy_naval_reach(MAJOR_FRANCE, kSea), 0) << "a fleet with an order is not free";
}

// Prussian fleets at war with France, one two seas from the Channel, one
// with no route to it; a fleet of a nation at peace counts for nothing.
TEST_F(AiFleetsOnGuard, TheEnemyNavalReachCountsEnemyFleetsAShortRouteAwayWhateverTheirOrders)
{
    s.sea_area(21, "North Sea");
    s.sea_area(22, "Skagerrak");
    s.sea_area(29, "Far Sea");
    s.connect(kSea, 21, BORDER_PLAIN).connect(21, 22, BORDER_PLAIN);
    // Fleets 5 and 7 share the near sea and fleet 6 is cut off; 7 is Russian, the others Prussian.
    // Each is worth 2 x 2 = 4, so the expected 4 can only be fleet 5.
    for (int unit : {5, 6, 7}) {
        COUNTER& fleet = s.unit(unit, "Fleet", unit == 7 ? MAJOR_RUSSIA : MAJOR_PRUSSIA, kFleetClass,
                                unit == 6 ? 29 : 22, 7);
        set_factor(fleet, FACTOR_HEAVY_SHIPS, 2, 2);
        fleet.movement = fleet.movement_points = 6;
    }
    // Asked for France, this call counts the fleets of nations at war with it, while the one in
    // the test above counts France's own.
    EXPECT_EQ(ai_friendly_naval_reach(MAJOR_FRANCE, kSea), 0) << "no nation is at war with France";
    set_at_war(MAJOR_FRANCE, MAJOR_PRUSSIA);
    EXPECT_EQ(ai_friendly_naval_reach(MAJOR_FRANCE, kSea), 4) << "the Prussian fleet in the Skagerrak only";
    unit_info[5].order_target = MAJOR_FRANCE;
    EXPECT_EQ(ai_friendly_naval_reach(MAJOR_FRANCE, kSea), 4) << "an enemy's orders do not hold it back";
    EXPECT_EQ(ai_friendly_naval_reach(MAJOR_FRANCE, 22), 4) << "a fleet in the area itself counts";
    // With -1 for the nation the reach is 0, even though enemy fleets are near.
    EXPECT_EQ(ai_friendly_naval_reach(-1, kSea), 0);
}

}  // namespace
}  // namespace ardensk
