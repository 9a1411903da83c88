// A nation's strength sums and the searches of its areas.
#include <gtest/gtest.h>

#include "model/areas/area_record.h"
#include "model/areas/strength_sums.h"
#include "model/store/store.h"
#include "rules/economy/nation_area_searches.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/strength_percent.h"
#include "support/context_test.h"
#include "support/query_scenario.h"

namespace ardensk {
namespace {

using namespace query_scenario;

// The tests put their own units on the map that build() lays out, so an expected sum can be worked
// out from the units placed in the test, plus the room in held cities where a total or search
// counts it.
class StrengthSums : public ContextTest {
protected:
    void SetUp() override { build(s); }

    // A French corps with `current` of `maximum` infantry in the field.
    void french_corps(int id, int area, int maximum, int current)
    {
        // place() takes the maximum; the current count is written after it, so a corps can stand
        // in the field with losses. The cast narrows to a signed byte, so current must not go
        // above 127.
        COUNTER& u = place(s, id, kFrance, kCorpsClass, area, 0, {{FACTOR_INFANTRY, maximum}});
        u.factors[FACTOR_INFANTRY][COUNTER::factor_current] = static_cast<std::int8_t>(current);
    }
    ScenarioBuilder s;
};

TEST_F(StrengthSums, StrengthPercentAgainstLosses)
{
    struct Case {
        const char* what;
        int maximum;
        int current;
        int percent;
    };
    const Case cases[] = {
        // On purpose 100, not 0: a force that has lost nothing is not a
        // spent one to the declarations of war, peace and surrender.
        {"full strength gives 100, not 0", 20, 20, 100},
        {"30 left of 40", 40, 30, 75},
        {"a third lost, truncated", 30, 20, 66},
        {"nothing left gives 0", 10, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        build(s);
        // Each case uses unit 30 again, so one French corps decides the percent: 20 of 30 is 2000
        // / 30, cut from 66.67 to 66.
        french_corps(30, kLorraine, c.maximum, c.current);
        EXPECT_EQ(land_strength_percent(kFrance, kForceCorps), c.percent);
    }
}

TEST_F(StrengthSums, ForcesCountTheMapAndLossesTheUnitsNotOutOfTheGame)
{
    french_corps(30, kLorraine, 10, 8);
    // This corps and the next get a maximum but no current factors. The pooled one adds its full 4
    // to the losses, so its current count is taken as 0.
    COUNTER& pooled = s.unit_off_map(31, "Fr Pool", kFrance, kCorpsClass, LOCATION_UNPLACED);
    pooled.factors[FACTOR_CAVALRY][COUNTER::factor_maximum] = 4;
    COUNTER& out = s.unit_off_map(32, "Fr Out", kFrance, kCorpsClass, LOCATION_OUT_OF_GAME);
    out.factors[FACTOR_CAVALRY][COUNTER::factor_maximum] = 9;
    // A heavy ship weighs 2 and a light ship 1. With one of the two heavy ships lost, the fleet
    // counts 1 * 2 + 1 = 3 and its loss is (2 - 1) * 2 = 2.
    place(s, 33, kFrance, kFleetClass, kBrest, AREALOC_PORT, {{FACTOR_HEAVY_SHIPS, 2}, {FACTOR_LIGHT_SHIPS, 1}});
    unit_info[33].factors[FACTOR_HEAVY_SHIPS][COUNTER::factor_current] = 1;

    EXPECT_EQ(sum_forces(kFrance, kForceCorps), 8);
    EXPECT_EQ(sum_force_losses(kFrance, kForceCorps), 2 + 4) << "the unplaced corps counts, the one out of the game not";
    EXPECT_EQ(sum_forces(kFrance, kForceFleets), 3);
    EXPECT_EQ(sum_force_losses(kFrance, kForceFleets), 2);
}

TEST_F(StrengthSums, FleetsAtSeaLeaveOutOnlyThoseInsideABlockadedPort)
{
    place(s, 30, kFrance, kFleetClass, kBrest, AREALOC_PORT, {{FACTOR_HEAVY_SHIPS, 2}});
    place(s, 31, kFrance, kFleetClass, kKent, AREALOC_BLOCKADE, {{FACTOR_LIGHT_SHIPS, 3}});
    // Kent's port is blockaded, but fleet 31 stands in the blockade box and not in the port, so it
    // still counts: 2 * 2 + 3 = 7. Once Brest is blockaded as well, the 4 in its port drop out and
    // 3 remain.
    ainfo[kKent].portblockade = 1;
    EXPECT_EQ(sum_fleets_at_sea(kFrance, 1), 4 + 3);
    ainfo[kBrest].portblockade = 1;
    EXPECT_EQ(sum_fleets_at_sea(kFrance, 1), 3);
    EXPECT_EQ(sum_fleets_at_sea(kFrance, 0), 0);
}

TEST_F(StrengthSums, StrengthInAndAgainstOtherLands)
{
    french_corps(30, kKent, 7, 7);
    place(s, 31, kBavaria, kCorpsClass, kKent, 2, {{FACTOR_INFANTRY, 2}});
    // The unit has the class of a regular corps; its type code makes it a cossack. Its 5 cavalry
    // stay out of the sums below: the 9 in British land is 7 French and 2 Bavarian infantry.
    COUNTER& cossack = place(s, 32, kFrance, kCorpsClass, kKent, 2, {{FACTOR_CAVALRY, 5}});
    set_text(cossack.type_code, kCossackCode);
    place(s, 33, kBritain, kCorpsClass, kLondon, 0, {{FACTOR_INFANTRY, 6}});
    place(s, 34, kBritain, kGarrisonClass, kLondon, 1, {{FACTOR_MILITIA, 3}});

    EXPECT_EQ(enemy_strength_in_nation(kFrance, kBritain), 7) << "own regular corps only";
    EXPECT_EQ(enemy_strength_in_nation(kFrance, kPrussia), 0) << "not at war";
    EXPECT_EQ(enemy_strength_in_nation(kFrance, kFrance), 0);
    EXPECT_EQ(strength_in_nation_territory(kFrance, kBritain), 9) << "with the corps of its free state";
    EXPECT_EQ(enemy_strength_in_province(kBritain, kProvinceBritain), 9) << "France and, through it, Bavaria";
    EXPECT_EQ(defender_strength(kBritain), 9) << "the corps and garrison in London; Kent's are not British";
}

TEST_F(StrengthSums, FactorTotalsAddTheRoomLeftInHeldCities)
{
    // The total takes the maximum of 6, not the 2 still standing.
    french_corps(30, kLorraine, 6, 2);
    COUNTER& lent = place(s, 31, kPrussia, kCorpsClass, kBerlin, 0, {{FACTOR_INFANTRY, 4}});
    // The corps is Prussian, yet its 4 factors go to the nation named as its lender.
    lent.lender = kFrance;
    place(s, 32, kFrance, kGarrisonClass, kParis, 1, {{FACTOR_INFANTRY, 5}});
    // Paris (size 3) holds 5 of 15: room 10.
    EXPECT_EQ(nation_factor_total(kFrance, FACTOR_INFANTRY), 6 + 4 + 5 + 10);
    // The room in Paris is added to the infantry total but not to the cavalry one, so this stays 0
    // without French cavalry.
    EXPECT_EQ(nation_factor_total(kFrance, FACTOR_CAVALRY), 0);
}

TEST_F(StrengthSums, TheStrongestAndWeakestControlledAreas)
{
    // With nothing found this search answers 0, while the garrison and retreat searches below
    // answer -1.
    EXPECT_EQ(controlled_area_by_strength(kFrance, 1), 0) << "no forces on the map";
    french_corps(30, kLorraine, 6, 6);
    french_corps(31, kParis, 2, 2);
    french_corps(32, kBrest, 4, 4);
    // The second argument picks the end of the scale: 1 gives the area with 6 factors, 0 the one
    // with 2.
    EXPECT_EQ(controlled_area_by_strength(kFrance, 1), kLorraine);
    EXPECT_EQ(controlled_area_by_strength(kFrance, 0), kParis);
}

TEST_F(StrengthSums, NeighboursAreTheNationsWithACommonBorder)
{
    // The table starts uninitialised, so fill_neighbour_table has to write the zeros too, such as
    // the one expected for Saxony.
    int table[100];
    fill_neighbour_table(kFrance, table);
    EXPECT_EQ(table[kBritain], 1) << "Brest borders Kent";
    EXPECT_EQ(table[kBavaria], 1);
    EXPECT_EQ(table[kPrussia], 1) << "Bavaria's Munich, France's through its free state, borders Berlin";
    EXPECT_EQ(table[kSaxony], 0);
    // The area returned is on the first nation's side of the border.
    EXPECT_EQ(border_area_with(kFrance, kBavaria), kLorraine);
    EXPECT_EQ(border_area_with(kPrussia, kSaxony), kBerlin);
}

TEST_F(StrengthSums, GarrisonAreasNeedAHeldCityWithRoom)
{
    place(s, 30, kFrance, kCorpsClass, kLorraine, 0, {{FACTOR_INFANTRY, 4}});
    // The third argument is the number of factors to house. Paris holds 15, so 4 fit and 16 do
    // not.
    EXPECT_EQ(find_garrison_area(kFrance, kLorraine, 4, -1), kParis);
    EXPECT_EQ(find_garrison_area(kFrance, kLorraine, 16, -1), -1) << "Paris holds 15, Munich's city is Bavaria's";
    EXPECT_EQ(find_garrison_area(kFrance, kLorraine, 4, kFrance), -1) << "only France's own areas of other provinces";
    // 40 is far over the 15 that Paris holds, so the answer below depends on the siege mark.
    ainfo[kParis].siege = 1;
    EXPECT_EQ(find_garrison_area(kFrance, kLorraine, 40, -1), kParis) << "a besieged city always has room";
}

TEST_F(StrengthSums, RetreatsGoToTheNearestFriendlyPlace)
{
    EXPECT_EQ(nearest_own_land_area(kFrance, kKent, -1), kMunich) << "a valid free state's land counts";
    EXPECT_EQ(nearest_own_land_area(kFrance, kKent, kBavaria), kLorraine) << "unless its controller is left out";
    EXPECT_EQ(nearest_own_city_with_room(kFrance, kLorraine, 0), kMunich);
    EXPECT_EQ(nearest_own_city_with_room(kFrance, kLorraine, 1), -1) << "with factors: a city already garrisoned";
    // With a garrison inside, Paris qualifies for the search with the flag at 1; 5 of its 15
    // places are taken, so room is left.
    place(s, 31, kFrance, kGarrisonClass, kParis, 1, {{FACTOR_INFANTRY, 5}});
    EXPECT_EQ(nearest_own_city_with_room(kFrance, kLorraine, 1), kParis);
    // The garrison stays in Paris, so the British corps alone changes the answer. Munich does not
    // step in, as it was found only with the flag at 0.
    place(s, 32, kBritain, kCorpsClass, kParis, 2, {{FACTOR_INFANTRY, 5}});
    EXPECT_EQ(nearest_own_city_with_room(kFrance, kLorraine, 1), -1) << "an enemy stands there";
}

}  // namespace
}  // namespace ardensk
