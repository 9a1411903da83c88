// What entering the areas around France means for a French corps in the
// demo scenario: a neutral minor, a nation France controls or is allied to,
// an enemy and a sea area, each found at France's borders.
#include <gtest/gtest.h>

#include "built_scenario.h"
#include "model/queries/nation_queries.h"
#include "model/store/scenario_database.h"
#include "model/store/store.h"
#include "rules/diplomacy/area_entry_status.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"

namespace ardensk {
namespace {

constexpr int kFrance = MAJOR_FRANCE;

class DemoEntryStatus : public ContextTest {
protected:
    void SetUp() override { ASSERT_EQ(test::load_built_scenario(), DB_OK); }
};

// The first area next to French-controlled land for which `wanted` holds;
// -1 when none.
template <typename Wanted>
int neighbour_of_france(Wanted wanted)
{
    for (int a : ainfo.used_indices()) {
        if (ainfo[a].is_sea || ainfo[a].controller != kFrance) continue;
        for (int i = 0; i < kAreaNeighbourSlots; ++i) {
            const int b = ainfo[a].neighbours[i];
            if (ainfo.used(b) && wanted(ainfo[b])) return b;
        }
    }
    return -1;
}

bool neutral_minor(const AINFO& b)
{
    if (b.is_sea || !nation_info.used(b.nation) || nation_info[b.nation].kind != NATION_KIND_MINOR) return false;
    int partner = -1, code = 0;
    political_status(b.nation, partner, code);
    return code == RELATION_NEUTRAL && b.controller == b.nation;
}

TEST_F(DemoEntryStatus, AFrenchCorpsAtFrancesBorders)
{
    const int minor = neighbour_of_france(neutral_minor);
    ASSERT_NE(minor, -1) << "no neutral minor borders France";
    EXPECT_EQ(get_area_entry_status(kFrance, minor), ENTRY_NEUTRAL_MINOR) << "area " << minor;

    const int sea = neighbour_of_france([](const AINFO& b) { return b.is_sea != 0; });
    ASSERT_NE(sea, -1);
    EXPECT_EQ(get_area_entry_status(kFrance, sea), ENTRY_CLOSED) << "area " << sea;

    // An enemy: France goes to war with the owner of a major's area at its
    // border (and with the province's controller, the same major here).
    const int enemy = neighbour_of_france([](const AINFO& b) {
        return !b.is_sea && b.nation != kFrance && is_major_power(b.nation) && b.controller == b.nation;
    });
    ASSERT_NE(enemy, -1);
    const int foe = ainfo[enemy].nation;
    const int foe_province = ainfo[enemy].province;
    nation_info[kFrance].relation[foe] = RELATION_WAR;
    nation_info[foe].relation[kFrance] = RELATION_WAR;
    province_info[foe_province].controller = foe;
    EXPECT_EQ(get_area_entry_status(kFrance, enemy), ENTRY_ENEMY) << "area " << enemy;

    // A friend: the neutral minor becomes France's free state, so it is open.
    const int ally = ainfo[minor].nation;
    nation_info[kFrance].relation[ally] = RELATION_FREE_STATE;
    nation_info[ally].relation[kFrance] = RELATION_FREE_STATE;
    EXPECT_EQ(get_area_entry_status(kFrance, minor), ENTRY_FRIENDLY) << "area " << minor;
}

}  // namespace
}  // namespace ardensk
