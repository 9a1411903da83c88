// The bookkeeping of a phase's end, the search for several powers declaring
// war on one nation, and the Cossacks a major may still have out.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/diplomacy/multiple_declarations.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/special_units.h"
#include "rules/nations/turn_housekeeping.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"

namespace ardensk {
namespace {

class TurnHousekeeping : public ContextTest {
protected:
    void SetUp() override
    {
        for (int major = 0; major < kMajorPowerCount; ++major)
            build.nation(major, kMajorPowerNames[major], NATION_KIND_MAJOR);
        build.nation(20, "Holland", NATION_KIND_MINOR);
        build.land_area(10, "Paris", MAJOR_FRANCE, 0);
        build.unit_class(4, "Corps", UNIT_KIND_CORPS, MAJOR_FRANCE);
    }
    ScenarioBuilder build;
};

TEST_F(TurnHousekeeping, OnlyMinorsThatCameUnderControlAreMarked)
{
    nation_info[20].newly_controlled = 1;
    nation_info[MAJOR_FRANCE].newly_controlled = 1;
    clear_change_marks();
    mark_new_minor_controls();
    EXPECT_EQ(count_changed_nations(), 1);
}

struct PathCase {
    const char* name;
    int nation;
    int first;
    int second;
    bool cleared;
};

class StalePathStarts : public TurnHousekeeping, public ::testing::WithParamInterface<PathCase> {};

TEST_P(StalePathStarts, AreClearedOnlyBeforeAnArea)
{
    const PathCase& c = GetParam();
    COUNTER& unit = build.unit(41, "FR I Corps", c.nation, 4, 10, AREALOC_FIELD_FIRST);
    unit.move_path[0] = c.first;
    unit.move_path[1] = c.second;
    unit.move_slots[0] = 3;
    clear_stale_path_starts(MAJOR_FRANCE);
    EXPECT_EQ(unit_info[41].move_path[0], c.cleared ? -1 : c.first);
    EXPECT_EQ(unit_info[41].move_slots[0], c.cleared ? -1 : 3);
    EXPECT_EQ(unit_info[41].move_path[1], c.second);
}

INSTANTIATE_TEST_SUITE_P(Cases, StalePathStarts,
                         ::testing::Values(PathCase{"PoolBeforeAnArea", MAJOR_FRANCE, -5, 10, true},
                                           PathCase{"UnplacedBeforeAnArea", MAJOR_FRANCE, -1, 0, true},
                                           PathCase{"AnAreaFirst", MAJOR_FRANCE, 10, 11, false},
                                           PathCase{"NoAreaAfter", MAJOR_FRANCE, -5, -1, false},
                                           PathCase{"AnotherNationsUnit", MAJOR_SPAIN, -5, 10, false}),
                         [](const ::testing::TestParamInfo<PathCase>& param_info) { return std::string(param_info.param.name); });

TEST_F(TurnHousekeeping, AMultipleDeclarationNeedsASecondMajorPower)
{
    nation_info[MAJOR_FRANCE].relation[20] = RELATION_DOW_PENDING;
    EXPECT_EQ(find_multiple_dow_target(MAJOR_FRANCE), -1);
    build.nation(21, "Bavaria", NATION_KIND_MINOR).relation[20] = RELATION_DOW_PENDING;
    EXPECT_EQ(find_multiple_dow_target(MAJOR_FRANCE), -1);  // a minor does not count
    nation_info[MAJOR_AUSTRIA].relation[20] = RELATION_DOW_PENDING_ALLY;
    EXPECT_EQ(find_multiple_dow_target(MAJOR_FRANCE), 20);
    EXPECT_EQ(find_multiple_dow_target(MAJOR_PRUSSIA), -1);
    EXPECT_EQ(find_multiple_dow_target(-1), -1);
}

TEST_F(TurnHousekeeping, CossacksMayBeOutOncePerHomeProvinceHeld)
{
    std::strcpy(nation_info[MAJOR_RUSSIA].special_rules, "1001000000000000");
    build.land_area(70, "Ukraine", MAJOR_RUSSIA, 5);
    build.province(5, "Ukraine", MAJOR_RUSSIA);
    build.province(6, "Don", MAJOR_RUSSIA);
    build.unit_class(7, "Cossacks", UNIT_KIND_CORPS, MAJOR_RUSSIA);
    COUNTER& out = build.unit(44, "RU Don Cossacks", MAJOR_RUSSIA, 7, 70, AREALOC_FIELD_FIRST);
    COUNTER& pooled = build.unit_off_map(45, "RU Ural Cossacks", MAJOR_RUSSIA, 7, -5);
    for (COUNTER* cossacks : {&out, &pooled}) std::strcpy(cossacks->type_code, "1100000000000000");
    out.home_provinces[0] = 5;
    pooled.home_provinces[0] = 6;
    EXPECT_EQ(cossack_levy_available(MAJOR_RUSSIA), 1);
    province_info[6].controller = MAJOR_FRANCE;
    EXPECT_EQ(cossack_levy_available(MAJOR_RUSSIA), 0);
    EXPECT_EQ(cossack_levy_available(MAJOR_FRANCE), 0);  // no Cossack rule
    EXPECT_EQ(cossack_levy_available(-1), 0);
}

}  // namespace
}  // namespace ardensk
