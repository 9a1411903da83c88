// The bulk unit operations of the turn and phase: empty units cleared off
// the map, battle states, units sent between off-map states, fleets sent
// home, and the replay of a nation's moves.
#include <gtest/gtest.h>

#include "games/player_record.h"
#include "model/areas/area_record.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/movement/move_playback.h"
#include "rules/movement/unit_pool_relocation.h"
#include "rules/movement/unit_turn_operations.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/query_scenario.h"

namespace ardensk {
namespace {

using namespace query_scenario;

// Starts each test from the shared summer scenario. The tests add their own units from number 30
// upwards and read the outcome from the global unit and area records.
class UnitTurnOperations : public ContextTest {
protected:
    void SetUp() override
    {
        build_held_in_summer(s);
    }
    ScenarioBuilder s;
};

// What happens to a unit without strength depends on its class: a corps goes back to the pool and
// can be used again, a garrison's record is freed, and depots and leaders, which have no factors
// here, are left alone. Unit 36 keeps a single cavalry factor, which is enough to stay.
TEST_F(UnitTurnOperations, EmptyCorpsFleetsAndGarrisonsLeaveTheMap)
{
    COUNTER& corps = place(s, 30, kFrance, kCorpsClass, kLorraine, 0, {{FACTOR_INFANTRY, 3}});
    COUNTER& leader = place(s, 31, kFrance, kLeaderClass, kLorraine, 0);
    // The link is set on both sides, so that the test can see both cleared when the corps is taken
    // off the map.
    corps.leader_link = 31;
    leader.leader_link = kLeaderLinkCommanding;
    COUNTER& garrison = place(s, 32, kFrance, kGarrisonClass, kParis, 1, {{FACTOR_MILITIA, 2}});
    place(s, 33, kFrance, kDepotClass, kParis, 0);
    place(s, 34, kFrance, kLeaderClass, kParis, 0);
    COUNTER& pooled = s.unit_off_map(35, "Fr Pooled", kFrance, kCorpsClass, LOCATION_FORCE_POOL);
    place(s, 36, kFrance, kCorpsClass, kParis, 0, {{FACTOR_CAVALRY, 1}});
    // The units are placed with strength and emptied afterwards through the current factor, which
    // is the value that emptiness is judged by.
    corps.factors[FACTOR_INFANTRY][COUNTER::factor_current] = 0;
    garrison.factors[FACTOR_MILITIA][COUNTER::factor_current] = 0;

    remove_empty_units();

    EXPECT_EQ(corps.area, LOCATION_FORCE_POOL);
    EXPECT_EQ(leader.area, LOCATION_FORCE_POOL) << "the emptied corps' leader goes with it";
    EXPECT_EQ(corps.leader_link, -1);
    EXPECT_EQ(leader.leader_link, -1);
    EXPECT_FALSE(unit_info.used(32)) << "an emptied garrison is deleted";
    EXPECT_EQ(unit_info[33].area, kParis) << "an empty depot stays";
    EXPECT_EQ(unit_info[34].area, kParis) << "a leader stays";
    EXPECT_EQ(pooled.area, LOCATION_FORCE_POOL);
    EXPECT_EQ(unit_info[36].area, kParis);
    // The first place being -1 means that corps and leader were both taken out of the list, not
    // merely given a new area.
    EXPECT_EQ(ainfo[kLorraine].loc_units[0][0], -1) << "nothing is left in the field box";
}

TEST_F(UnitTurnOperations, BattleStatesOfANationAndOfAPlace)
{
    place(s, 30, kFrance, kCorpsClass, kLorraine, 0, {{FACTOR_INFANTRY, 3}});
    place(s, 31, kBavaria, kCorpsClass, kMunich, 0, {{FACTOR_INFANTRY, 3}});
    place(s, 32, kBritain, kCorpsClass, kKent, 0, {{FACTOR_INFANTRY, 3}});
    // The Bavarian corps already has the value about to be set. The call then returns 1, for the
    // French corps alone, because it counts changed units and not the units it looked at.
    unit_info[31].battle_state = 1;
    // Remembered instead of assumed, so the check does not depend on the state a newly placed unit
    // starts with.
    const int british_before = unit_info[32].battle_state;
    EXPECT_EQ(set_nation_battle_state(kFrance, 1), 1) << "the Bavarian corps held the value already";
    EXPECT_EQ(unit_info[30].battle_state, 1);
    EXPECT_EQ(unit_info[32].battle_state, british_before) << "another nation's";

    place(s, 33, kBritain, kCorpsClass, kKent, 0, {{FACTOR_INFANTRY, 1}});
    set_battle_state_at(kKent, 0, 2);
    EXPECT_EQ(unit_info[32].battle_state, 2);
    EXPECT_EQ(unit_info[33].battle_state, 2);
    // The top entry is a position in the box list and not a unit number: unit 32 is at 0 and unit
    // 33 at 1.
    EXPECT_EQ(ainfo[kKent].loc_top[0], 1) << "the last unit set is shown on top";
}

// The type code decides, since all five cases use the corps class. Type -1 takes any special unit
// but still passes over an ordinary one, while a named type takes only units of that type.
TEST_F(UnitTurnOperations, SpecialUnitsBetweenTheUnplacedStateAndThePool)
{
    struct Case {
        const char* what;
        const char* code;
        int type;   // the special type asked for
        int area;   // where it ends
    };
    const Case cases[] = {
        {"a feudal unit", kFeudalCode, -1, LOCATION_FORCE_POOL},
        {"a Freikorps unit", kFreikorpsCode, -1, LOCATION_FORCE_POOL},
        {"a Cossack with any type", kCossackCode, -1, LOCATION_FORCE_POOL},
        {"a Cossack with another type asked", kCossackCode, SPECIAL_FEUDAL, LOCATION_UNPLACED},
        {"an ordinary corps", kOrdinaryUnitCode, -1, LOCATION_UNPLACED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The scenario is built anew for each case, because unit 30 may have gone to the pool in
        // the case before.
        build(s);
        set_text(s.unit_off_map(30, "Fr Special", kFrance, kCorpsClass, LOCATION_UNPLACED).type_code, c.code);
        relocate_special_units(kFrance, LOCATION_UNPLACED, LOCATION_FORCE_POOL, c.type);
        EXPECT_EQ(unit_info[30].area, c.area);
    }
}

// One call for France also covers Bavaria, its free state, but not Saxony. The insurrection code
// holds a unit back even though its nation matches.
TEST_F(UnitTurnOperations, UnplacedUnitsReturnToThePoolButInsurrectionUnits)
{
    s.unit_off_map(30, "Fr Corps", kFrance, kCorpsClass, LOCATION_UNPLACED);
    set_text(s.unit_off_map(31, "Fr Rising", kFrance, kCorpsClass, LOCATION_UNPLACED).type_code, kInsurrectionCode);
    s.unit_off_map(32, "Ba Corps", kBavaria, kCorpsClass, LOCATION_UNPLACED);
    s.unit_off_map(33, "Sa Corps", kSaxony, kCorpsClass, LOCATION_UNPLACED);
    return_unplaced_units_to_pool(kFrance);
    EXPECT_EQ(unit_info[30].area, LOCATION_FORCE_POOL);
    EXPECT_EQ(unit_info[31].area, LOCATION_UNPLACED);
    EXPECT_EQ(unit_info[32].area, LOCATION_FORCE_POOL) << "France's free state";
    EXPECT_EQ(unit_info[33].area, LOCATION_UNPLACED);
}

// A unit on the map is also entered in its area's box list. Writing a new area alone would leave
// that entry behind, so both functions must do nothing when the place to clear is a map area.
TEST_F(UnitTurnOperations, UnitsOnTheMapAreNeverRelocatedOutOfTheirBoxLists)
{
    place(s, 30, kFrance, kCorpsClass, kLorraine, 0, {{FACTOR_INFANTRY, 3}});
    relocate_nation_units(kFrance, 1, kLorraine, LOCATION_FORCE_POOL);
    set_text(place(s, 31, kFrance, kCorpsClass, kLorraine, 0).type_code, kFeudalCode);
    relocate_special_units(kFrance, kLorraine, LOCATION_FORCE_POOL, -1);
    EXPECT_EQ(unit_info[30].area, kLorraine);
    EXPECT_EQ(unit_info[31].area, kLorraine);
}

TEST_F(UnitTurnOperations, ANationsSupplyIsJudgedForItsLeadersAndCorps)
{
    place(s, 30, kFrance, kCorpsClass, kLorraine, 0, {{FACTOR_INFANTRY, 3}});
    place(s, 31, kFrance, kCorpsClass, kLondon, 2, {{FACTOR_INFANTRY, 3}});
    place(s, 32, kFrance, kLeaderClass, kLondon, 2);
    COUNTER& cossack = place(s, 33, kFrance, kCorpsClass, kLondon, 2, {{FACTOR_CAVALRY, 2}});
    set_text(cossack.type_code, kCossackCode);
    place(s, 34, kFrance, kGarrisonClass, kParis, 1, {{FACTOR_INFANTRY, 3}});
    // Zero serves as the untouched value: judged units end at 1 or -1, so a 0 afterwards shows
    // that the unit was passed over.
    for (int unit : {30, 31, 32, 33, 34}) unit_info[unit].supply_state = 0;
    update_nation_supply(kFrance);
    EXPECT_EQ(unit_info[30].supply_state, -1) << "no depot reaches it";
    EXPECT_EQ(unit_info[31].supply_state, -1) << "no depot reaches it";
    EXPECT_EQ(unit_info[32].supply_state, 1) << "leaders are always supplied";
    EXPECT_EQ(unit_info[33].supply_state, 0) << "Cossacks live off the land";
    EXPECT_EQ(unit_info[34].supply_state, 0) << "garrisons are left as they are";

    // Supply is judged afresh on each call, so the corps in Lorraine goes from -1 to 1 once a
    // depot stands in Paris.
    place(s, 35, kFrance, kDepotClass, kParis, 0);
    update_nation_supply(kFrance);
    EXPECT_EQ(unit_info[30].supply_state, 1) << "the depot in the capital next door supplies it";
}

TEST_F(UnitTurnOperations, FleetsGoHomeWhenNoShipsAreToBeHad)
{
    // Empties all 36 entries of France's pool schedule, so no ships are due in any of them. The
    // comma joins both assignments into one loop body, and both run for each entry.
    for (int e = 0; e < 36; ++e) nation_info[kFrance].pool_type[e] = -1, nation_info[kFrance].pool_turn[e] = -1;
    place(s, 30, kFrance, kFleetClass, kBrest, AREALOC_PORT, {{FACTOR_HEAVY_SHIPS, 2}});
    place(s, 31, kBavaria, kFleetClass, kBrest, AREALOC_PORT, {{FACTOR_LIGHT_SHIPS, 1}});
    withdraw_fleets_without_naval_pool(kFrance);
    EXPECT_EQ(unit_info[30].area, LOCATION_FORCE_POOL);
    EXPECT_EQ(unit_info[31].area, kBrest) << "only the nation's own fleets";
}

TEST_F(UnitTurnOperations, APlaybackInTheSameDirectionMovesOnlyOnce)
{
    game_state.play_mode = PLAY_MODE_PBEM_CLIENT;
    // The last direction played is stored per nation. It starts at 1, forward, so that the rewind
    // with 0 counts as a change of direction and is carried out.
    nation_info[kFrance].playback_direction = 1;
    COUNTER& u = place(s, 30, kFrance, kCorpsClass, kLorraine, 0, {{FACTOR_INFANTRY, 3}});
    u.start_area = kParis;
    u.start_slot = 0;
    u.moved_area = kLorraine;
    u.moved_slot = 0;
    playback_move_units(kFrance, 0);
    EXPECT_EQ(u.area, kParis);
    place(s, 31, kFrance, kCorpsClass, kBrest, 0);  // the box list stays sound
    // A different start area makes a repeated rewind visible: were it carried out, the corps would
    // land in Brest instead of staying in Paris.
    u.start_area = kBrest;
    playback_move_units(kFrance, 0);
    EXPECT_EQ(u.area, kParis) << "the second rewind does nothing";
    // Turning the direction round allows a move again, this time to the recorded end of the move
    // in Lorraine.
    playback_move_units(kFrance, 1);
    EXPECT_EQ(u.area, kLorraine);
}

// The play mode is left as the scenario has it. The start area differs from where the corps
// stands, so a rewind would be seen.
TEST_F(UnitTurnOperations, PlaybackOnlyInGamesByEmail)
{
    COUNTER& u = place(s, 30, kFrance, kCorpsClass, kLorraine, 0, {{FACTOR_INFANTRY, 3}});
    u.start_area = kParis;
    u.moved_area = kLorraine;
    playback_move_units(kFrance, 0);
    EXPECT_EQ(u.area, kLorraine);
}

}  // namespace
}  // namespace ardensk
