// France's setup in the demo scenario saved and laid out again: every unit
// comes back where it stood with its factors, garrisons as new units of the
// same cities, and the force pool as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "built_scenario.h"
#include "games/setup_files.h"
#include "model/areas/force_pools.h"
#include "model/queries/relation_reads.h"
#include "model/store/scenario_database.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/temp_folder.h"

namespace ardensk {
namespace {

constexpr int kFrance = MAJOR_FRANCE;

// Where a unit of France's setup stands and what it holds.
using Placed = std::tuple<std::string, int, int, std::vector<int>>;  // name, area, box, current factors

std::vector<Placed> frances_setup()
{
    std::vector<Placed> placed;
    for (int i : unit_info.used_indices()) {
        const COUNTER& u = unit_info[i];
        if (u.area < 0 || (u.nation != kFrance && relation_of(u.nation, kFrance) != RELATION_FREE_STATE)) continue;
        std::vector<int> factors;
        for (int t = 0; t < FACTOR_TYPE_COUNT; ++t) factors.push_back(u.factors[t][COUNTER::factor_current]);
        placed.emplace_back(u.name, u.area, u.slot, factors);
    }
    std::sort(placed.begin(), placed.end());
    return placed;
}

class DemoSetupFile : public ContextTest {
protected:
    void SetUp() override { ASSERT_EQ(test::load_built_scenario(), DB_OK); }
    TempGameFolder folder;
};

TEST_F(DemoSetupFile, FrancesSetupComesBackAsItWas)
{
    const std::vector<Placed> before = frances_setup();
    ASSERT_FALSE(before.empty());
    std::vector<int> pool;
    for (int t = 0; t < FACTOR_TYPE_COUNT; ++t) pool.push_back(force_pool_count(kFrance, 0, t));

    ASSERT_EQ(save_setup_file(kFrance, "demo"), kSetupDone);
    ASSERT_EQ(load_setup_file(setup_file_path(kFrance, "demo")->string(), kFrance), kSetupDone);

    EXPECT_EQ(frances_setup(), before);
    for (int t = 0; t < FACTOR_TYPE_COUNT; ++t) EXPECT_EQ(force_pool_count(kFrance, 0, t), pool[t]) << "type " << t;
    for (int i : unit_info.used_indices()) EXPECT_EQ(unit_info[i].id, i);
}

}  // namespace
}  // namespace ardensk
