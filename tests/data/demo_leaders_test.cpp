// The demo's leaders can take command: their classes hold the land flag
// that commanding a corps asks for, and every leader on the map at the start
// finds a corps of its nation in its own box to command.
#include <gtest/gtest.h>

#include "built_scenario.h"
#include "model/store/scenario_database.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/units/leaders.h"
#include "support/context_test.h"

namespace ardensk {
namespace {

class DemoLeaders : public ContextTest {
protected:
    void SetUp() override { ASSERT_EQ(test::load_built_scenario(), DB_OK); }
};

TEST_F(DemoLeaders, EveryLeaderOnTheMapCanCommandACorpsOfItsBox)
{
    int leaders = 0;
    for (int leader : unit_info.used_indices()) {
        if (unit_kind(leader) != UNIT_KIND_LEADER || !ainfo.used(unit_info[leader].area)) continue;
        ++leaders;
        const COUNTER& l = unit_info[leader];
        EXPECT_EQ(unit_classes[l.class_index].land_flag, 1) << l.name;
        bool commands = false;
        for (int unit : ainfo[l.area].loc_units[l.slot])
            if (unit_info.used(unit) && unit_kind(unit) == UNIT_KIND_CORPS && unit_info[unit].nation == l.nation &&
                attach_leader(unit, leader) == 1) {
                commands = true;
                break;
            }
        EXPECT_TRUE(commands) << l.name << " finds no corps to command";
    }
    EXPECT_GT(leaders, 20);
    for (int n = 0; n < 7; ++n) EXPECT_EQ(find_unassigned_leader(n), -1) << "nation " << n;
}

}  // namespace
}  // namespace ardensk
