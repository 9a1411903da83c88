// The city check after a phase: corps step out of an overfull city one by
// one in unit order, a garrison is held to what its city feeds, and a city
// that only its besiegers crowd is given up on rather than looped over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/areas/area_record.h"
#include "model/areas/box_queries.h"
#include "rules/units/unit_support_check.h"
#include "support/headline_lines.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;

class UnitSupportCheck : public FrenchCitiesScenario {
protected:
    void SetUp() override
    {
        FrenchCitiesScenario::SetUp();
        s.nation(MAJOR_PRUSSIA, "Prussia", NATION_KIND_MAJOR);
        set_at_war(MAJOR_FRANCE, MAJOR_PRUSSIA);
    }

    // The infantry figure is both maximum and current, so a corps counts with exactly the factors
    // passed in.
    COUNTER& corps(int id, int nation, int box, int infantry)
    {
        COUNTER& c = s.unit(id, ("Corps " + std::to_string(id)).c_str(), nation, kCorpsClass, kParis, box);
        set_factor(c, FACTOR_INFANTRY, infantry, infantry);
        c.land_flag = 1;
        return c;
    }
};

// A city holds five factors for each point of size. Four corps of 4 make 16: against 15 one leaves
// and 12 remain; against 5 three leave, through 12 and 8 down to 4; against 20 all stay.
struct CrowdedCity {
    const char* name;
    int city_size;
    int corps_stepping_out;
};

// UnitSupportCheck already brings the GoogleTest base class, so only the parameter interface is
// added.
class UnitSupportCrowd : public UnitSupportCheck, public ::testing::WithParamInterface<CrowdedCity> {};

TEST_P(UnitSupportCrowd, CorpsLeaveTheCityBoxInUnitOrderUntilTheCityCanSupportTheRest)
{
    const CrowdedCity& c = GetParam();
    ainfo[kParis].city_size = static_cast<std::int8_t>(c.city_size);
    for (int id = 1; id <= 4; ++id) corps(id, MAJOR_FRANCE, AREALOC_CITY_FIRST, 4);  // 16 factors
    check_unit_support();
    for (int id = 1; id <= 4; ++id) {
        EXPECT_EQ(unit_info[id].area, kParis) << id;
        EXPECT_EQ(unit_info[id].slot, id <= c.corps_stepping_out ? AREALOC_FIELD_FIRST : AREALOC_CITY_FIRST) << id;
    }
}

// The row's name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, UnitSupportCrowd,
                         ::testing::Values(CrowdedCity{"SizeThreeHoldsFifteen", 3, 1},
                                           CrowdedCity{"SizeOneHoldsFive", 1, 3},
                                           CrowdedCity{"SizeFourHoldsTwenty", 4, 0}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

TEST_F(UnitSupportCheck, AGarrisonAboveWhatItsCityFeedsIsCutBackAndTheNextUnitIsLookedAt)
{
    ainfo[kParis].city_size = 2;  // feeds 10
    COUNTER& g = s.unit(1, "Garrison", MAJOR_FRANCE, kGarrisonClass, kParis, AREALOC_CITY_FIRST);
    // Each maximum is cut from 20 to 10 separately, and the 12 current infantry follow to 10. That
    // already fills the city, so the corps' single factor makes 11 and it must step out.
    set_factor(g, FACTOR_INFANTRY, 20, 12);
    set_factor(g, FACTOR_MILITIA, 20, 0);
    corps(2, MAJOR_FRANCE, AREALOC_CITY_FIRST, 1);
    check_unit_support();
    EXPECT_EQ(maximum(1, FACTOR_INFANTRY), 10);
    EXPECT_EQ(maximum(1, FACTOR_MILITIA), 10);
    EXPECT_EQ(current(1, FACTOR_INFANTRY), 10);
    EXPECT_EQ(unit_info[2].slot, AREALOC_FIELD_FIRST) << "the corps behind the garrison still had to leave";
}

TEST_F(UnitSupportCheck, AGarrisonWithinWhatItsCityFeedsHandsItsFactorsToAnotherCityOnce)
{
    ainfo[kParis].city_size = 1;  // feeds 5
    ainfo[kChampagne].province = 4;  // garrisons go out of the province
    COUNTER& g = s.unit(1, "Garrison", MAJOR_FRANCE, kGarrisonClass, kParis, AREALOC_CITY_FIRST);
    // Neither maximum exceeds 5, so there is nothing to cut, yet 5 infantry and 1 militia make 6
    // in a city that feeds 5. All 6 move, not just the one too many.
    set_factor(g, FACTOR_INFANTRY, 5, 5);
    set_factor(g, FACTOR_MILITIA, 5, 1);
    check_unit_support();
    EXPECT_FALSE(unit_info.used(1)) << "the emptied garrison is gone";
    const int other = find_nation_garrison_in_area(MAJOR_FRANCE, kChampagne);
    // Stops the test here when no garrison was found, before -1 is used as a unit index.
    ASSERT_NE(other, -1);
    EXPECT_EQ(current(other, FACTOR_INFANTRY) + current(other, FACTOR_MILITIA), 6);
    EXPECT_EQ(headlines_in_written_order(),
              std::vector<std::string>{"France Transferred 6 Factors From Paris To Champagne"});
}

TEST_F(UnitSupportCheck, ACityCrowdedOnlyByItsBesiegersIsLeftAloneAndTheCheckEnds)
{
    // No unit stands in the city box, so nobody can step out; a check that waited for the crowd to
    // shrink would never return.
    for (int id = 1; id <= 4; ++id) corps(id, MAJOR_PRUSSIA, AREALOC_CITY_OPPOSING, 4);
    check_unit_support();
    for (int id = 1; id <= 4; ++id) EXPECT_EQ(unit_info[id].slot, AREALOC_CITY_OPPOSING) << id;
}

}  // namespace
}  // namespace ardensk
