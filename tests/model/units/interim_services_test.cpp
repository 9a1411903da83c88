/*
 * Checks how units are placed, moved and removed across map areas, off-map places and carriers,
 * and how the factor pools and special rules are counted. Each test builds a small scenario in
 * global arrays through the builder, calls one service and then inspects the arrays. A unit's
 * place is stored twice, in its own area and slot and in the area's box lists, so many tests look
 * at both sides. The pool tests reuse the same map with an emptied French pool.
 */
#include <gtest/gtest.h>

#include "model/units/interim_placement.h"
#include "model/units/interim_rules.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_location.h"
#include "platform/scripted_seam.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"
#include "unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;


// Areas 10 and 11 are land and 20 is sea; area 12 is deliberately never set up, so tests can use
// it as an unused one.
class InterimPlacement : public ContextTest {
protected:
    void SetUp() override
    {
        s.nation(MAJOR_FRANCE, "France", NATION_KIND_MAJOR);
        s.nation(kBavaria, "Bavaria", NATION_KIND_MINOR);
        add_french_classes(s);
        s.land_area(10, "Paris", MAJOR_FRANCE, 3);
        s.land_area(11, "Champagne", MAJOR_FRANCE, 3);
        s.sea_area(20, "Channel");
    }
    ScenarioBuilder s;
};

TEST_F(InterimPlacement, AUnitGoesIntoTheBoxItIsGiven)
{
    s.unit_off_map(1, "I Corps", MAJOR_FRANCE, kCorpsClass, -1);
    EXPECT_EQ(add_to_area(1, 10, AREALOC_CITY_OPPOSING), kPlacementDone);
    EXPECT_EQ(unit_info[1].area, 10);
    EXPECT_EQ(unit_info[1].slot, AREALOC_CITY_OPPOSING);
    // The box list and the unit's own record must agree. loc_top holds the index of the last unit,
    // so one unit gives 0.
    EXPECT_EQ(ainfo[10].loc_units[AREALOC_CITY_OPPOSING][0], 1);
    EXPECT_EQ(ainfo[10].loc_top[AREALOC_CITY_OPPOSING], 0);
    EXPECT_EQ(unit_is_in_area_stack(1), 1);
    // Placed again on its own entry, not twice.
    EXPECT_EQ(add_to_area(1, 10, AREALOC_CITY_OPPOSING), kPlacementDone);
    // The second call succeeds but adds nothing; a duplicate entry would leave the unit in the box
    // after a single removal.
    EXPECT_EQ(ainfo[10].loc_units[AREALOC_CITY_OPPOSING][1], -1);
}

TEST_F(InterimPlacement, BoxesThatTakeNoUnitsOrAreFull)
{
    s.unit_off_map(1, "I Corps", MAJOR_FRANCE, kCorpsClass, -1);
    // The marker box reports itself full even when empty, since it takes no units at all.
    EXPECT_EQ(add_to_area(1, 10, AREALOC_MARKERS), kPlacementBoxFull);
    EXPECT_EQ(add_to_area(1, 10, 9), kPlacementNoSuchBox);  // no square for box 9 on land
    EXPECT_EQ(add_to_area(1, 10, 20), kPlacementBoxFull);
    EXPECT_EQ(add_to_area(1, 12, 0), kPlacementNoSuchBox);  // an unused area has no boxes
    EXPECT_EQ(add_to_area(1, 850, 0), kPlacementRefused);
    EXPECT_EQ(add_to_area(550, 10, 0), kPlacementRefused);
    // After all these failures the unit is still off the map, so a refused placement changes
    // nothing.
    EXPECT_EQ(unit_info[1].area, -1);

    // Fills the box exactly to its capacity with other units, so the next one has no entry left.
    for (int i = 0; i < AREALOC_BOX_CAPACITY; ++i) s.unit(100 + i, "Corps", MAJOR_FRANCE, kCorpsClass, 10, 0);
    EXPECT_EQ(add_to_area(1, 10, 0), kPlacementBoxFull);
}

// Unit 1 exists without a name and unit 2 was never made. Both calls report success, so a caller
// cannot take kPlacementDone as proof that the unit is in the box.
TEST_F(InterimPlacement, FreeOrUnnamedUnitsAreLeftAlone)
{
    s.unit_off_map(1, "", MAJOR_FRANCE, kCorpsClass, -1);
    EXPECT_EQ(add_to_area(1, 10, 0), kPlacementDone);
    EXPECT_EQ(add_to_area(2, 10, 0), kPlacementDone);
    EXPECT_EQ(ainfo[10].loc_units[0][0], -1);
}

struct OffMapCase {
    int code;
    int box;
    int expected_area;
    int expected_slot;
};

class OffMapPlaces : public InterimPlacement, public ::testing::WithParamInterface<OffMapCase> {};

// The unit starts off the map with area and slot -1, so the last case, which changes nothing,
// expects those same values.
TEST_P(OffMapPlaces, SetTheUnitsPlace)
{
    const OffMapCase c = GetParam();
    s.unit_off_map(1, "I Corps", MAJOR_FRANCE, kCorpsClass, -1);
    EXPECT_EQ(add_to_area(1, c.code, c.box), kPlacementDone);
    EXPECT_EQ(unit_info[1].area, c.expected_area);
    EXPECT_EQ(unit_info[1].slot, c.expected_slot);
}

// The code becomes the unit's area. Codes -5, -6, -7 and -9 are repeated as the slot, -8 takes the
// box it is given, and -1, -3 and -4 end with slot -1.
INSTANTIATE_TEST_SUITE_P(Codes, OffMapPlaces,
                         ::testing::Values(OffMapCase{-1, 3, -1, -1}, OffMapCase{-3, 3, -3, -1}, OffMapCase{-4, 3, -4, -1},
                                           OffMapCase{-5, 3, -5, -5}, OffMapCase{-6, 3, -6, -6},
                                           OffMapCase{-7, 3, -7, -7}, OffMapCase{-8, 6, -8, 6},
                                           OffMapCase{-9, 3, -9, -9},
                                           // Later availability: nothing is changed.
                                           OffMapCase{-1012, 3, -1, -1}));

TEST_F(InterimPlacement, AboardACarrier)
{
    ScriptedSeam seam;
    COUNTER& fleet = s.unit(5, "Fleet", MAJOR_FRANCE, kFleetClass, 20, AREALOC_PORT);
    // Fills cargo entries 0..8, leaving entry 9 as the last free one. The first corps takes it and
    // the second is refused.
    for (int i = 0; i < 9; ++i) fleet.cargo[i] = 200 + i;
    s.unit_off_map(1, "I Corps", MAJOR_FRANCE, kCorpsClass, -1);
    s.unit_off_map(2, "II Corps", MAJOR_FRANCE, kCorpsClass, -1);
    // For a unit aboard, the box argument is the carrier's number, and it is stored as both slot
    // and carrier.
    EXPECT_EQ(add_to_area(1, LOCATION_ABOARD, 5), kPlacementDone);
    EXPECT_EQ(unit_info[1].area, LOCATION_ABOARD);
    EXPECT_EQ(unit_info[1].slot, 5);
    EXPECT_EQ(unit_info[1].carrier, 5);
    EXPECT_EQ(fleet.cargo[9], 1);
    EXPECT_EQ(add_to_area(2, LOCATION_ABOARD, 5), kPlacementRefused);
    EXPECT_EQ(seam.count_messages("Could Not Load Transport"), 1);

    // Returns the cargo entry that was freed, here 9. Removing the same unit again gives -2,
    // unlike the -1 used for a box on the map.
    EXPECT_EQ(remove_from_area(LOCATION_ABOARD, 5, 1), 9);
    EXPECT_EQ(fleet.cargo[9], -1);
    EXPECT_EQ(remove_from_area(LOCATION_ABOARD, 5, 1), -2);
    EXPECT_EQ(add_to_area(2, -10, 0), kPlacementRefused);
}

// Units 1, 2, 3 become 1, 3, -1 and the top falls from 2 to 1. The list must stay without gaps,
// because its top index is also its length less one. The result is the index the unit held, 1.
TEST_F(InterimPlacement, RemovingTheMiddleUnitCompactsTheList)
{
    for (int u = 1; u <= 3; ++u) s.unit(u, "Corps", MAJOR_FRANCE, kCorpsClass, 10, 0);
    ainfo[10].loc_top[0] = 2;
    EXPECT_EQ(remove_from_area(10, 0, 2), 1);
    EXPECT_EQ(ainfo[10].loc_units[0][0], 1);
    EXPECT_EQ(ainfo[10].loc_units[0][1], 3);
    EXPECT_EQ(ainfo[10].loc_units[0][2], -1);
    EXPECT_EQ(ainfo[10].loc_top[0], 1);
    EXPECT_EQ(unit_info[2].area, -1);
    EXPECT_EQ(unit_info[2].slot, -1);
    EXPECT_EQ(remove_from_area(10, 0, 2), -1);
    EXPECT_EQ(remove_from_area(10, 0, -1), -1) << "unit -1 is not the shown unit";
    // For an off-map place there is no list to search, so the unit's own number comes back.
    EXPECT_EQ(remove_from_area(-5, 0, 7), 7);
}

TEST_F(InterimPlacement, MovingACorpsTakesItsLeaderAlong)
{
    COUNTER& corps = s.unit(1, "I Corps", MAJOR_FRANCE, kCorpsClass, 10, 0);
    s.unit(2, "Davout", MAJOR_FRANCE, kLeaderClass, 10, 0);
    corps.leader_link = 2;
    corps.supply_state = 1;
    // The leader follows through leader_link: it was not named in the call, yet it ends in the
    // same area and box and is marked as changed too.
    EXPECT_EQ(move_unit(1, 11, 2), 1);
    EXPECT_EQ(corps.area, 11);
    EXPECT_EQ(unit_info[2].area, 11);
    EXPECT_EQ(unit_info[2].slot, 2);
    EXPECT_EQ(ainfo[10].loc_units[0][0], -1);
    EXPECT_EQ(change_marks.changed_units[1], 1);
    EXPECT_EQ(change_marks.changed_units[2], 1);
    // Supply state survives a move between map areas but is cleared by the move to the force pool
    // below.
    EXPECT_EQ(corps.supply_state, 1);

    EXPECT_EQ(move_unit(1, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL), 1);
    EXPECT_EQ(corps.area, LOCATION_FORCE_POOL);
    EXPECT_EQ(corps.supply_state, 0);
    EXPECT_EQ(unit_info[2].area, LOCATION_FORCE_POOL);
    EXPECT_EQ(ainfo[11].loc_units[2][0], -1);
}

TEST_F(InterimPlacement, LeadersAreNotMovedAndRefusedMovesFail)
{
    s.unit(2, "Davout", MAJOR_FRANCE, kLeaderClass, 10, 0);
    // The call reports success although the leader stays put and is not marked changed. A leader
    // moves with its corps, not by itself.
    EXPECT_EQ(move_unit(2, 11, 0), 1);
    EXPECT_EQ(unit_info[2].area, 10);
    EXPECT_EQ(change_marks.changed_units[2], 0);

    s.unit(1, "I Corps", MAJOR_FRANCE, kCorpsClass, 10, 0);
    // The unit has already been taken from its old box when the new one refuses it, and it is not
    // put back. A caller that gets 0 must place the unit again.
    EXPECT_EQ(move_unit(1, 11, AREALOC_MARKERS), 0);
    EXPECT_EQ(unit_info[1].area, -1) << "a refused move leaves the unit in no list";
    EXPECT_EQ(move_unit(550, 11, 0), 0);
}

TEST_F(InterimPlacement, ClearingThePathKeepsOnlyWhereTheUnitStands)
{
    COUNTER& corps = s.unit(1, "I Corps", MAJOR_FRANCE, kCorpsClass, 10, 2);
    // Fills all 36 entries so that any entry the call misses still reads 5. Afterwards entry 0
    // holds the current area and slot, 10 and 2, and the rest are checked at -1.
    for (int i = 0; i < 36; ++i) corps.move_path[i] = 5;
    clear_move_path(1);
    EXPECT_EQ(corps.move_path[0], 10);
    EXPECT_EQ(corps.move_slots[0], 2);
    EXPECT_EQ(corps.move_path[1], -1);
    EXPECT_EQ(corps.move_path[35], -1);
    EXPECT_EQ(corps.move_slots[35], -1);
}

TEST_F(InterimPlacement, FindingAUnitInTheBoxLists)
{
    s.unit(1, "Fleet", MAJOR_FRANCE, kFleetClass, 20, 8);
    // Both start at 0, which is a valid box number, so the failed search has to set them to -1
    // itself to pass.
    int area = 0;
    int box = 0;
    EXPECT_EQ(find_unit_location(1, area, box), 1);
    EXPECT_EQ(area, 20);
    EXPECT_EQ(box, 8);
    EXPECT_EQ(find_unit_location(2, area, box), 0);
    EXPECT_EQ(area, -1);
    EXPECT_EQ(box, -1);
}

// --- Pools and special rules ----------------------------------------------

class InterimPools : public InterimPlacement {
protected:
    // The base set-up runs first, so that France exists before its pool is emptied.
    void SetUp() override
    {
        InterimPlacement::SetUp();
        empty_pool(MAJOR_FRANCE);
    }
};

// The entry holds 5 infantry stamped for turn 4: nothing on turn 3, five from turn 4. A turn of -1
// ignores the stamp and counts everything.
TEST_F(InterimPools, ForcePoolCountsFromTheStampedTurn)
{
    pool_entry(MAJOR_FRANCE, 3, FACTOR_INFANTRY, 5, 4);
    EXPECT_EQ(force_pool_count(MAJOR_FRANCE, 3, FACTOR_INFANTRY), 0);
    EXPECT_EQ(force_pool_count(MAJOR_FRANCE, 4, FACTOR_INFANTRY), 5);
    EXPECT_EQ(force_pool_count(MAJOR_FRANCE, -1, FACTOR_INFANTRY), 5);
    EXPECT_EQ(force_pool_count(MAJOR_FRANCE, 4, FACTOR_CAVALRY), 0);
}

TEST_F(InterimPools, ForcePoolSetKeepsOneEntryOfTheAvailableFactors)
{
    pool_entry(MAJOR_FRANCE, 0, FACTOR_CAVALRY, 1, 1);
    pool_entry(MAJOR_FRANCE, 1, FACTOR_CAVALRY, 2, 2);
    pool_entry(MAJOR_FRANCE, 2, FACTOR_CAVALRY, 3, 5);
    // On turn 2 the entries stamped 1 and 2 are available. The first takes the new total of 6 and
    // the second is freed with -1, while the entry for turn 5 keeps its 3.
    EXPECT_EQ(force_pool_set(MAJOR_FRANCE, 2, FACTOR_CAVALRY, 6), 1);
    const NATION& n = nation_info[MAJOR_FRANCE];
    EXPECT_EQ(n.pool_qty[0], 6);
    EXPECT_EQ(n.pool_turn[1], -1);
    EXPECT_EQ(n.pool_type[1], -1);
    EXPECT_EQ(n.pool_qty[2], 3);
    // With turn -1 all entries are in reach, and a total of 0 frees them. Nothing is then left to
    // hold a new total, so the next call returns 0.
    EXPECT_EQ(force_pool_set(MAJOR_FRANCE, -1, FACTOR_CAVALRY, 0), 1);
    EXPECT_EQ(force_pool_count(MAJOR_FRANCE, -1, FACTOR_CAVALRY), 0);
    EXPECT_EQ(n.pool_turn[2], -1);
    EXPECT_EQ(force_pool_set(MAJOR_FRANCE, -1, FACTOR_CAVALRY, 4), 0) << "no entry is created";
}

TEST_F(InterimPools, ForcePoolAddJoinsTheSameTurnOrTakesAFreeEntry)
{
    // The result is the index of the entry used. The second call has the same turn and type, so 5
    // + 4 are joined as 9 in entry 0; a different turn opens entry 1.
    EXPECT_EQ(force_pool_add(MAJOR_FRANCE, 3, FACTOR_INFANTRY, 5), 0);
    EXPECT_EQ(force_pool_add(MAJOR_FRANCE, 3, FACTOR_INFANTRY, 4), 0);
    EXPECT_EQ(nation_info[MAJOR_FRANCE].pool_qty[0], 9);
    EXPECT_EQ(force_pool_add(MAJOR_FRANCE, 3, FACTOR_INFANTRY, 0), 0);
    EXPECT_EQ(force_pool_add(MAJOR_FRANCE, 4, FACTOR_INFANTRY, 2), 1);
    // Takes up the remaining entries 2..35 with another type, so neither a match nor a free entry
    // is left and the call returns -1.
    for (int i = 2; i < 36; ++i) pool_entry(MAJOR_FRANCE, i, FACTOR_GUARD, 1, 9);
    EXPECT_EQ(force_pool_add(MAJOR_FRANCE, 5, FACTOR_INFANTRY, 2), -1);
}

TEST_F(InterimPools, PortShipsCountFromTheTurnAfterTheirStamp)
{
    AINFO& a = ainfo[10];
    a.pool_type[0] = FACTOR_HEAVY_SHIPS;
    a.pool_qty[0] = 3;
    a.pool_turn[0] = 4;
    // Ships stamped 4 first count on turn 5, one turn later than the same stamp would in the force
    // pool.
    EXPECT_EQ(area_pool_count(10, 4, FACTOR_HEAVY_SHIPS), 0);
    EXPECT_EQ(area_pool_count(10, 5, FACTOR_HEAVY_SHIPS), 3);
    // Setting on turn 4 still reaches the entry that counting on turn 4 leaves out. It is freed,
    // and the area is marked as changed.
    EXPECT_EQ(area_pool_set(10, 4, FACTOR_HEAVY_SHIPS, 0), 1);
    EXPECT_EQ(a.pool_turn[0], -1);
    EXPECT_EQ(change_marks.changed_areas[10], 1);
}

TEST_F(InterimPools, TheBestFreeTransportFleet)
{
    // Returns a reference so that a case can alter one field of its fleet in the same statement,
    // such as giving it an order.
    auto fleet = [this](int id, int nation, int transports, int heavy, int light) -> COUNTER& {
        COUNTER& f = s.unit(id, "Fleet", nation, kFleetClass, 20, AREALOC_PORT);
        set_factor(f, FACTOR_TRANSPORTS, 9, transports);
        set_factor(f, FACTOR_HEAVY_SHIPS, 9, heavy);
        set_factor(f, FACTOR_LIGHT_SHIPS, 9, light);
        f.battle_state = 0;
        return f;
    };
    fleet(1, MAJOR_FRANCE, 1, 0, 1);                     // score 2
    fleet(2, MAJOR_FRANCE, 1, 1, 2);                     // score 4
    // This fleet and the next carry five transports and would win if an order or a battle did not
    // rule them out.
    fleet(3, MAJOR_FRANCE, 5, 0, 0).intercept_mode = 1;  // has an order
    fleet(4, MAJOR_FRANCE, 5, 0, 0).battle_state = 1;    // engaged
    fleet(5, kBavaria, 2, 0, 0);                    // not controlled by France
    EXPECT_EQ(ai_pick_transport_fleet(MAJOR_FRANCE, 20, 1), 2);
    // Makes Bavaria a free state of France, which brings fleet 5 into the choice. At two
    // transports it ties with fleet 2, and a third, set below, lets it win.
    nation_info[kBavaria].relation[MAJOR_FRANCE] = RELATION_FREE_STATE;
    EXPECT_EQ(ai_pick_transport_fleet(MAJOR_FRANCE, 20, 1), 2) << "a tie keeps the lower number";
    unit_info[5].factors[FACTOR_TRANSPORTS][COUNTER::factor_current] = 3;
    EXPECT_EQ(ai_pick_transport_fleet(MAJOR_FRANCE, 20, 1), 5);
    // No fleet stands in area 10, so there is none to pick.
    EXPECT_EQ(ai_pick_transport_fleet(MAJOR_FRANCE, 10, 1), -1);
}

TEST_F(InterimPools, SpecialRulesAreOffWhenTheTextStartsWithZero)
{
    // Each rule is the digit at its own index, counted from 0: index 2 is '2', index 5 is '1' and
    // index 15, the last, is '2'. Index 16 is past the text and reads as 0.
    set_text(nation_info[MAJOR_FRANCE].special_rules, "1020010000000002");
    EXPECT_EQ(nation_special_rule(MAJOR_FRANCE, 1), 0);
    EXPECT_EQ(nation_special_rule(MAJOR_FRANCE, 2), 2);
    EXPECT_EQ(nation_special_rule(MAJOR_FRANCE, 5), 1);
    EXPECT_EQ(nation_special_rule(MAJOR_FRANCE, 15), 2);
    EXPECT_EQ(nation_special_rule(MAJOR_FRANCE, 16), 0);
    EXPECT_EQ(nation_special_rule(MAJOR_FRANCE, 17), 0);
    // Only the first digit differs from the text above, yet rule 2 now reads 0: that digit
    // switches the whole set. A nation of -1 also gives 0.
    set_text(nation_info[MAJOR_FRANCE].special_rules, "0020010000000002");
    EXPECT_EQ(nation_special_rule(MAJOR_FRANCE, 2), 0);
    EXPECT_EQ(nation_special_rule(-1, 2), 0);
}

}  // namespace
}  // namespace ardensk
