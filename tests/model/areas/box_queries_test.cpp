// Contact across opposite boxes, garrisons of a nation and box counts.
#include <gtest/gtest.h>

#include "model/areas/area_record.h"
#include "model/areas/box_queries.h"
#include "model/units/unit_classes.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/query_scenario.h"

namespace ardensk {
namespace {

using namespace query_scenario;

// Starts each test from the small map. It keeps the builder as a member because the table loops
// call build again between their rows.
class BoxQueries : public ContextTest {
protected:
    void SetUp() override { build(s); }
    ScenarioBuilder s;
};

// Nation -1 is answered with 1 even in Paris, where France finds no enemy. A caller that passes a
// missing nation is told of contact, not of an empty box.
TEST_F(BoxQueries, NoNationAlwaysFacesAnEnemy)
{
    EXPECT_EQ(enemy_faces_box(-1, kParis, 0, 0), 1);
    EXPECT_EQ(enemy_faces_box(kFrance, kParis, 0, 0), 0);
}

TEST_F(BoxQueries, OppositeBoxesPairUp)
{
    struct Case {
        int enemy_box;
        int asked_box;
        int expected;
    };
    // Contact runs both ways between three pairs: 0 and 2, 1 and 3, 4 and 5. An enemy in the asked
    // box itself (2, 2) is no contact, and asking for 6, 7 or -1 finds none either.
    const Case cases[] = {
        {2, 0, 1}, {0, 2, 1}, {3, 1, 1}, {1, 3, 1}, {5, 4, 1}, {4, 5, 1},
        {2, 2, 0}, {1, 0, 0}, {2, 6, 0}, {2, 7, 0}, {2, -1, 0},
    };
    for (const Case& c : cases) {
        // Unit 100 is used again in each row, so the map is rebuilt first to keep the previous
        // row's enemy out.
        build(s);
        place(s, 100, kBritain, c.enemy_box >= 4 ? kFleetClass : kCorpsClass, kKent, c.enemy_box);
        EXPECT_EQ(enemy_faces_box(kFrance, kKent, c.asked_box, 0), c.expected)
            << "enemy in " << c.enemy_box << ", asked " << c.asked_box;
    }
}

TEST_F(BoxQueries, ALentUnitCountsByItsMajorLender)
{
    struct Case {
        const char* what;
        int holder;
        int lender;
        int lender_relation;  // the lender's relation toward France
        int expected;
    };
    // For a corps lent by a major, holder and lender must both be at war with France: the first
    // and last rows each lack one of them and give 0. A minor lender is ignored, so neutral Saxony
    // does not shield Britain's corps in the third row.
    const Case cases[] = {
        {"lent by a major at peace", kBritain, kPrussia, RELATION_NEUTRAL, 0},
        {"lent by a major at war too", kBritain, kPrussia, RELATION_WAR, 1},
        {"lent by a minor: holder decides", kBritain, kSaxony, RELATION_NEUTRAL, 1},
        {"holder at peace, lender at war", kPrussia, kBritain, RELATION_WAR, 0},
    };
    for (const Case& c : cases) {
        build(s);
        // Has to come after build, which sets the scene afresh for each row.
        nation_info[c.lender].relation[kFrance] = static_cast<std::int8_t>(c.lender_relation);
        place(s, 100, c.holder, kCorpsClass, kKent, 2).lender = c.lender;
        EXPECT_EQ(enemy_faces_box(kFrance, kKent, 0, 0), c.expected) << c.what;
    }
}

TEST_F(BoxQueries, SpecialUnitsAreSeenOnlyWhenAskedFor)
{
    set_text(place(s, 100, kBritain, kCorpsClass, kKent, 2).type_code, kCossackCode);
    EXPECT_EQ(enemy_faces_box(kFrance, kKent, 0, 0), 0);
    // The last argument lets special units count, but it does not override relations: once France
    // and Britain are neutral, the same Cossack gives 0 even when asked for.
    EXPECT_EQ(enemy_faces_box(kFrance, kKent, 0, 1), 1);
    relate(kFrance, kBritain, RELATION_NEUTRAL);
    EXPECT_EQ(enemy_faces_box(kFrance, kKent, 0, 1), 0);
}

TEST_F(BoxQueries, ANationsUnitInABoxIsTheLowestNumberedOfItOrItsFreeStates)
{
    struct Case {
        const char* what;
        int toward_saxony;  // France's relation toward Saxony
        int saxony_toward;  // Saxony's relation toward France
        int expected;
    };
    // The search follows the asking nation's own relation. In the first row 105 and 120 both
    // qualify and the lower number wins. In the second only Saxony's record names the tie, so 105
    // is skipped and France's own 120 is found. Unit 130 stands in another box and does not matter
    // to either.
    const Case cases[] = {
        {"France holds Saxony as a free state", RELATION_FREE_STATE, RELATION_NEUTRAL, 105},
        {"only Saxony names France so", RELATION_NEUTRAL, RELATION_FREE_STATE, 120},
    };
    for (const Case& c : cases) {
        build(s);
        nation_info[kFrance].relation[kSaxony] = static_cast<std::int8_t>(c.toward_saxony);
        nation_info[kSaxony].relation[kFrance] = static_cast<std::int8_t>(c.saxony_toward);
        // Placed first, numbered higher: the number decides, not the box list.
        place(s, 130, kFrance, kFleetClass, kKent, AREALOC_BLOCKADE);
        place(s, 120, kFrance, kFleetClass, kKent, AREALOC_PORT);
        place(s, 105, kSaxony, kFleetClass, kKent, AREALOC_PORT);
        EXPECT_EQ(find_nation_unit_at(kFrance, kKent, AREALOC_PORT), c.expected) << c.what;
    }
}

TEST_F(BoxQueries, AFleetInThePortBoxActsForItsLender)
{
    // A lent corps needs both holder and lender at war, but this fleet counts as hostile through
    // Britain although Prussia, which holds it, is at peace with France.
    place(s, 100, kPrussia, kFleetClass, kKent, 4).lender = kBritain;
    EXPECT_EQ(enemy_faces_box(kFrance, kKent, 5, 0), 1);
    unit_info[100].lender = kSaxony;
    EXPECT_EQ(enemy_faces_box(kFrance, kKent, 5, 0), 0);
}

TEST_F(BoxQueries, GarrisonsOfANation)
{
    place(s, 30, kBritain, kGarrisonClass, kMunich, 1);
    place(s, 31, kBavaria, kGarrisonClass, kMunich, 1);
    place(s, 32, kSaxony, kCorpsClass, kMunich, 0);
    // Nation -1 accepts a garrison of any nation, and of 30 and 31 the lower number is returned.
    EXPECT_EQ(find_nation_garrison_in_area(-1, kMunich), 30);
    EXPECT_EQ(find_nation_garrison_in_area(kFrance, kMunich), 31);  // controlled
    EXPECT_EQ(find_nation_garrison_in_area(kBavaria, kMunich), 31);
    EXPECT_EQ(find_nation_garrison_in_area(kSaxony, kMunich), -1);  // a corps is no garrison
    // The asker's relation toward the owner decides: once Saxony records Britain as conquered,
    // Britain's garrison 30 counts as Saxony's.
    nation_info[kSaxony].relation[kBritain] = RELATION_CONQUERED;
    EXPECT_EQ(find_nation_garrison_in_area(kSaxony, kMunich), 30);
    EXPECT_EQ(find_nation_garrison_in_area(kFrance, -1), -1);
}

TEST_F(BoxQueries, BoxCountReadsTheUnitRecords)
{
    place(s, 30, kFrance, kCorpsClass, kParis, 0);
    place(s, 31, kFrance, kCorpsClass, kParis, 0);
    place(s, 32, kFrance, kCorpsClass, kParis, 1);
    // box_unit_count goes through unit_info and ignores this entry, so box 0 stays at 2. A change
    // made to the lists without the unit records does not show in the count.
    ainfo[kParis].loc_units[0][5] = 33;  // listed, but its record stands elsewhere
    EXPECT_EQ(box_unit_count(kParis, 0), 2);
    EXPECT_EQ(box_unit_count(kParis, 1), 1);
    EXPECT_EQ(box_unit_count(kParis, 2), 0);
    EXPECT_EQ(box_unit_count(-1, 0), 0);
}

}  // namespace
}  // namespace ardensk
