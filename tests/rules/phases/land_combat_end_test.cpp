// The end of a nation's land combat: enemy fleets leave the ports of the
// cities it now holds uncontested, depots facing enemy troops in the field
// are lost, and a land move that made no battle ends its combat at once.
#include <gtest/gtest.h>

#include <string>

#include "model/areas/area_record.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "model/units/unit_record.h"
#include "rules/phases/land_combat_end.h"
#include "support/case_print.h"
#include "support/sequencing_fixture.h"
#include "turns/player_phase.h"

namespace ardensk {
namespace {

// Indexes of the unit classes, then area numbers, then unit ids. They are separate number ranges,
// and the tests use further ids from 50 up for corps.
constexpr int kCorpsClass = 0;
constexpr int kFleetClass = 1;
constexpr int kDepotClass = 2;
constexpr int kLisbon = 30;
constexpr int kOporto = 31;
constexpr int kFleet = 40;
constexpr int kDepot = 41;

// Starting position for the end of land combat: France holds Lisbon's city with a corps while a
// British fleet lies in its port, and the two are at war. Oporto stays under Spanish control and
// serves the depot cases.
class LandCombatEnd : public SequencingTest {
protected:
    void SetUp() override
    {
        SequencingTest::SetUp();
        build.unit_class(kCorpsClass, "Corps", UNIT_KIND_CORPS, MAJOR_FRANCE);
        build.unit_class(kFleetClass, "Fleet", UNIT_KIND_FLEET, MAJOR_GREAT_BRITAIN);
        build.unit_class(kDepotClass, "Depot", UNIT_KIND_DEPOT, MAJOR_GREAT_BRITAIN);
        AINFO& lisbon = build.land_area(kLisbon, "Lisbon", MAJOR_SPAIN, 1);
        lisbon.port = 1;
        lisbon.city_size = 2;
        // The area is Spanish, but the city is in French hands, and it is this control that
        // threatens the fleet in the port.
        lisbon.city_controller = MAJOR_FRANCE;
        build.land_area(kOporto, "Oporto", MAJOR_SPAIN, 1).city_controller = MAJOR_SPAIN;
        // Sets the war on both sides in one loop. The index expression relies on France being 0
        // and Great Britain 1.
        for (const int a : {MAJOR_FRANCE, MAJOR_GREAT_BRITAIN}) nation_info[a].relation[a == 0 ? 1 : 0] = RELATION_WAR;
        place(50, MAJOR_FRANCE, kCorpsClass, kLisbon, AREALOC_CITY_FIRST, FACTOR_INFANTRY, 4);
        place(kFleet, MAJOR_GREAT_BRITAIN, kFleetClass, kLisbon, AREALOC_PORT, FACTOR_HEAVY_SHIPS, 3);
    }

    // Puts a unit with a single kind of strength into a box and returns it for further changes.
    // The count is stored in 8 bits, so it must not exceed 127.
    COUNTER& place(int id, int nation, int class_index, int area, int box, int factor, int count)
    {
        COUNTER& u = build.unit(id, nation == MAJOR_FRANCE ? "FRAI" : "GBRI", nation, class_index, area, box);
        u.lender = -1;
        u.factors[factor][0] = u.factors[factor][1] = static_cast<std::int8_t>(count);
        // Factors below the heavy ships are land troops, so the factor index alone decides whether
        // the unit is flagged as land or naval.
        if (factor < FACTOR_HEAVY_SHIPS) u.land_flag = 1;
        else u.naval_flag = 1;
        return u;
    }
};

// The parameter is the phase index from which France ends its part.
class PortsTakenInLandCombat : public LandCombatEnd, public ::testing::WithParamInterface<int> {};

TEST_P(PortsTakenInLandCombat, RunsWhenTheLandCombatEndsAndAtOnceAfterAMoveWithoutBattle)
{
    set_clock_date(1805, 1);
    game_state.phase = static_cast<std::int8_t>(GetParam());
    game_state.current_nation = MAJOR_FRANCE;
    // From either phase France's combat is over after this one call and Britain is next to move.
    // Coming from the movement, no battle was made, so the combat phase is not stopped at.
    EXPECT_EQ(end_player_phase(), MAJOR_GREAT_BRITAIN);
    EXPECT_EQ(game_state.phase, kLandMoveIndex) << "the next nation moves";
    // Exactly one headline, so the port is not evacuated a second time on the way.
    EXPECT_EQ(count_headlines("Great Britain Evacuating Port Of Lisbon"), 1);
}

INSTANTIATE_TEST_SUITE_P(FromMoveAndFromCombat, PortsTakenInLandCombat, ::testing::Values(kLandMoveIndex, kLandCombatIndex));

TEST_F(LandCombatEnd, APortStillContestedOrAFriendlyFleetIsLeftAlone)
{
    // An enemy corps in the city: the city is not held uncontested.
    place(51, MAJOR_GREAT_BRITAIN, kCorpsClass, kLisbon, AREALOC_CITY_OPPOSING, FACTOR_INFANTRY, 1);
    EXPECT_EQ(evacuate_ports_taken_by(MAJOR_FRANCE), 0);
    // Without the enemy corps but at peace with the fleet's nation.
    unit_info[51].area = LOCATION_FORCE_POOL;
    // The area keeps its own list of the units in each box, so the corps has to be removed here as
    // well as in its unit record.
    ainfo[kLisbon].loc_units[AREALOC_CITY_OPPOSING][0] = -1;
    // France now holds the city alone, and peace is the one thing left that protects the fleet.
    nation_info[MAJOR_FRANCE].relation[MAJOR_GREAT_BRITAIN] = RELATION_NEUTRAL;
    nation_info[MAJOR_GREAT_BRITAIN].relation[MAJOR_FRANCE] = RELATION_NEUTRAL;
    EXPECT_EQ(evacuate_ports_taken_by(MAJOR_FRANCE), 0);
    EXPECT_EQ(count_headlines("Great Britain Evacuating Port Of Lisbon"), 0);
}

// One depot in Oporto, with the box it lies in, the box of the enemy corps and whether the depot
// is lost.
struct DepotCase {
    int depot_box;
    int enemy_box;  ///< where the French corps stands; -1 none
    bool removed;
};

void PrintTo(const DepotCase& c, std::ostream* os)
{
    print_fields(os, "depot_box", c.depot_box, "enemy_box", c.enemy_box);
}

class DepotRemoval : public LandCombatEnd, public ::testing::WithParamInterface<DepotCase> {};

TEST_P(DepotRemoval, ADepotInAFieldFacingEnemyCorpsGoesToThePool)
{
    const DepotCase& c = GetParam();
    COUNTER& depot = build.unit(kDepot, "GBRSupply", MAJOR_GREAT_BRITAIN, kDepotClass, kOporto, c.depot_box);
    depot.lender = -1;
    if (c.enemy_box >= 0) place(52, MAJOR_FRANCE, kCorpsClass, kOporto, c.enemy_box, FACTOR_INFANTRY, 3);
    // Read before the removal, so that the expected headline uses the name the depot had while
    // still in Oporto.
    const std::string name = get_unit_display_name(kDepot);

    // The return value counts the depots removed.
    EXPECT_EQ(remove_depots_facing_enemies(), c.removed ? 1 : 0);
    EXPECT_EQ(depot.area, c.removed ? LOCATION_FORCE_POOL : kOporto);
    EXPECT_EQ(count_headlines("Great Britain " + name + " Removed From Enemy Area Oporto!"), c.removed ? 1 : 0);
}

// A depot is lost when it and the enemy stand in opposite field boxes, whichever side has which.
// It stays when no enemy is there, and also when it lies in the city while the enemy is in the
// field.
INSTANTIATE_TEST_SUITE_P(ByBoxes, DepotRemoval,
                         ::testing::Values(DepotCase{AREALOC_FIELD_FIRST, AREALOC_FIELD_OPPOSING, true},
                                           DepotCase{AREALOC_FIELD_OPPOSING, AREALOC_FIELD_FIRST, true},
                                           DepotCase{AREALOC_FIELD_FIRST, -1, false},
                                           DepotCase{AREALOC_CITY_FIRST, AREALOC_FIELD_OPPOSING, false}));

}  // namespace
}  // namespace ardensk
