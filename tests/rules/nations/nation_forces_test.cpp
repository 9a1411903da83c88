// Forces of a nation taken off the map, returned to its pool, saved and
// given back; units that leave the map always leave their box lists.
#include <gtest/gtest.h>

#include <cstring>

#include "model/areas/area_scan.h"
#include "model/areas/force_pools.h"
#include "model/units/unit_classes.h"
#include "rules/nations/cities_after_side_change.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_forces.h"
#include "support/context_test.h"
#include "support/query_scenario.h"

namespace ardensk {
namespace {

using namespace query_scenario;

// Whether any box list of any area names the unit.
bool listed_anywhere(int unit)
{
    // Scans the box lists of all used areas instead of trusting the unit's own area and slot, so
    // an entry left behind is still found after the unit's area has changed.
    for (int a : ainfo.used_indices())
        for (const auto& box : ainfo[a].loc_units)
            for (int u : box)
                if (u == unit) return true;
    return false;
}

// Five French units that the tests name by number: corps 40, fleets 41 and 42, garrison 43 and
// leader 44. Tests that need more units place them from 45 up, so the numbers do not collide.
class NationForces : public ContextTest {
protected:
    void SetUp() override
    {
        build_held_in_summer(s);
        game_state.turn = 5;
        // Pool entries added by one table case must not count in the next, so the pools are
        // emptied on each SetUp, including those that rebuild() runs.
        free_force_pools();
        place(s, 40, kFrance, kCorpsClass, kParis, 0, {{FACTOR_INFANTRY, 4}});
        place(s, 41, kFrance, kFleetClass, kBrest, 4, {{FACTOR_HEAVY_SHIPS, 3}, {FACTOR_TRANSPORTS, 4}});
        place(s, 42, kFrance, kFleetClass, kBrest, 4, {{FACTOR_HEAVY_SHIPS, 2}, {FACTOR_LIGHT_SHIPS, 1}});
        place(s, 43, kFrance, kGarrisonClass, kParis, 1, {{FACTOR_INFANTRY, 2}});
        place(s, 44, kFrance, kLeaderClass, kParis, 0);
    }
    // A fresh store with the same units, for the next case of a table.
    void rebuild()
    {
        // gtest runs SetUp once per test, not once per table row, so loops call this themselves.
        // The builder is replaced first because SetUp fills it again.
        s = ScenarioBuilder();
        SetUp();
    }
    ScenarioBuilder s;
};

TEST_F(NationForces, UnitsSentOffTheMapLeaveTheirBoxLists)
{
    struct Case {
        const char* what;
        void (*run)(int);
        int unit;
        int area;
    };
    // The destination depends on both the function and the class of unit: returning forces to the
    // pool sends corps 40 to the force pool area but leaves fleet 41 unplaced, while elimination
    // sends both to the force pool area.
    const Case cases[] = {
        {"eliminated corps", eliminate_nation_units, 40, LOCATION_FORCE_POOL},
        {"eliminated fleet", eliminate_nation_units, 41, LOCATION_FORCE_POOL},
        {"corps returned to the pool", return_nation_forces_to_pool, 40, LOCATION_FORCE_POOL},
        {"fleet returned to the pool", return_nation_forces_to_pool, 41, LOCATION_UNPLACED},
        {"unplaced corps", unplace_minor_units, 40, LOCATION_UNPLACED},
        {"unplaced fleet", unplace_minor_units, 42, LOCATION_UNPLACED},
    };
    for (const Case& c : cases) {
        rebuild();
        // Without this check the later EXPECT_FALSE would also pass for a unit that was never in a
        // box list.
        ASSERT_TRUE(listed_anywhere(c.unit)) << c.what;
        c.run(kFrance);
        EXPECT_EQ(unit_info[c.unit].area, c.area) << c.what;
        EXPECT_FALSE(listed_anywhere(c.unit)) << c.what;
    }
}

TEST_F(NationForces, LeadersAndGarrisonsStayWhereTheyAre)
{
    eliminate_nation_units(kFrance);
    EXPECT_EQ(unit_info[44].area, kParis);
    // Elimination also empties the corps: its 4 infantry drop to 0 current factors.
    EXPECT_EQ(unit_info[40].factors[FACTOR_INFANTRY][COUNTER::factor_current], 0);
    // Units are restored before the second function runs, since elimination has already moved and
    // emptied them.
    rebuild();
    unplace_minor_units(kFrance);
    EXPECT_EQ(unit_info[43].area, kParis);
    EXPECT_TRUE(listed_anywhere(43));
    EXPECT_EQ(unit_info[44].area, kParis);
}

TEST_F(NationForces, ReturnToPoolEmptiesOnlyTheLandEntries)
{
    (void)force_pool_add(kFrance, 2, FACTOR_INFANTRY, 3);
    (void)force_pool_add(kFrance, 9, FACTOR_CAVALRY, 2);
    (void)force_pool_add(kFrance, 2, FACTOR_HEAVY_SHIPS, 1);
    unit_info[40].area = LOCATION_OUT_OF_GAME;  // out of the game: left alone
    unit_info[40].slot = -1;
    // Infantry 3 and cavalry 2 go, though added under different second arguments, 2 and 9. The 1
    // heavy ship stays, and the ships of fleets 41 and 42 are not added to it.
    return_nation_forces_to_pool(kFrance);
    EXPECT_EQ(unit_info[40].area, LOCATION_OUT_OF_GAME);
    EXPECT_EQ(force_pool_count(kFrance, -1, FACTOR_INFANTRY), 0);
    EXPECT_EQ(force_pool_count(kFrance, -1, FACTOR_CAVALRY), 0);
    EXPECT_EQ(force_pool_count(kFrance, -1, FACTOR_HEAVY_SHIPS), 1);
}

TEST_F(NationForces, GarrisonsRemovedAndDeleted)
{
    remove_nation_garrisons(kFrance);
    EXPECT_FALSE(unit_info.used(43));
    EXPECT_FALSE(listed_anywhere(43));
    EXPECT_TRUE(unit_info.used(40));
}

TEST_F(NationForces, ShipsSavedByKindTransportsNot)
{
    // A leftover value that saving has to clear: the entry ends at 0, not 9, and not the 4
    // infantry of corps 40 either.
    nation_info[kFrance].saved_forces[FACTOR_INFANTRY] = 9;
    save_nation_ship_factors(kFrance);
    const NATION& n = nation_info[kFrance];
    EXPECT_EQ(n.saved_forces[FACTOR_INFANTRY], 0);
    // Summed over both fleets: 3 from fleet 41 and 2 from fleet 42.
    EXPECT_EQ(n.saved_forces[FACTOR_HEAVY_SHIPS], 5);
    EXPECT_EQ(n.saved_forces[FACTOR_LIGHT_SHIPS], 1);
    EXPECT_EQ(n.saved_forces[FACTOR_TRANSPORTS], 0);
}

TEST_F(NationForces, SavedForcesGivenBackWhereThePoolHasNoneDue)
{
    struct Case {
        const char* what;
        bool land_due;
        bool has_units;
        int heavy;
        bool saved_kept;
    };
    // Land and ships are judged separately. With 2 infantry already due, the saved 4 are held back
    // but the 5 heavy ships are still given. With nothing due, both are given, and the saved
    // record is cleared.
    const Case cases[] = {
        {"land already due, no units yet", true, false, 5, true},
        {"nothing due, units on the map", false, true, 5, false},
    };
    for (const Case& c : cases) {
        rebuild();
        NATION& n = nation_info[kSaxony];
        n.saved_forces[FACTOR_INFANTRY] = 4;
        n.saved_forces[FACTOR_HEAVY_SHIPS] = 5;
        if (c.land_due) (void)force_pool_add(kSaxony, 3, FACTOR_INFANTRY, 2);
        if (c.has_units) place(s, 45, kSaxony, kCorpsClass, kDresden, 0, {{FACTOR_INFANTRY, 1}});
        restore_saved_forces(kSaxony);
        EXPECT_EQ(force_pool_count(kSaxony, -1, FACTOR_INFANTRY), c.land_due ? 2 : 4) << c.what;
        EXPECT_EQ(force_pool_count(kSaxony, -1, FACTOR_HEAVY_SHIPS), c.heavy) << c.what;
        EXPECT_EQ(n.saved_forces[FACTOR_HEAVY_SHIPS] == 5, c.saved_kept) << c.what;
    }
}

TEST_F(NationForces, SetupResetSendsFeudalUnitsOffTheMapOutsideJanuary)
{
    struct Case {
        int month;
        int feudal_area;
    };
    const Case cases[] = {{2, LOCATION_OFF_MAP}, {0, LOCATION_UNPLACED}};
    for (const Case& c : cases) {
        rebuild();
        game_state.month = static_cast<std::int8_t>(c.month);
        // The type code is what sets unit 46 apart from corps 40, so it has to be written before
        // the reset runs.
        std::strcpy(place(s, 46, kFrance, kCorpsClass, kLorraine, 0, {{FACTOR_CAVALRY, 2}}).type_code, "14");
        reset_nation_units_for_turn(kFrance, false);
        // Month 0 is January: there the feudal corps ends unplaced like corps 40, while in month 2
        // it goes off the map.
        EXPECT_EQ(unit_info[46].area, c.feudal_area) << c.month;
        EXPECT_EQ(unit_info[40].area, LOCATION_UNPLACED) << c.month;
        // The corps's 4 infantry and the deleted garrison's 2.
        EXPECT_EQ(force_pool_count(kFrance, 0, FACTOR_INFANTRY), 6) << c.month;
        EXPECT_FALSE(listed_anywhere(46)) << c.month;
        EXPECT_FALSE(listed_anywhere(40)) << c.month;
    }
}

TEST_F(NationForces, CitiesEmptiedUpToTheFirstGarrison)
{
    place(s, 47, kBritain, kCorpsClass, kParis, 1, {{FACTOR_INFANTRY, 1}});
    place(s, 48, kFrance, kCorpsClass, kParis, 3, {{FACTOR_INFANTRY, 1}});
    move_out_of_city(-1, kParis);
    // Units are scanned in number order: garrison 43 comes first and ends
    // the scan, so corps 47 and 48 wait for the next call.
    EXPECT_EQ(unit_info[47].slot, 1);
    // Naming Britain gets past French garrison 43, which ended the first scan. British corps 47
    // moves to a field box and French corps 48 keeps slot 3.
    move_out_of_city(kBritain, kParis);
    EXPECT_EQ(unit_info[47].area, kParis);
    EXPECT_TRUE(area_scan::in_field_box(unit_info[47]));
    EXPECT_EQ(unit_info[48].slot, 3);
}

TEST_F(NationForces, SiegeOfAMinorsCityLifted)
{
    relate(kBritain, kBavaria, RELATION_WAR);
    place(s, 49, kBritain, kCorpsClass, kMunich, 3, {{FACTOR_INFANTRY, 3}});
    place(s, 50, kBavaria, kGarrisonClass, kMunich, 1, {{FACTOR_INFANTRY, 1}});
    ainfo[kMunich].siege = 1;
    ainfo[kMunich].city_controller = kBritain;
    // The besieging corps 49 is not sent away: it stays in the Munich area and only changes from
    // slot 3 to a field box, while the city returns to Bavaria.
    lift_sieges_of_minor(kBavaria);
    EXPECT_EQ(ainfo[kMunich].siege, 0);
    EXPECT_EQ(ainfo[kMunich].city_controller, kBavaria);
    EXPECT_EQ(unit_info[49].area, kMunich);
    EXPECT_TRUE(area_scan::in_field_box(unit_info[49]));
}

TEST_F(NationForces, CityHoldersGivenBack)
{
    // Bavaria is tied to France here, so restoring France also covers Munich. Each city goes back
    // to its own nation, so Munich returns to Bavaria and not to France.
    relate(kBavaria, kFrance, RELATION_FREE_STATE);
    ainfo[kParis].city_controller = kBritain;
    ainfo[kMunich].city_controller = kBritain;
    nation_info[kFrance].status = NATION_STATUS_CAPITAL_FALLING_1;
    restore_city_holders(kFrance, kBritain);
    EXPECT_EQ(nation_info[kFrance].status, NATION_STATUS_NORMAL);
    EXPECT_EQ(ainfo[kParis].city_controller, kFrance);
    EXPECT_EQ(ainfo[kMunich].city_controller, kBavaria);
}

}  // namespace
}  // namespace ardensk
