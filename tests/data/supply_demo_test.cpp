// Supply on the demo scenario: at the start every unit of the seven major
// powers is in supply, and a French corps cut off behind Austrian lines at
// war is not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "built_scenario.h"
#include "model/store/scenario_database.h"
#include "model/store/store.h"
#include "model/areas/area_record.h"
#include "model/units/unit_classes.h"
#include "rules/nations/nation_codes.h"
#include "rules/movement/unit_moves.h"
#include "rules/nations/nation_record.h"
#include "rules/supply/supply_cost.h"
#include "rules/supply/unit_in_supply.h"
#include "rules/supply/unit_supply.h"
#include "support/context_test.h"
#include "support/query_scenario.h"

namespace ardensk {
namespace {

class DemoSupply : public ContextTest {
protected:
    void SetUp() override { ASSERT_EQ(test::load_built_scenario(), DB_OK); }
};

std::string describe(int unit)
{
    const COUNTER& u = unit_info[unit];
    return std::string(u.name) + " (unit " + std::to_string(unit) + ", area " + std::to_string(u.area) + ")";
}

TEST_F(DemoSupply, EveryUnitOfTheMajorsIsInSupplyAtTheStart)
{
    std::vector<std::string> unsupplied;
    for (int major = MAJOR_FRANCE; major <= MAJOR_AUSTRIA; ++major) {
        game_state.current_nation = major;
        (void)compute_supply_cost(major);
        for (int unit : unit_info.used_indices()) {
            const COUNTER& u = unit_info[unit];
            if (u.nation != major || !ainfo.used(u.area)) continue;
            const int kind = unit_kind(unit);
            bool supplied = true;
            if (kind == UNIT_KIND_CORPS || kind == UNIT_KIND_GARRISON) {
                supplied = set_land_unit_supply(unit) != -1 && unit_in_supply(unit) != -1;
                if (kind == UNIT_KIND_CORPS) supplied = supplied && unit_supply_cost(unit) >= 0;
            } else if (kind == UNIT_KIND_DEPOT) {
                supplied = get_unit_depot_position(unit) >= 0;
            } else if (kind == UNIT_KIND_FLEET && ainfo[u.area].is_sea == 0) {
                supplied = unit_in_supply(unit) == 1;  // at sea a fleet is out of supply by the rules
            }
            if (!supplied) unsupplied.push_back(describe(unit));
        }
    }
    EXPECT_EQ(unsupplied, std::vector<std::string>{});
}

// A French corps in Lemberg, deep behind Austrian lines while the two are at
// war: no French depot within reach, so it is out of supply.
TEST_F(DemoSupply, AFrenchCorpsCutOffBehindAustrianLinesIsOutOfSupply)
{
    constexpr int kLemberg = 197;
    query_scenario::relate(MAJOR_FRANCE, MAJOR_AUSTRIA, RELATION_WAR);
    game_state.current_nation = MAJOR_FRANCE;
    int corps = -1;
    for (int unit : unit_info.used_indices())
        if (unit_info[unit].nation == MAJOR_FRANCE && unit_kind(unit) == UNIT_KIND_CORPS && ainfo.used(unit_info[unit].area)) {
            corps = unit;
            break;
        }
    ASSERT_NE(corps, -1);
    ASSERT_EQ(move_unit(corps, kLemberg, AREALOC_FIELD_FIRST), 1);
    ASSERT_EQ(unit_info[corps].area, kLemberg);
    const int before = compute_supply_cost(MAJOR_FRANCE);
    EXPECT_EQ(unit_info[corps].supply_state, -1);
    EXPECT_EQ(set_land_unit_supply(corps), -1);
    EXPECT_FLOAT_EQ(unit_supply_cost(corps), -1.0F);
    EXPECT_EQ(unit_in_supply(corps), -1);
    EXPECT_GE(before, 0);
}

}  // namespace
}  // namespace ardensk
