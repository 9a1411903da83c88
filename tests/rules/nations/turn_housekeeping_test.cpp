// The bookkeeping of a phase's end, the search for several powers declaring
// war on one nation, and the Cossacks a major may still have out.
#include <gtest/gtest.h>

#include <cstring>
#include <cstdint>
#include <string>
#include <vector>

#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/diplomacy/multiple_declarations.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/special_units.h"
#include "rules/nations/turn_housekeeping.h"
#include "model/headlines/headline_log.h"
#include "support/context_snapshot.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"

namespace ardensk {
namespace {

// Sets up the major powers, the minor Holland as nation 20, the area Paris and a French corps
// class, then runs single bookkeeping passes and searches on these records. The tests write fields
// straight into the global tables, call one rule and read the fields back. Where a pass changes
// records, a snapshot taken before the call lets the test demand that every changed record was
// also marked. The table of path cases runs on the same fixture through a derived class.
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
    // The marks are emptied after the fields are set, so the count comes from the pass alone: two
    // nations carry the flag and one is marked.
    clear_change_marks();
    mark_new_minor_controls();
    EXPECT_EQ(count_changed_nations(), 1);
}

// The first two steps of a unit's path, and whether the first should be wiped. A negative first
// step is stale only when an area follows: {-5, 10} becomes {-1, 10}, while {-5, -1} stays as it
// is.
struct PathCase {
    const char* name;
    int nation;
    int first;
    int second;
    bool cleared;
};

// gtest finds this overload through the namespace of PathCase and prints the name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

class StalePathStarts : public TurnHousekeeping, public ::testing::WithParamInterface<PathCase> {};

TEST_P(StalePathStarts, AreClearedOnlyBeforeAnArea)
{
    const PathCase& c = GetParam();
    // The owner comes from the case while the pass below always runs for France, so the Spanish
    // row shows that units of other nations are skipped.
    COUNTER& unit = build.unit(41, "FR I Corps", c.nation, 4, 10, AREALOC_FIELD_FIRST);
    unit.move_path[0] = c.first;
    unit.move_path[1] = c.second;
    // The slot belongs to the first step: it must drop to -1 together with that step, and stay 3
    // when the step is kept.
    unit.move_slots[0] = 3;
    clear_stale_path_starts(MAJOR_FRANCE);
    EXPECT_EQ(unit_info[41].move_path[0], c.cleared ? -1 : c.first);
    EXPECT_EQ(unit_info[41].move_slots[0], c.cleared ? -1 : 3);
    EXPECT_EQ(unit_info[41].move_path[1], c.second);
}

// The row with 0 as its second step matters because 0 counts as an area here, so a check for
// positive numbers would miss it. The last argument turns the names into test names, which gtest
// requires to be unique and free of spaces.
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
    // France has declared on Holland but is the only one, and the nation asking does not count as
    // its own second power.
    EXPECT_EQ(find_multiple_dow_target(MAJOR_FRANCE), -1);
    build.nation(21, "Bavaria", NATION_KIND_MINOR).relation[20] = RELATION_DOW_PENDING;
    EXPECT_EQ(find_multiple_dow_target(MAJOR_FRANCE), -1);  // a minor does not count
    // A declaration pending as an ally counts like a direct one, which makes Austria the second
    // major.
    nation_info[MAJOR_AUSTRIA].relation[20] = RELATION_DOW_PENDING_ALLY;
    EXPECT_EQ(find_multiple_dow_target(MAJOR_FRANCE), 20);
    // Two majors are declaring on Holland by now, but Prussia is not one of them, so its own
    // search finds nothing.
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
    // Provinces 5 and 6 are each the home of one Cossack unit and both are Russian, with one of
    // the units on the map: 2 - 1 = 1. Once France controls province 6, the sum is 1 - 1 = 0.
    EXPECT_EQ(cossack_levy_available(MAJOR_RUSSIA), 1);
    province_info[6].controller = MAJOR_FRANCE;
    EXPECT_EQ(cossack_levy_available(MAJOR_RUSSIA), 0);
    EXPECT_EQ(cossack_levy_available(MAJOR_FRANCE), 0);  // no Cossack rule
    EXPECT_EQ(cossack_levy_available(-1), 0);
}

// A temporary access of 3, 4 or 5 lasts 1, 2 or 3 month ends; voluntary
// and forced access (1, 2) never change here.
TEST_F(TurnHousekeeping, TemporaryAccessRunsDownAndEndsWithItsHeadline)
{
    struct Case {
        int access;
        int ends_at;  ///< month end at which it becomes 0, or 0 for never
    };
    const Case cases[] = {{1, 0}, {2, 0}, {3, 1}, {4, 2}, {5, 3}};
    for (const Case& c : cases) {
        nation_info[MAJOR_AUSTRIA].access[MAJOR_FRANCE] = c.access;
        // The access is set once per case, so each month end works on the value the last one left.
        // The fourth shows that an ended access stays 0 and is not announced again.
        for (int month_end = 1; month_end <= 4; ++month_end) {
            clear_headlines();
            const ContextSnapshot snapshot;
            expire_temporary_access();
            const int now = nation_info[MAJOR_AUSTRIA].access[MAJOR_FRANCE];
            int expected = c.access;
            // Access 4 ends at month end 2: the first expects 4 - 1 = 3, the second 0 and not 4 -
            // 2 = 2, because 2 would mean voluntary access without an end.
            if (c.ends_at != 0) expected = month_end >= c.ends_at ? 0 : c.access - month_end;
            EXPECT_EQ(now, expected) << c.access << " at month end " << month_end;
            const bool headline = headlines_as_text().find("France Temporary Access To Austria Now Ended") != std::string::npos;
            // Month ends count from 1, so the 0 of a lasting access never matches and no headline
            // is expected for it.
            EXPECT_EQ(headline, month_end == c.ends_at) << c.access << " at month end " << month_end;
            EXPECT_EQ(snapshot.unmarked_changes(), std::vector<std::string>{});
        }
    }
}

TEST_F(TurnHousekeeping, ANationAtWarWithItselfMakesPeace)
{
    const int codes[] = {6, 12, 14, 3, 0};
    const int after[] = {0, 0, 0, 3, 0};
    for (int i = 0; i < 5; ++i) {
        // Each round overwrites the relation, so nothing carries over from the code before it.
        // Codes 6, 12 and 14 fall to 0, while 3 and 0 must come through untouched.
        nation_info[20].relation[20] = static_cast<std::int8_t>(codes[i]);
        const ContextSnapshot snapshot;
        clear_self_relations();
        EXPECT_EQ(nation_info[20].relation[20], after[i]) << codes[i];
        EXPECT_EQ(snapshot.unmarked_changes(), std::vector<std::string>{});
    }
}

TEST_F(TurnHousekeeping, NewControlsAreClearedForMinorsOnly)
{
    nation_info[20].newly_controlled = 1;
    nation_info[MAJOR_FRANCE].newly_controlled = 1;
    const ContextSnapshot snapshot;
    clear_new_minor_controls();
    EXPECT_EQ(nation_info[20].newly_controlled, 0);
    EXPECT_EQ(nation_info[MAJOR_FRANCE].newly_controlled, 1);
    EXPECT_EQ(snapshot.unmarked_changes(), std::vector<std::string>{});
    // The pass for all nations runs second, on the major's flag that the pass for minors has just
    // left set.
    clear_newly_controlled();
    EXPECT_EQ(nation_info[MAJOR_FRANCE].newly_controlled, 0);
}

TEST_F(TurnHousekeeping, AStalePathStartIsClearedAndAnAreaStartKept)
{
    COUNTER& stale = build.unit(1, "I Corps", MAJOR_FRANCE, 4, 10, 0);
    stale.move_path[0] = -5;
    stale.move_path[1] = 10;
    stale.move_slots[0] = 3;
    // This path starts with a real area, so it is kept, even though the same area follows and its
    // slot is 0.
    COUNTER& moving = build.unit(2, "II Corps", MAJOR_FRANCE, 4, 10, 0);
    moving.move_path[0] = 10;
    moving.move_path[1] = 10;
    moving.move_slots[0] = 0;
    clear_stale_path_starts(MAJOR_FRANCE);
    EXPECT_EQ(unit_info[1].move_path[0], -1);
    EXPECT_EQ(unit_info[1].move_slots[0], -1);
    EXPECT_EQ(unit_info[2].move_path[0], 10);
    EXPECT_EQ(unit_info[2].move_slots[0], 0);
}

TEST_F(TurnHousekeeping, CityHoldersStartAsTheAreasControllers)
{
    // Both areas begin with a French controller and no city holder. Only Paris has a city name and
    // is a capital, and only its holder is filled in; Champagne keeps -1.
    AINFO& paris = ainfo[10];
    std::strcpy(paris.city_name, "Paris");
    paris.controller = MAJOR_FRANCE;
    paris.city_controller = -1;
    AINFO& field = build.land_area(11, "Champagne", MAJOR_FRANCE, 0);
    field.controller = MAJOR_FRANCE;
    field.city_controller = -1;
    nation_info[MAJOR_FRANCE].capital_area = 10;
    nation_info[20].capital_area = -1;
    const ContextSnapshot snapshot;
    record_area_controllers();
    EXPECT_EQ(ainfo[10].city_controller, MAJOR_FRANCE);
    EXPECT_EQ(ainfo[11].city_controller, -1);
    EXPECT_EQ(snapshot.unmarked_changes(), std::vector<std::string>{});
}

}  // namespace
}  // namespace ardensk
