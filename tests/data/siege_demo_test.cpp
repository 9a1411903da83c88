// A French corps laying siege to an Austrian fortress of the demo scenario:
// with the two at war, the corps enters a fortress whose garrison holds the
// city and no Austrian army stands by. The siege is marked at the end of
// France's land movement, the city and the area stay Austrian while the
// garrison holds out, and when the siege is won the city falls to France
// with the headline made of the demo's names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "built_scenario.h"
#include "model/areas/area_record.h"
#include "model/areas/sieges.h"
#include "model/store/scenario_database.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "model/units/unit_classes.h"
#include "rules/areas/area_control.h"
#include "rules/areas/city_control.h"
#include "rules/movement/unit_moves.h"
#include "rules/nations/nation_codes.h"
#include "support/context_snapshot.h"
#include "support/context_test.h"
#include "turns/phase_work.h"

namespace ardensk {
namespace {

constexpr int kFrance = MAJOR_FRANCE;
constexpr int kAustria = MAJOR_AUSTRIA;

class DemoSiege : public ContextTest {
protected:
    void SetUp() override
    {
        ASSERT_EQ(test::load_built_scenario(), DB_OK);
        nation_info[kFrance].relation[kAustria] = RELATION_WAR;
        nation_info[kAustria].relation[kFrance] = RELATION_WAR;
        game_state.current_nation = kFrance;
    }
};

// The units of the nation's kind standing in the area.
int count_in_area(int nation, int kind, int area)
{
    int n = 0;
    for (int u : unit_info.used_indices())
        if (unit_info[u].area == area && unit_info[u].nation == nation && unit_is_kind(u, kind)) ++n;
    return n;
}

// The first Austrian-held fortress with an Austrian garrison and no Austrian
// army in it; -1 when the demo has none.
int austrian_fortress_without_army()
{
    for (int a : ainfo.used_indices()) {
        const AINFO& area = ainfo[a];
        if (area.is_sea || area.nation != kAustria || area.fort <= 0 || area.city_size <= 0) continue;
        if (area.controller != kAustria || area.city_controller != kAustria) continue;
        if (count_in_area(kAustria, UNIT_KIND_GARRISON, a) == 1 && count_in_area(kAustria, UNIT_KIND_CORPS, a) == 0)
            return a;
    }
    return -1;
}

// The first French corps on the map with land factors.
int french_field_corps()
{
    for (int u : unit_info.used_indices())
        if (unit_info[u].nation == kFrance && unit_info[u].area > 0 && unit_is_kind(u, UNIT_KIND_CORPS) &&
            unit_info[u].land_flag != 0)
            return u;
    return -1;
}

TEST_F(DemoSiege, AFrenchCorpsBesiegesAnAustrianFortress)
{
    const int fortress = austrian_fortress_without_army();
    ASSERT_NE(fortress, -1) << "the demo has no Austrian fortress held by a garrison alone";
    const int corps = french_field_corps();
    ASSERT_NE(corps, -1);
    const int province = ainfo[fortress].province;
    ASSERT_TRUE(province_info.used(province));
    ASSERT_EQ(province_info[province].controller, kAustria);

    const ContextSnapshot before_entry;
    ASSERT_EQ(move_unit(corps, fortress, AREALOC_CITY_OPPOSING), 1);
    ASSERT_EQ(unit_info[corps].area, fortress);
    EXPECT_EQ(unit_info[corps].slot, AREALOC_CITY_OPPOSING) << "the corps lays siege from the besiegers' box";
    update_siege_on_entry(corps, fortress);
    EXPECT_EQ(ainfo[fortress].siege, 1);
    EXPECT_EQ(city_besieger(fortress), kFrance);
    EXPECT_EQ(siege_defender(fortress), kAustria);
    EXPECT_EQ(besieger_city_box(fortress), AREALOC_CITY_OPPOSING);
    EXPECT_EQ(before_entry.unmarked_changes(), std::vector<std::string>{}) << "the entry";

    // France's land movement ends: the siege battle is due.
    ainfo[fortress].battle_pending = 0;
    const ContextSnapshot before_end;
    player_part_end_work(kFrance, PHASE_LAND_MOVE);
    EXPECT_EQ(ainfo[fortress].siege, 1);
    EXPECT_EQ(ainfo[fortress].battle_pending, 1);
    EXPECT_EQ(before_end.unmarked_changes(), std::vector<std::string>{}) << "the end of the move";

    // The garrison holds the city: it stays Austrian, and so does the area,
    // whose control follows the province's controller; no change of hands
    // is announced.
    const ContextSnapshot before_control;
    EXPECT_EQ(resolve_area_control(fortress), kAustria);
    EXPECT_EQ(ainfo[fortress].city_controller, kAustria);
    EXPECT_EQ(ainfo[fortress].controller, kAustria);
    EXPECT_STREQ(message_buffer, "");
    EXPECT_EQ(before_control.unmarked_changes(), std::vector<std::string>{}) << "the control";

    // The siege is won: the city falls to the besieger, who steps out of
    // the city box into the field, and the headline names the demo's city
    // and France.
    const ContextSnapshot before_fall;
    EXPECT_EQ(resolve_city_fall(fortress), kFrance);
    EXPECT_EQ(ainfo[fortress].city_controller, kFrance);
    EXPECT_EQ(ainfo[fortress].siege, 0);
    EXPECT_EQ(ainfo[fortress].battle_pending, 0);
    EXPECT_TRUE(unit_info[corps].slot == AREALOC_FIELD_FIRST || unit_info[corps].slot == AREALOC_FIELD_OPPOSING)
        << unit_info[corps].slot;
    const std::string headline = std::string("City Of ") + ainfo[fortress].city_name + " Has Fallen To France";
    EXPECT_STREQ(message_buffer, headline.c_str());
    EXPECT_EQ(before_fall.unmarked_changes(), std::vector<std::string>{}) << "the fall";
}

}  // namespace
}  // namespace ardensk
