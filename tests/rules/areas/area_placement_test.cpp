/*
 * Puts units into area boxes, aboard carriers and off the map, takes them out again, and checks
 * that both ends of the link agree: the unit's area and slot, and the area's box list or the
 * fleet's cargo. The box passed to add_to_area is a wish, which ownership and the enemies present
 * may change; inside a ForcedPlacementScope it is taken as given. remove_from_area undoes a
 * placement and returns the position the unit had in its list. The shared scenario has French land
 * in area 10, sea in 20 and an unused area 12.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "model/areas/area_boxes.h"
#include "model/store/change_marks.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_location.h"
#include "platform/scripted_seam.h"
#include "rules/areas/area_box_choice.h"
#include "rules/areas/area_placement.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_record.h"
#include "support/case_print.h"
#include "support/context_snapshot.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;
using AreaPlacement = PlacementScenario;

TEST_F(AreaPlacement, AForcedUnitGoesIntoTheBoxItIsGiven)
{
    // Without this a French corps on French land would go to the first side's box, not the
    // opposing one.
    ForcedPlacementScope forced;
    s.unit_off_map(1, "I Corps", MAJOR_FRANCE, kCorpsClass, -1);
    EXPECT_EQ(add_to_area(1, 10, AREALOC_CITY_OPPOSING), kPlacementDone);
    EXPECT_EQ(unit_info[1].area, 10);
    EXPECT_EQ(unit_info[1].slot, AREALOC_CITY_OPPOSING);
    EXPECT_EQ(ainfo[10].loc_units[AREALOC_CITY_OPPOSING][0], 1);
    // loc_top is a position in the box list, not a unit number: 0 means the first entry is the one
    // shown.
    EXPECT_EQ(ainfo[10].loc_top[AREALOC_CITY_OPPOSING], 0);
    EXPECT_EQ(unit_is_in_area_stack(1), 1);
    // Placed again on its own entry, not twice.
    EXPECT_EQ(add_to_area(1, 10, AREALOC_CITY_OPPOSING), kPlacementDone);
    EXPECT_EQ(ainfo[10].loc_units[AREALOC_CITY_OPPOSING][1], -1);
}

TEST_F(AreaPlacement, BoxesThatTakeNoUnitsOrAreFull)
{
    ForcedPlacementScope forced;
    s.unit_off_map(1, "I Corps", MAJOR_FRANCE, kCorpsClass, -1);
    EXPECT_EQ(add_to_area(1, 10, AREALOC_MARKERS), kPlacementBoxFull);
    EXPECT_EQ(add_to_area(1, 10, 9), kPlacementNoSuchBox);  // no square for box 9 on land
    EXPECT_EQ(add_to_area(1, 10, 20), kPlacementBoxFull);
    EXPECT_EQ(add_to_area(1, 12, 0), kPlacementNoSuchBox);  // an unused area has no boxes
    EXPECT_EQ(add_to_area(1, 850, 0), kPlacementRefused);
    EXPECT_EQ(add_to_area(550, 10, 0), kPlacementRefused);
    // None of the failures above may leave the unit half placed.
    EXPECT_EQ(unit_info[1].area, -1);

    // Fills box 0 to its capacity with other corps, so unit 1 finds no entry left even with
    // placement forced.
    for (int i = 0; i < AREALOC_BOX_CAPACITY; ++i) s.unit(100 + i, "Corps", MAJOR_FRANCE, kCorpsClass, 10, 0);
    EXPECT_EQ(add_to_area(1, 10, 0), kPlacementBoxFull);
}

TEST_F(AreaPlacement, FreeOrUnnamedUnitsAreRefused)
{
    s.unit_off_map(1, "", MAJOR_FRANCE, kCorpsClass, -1);
    EXPECT_EQ(add_to_area(1, 10, 0), kPlacementRefused);
    // Unit 2 was never created in this test, and is refused for the force pool just as for an
    // area.
    EXPECT_EQ(add_to_area(2, 10, 0), kPlacementRefused);
    EXPECT_EQ(add_to_area(2, LOCATION_FORCE_POOL, 0), kPlacementRefused);
    EXPECT_EQ(ainfo[10].loc_units[0][0], -1);
}

TEST_F(AreaPlacement, OnOwnGroundACorpsTakesTheFirstSidesBoxes)
{
    s.unit_off_map(1, "I Corps", MAJOR_FRANCE, kCorpsClass, -1);
    EXPECT_EQ(add_to_area(1, 10, AREALOC_FIELD_OPPOSING), kPlacementDone);
    EXPECT_EQ(unit_info[1].slot, AREALOC_FIELD_FIRST);
    EXPECT_EQ(ainfo[10].loc_units[AREALOC_FIELD_FIRST][0], 1);
    EXPECT_EQ(change_marks.changed_units[1], 1);
    // A city box is asked for, but the area's city is "None": the field.
    EXPECT_EQ(remove_from_area(10, AREALOC_FIELD_FIRST, 1), 0);
    EXPECT_EQ(add_to_area(1, 10, AREALOC_CITY_OPPOSING), kPlacementDone);
    EXPECT_EQ(unit_info[1].slot, AREALOC_FIELD_FIRST);
    // A corps has no box at sea.
    EXPECT_EQ(remove_from_area(10, AREALOC_FIELD_FIRST, 1), 0);
    EXPECT_EQ(add_to_area(1, 20, AREALOC_FIELD_FIRST), kPlacementNoSuchBox);
    EXPECT_EQ(unit_info[1].area, -1);
}

TEST_F(AreaPlacement, FacingAnEnemyMakesABattleDueAndACitySiege)
{
    s.nation(MAJOR_PRUSSIA, "Prussia", NATION_KIND_MAJOR);
    set_at_war(MAJOR_FRANCE, MAJOR_PRUSSIA);
    s.unit(5, "Prussian Corps", MAJOR_PRUSSIA, kCorpsClass, 10, AREALOC_FIELD_OPPOSING);
    s.unit_off_map(1, "I Corps", MAJOR_FRANCE, kCorpsClass, -1);
    // Taken after the set-up, so it covers just what add_to_area changes and whether those changes
    // were marked.
    ContextSnapshot before;
    EXPECT_EQ(add_to_area(1, 10, AREALOC_FIELD_FIRST), kPlacementDone);
    EXPECT_EQ(unit_info[1].slot, AREALOC_FIELD_FIRST);
    EXPECT_EQ(ainfo[10].battle_pending, 1);
    EXPECT_EQ(ainfo[10].siege, 0);
    EXPECT_TRUE(before.unmarked_changes().empty());

    // The last besieger leaving lifts the siege and supplies the garrisons.
    ainfo[10].siege = 1;
    COUNTER& garrison = s.unit(6, "Paris", MAJOR_FRANCE, kGarrisonClass, 10, AREALOC_CITY_FIRST);
    // Starts at -1, so the 1 at the end has to come from the removal. The Prussian corps is the
    // sole enemy in the area, and its leaving ends the siege although it stood in a field box.
    garrison.supply_state = -1;
    EXPECT_EQ(remove_from_area(10, AREALOC_FIELD_OPPOSING, 5), 0);
    EXPECT_EQ(ainfo[10].siege, 0);
    EXPECT_EQ(garrison.supply_state, 1);
}

TEST_F(AreaPlacement, AFleetAtSeaJoinsAFriendlyBoxOrAFreeOne)
{
    s.nation(MAJOR_GREAT_BRITAIN, "Great Britain", NATION_KIND_MAJOR);
    const int fleet_boxes[] = {AREALOC_PORT, AREALOC_BLOCKADE, 7, 8, 9, 10, 11};
    // One British fleet in each of the seven boxes leaves no friendly or free box, so the French
    // fleet is refused. Unit 104 is 100 + 4 and stands in fleet_boxes[4], box 9; once it is
    // removed, a request for the port ends in box 9.
    for (int i = 0; i < 7; ++i) s.unit(100 + i, "HMS", MAJOR_GREAT_BRITAIN, kFleetClass, 20, fleet_boxes[i]);
    s.unit_off_map(1, "Fleet", MAJOR_FRANCE, kFleetClass, -1);
    EXPECT_EQ(add_to_area(1, 20, AREALOC_PORT), kPlacementRefused);
    EXPECT_EQ(unit_info[1].area, -1);
    EXPECT_EQ(remove_from_area(20, 9, 104), 0);
    EXPECT_EQ(add_to_area(1, 20, AREALOC_PORT), kPlacementDone);
    EXPECT_EQ(unit_info[1].slot, 9);
}

TEST_F(AreaPlacement, CarriedDepotsGoToTheForcePool)
{
    COUNTER& fleet = s.unit(5, "Fleet", MAJOR_FRANCE, kFleetClass, 20, AREALOC_PORT);
    COUNTER& depot = s.unit_off_map(6, "Depot", MAJOR_FRANCE, kDepotClass, LOCATION_ABOARD);
    // A load is linked from both ends: carrier and slot of the depot name the fleet, and a cargo
    // entry of the fleet names the depot. After the fleet is taken out and placed again both ends
    // must be undone, or one would still point at the other.
    depot.carrier = 5;
    depot.slot = 5;
    fleet.cargo[3] = 6;
    EXPECT_EQ(remove_from_area(20, AREALOC_PORT, 5), 0);
    EXPECT_EQ(add_to_area(5, 20, AREALOC_PORT), kPlacementDone);
    EXPECT_EQ(fleet.cargo[3], -1);
    EXPECT_EQ(depot.area, LOCATION_FORCE_POOL);
    EXPECT_EQ(depot.slot, LOCATION_FORCE_POOL);
    EXPECT_EQ(depot.carrier, -1);
    EXPECT_EQ(change_marks.changed_units[6], 1);
}

struct OffMapCase {
    int code;
    int box;
    int expected_area;
    int expected_slot;
};

void PrintTo(const OffMapCase& c, std::ostream* os) { print_fields(os, "code", c.code, "box", c.box); }

class OffMapPlaces : public PlacementScenario, public ::testing::WithParamInterface<OffMapCase> {};

TEST_P(OffMapPlaces, SetTheUnitsPlace)
{
    const OffMapCase c = GetParam();
    s.unit_off_map(1, "I Corps", MAJOR_FRANCE, kCorpsClass, -1);
    EXPECT_EQ(add_to_area(1, c.code, c.box), kPlacementDone);
    EXPECT_EQ(unit_info[1].area, c.expected_area);
    EXPECT_EQ(unit_info[1].slot, c.expected_slot);
}

// Codes -1, -3 and -4 set the slot to -1 whatever box is passed; -5, -6, -7 and -9 repeat the code
// as the slot; -8 keeps the passed box, 6. For -1012 the call reports success while the unit stays
// at -1, -1.
INSTANTIATE_TEST_SUITE_P(Codes, OffMapPlaces,
                         ::testing::Values(OffMapCase{-1, 3, -1, -1}, OffMapCase{-3, 3, -3, -1}, OffMapCase{-4, 3, -4, -1},
                                           OffMapCase{-5, 3, -5, -5}, OffMapCase{-6, 3, -6, -6},
                                           OffMapCase{-7, 3, -7, -7}, OffMapCase{-8, 6, -8, 6},
                                           OffMapCase{-9, 3, -9, -9},
                                           // Later availability: nothing is changed.
                                           OffMapCase{-1012, 3, -1, -1}));

TEST_F(AreaPlacement, AboardACarrier)
{
    ScriptedSeam seam;
    COUNTER& fleet = s.unit(5, "Fleet", MAJOR_FRANCE, kFleetClass, 20, AREALOC_PORT);
    // Fills entries 0 to 8, so one place is left: unit 1 gets entry 9, and unit 2 is refused with
    // one message.
    for (int i = 0; i < 9; ++i) fleet.cargo[i] = 200 + i;
    s.unit_off_map(1, "I Corps", MAJOR_FRANCE, kCorpsClass, -1);
    s.unit_off_map(2, "II Corps", MAJOR_FRANCE, kCorpsClass, -1);
    EXPECT_EQ(add_to_area(1, LOCATION_ABOARD, 5), kPlacementDone);
    EXPECT_EQ(unit_info[1].area, LOCATION_ABOARD);
    EXPECT_EQ(unit_info[1].slot, 5);
    EXPECT_EQ(unit_info[1].carrier, 5);
    EXPECT_EQ(fleet.cargo[9], 1);
    EXPECT_EQ(add_to_area(2, LOCATION_ABOARD, 5), kPlacementRefused);
    EXPECT_EQ(seam.count_messages("Could Not Load Transport"), 1);

    // For a carried unit the result is the cargo entry it had, 9. A second removal finds it no
    // longer aboard and gives -2, unlike the -1 from a box list.
    EXPECT_EQ(remove_from_area(LOCATION_ABOARD, 5, 1), 9);
    EXPECT_EQ(fleet.cargo[9], -1);
    EXPECT_EQ(remove_from_area(LOCATION_ABOARD, 5, 1), -2);
    EXPECT_EQ(add_to_area(2, -10, 0), kPlacementRefused);
}

TEST_F(AreaPlacement, RemovingTheMiddleUnitCompactsTheList)
{
    for (int u = 1; u <= 3; ++u) s.unit(u, "Corps", MAJOR_FRANCE, kCorpsClass, 10, 0);
    // Position 2 shows unit 3. Taking out unit 2 at position 1 moves unit 3 down to position 1,
    // and loc_top drops from 2 to 1 so that unit 3 stays the one shown.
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
    // Given the area code -5 instead of an area, the call hands back the unit number it was
    // passed.
    EXPECT_EQ(remove_from_area(-5, 0, 7), 7);
}

TEST_F(AreaPlacement, FindingAUnitInTheBoxLists)
{
    s.unit(1, "Fleet", MAJOR_FRANCE, kFleetClass, 20, 8);
    // Both start at 0, so the -1 after the failed search shows that they are written then as well.
    int area = 0;
    int box = 0;
    EXPECT_EQ(find_unit_location(1, area, box), 1);
    EXPECT_EQ(area, 20);
    EXPECT_EQ(box, 8);
    EXPECT_EQ(find_unit_location(2, area, box), 0);
    EXPECT_EQ(area, -1);
    EXPECT_EQ(box, -1);
}

struct BoxChoiceCase {
    const char* what;
    int enemy_box;     ///< where a Prussian corps stands in Paris, -1 none
    bool at_war;       ///< France and Prussia at war
    int class_index;   ///< the French unit's class
    int wanted;        ///< the box asked for
    int expected;      ///< the box chosen
};

void PrintTo(const BoxChoiceCase& c, std::ostream* os) { *os << c.what; }

class BoxChoice : public PlacementScenario, public ::testing::WithParamInterface<BoxChoiceCase> {};

TEST_P(BoxChoice, FollowsRelationsAndEnemies)
{
    const BoxChoiceCase c = GetParam();
    s.nation(MAJOR_PRUSSIA, "Prussia", NATION_KIND_MAJOR);
    std::strcpy(ainfo[10].city_name, "Paris");
    ainfo[10].port = PORT_SMALL;
    if (c.at_war) set_at_war(MAJOR_FRANCE, MAJOR_PRUSSIA);
    if (c.enemy_box >= 0) {
        COUNTER& enemy = s.unit(5, "Prussian Corps", MAJOR_PRUSSIA, kCorpsClass, 10, c.enemy_box);
        set_factor(enemy, FACTOR_INFANTRY, 4, 4);
    }
    COUNTER& u = s.unit_off_map(1, "French", MAJOR_FRANCE, c.class_index, -1);
    u.naval_flag = c.class_index == kFleetClass ? 1 : 0;
    EXPECT_EQ(choose_area_loc(1, 10, c.wanted), c.expected) << c.what;
}

// On its own land the French corps gets the first side's box, but an enemy already there sends it
// to the opposing one. A besieger in the opposing city box does not move the garrison out of its
// own, and an enemy in the port turns a request for the port into the blockade box.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoxChoice,
    ::testing::Values(BoxChoiceCase{"own field", -1, false, kCorpsClass, AREALOC_FIELD_OPPOSING, AREALOC_FIELD_FIRST},
                      BoxChoiceCase{"own city", -1, false, kCorpsClass, AREALOC_CITY_OPPOSING, AREALOC_CITY_FIRST},
                      BoxChoiceCase{"an enemy in the first field box", AREALOC_FIELD_FIRST, true, kCorpsClass,
                                    AREALOC_FIELD_FIRST, AREALOC_FIELD_OPPOSING},
                      BoxChoiceCase{"an enemy besieging the city", AREALOC_CITY_OPPOSING, true, kGarrisonClass,
                                    AREALOC_CITY_FIRST, AREALOC_CITY_FIRST},
                      BoxChoiceCase{"a fleet in its own port", -1, false, kFleetClass, AREALOC_PORT, AREALOC_PORT},
                      BoxChoiceCase{"a fleet off a port an enemy fleet holds", AREALOC_PORT, true, kFleetClass,
                                    AREALOC_PORT, AREALOC_BLOCKADE}));

TEST_F(AreaPlacement, ForcedPlacementTakesTheWantedBoxUnchecked)
{
    s.unit_off_map(1, "I Corps", MAJOR_FRANCE, kCorpsClass, -1);
    {
        // The inner block ends the scope, which has to set forced_placement back to 0; a flag left
        // set would switch off the box choice for later calls.
        ForcedPlacementScope forced;
        EXPECT_EQ(choose_area_loc(1, 10, AREALOC_CITY_OPPOSING), AREALOC_CITY_OPPOSING);
    }
    EXPECT_EQ(forced_placement, 0);
    // choose_area_loc answers with the city box although this area's city is "None"; the same
    // request through add_to_area, tested above, ends in the field box.
    EXPECT_EQ(choose_area_loc(1, 10, AREALOC_CITY_OPPOSING), AREALOC_CITY_FIRST) << "its own side's city box";
}

}  // namespace
}  // namespace ardensk
