// Blockades of ports recomputed after the fleets move, and the fleets found
// in a port; nation 0 is a nation like any other.
#include <gtest/gtest.h>

#include "model/areas/area_record.h"
#include "model/areas/port_blockades.h"
#include "model/store/store.h"
#include "rules/areas/port_blockade_refresh.h"
#include "rules/nations/nation_codes.h"
#include "support/context_snapshot.h"
#include "support/context_test.h"
#include "support/query_scenario.h"

namespace ardensk {
namespace {

using namespace query_scenario;

// Holds the query map with both port cities given a holder. The refresh judges a fleet off a port
// by its relation to that holder.
class PortBlockades : public ContextTest {
protected:
    void SetUp() override { fresh(); }

    // Kept apart from SetUp because the table tests call it again for each row. Fleets and flags
    // of one row would otherwise still stand in the next.
    void fresh()
    {
        build(s);
        ainfo[kKent].city_controller = kBritain;
        ainfo[kBrest].city_controller = kFrance;
    }

    ScenarioBuilder s;
};

TEST_F(PortBlockades, RefreshSetsTheFlagWhereABlockadeHolds)
{
    struct Case {
        const char* what;
        int area;
        int blockader;     // nation of the fleet off the port, -1 none
        int in_port;       // nation of a fleet in the port box, -1 none
        int flag;
        int blockader_box; // where the blockading fleet ends
    };
    // Prussia is at peace with Britain, so its fleet off Kent moves into the port and no blockade
    // is left. With a French fleet inside, with which it is at war, it stays outside and the flag
    // is set. In the Bavarian row the fleet in port belongs to the blockader's side and is moved
    // out to the blockade box.
    const Case cases[] = {
        {"a British blockader of a French port", kBrest, kBritain, -1, 1, AREALOC_BLOCKADE},
        {"a French blockader of a British port", kKent, kFrance, -1, 1, AREALOC_BLOCKADE},
        {"a blockader at peace with the city enters", kKent, kPrussia, -1, 0, AREALOC_PORT},
        {"at peace, but a French fleet at war with it in port", kKent, kPrussia, kFrance, 1, AREALOC_BLOCKADE},
        {"its own side's fleet in port goes out with it", kKent, kFrance, kBavaria, 1, AREALOC_BLOCKADE},
        {"no blockader", kKent, -1, kBritain, 0, -1},
    };
    for (const Case& c : cases) {
        fresh();
        // Has to come after fresh(), which builds the relations anew.
        relate(kPrussia, kFrance, RELATION_WAR);
        // The flags start at 1, so a 0 after the refresh must have been written by it. The sea
        // area starts the same way, which shows that stale flags are cleared there too.
        ainfo[c.area].portblockade = 1;
        ainfo[kChannel].portblockade = 1;
        if (c.blockader != -1) place(s, 30, c.blockader, kFleetClass, c.area, AREALOC_BLOCKADE);
        if (c.in_port != -1) place(s, 31, c.in_port, kFleetClass, c.area, AREALOC_PORT);
        // Taken after the set-up, so only what the refresh writes is compared. The refresh must
        // mark each change it makes, and the last check of the loop fails if one was left
        // unmarked.
        const ContextSnapshot before;
        refresh_port_blockades();
        EXPECT_EQ(ainfo[c.area].portblockade, c.flag) << c.what;
        EXPECT_EQ(ainfo[kChannel].portblockade, 0) << "a sea area: " << c.what;
        if (c.blockader != -1) {
            EXPECT_EQ(unit_info[30].slot, c.blockader_box) << c.what;
        }
        if (c.in_port == kBavaria) {
            EXPECT_EQ(unit_info[31].slot, AREALOC_BLOCKADE) << c.what;
        }
        EXPECT_TRUE(before.unmarked_changes().empty()) << c.what;
    }
}

TEST_F(PortBlockades, AFrenchFleetInPortIsFoundAndNoneIsMinusOne)
{
    struct Case {
        const char* what;
        int fleet;  // nation of the fleet in Kent's port box, -1 none
        int enemy;  // find_enemy_fleet_in_port for Britain
        int neutral;
    };
    // The answer is the nation of the fleet, not the number of the unit. None is -1 and must be
    // compared as such, because nation 0 is a valid answer.
    const Case cases[] = {
        {"a French fleet", kFrance, kFrance, -1},
        {"a Prussian fleet", kPrussia, -1, kPrussia},
        {"no fleet", -1, -1, -1},
    };
    for (const Case& c : cases) {
        fresh();
        if (c.fleet != -1) place(s, 30, c.fleet, kFleetClass, kKent, AREALOC_PORT);
        EXPECT_EQ(find_enemy_fleet_in_port(kBritain, kKent), c.enemy) << c.what;
        EXPECT_EQ(find_neutral_fleet_in_port(kBritain, kKent), c.neutral) << c.what;
    }
}

TEST_F(PortBlockades, AFleetActsForItsLender)
{
    // By its own nation this fleet would be neutral to Britain, as the Prussian row above shows.
    // The lender France makes it an enemy, and the answer names the lender.
    place(s, 30, kPrussia, kFleetClass, kKent, AREALOC_PORT).lender = kFrance;
    EXPECT_EQ(find_enemy_fleet_in_port(kBritain, kKent), kFrance);
    EXPECT_EQ(find_neutral_fleet_in_port(kBritain, kKent), -1);
}

TEST_F(PortBlockades, AnEnemyFleetAtSeaIsFoundOnlyAwayFromPorts)
{
    place(s, 30, kFrance, kFleetClass, kChannel, 7);
    // Also French, but in the blockade box of a port area. The search at sea passes it over, so
    // Kent gives -1.
    place(s, 31, kFrance, kFleetClass, kKent, AREALOC_BLOCKADE);
    EXPECT_EQ(find_enemy_fleet_at_sea(kBritain, kChannel), kFrance);
    EXPECT_EQ(find_enemy_fleet_at_sea(kBritain, kKent), -1);
    // The same French fleet is no enemy to Prussia, since this test declares no war between the
    // two.
    EXPECT_EQ(find_enemy_fleet_at_sea(kPrussia, kChannel), -1);
}

}  // namespace
}  // namespace ardensk
