// The ships building in a port that falls: heavy ships, light ships and
// transports go, the port's other pool entries stay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/headlines/headline_log.h"
#include "model/store/store.h"
#include "model/units/unit_record.h"
#include "rules/nations/port_losses.h"
#include "support/context_snapshot.h"
#include "support/context_test.h"
#include "support/query_scenario.h"
#include "support/sequencing_fixture.h"

namespace ardensk {
namespace {

using namespace query_scenario;

// Works on the pool of Brest at turn 5, so a stamp of 3 stands for finished ships and 5 for ships
// still building.
class PortLosses : public ContextTest {
protected:
    void SetUp() override
    {
        build(s);
        game_state.turn = 5;
    }
    // Overwrites one pool entry of Brest whole, so a test can refill an entry that an earlier call
    // has emptied.
    void entry(int i, int type, int quantity, int turn)
    {
        ainfo[kBrest].pool_type[i] = type;
        ainfo[kBrest].pool_qty[i] = quantity;
        ainfo[kBrest].pool_turn[i] = turn;
    }
    ScenarioBuilder s;
};

TEST_F(PortLosses, TheShipsBuildingInAFallenPortAreDestroyed)
{
    struct Case {
        const char* what;
        int turn;  // stamp of the ship entries
    };
    // Finished ships go as well as unfinished ones: the stamp makes no difference to the loss.
    const Case cases[] = {{"ships finished", 3}, {"ships still building", 5}};
    for (const Case& c : cases) {
        clear_headlines();
        entry(0, FACTOR_HEAVY_SHIPS, 3, c.turn);
        // The infantry stands between the ship entries, so the call must pass over it and go on,
        // and must leave it in entry 1 instead of closing the gap.
        entry(1, FACTOR_INFANTRY, 2, c.turn);
        entry(2, FACTOR_LIGHT_SHIPS, 2, c.turn);
        entry(3, FACTOR_TRANSPORTS, 4, c.turn);
        const ContextSnapshot snapshot;
        destroy_ships_building(kBrest);
        for (int i : {0, 2, 3}) {
            EXPECT_EQ(ainfo[kBrest].pool_qty[i], 0) << c.what << " entry " << i;
            // A destroyed entry loses its type as well as its quantity; -1 is the type of an empty
            // entry.
            EXPECT_EQ(ainfo[kBrest].pool_type[i], -1) << c.what << " entry " << i;
        }
        EXPECT_EQ(ainfo[kBrest].pool_qty[1], 2) << c.what << ": the infantry stays";
        EXPECT_EQ(count_headlines("All Ships Being Built In Brest Destroyed!"), 1) << c.what;
        EXPECT_EQ(snapshot.unmarked_changes(), std::vector<std::string>{}) << c.what;
    }
}

TEST_F(PortLosses, APortWithoutShipsLosesNothing)
{
    entry(0, FACTOR_INFANTRY, 2, 1);
    destroy_ships_building(kBrest);
    // Area numbers outside the table on either side change nothing and write no headline.
    destroy_ships_building(-1);
    destroy_ships_building(kAreaCount);
    EXPECT_EQ(ainfo[kBrest].pool_qty[0], 2);
    EXPECT_EQ(count_headlines("All Ships Being Built In Brest Destroyed!"), 0);
}

}  // namespace
}  // namespace ardensk
