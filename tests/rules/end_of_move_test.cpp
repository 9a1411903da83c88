// The end of a nation's move: its sieges and field battles are marked and
// the blockades of the ports recomputed before the battles are created.
#include <gtest/gtest.h>

#include "model/areas/area_record.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "rules/nations/nation_codes.h"
#include "rules/phases/phase_work.h"
#include "support/context_test.h"
#include "support/query_scenario.h"

namespace ardensk {
namespace {

using namespace query_scenario;

class EndOfMove : public ContextTest {
protected:
    void SetUp() override
    {
        build(s);
        // London is under siege: 3 infantry of the garrison in the city, 6 French opposing them.
        // In Kent 6 French meet 2 British in the field, while a French fleet lies off the port of
        // the British city. One land move thus has a siege and a field battle to mark, and a
        // blockade to find.
        place(s, 30, kBritain, kGarrisonClass, kLondon, AREALOC_CITY_FIRST, {{FACTOR_INFANTRY, 3}});
        place(s, 31, kFrance, kCorpsClass, kLondon, AREALOC_CITY_OPPOSING, {{FACTOR_INFANTRY, 6}});
        place(s, 32, kFrance, kCorpsClass, kKent, AREALOC_FIELD_OPPOSING, {{FACTOR_INFANTRY, 6}});
        place(s, 33, kBritain, kCorpsClass, kKent, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 2}});
        place(s, 34, kFrance, kFleetClass, kKent, AREALOC_BLOCKADE, {{FACTOR_HEAVY_SHIPS, 2}});
        ainfo[kLondon].siege = 1;
        ainfo[kKent].city_controller = kBritain;
    }

    ScenarioBuilder s;
};

TEST_F(EndOfMove, ALandMoveMarksItsBattlesAndANavalMoveOnlyTheBlockades)
{
    struct Case {
        int type;
        int london_pending;
        int kent_pending;
    };
    const Case cases[] = {{PHASE_LAND_MOVE, 1, 1}, {PHASE_NAVAL_MOVE, 0, 0}};
    for (const Case& c : cases) {
        // The land case runs first and leaves both marks at 1, so they go back to 0; otherwise the
        // naval case would read them as its own. siege is not reset, since neither kind of move
        // may change it.
        ainfo[kLondon].battle_pending = 0;
        ainfo[kKent].battle_pending = 0;
        ainfo[kKent].portblockade = 0;
        player_part_end_work(kFrance, c.type);
        EXPECT_EQ(ainfo[kLondon].battle_pending, c.london_pending) << c.type;
        EXPECT_EQ(ainfo[kLondon].siege, 1) << c.type;
        EXPECT_EQ(ainfo[kKent].battle_pending, c.kent_pending) << c.type;
        EXPECT_EQ(ainfo[kKent].portblockade, 1) << c.type;
    }
}

}  // namespace
}  // namespace ardensk
