// The texts of the forces waiting for a nation this turn.
#include <gtest/gtest.h>

#include <string>

#include "model/areas/force_pools.h"
#include "model/store/store.h"
#include "model/queries/forces_due_texts.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/query_scenario.h"
#include "support/scenario_builder.h"

namespace ardensk {
namespace {

constexpr int kBrest = 10;
constexpr int kToulon = 11;

class ForcesDueTexts : public ContextTest {
protected:
    ForcesDueTexts()
    {
        s.nation(MAJOR_FRANCE, "France", NATION_KIND_MAJOR);
        for (int area : {kBrest, kToulon}) {
            AINFO& a = s.land_area(area, area == kBrest ? "Brest" : "Toulon", MAJOR_FRANCE, 0);
            a.port = PORT_SMALL;
            a.controller = MAJOR_FRANCE;
            for (int i = 0; i < kAreaPoolEntries; ++i) a.pool_type[i] = -1;
        }
        query_scenario::free_force_pools();
        game_state.turn = 4;
    }

    // Ships finished last turn in the port's pool.
    static void ships(int area, int entry, int type, int count)
    {
        AINFO& a = ainfo[area];
        a.pool_type[entry] = type;
        a.pool_qty[entry] = count;
        a.pool_turn[entry] = game_state.turn - 1;
    }

    ScenarioBuilder s;
};

TEST_F(ForcesDueTexts, TheOwnListHasNoTrailingComma)
{
    (void)force_pool_add(MAJOR_FRANCE, 4, FACTOR_INFANTRY, 3);
    (void)force_pool_add(MAJOR_FRANCE, 4, FACTOR_CAVALRY, 2);
    EXPECT_EQ(forces_due_text(MAJOR_FRANCE), "3i,2c");
    query_scenario::free_force_pools();
    (void)force_pool_add(MAJOR_FRANCE, 4, FACTOR_TRANSPORTS, 4);
    EXPECT_EQ(forces_due_text(MAJOR_FRANCE), "4t");
}

// Each port's ships are listed one port after the other, with commas
// between them and none at the end.
TEST_F(ForcesDueTexts, TwoPortsGiveOneAreaList)
{
    ships(kBrest, 0, FACTOR_HEAVY_SHIPS, 2);
    ships(kToulon, 0, FACTOR_HEAVY_SHIPS, 1);
    ships(kToulon, 1, FACTOR_LIGHT_SHIPS, 3);
    EXPECT_EQ(forces_due_text(MAJOR_FRANCE), "(Area Forces)2h,1h,3l");
    (void)force_pool_add(MAJOR_FRANCE, 4, FACTOR_INFANTRY, 3);
    EXPECT_EQ(forces_due_text(MAJOR_FRANCE), "3i (Area Forces)2h,1h,3l");
}

}  // namespace
}  // namespace ardensk
