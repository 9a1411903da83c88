// The computer's landings: a French transport in the Channel puts its corps
// ashore in Kent (the box it lands in, the battle or siege that follows,
// the British depot it destroys, the invasion depot it takes aboard), one
// back in Brest unloads and gives up, and one in the North Sea lands on the
// coast beside it or loses its cargo.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ai/naval/landings.h"
#include "model/areas/area_record.h"
#include "model/headlines/debug_log.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/tables/game_definition_record.h"
#include "rules/areas/area_placement.h"
#include "rules/movement/move_paths.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/golden_text.h"
#include "support/query_scenario.h"
#include "support/scenario_builder.h"

namespace ardensk {
namespace {

using namespace query_scenario;

constexpr int kFleet = 1;
constexpr int kCorps = 5;
constexpr int kPool = -5;

class AiLandings : public ContextTest {
protected:
    AiLandings()
    {
        build_held_in_summer(s);
        game_state.year = 1806;
        game_state.phase = 0;
        phase_defs[0].type = PHASE_LAND_MOVE;
        game_state.current_nation = kFrance;
        clear_debug_log();
    }

    // The transport with a corps of 4 infantry aboard, bound for `target`.
    COUNTER& transport(int area, int box, int target)
    {
        COUNTER& f = place(s, kFleet, kFrance, kFleetClass, area, box, {{FACTOR_TRANSPORTS, 5}});
        f.naval_flag = 1;
        f.movement_points = 6;
        f.intercept_mode = target;
        COUNTER& u = s.unit_off_map(kCorps, "Fr 5", kFrance, kCorpsClass, kPool);
        u.factors[FACTOR_INFANTRY][COUNTER::factor_maximum] = u.factors[FACTOR_INFANTRY][COUNTER::factor_current] = 4;
        u.land_flag = 1;
        u.movement = u.movement_points = 4;
        EXPECT_EQ(add_to_area(kCorps, LOCATION_ABOARD, kFleet), kPlacementDone);
        clear_move_path(kCorps);
        return f;
    }

    COUNTER& at_sea(int target) { return transport(kChannel, AREALOC_PORT, target); }

    ScenarioBuilder s;
};

TEST_F(AiLandings, ATransportBackInPortUnloadsThereAndGivesUpItsLanding)
{
    COUNTER& f = transport(kBrest, AREALOC_PORT, kKent);
    f.standing_orders = 3;

    ai_execute_landings(kFrance);

    EXPECT_EQ(unit_info[kCorps].area, kBrest);
    EXPECT_EQ(unit_info[kCorps].slot, AREALOC_FIELD_FIRST);
    EXPECT_EQ(f.intercept_mode, -1);
    EXPECT_EQ(f.standing_orders, -1);
    EXPECT_EQ(f.movement_points, 6);
    EXPECT_EQ(debug_log_lines(), std::vector<std::string>{"<AMPHIB CANCELED, UNLOADING TO PORT>Brest"});
}

TEST_F(AiLandings, ATransportAtSeaWithoutALandingAreaIsLeftAlone)
{
    COUNTER& f = at_sea(-1);

    ai_execute_landings(kFrance);

    EXPECT_EQ(unit_info[kCorps].carrier, kFleet);
    EXPECT_EQ(f.movement_points, 6);
    EXPECT_TRUE(debug_log_lines().empty());
}

struct BoxCase {
    const char* what;
    int british_corps;     ///< box of a British corps in Kent; -1 none
    int british_garrison;  ///< box of a British garrison; -1 none
    int prussian_depot;    ///< box of a depot of Prussia, at war with both; -1 none
    int landed_box;        ///< the box the corps comes ashore in (as the placement rules choose it)
    int final_box;         ///< where it stands after the landing
    int battle_pending;
    int siege;
    int depot_box;  ///< where the Prussian depot stands afterwards
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.what; }

class AiLandingBox : public AiLandings, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(AiLandingBox, TheCorpsComeAshoreFacingTheEnemyAndTheBattleOrSiegeIsMarked)
{
    const BoxCase& c = GetParam();
    relate(kPrussia, kFrance, RELATION_WAR);
    relate(kPrussia, kBritain, RELATION_WAR);
    set_text(ainfo[kKent].city_name, "Dover");
    ainfo[kKent].city_size = 2;
    if (c.british_corps != -1) place(s, 20, kBritain, kCorpsClass, kKent, c.british_corps, {{FACTOR_INFANTRY, 3}});
    if (c.british_garrison != -1)
        place(s, 21, kBritain, kGarrisonClass, kKent, c.british_garrison, {{FACTOR_INFANTRY, 2}});
    if (c.prussian_depot != -1) {
        place(s, 22, kPrussia, kDepotClass, kKent, c.prussian_depot);
        ainfo[kKent].siege = 1;
    }
    at_sea(kKent);

    ai_execute_landings(kFrance);

    const COUNTER& u = unit_info[kCorps];
    EXPECT_EQ(u.area, kKent);
    EXPECT_EQ(u.move_slots[get_path_length(kCorps) - 1], c.landed_box);
    EXPECT_EQ(u.slot, c.final_box);
    EXPECT_EQ(ainfo[kKent].battle_pending, c.battle_pending);
    EXPECT_EQ(ainfo[kKent].siege, c.siege);
    if (c.prussian_depot != -1) {
        EXPECT_EQ(unit_info[22].slot, c.depot_box);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AiLandingBox,
    ::testing::Values(
        BoxCase{"against a corps in the field", AREALOC_FIELD_FIRST, -1, -1, AREALOC_FIELD_OPPOSING,
                AREALOC_FIELD_OPPOSING, 1, 0, -1},
        BoxCase{"against a corps in the field and a garrison", AREALOC_FIELD_FIRST, AREALOC_CITY_FIRST, -1,
                AREALOC_FIELD_OPPOSING, AREALOC_FIELD_OPPOSING, 1, 0, -1},
        BoxCase{"against a garrison in city box 1", -1, AREALOC_CITY_FIRST, -1, AREALOC_CITY_OPPOSING,
                AREALOC_CITY_OPPOSING, 1, 1, -1},
        BoxCase{"against a garrison in city box 3", -1, AREALOC_CITY_OPPOSING, -1, AREALOC_CITY_FIRST,
                AREALOC_CITY_FIRST, 1, 1, -1},
        // The besiegers are turned out toward box 2 and the corps sent to
        // box 0; the placement rules put the depot in box 0 and so the
        // corps in box 2, from where it takes up the siege.
        BoxCase{"a garrison in box 1 besieged from box 3", -1, AREALOC_CITY_FIRST, AREALOC_CITY_OPPOSING,
                AREALOC_FIELD_OPPOSING, AREALOC_CITY_OPPOSING, 1, 1, AREALOC_FIELD_FIRST},
        BoxCase{"a garrison in box 3 besieged from box 1", -1, AREALOC_CITY_OPPOSING, AREALOC_CITY_FIRST,
                AREALOC_FIELD_OPPOSING, AREALOC_CITY_FIRST, 1, 1, AREALOC_FIELD_FIRST}));

struct DepotCase {
    const char* what;
    int target;     ///< the landing area
    int nation;     ///< the depot's nation
    bool guarded;   ///< a British corps stands in Kent's field
    bool destroyed;
};

void PrintTo(const DepotCase& c, std::ostream* os) { *os << c.what; }

class AiLandingDepot : public AiLandings, public ::testing::WithParamInterface<DepotCase> {};

TEST_P(AiLandingDepot, AnUnguardedEnemyDepotWhereTheCorpsLandGoesToTheForcePool)
{
    const DepotCase& c = GetParam();
    COUNTER& depot = place(s, 22, c.nation, kDepotClass, c.target, AREALOC_FIELD_FIRST);
    if (c.guarded) place(s, 20, kBritain, kCorpsClass, c.target, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 3}});
    at_sea(c.target);

    ai_execute_landings(kFrance);

    EXPECT_EQ(unit_info[kCorps].area, c.target);
    EXPECT_EQ(depot.area, c.destroyed ? kPool : c.target);
}

INSTANTIATE_TEST_SUITE_P(Cases, AiLandingDepot,
                         ::testing::Values(DepotCase{"a British depot alone", kKent, kBritain, false, true},
                                           DepotCase{"a British depot with a corps", kKent, kBritain, true, false},
                                           DepotCase{"France's own depot", kBrest, kFrance, false, false}));

struct InvasionDepotCase {
    const char* what;
    bool depot_in_pool;  ///< France has a depot waiting in its force pool
    const char* golden;
};

void PrintTo(const InvasionDepotCase& c, std::ostream* os) { *os << c.what; }

class AiInvasionDepot : public AiLandings, public ::testing::WithParamInterface<InvasionDepotCase> {};

TEST_P(AiInvasionDepot, AfterTheLandingTheTransportTakesAnInvasionDepotAboard)
{
    const InvasionDepotCase& c = GetParam();
    place(s, 30, kFrance, kDepotClass, kBrest, AREALOC_FIELD_FIRST);  // Brest ships depots by sea
    if (c.depot_in_pool) s.unit_off_map(31, "Fr 31", kFrance, kDepotClass, kPool);
    COUNTER& f = at_sea(kKent);

    ai_execute_landings(kFrance);

    EXPECT_EQ(unit_info[kCorps].area, kKent);
    EXPECT_EQ(f.cargo[0], c.depot_in_pool ? 31 : -1);
    EXPECT_EQ(f.standing_orders, 6);
    EXPECT_EQ(f.movement_points, 0);
    EXPECT_EQ(f.intercept_mode, kKent);
    EXPECT_EQ(unit_selected, -1);
    expect_golden(c.golden, debug_log_lines());
}

INSTANTIATE_TEST_SUITE_P(Cases, AiInvasionDepot,
                         ::testing::Values(InvasionDepotCase{"placed", true, "ai/golden/landing_depot_placed.txt"},
                                           InvasionDepotCase{"none waiting", false,
                                                             "ai/golden/landing_depot_missing.txt"}));

TEST_F(AiLandings, ATransportOffACoastItsTargetDoesNotTouchLandsOnTheEnemyCoastBesideIt)
{
    relate(kFrance, kPrussia, RELATION_WAR);
    COUNTER& f = transport(kNorthSea, AREALOC_PORT, kKent);

    ai_execute_landings(kFrance);

    EXPECT_EQ(unit_info[kCorps].area, kBerlin);
    EXPECT_EQ(f.intercept_mode, kBerlin);
}

TEST_F(AiLandings, ALandingOutOfReachSendsTheCargoToTheForcePool)
{
    COUNTER& f = transport(kNorthSea, AREALOC_PORT, kKent);

    ai_execute_landings(kFrance);

    EXPECT_EQ(unit_info[kCorps].area, kPool);
    EXPECT_EQ(f.cargo[0], -1);
    EXPECT_EQ(f.standing_orders, 6);
    expect_golden("ai/golden/landing_out_of_reach.txt", debug_log_lines());
}

}  // namespace
}  // namespace ardensk
