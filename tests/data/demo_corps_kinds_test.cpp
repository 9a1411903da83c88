// The demo's corps as the computer sorts them: an infantry corps holds no
// artillery, so that it is a plain corps the musters may send; a corps with a
// guard or an artillery maximum is a heavy one that only follows plain corps,
// and without plain corps a power's army would never march on its enemies.
#include <gtest/gtest.h>

#include <string>

#include "ai/land/corps_operation_terms.h"
#include "built_scenario.h"
#include "model/areas/area_scan.h"
#include "model/areas/area_unit_sums.h"
#include "model/queries/nation_queries.h"
#include "model/store/scenario_database.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {
namespace {

using area_scan::maximum_factor;
using test::named;

class DemoCorpsKinds : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(test::load_built_scenario(), DB_OK); }
};

bool infantry_corps(const COUNTER& u) { return maximum_factor(u, FACTOR_INFANTRY) > 0 && maximum_factor(u, FACTOR_GUARD) == 0; }

TEST_F(DemoCorpsKinds, EveryInfantryCorpsIsAPlainCorpsAndEachMajorFieldsSeveral)
{
    int plain_of_major[kMajorPowerCount] = {};
    for (int unit : unit_info.used_indices()) {
        if (unit == 0 || unit_kind(unit) != UNIT_KIND_CORPS) continue;
        const COUNTER& u = unit_info[unit];
        if (!infantry_corps(u)) continue;
        EXPECT_FALSE(heavy_corps(u)) << named("unit", unit, u.name) << " is an infantry corps with artillery";
        if (is_major_power(u.nation) && ainfo.valid_index(u.area) && count_plain_corps(u.nation, u.area) > 0)
            ++plain_of_major[u.nation];
    }
    for (int major = 0; major < kMajorPowerCount; ++major)
        EXPECT_GE(plain_of_major[major], 2) << nation_info[major].name << " has plain corps on the map in January 1805";
}

TEST_F(DemoCorpsKinds, ANewCorpsOfAnInfantryClassStartsWithoutArtilleryAndTheGuardsKeepTheirs)
{
    int guard_classes_with_artillery = 0;
    for (int c : unit_classes.used_indices()) {
        const UNIT_CLASS& k = unit_classes[c];
        if (k.kind != UNIT_KIND_CORPS) continue;
        const bool infantry = k.max_factors[FACTOR_INFANTRY] > 0 && k.max_factors[FACTOR_GUARD] == 0;
        if (infantry) {
            EXPECT_EQ(k.max_factors[FACTOR_ARTILLERY], 0) << named("class", c, k.name);
        }
        if (k.max_factors[FACTOR_GUARD] > 0 && k.max_factors[FACTOR_ARTILLERY] > 0) ++guard_classes_with_artillery;
    }
    EXPECT_EQ(guard_classes_with_artillery, kMajorPowerCount) << "each major's guard corps class carries artillery";
}

}  // namespace
}  // namespace ardensk
