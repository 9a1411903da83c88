// Display names of units, and finding a unit by its name.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "rules/nations/nation_codes.h"
#include "rules/units/unit_counters.h"
#include "support/context_test.h"
#include "support/query_scenario.h"

namespace ardensk {
namespace {

using namespace query_scenario;

// Covers the way a display name is put together from the counter name, the unit's kind, its type
// code and its loan, and the search that accepts either form of the name. The tests write the raw
// fields of a counter and compare the finished text, including results for a free slot, an
// overlong name and counters made by new_unit_counter.
class UnitNames : public ContextTest {
protected:
    void SetUp() override { build(s); }
    ScenarioBuilder s;
};

TEST_F(UnitNames, ByKindSpecialTypeAndLoan)
{
    struct Case {
        int class_index;
        const char* name;
        const char* code;
        int lender;
        const char* expected;
    };
    // A corps, fleet, depot or leader loses the nation prefix, so "Fr IV Inf" becomes "IV Inf"
    // before the kind is added; a garrison keeps its whole name. The bare "Fr" leaves an empty
    // text, hence " Corps" with its leading space. On a loan the suffix names the holder, France,
    // and not the lender, Bavaria.
    const Case cases[] = {
        {kCorpsClass, "Fr IV Inf", kOrdinaryUnitCode, -1, "IV Inf Corps"},
        {kCorpsClass, "Fr IV Inf", kOrdinaryUnitCode, kBavaria, "IV Inf Corps (France CTRL)"},
        {kCorpsClass, "Fr Cossacks", kCossackCode, -1, "Cossacks"},
        {kCorpsClass, "Fr Guerrillas", "1300000000000000", -1, "Guerrillas"},
        {kFleetClass, "Fr I Hvy", kOrdinaryUnitCode, -1, "I Hvy Flt"},
        {kDepotClass, "Fr ID", kOrdinaryUnitCode, -1, "ID Depot"},
        {kDepotClass, "Fr ID Depot", kOrdinaryUnitCode, -1, "ID Depot"},  // the word is not doubled
        {kFleetClass, "Fr I Hvy Flt", kOrdinaryUnitCode, kBavaria, "I Hvy Flt (France CTRL)"},
        {kLeaderClass, "Fr General II", kOrdinaryUnitCode, -1, "General II"},
        {kGarrisonClass, "Paris", kOrdinaryUnitCode, -1, "Paris (France)"},
        {kCorpsClass, "Fr", kOrdinaryUnitCode, -1, " Corps"},
    };
    for (const Case& c : cases) {
        COUNTER& u = place(s, 50, kFrance, c.class_index, kParis, 0);
        set_text(u.name, c.name);
        set_text(u.type_code, c.code);
        u.lender = c.lender;
        EXPECT_STREQ(get_unit_display_name(50), c.expected) << c.name;
        // A fresh builder and scenario keep one case's lender and texts from reaching the next.
        s = ScenarioBuilder();
        build(s);
    }
    EXPECT_STREQ(get_unit_display_name(-1), "");
    EXPECT_STREQ(get_unit_display_name(51), "");  // a free slot
}

TEST_F(UnitNames, NewCountersAfterTheTenthAndMinorFleets)
{
    // Gives the two classes a maximum in the factor types that the calls below ask for.
    unit_classes[kCorpsClass].max_factors[FACTOR_INFANTRY] = 10;
    unit_classes[kFleetClass].max_factors[FACTOR_HEAVY_SHIPS] = 10;
    unit_classes[kFleetClass].nation = kSaxony;
    std::string last;
    // Eleven corps are made because the numbering stops at ten: the last one carries "NA" where a
    // numeral would stand. The fleet is Saxony's first, so it gets "I" and the nation's name.
    for (int i = 0; i < 11; ++i) {
        const int unit = new_unit_counter(kFrance, UNIT_KIND_CORPS, FACTOR_INFANTRY);
        // Ends the test when no counter could be made, since a negative number has only an empty
        // display name.
        ASSERT_GE(unit, 0);
        last = get_unit_display_name(unit);
    }
    EXPECT_EQ(last, "NA Inf Corps");
    const int fleet = new_unit_counter(kSaxony, UNIT_KIND_FLEET, FACTOR_HEAVY_SHIPS);
    ASSERT_GE(fleet, 0);
    EXPECT_STREQ(get_unit_display_name(fleet), "I Saxony Hvy Flt");
}

TEST_F(UnitNames, DisplayNamesAreBounded)
{
    COUNTER& u = place(s, 50, kFrance, kGarrisonClass, kParis, 1);
    // Fills all but the last byte, which must already be zero for the name to end inside its
    // field.
    std::memset(u.name, 'c', sizeof u.name - 1);
    u.lender = kBavaria;
    std::memset(nation_info[kFrance].name, 'n', sizeof nation_info[kFrance].name - 1);
    // The name, the holder and the suffix together are cut to 254 characters, which with the
    // terminator take 255 bytes.
    EXPECT_EQ(std::strlen(get_unit_display_name(50)), 254u);
}

TEST_F(UnitNames, FindByCounterNameOrDisplayText)
{
    // Both corps display as "I Inf Corps", so the nation argument decides between them. With -1
    // any nation matches and the lower number, 50, is returned.
    set_text(place(s, 50, kBavaria, kCorpsClass, kMunich, 0).name, "Ba I Inf");
    set_text(place(s, 51, kPrussia, kCorpsClass, kBerlin, 0).name, "Pr I Inf");
    EXPECT_EQ(find_unit_by_name(-1, "Ba I Inf"), 50);
    EXPECT_EQ(find_unit_by_name(-1, "I Inf Corps"), 50);
    EXPECT_EQ(find_unit_by_name(kFrance, "I Inf Corps"), 50);  // France controls Bavaria
    EXPECT_EQ(find_unit_by_name(kPrussia, "I Inf Corps"), 51);
    EXPECT_EQ(find_unit_by_name(kBritain, "I Inf Corps"), -1);
    EXPECT_EQ(find_unit_by_name(-1, "i inf corps"), -1);  // case-sensitive
    EXPECT_EQ(find_unit_by_name(-1, ""), -1);             // free slots are never found
    EXPECT_EQ(find_unit_by_name(-1, nullptr), -1);
}

}  // namespace
}  // namespace ardensk
