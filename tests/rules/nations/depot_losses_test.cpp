// Depots lost at the start of a land movement turn: those aboard ships with
// no port to supply them, and those standing where the enemy is or where
// they draw no supply.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/headlines/headline_log.h"
#include "model/queries/carrier_queries.h"
#include "model/store/store.h"
#include "model/units/unit_record.h"
#include "rules/nations/depot_losses.h"
#include "rules/nations/nation_codes.h"
#include "support/context_snapshot.h"
#include "support/context_test.h"
#include "support/query_scenario.h"
#include "support/sequencing_fixture.h"

namespace ardensk {
namespace {

using namespace query_scenario;

// Unit number of the depot under test. The other units placed in these tests take 41 to 43, so
// they do not overwrite it.
constexpr int kDepot = 40;

struct DepotCase {
    const char* name;
    int area;
    int box;
    bool enemy_corps;  ///< a British corps stands in the field
    int siege;         ///< AINFO.siege of the area
    int blockade;      ///< AINFO.portblockade of the area
    // The single expected result: it decides the answer of the query, the number of depots removed
    // and the place where the depot ends.
    bool removed;
};

void PrintTo(const DepotCase& c, std::ostream* os) { *os << c.name; }

// Starts from the shared summer position, in which Kent serves as an enemy area and Brest as a
// French port.
class DepotLosses : public ContextTest {
protected:
    void SetUp() override
    {
        build_held_in_summer(s);
        // An open town, no fortress: Lorraine supplies the French by itself.
        set_text(ainfo[kLorraine].city_name, "Nancy");
    }
    ScenarioBuilder s;
};

class DepotPlaces : public DepotLosses, public ::testing::WithParamInterface<DepotCase> {};

// Asks the query first and then runs the removal, so that both are held to the same rule. The
// order matters, because the removal may move the depot to the force pool and the query would then
// look at a unit no longer on the map.
TEST_P(DepotPlaces, ADepotLeavesAnAreaHeldByTheEnemyOrWithoutSupply)
{
    const DepotCase& c = GetParam();
    place(s, kDepot, kFrance, kDepotClass, c.area, c.box);
    // The corps is put in the opposing field box of the depot's own area, so the two share the
    // area without sharing a box.
    if (c.enemy_corps) place(s, 41, kBritain, kCorpsClass, c.area, AREALOC_FIELD_OPPOSING, {{FACTOR_INFANTRY, 4}});
    ainfo[c.area].siege = static_cast<std::uint8_t>(c.siege);
    ainfo[c.area].portblockade = static_cast<std::uint8_t>(c.blockade);
    EXPECT_EQ(depot_must_leave_area(kDepot), c.removed ? 1 : 0);
    // Taken after the position is complete, so that the comparison at the end covers what the
    // removal wrote and not the setup.
    const ContextSnapshot snapshot;
    EXPECT_EQ(remove_depots_from_enemy_areas(kFrance), c.removed ? 1 : 0);
    EXPECT_EQ(unit_info[kDepot].area, c.removed ? LOCATION_FORCE_POOL : c.area);
    EXPECT_EQ(snapshot.unmarked_changes(), std::vector<std::string>{});
}

// The three Brest rows differ only in siege and blockade. Inside a besieged city an open port
// keeps the depot (1, 0), a blockaded one loses it (1, 1), and without a siege the depot may not
// stay in the city box at all (0, 0).
INSTANTIATE_TEST_SUITE_P(
    Cases, DepotPlaces,
    ::testing::Values(DepotCase{"InOwnSuppliedField", kLorraine, AREALOC_FIELD_FIRST, false, 0, 0, false},
                      DepotCase{"EnemyCorpsInTheField", kLorraine, AREALOC_FIELD_FIRST, true, 0, 0, true},
                      DepotCase{"EnemyFieldWithoutSupply", kKent, AREALOC_FIELD_OPPOSING, false, 0, 0, true},
                      DepotCase{"BesiegedCityWithAnOpenPort", kBrest, AREALOC_CITY_FIRST, false, 1, 0, false},
                      DepotCase{"BesiegedCityWithABlockadedPort", kBrest, AREALOC_CITY_FIRST, false, 1, 1, true},
                      DepotCase{"CityNoLongerBesieged", kBrest, AREALOC_CITY_FIRST, false, 0, 0, true}),
    [](const ::testing::TestParamInfo<DepotCase>& param_info) { return std::string(param_info.param.name); });

// The headline carries the owner, the unit number and the area. Nation -1 and unit -1 are outside
// their tables and give 0 instead of being looked up.
TEST_F(DepotLosses, ARemovedDepotIsNamedInTheHeadlines)
{
    place(s, kDepot, kFrance, kDepotClass, kKent, AREALOC_FIELD_OPPOSING);
    clear_headlines();
    EXPECT_EQ(remove_depots_from_enemy_areas(kFrance), 1);
    EXPECT_EQ(count_headlines("France 40 Depot Removed From Enemy Area Kent!"), 1);
    EXPECT_EQ(remove_depots_from_enemy_areas(-1), 0);
    EXPECT_EQ(depot_must_leave_area(-1), 0);
}

// The same depot is tried twice, before and after the one supplying port is closed, so the
// blockade is the sole cause of the loss.
TEST_F(DepotLosses, ADepotAtSeaIsLostOnlyWithoutASupplyPort)
{
    place(s, 42, kFrance, kFleetClass, kChannel, AREALOC_PORT, {{FACTOR_TRANSPORTS, 4}});
    place(s, kDepot, kFrance, kDepotClass, kLorraine, AREALOC_FIELD_FIRST);
    // Loading must succeed before anything else is worth checking. With the depot still ashore the
    // expected 0 below would hold for the wrong reason.
    ASSERT_GE(load_unit(42, kDepot), 0);
    ASSERT_EQ(unit_info[kDepot].area, LOCATION_ABOARD);
    // A second French depot, at Brest, makes that port a source of supply. Blockading the port is
    // enough to cut it off, though this depot stays in place.
    place(s, 43, kFrance, kDepotClass, kBrest, AREALOC_FIELD_FIRST);
    EXPECT_EQ(lose_depots_afloat(kFrance), 0);  // Brest supplies it by sea
    EXPECT_EQ(unit_info[kDepot].area, LOCATION_ABOARD);

    ainfo[kBrest].portblockade = 1;
    clear_headlines();
    const ContextSnapshot snapshot;
    EXPECT_EQ(lose_depots_afloat(kFrance), 1);
    EXPECT_EQ(unit_info[kDepot].area, LOCATION_FORCE_POOL);
    EXPECT_EQ(count_headlines("No Port Supply Source! Depot On 42 Flt Lost!"), 1);
    EXPECT_EQ(snapshot.unmarked_changes(), std::vector<std::string>{});
    // kNationCount is one past the last nation, so the call must return 0 without reading a
    // record.
    EXPECT_EQ(lose_depots_afloat(kNationCount), 0);
}

// The depot says it is aboard, but its carrier number names no unit: below the table, exactly one
// past its end, and a plain large number. Such a depot is neither counted as lost nor moved.
TEST_F(DepotLosses, ADepotAboardACarrierOutsideTheTableStaysAsItIs)
{
    for (int carrier : {-1, kUnitCount, 700}) {
        // The same unit number is written again in each round, so only the carrier differs from
        // one round to the next.
        s.unit_off_map(kDepot, "Fr Depot", kFrance, kDepotClass, LOCATION_ABOARD).carrier = carrier;
        EXPECT_EQ(lose_depots_afloat(kFrance), 0) << carrier;
        EXPECT_EQ(unit_info[kDepot].area, LOCATION_ABOARD) << carrier;
    }
}

}  // namespace
}  // namespace ardensk
