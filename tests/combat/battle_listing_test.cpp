// The battle prepared for the window: which units stand on which side by
// the battle's kind, empty units leaving the map, the start counts, the
// river assault, the side nations of a battle between nations not at war
// and the port attack made from a held blockade box.
#include <gtest/gtest.h>

#include <vector>

#include "battle_fixture.h"
#include "combat/battle_screen_setup.h"
#include "combat/battle_unit_pass.h"
#include "combat/battle_window_steps.h"
#include "model/areas/area_record.h"
#include "model/session/screen_layouts.h"

namespace ardensk::battle_test {
namespace {

constexpr int kUnit = 30;  ///< the unit a listing case places

class BattleListing : public BattleFixture {
protected:
    // The base constructor has already built the map when this runs, so the reset clears combat
    // state on top of a finished scenario, afresh for each test case.
    BattleListing() { reset_combat_state(); }

    // Prepares the battle with a layout-less window: the lists and the
    // start values only.
    static void prepare(int area) { setup_battle_screen(area, 0); }

    // Reads slot 0, the one that open() fills. A value of -1 means the unit is not listed with
    // that side; otherwise the entry is its size class.
    static int entry(int area, int side, int unit) { return battles[area][0].units[side][unit]; }
};

// One unit alone on the map and the side expected to list it. The text in `what` also serves as
// the printed name of the case.
struct ListingCase {
    const char* what;
    int type;
    int nation;
    int class_index;
    int area;
    int box;
    int factor_type;  ///< the unit's one fighting factor type
    int count;        ///< its factors of that type
    int transports;   ///< its transports
    int side;  ///< the side listing the unit: 0, 1, or -1 neither
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const ListingCase& c, std::ostream* os) { *os << c.what; }

class ListingRules : public BattleListing, public ::testing::WithParamInterface<ListingCase> {};

TEST_P(ListingRules, PutsTheUnitOnTheSideItsKindOfBattleGivesIt)
{
    const ListingCase& c = GetParam();
    // A fleet entry is fought in the Channel while the unit stands in its own area, so the case
    // tests whether neighbours are drawn in. In the other kinds battle and unit share one area.
    const int battle_area = c.type == BATTLE_TYPE_FLEET_ENTRY ? kChannel : c.area;
    open(battle_area, kFrance, kBritain, c.type);
    unit(kUnit, c.nation, c.class_index, c.area, c.box,
         {{c.factor_type, c.count}, {FACTOR_TRANSPORTS, c.transports}});
    // The unit is never listed by hand, so an entry found afterwards can only come from the
    // preparation itself.
    prepare(battle_area);
    // Both sides are checked every time. Side 0 demands an entry with the attacker and none with
    // the defender, while -1 makes both expectations false, so the unit must be in neither list.
    EXPECT_EQ(entry(battle_area, 0, kUnit) != -1, c.side == 0) << c.what;
    EXPECT_EQ(entry(battle_area, 1, kUnit) != -1, c.side == 1) << c.what;
}

// Several cases differ in little but the deciding fact: the French fleet at Kent joins the Channel
// battle without transports and stays out with one, and the same fleet at London stays out because
// of its area.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ListingRules,
    ::testing::Values(
        ListingCase{"field: a French corps in a field box attacks", BATTLE_TYPE_FIELD, kFrance, kCorpsClass,
                    kLorraine, AREALOC_FIELD_FIRST, FACTOR_INFANTRY, 4, 0, 0},
        ListingCase{"field: a British corps in the other field box defends", BATTLE_TYPE_FIELD, kBritain,
                    kCorpsClass, kLorraine, AREALOC_FIELD_OPPOSING, FACTOR_INFANTRY, 4, 0, 1},
        ListingCase{"field: a Bavarian corps fights for France, which controls it", BATTLE_TYPE_FIELD, kBavaria,
                    kCorpsClass, kLorraine, AREALOC_FIELD_FIRST, FACTOR_INFANTRY, 4, 0, 0},
        ListingCase{"field: a neutral Saxon corps stays out", BATTLE_TYPE_FIELD, kSaxony, kCorpsClass, kLorraine,
                    AREALOC_FIELD_FIRST, FACTOR_INFANTRY, 4, 0, -1},
        ListingCase{"field: a corps in the city box stays out", BATTLE_TYPE_FIELD, kBritain, kCorpsClass, kLondon,
                    AREALOC_CITY_FIRST, FACTOR_INFANTRY, 4, 0, -1},
        ListingCase{"siege: the garrison in the city defends", BATTLE_TYPE_SIEGE, kBritain, kGarrisonClass, kLondon,
                    AREALOC_CITY_FIRST, FACTOR_INFANTRY, 2, 0, 1},
        ListingCase{"siege: a depot in the city box stays out", BATTLE_TYPE_SIEGE, kBritain, kDepotClass, kLondon,
                    AREALOC_CITY_FIRST, FACTOR_INFANTRY, 2, 0, -1},
        ListingCase{"siege: the besieger's corps attacks", BATTLE_TYPE_GARRISON_ATTACK, kFrance, kCorpsClass,
                    kLondon, AREALOC_CITY_OPPOSING, FACTOR_INFANTRY, 3, 0, 0},
        ListingCase{"port attack: a fighting French fleet off the port attacks", BATTLE_TYPE_PORT_ATTACK, kFrance,
                    kFleetClass, kKent, AREALOC_BLOCKADE, FACTOR_HEAVY_SHIPS, 3, 0, 0},
        ListingCase{"fleet entry: a neighbouring French fleet carrying transports stays out",
                    BATTLE_TYPE_FLEET_ENTRY, kFrance, kFleetClass, kKent, AREALOC_PORT,
                    FACTOR_HEAVY_SHIPS, 3, 1, -1},
        ListingCase{"port attack: the British fleet in port defends", BATTLE_TYPE_PORT_ATTACK, kBritain, kFleetClass,
                    kKent, AREALOC_PORT, FACTOR_LIGHT_SHIPS, 2, 0, 1},
        ListingCase{"fleet entry: a French fleet of a neighbouring area joins the attack", BATTLE_TYPE_FLEET_ENTRY,
                    kFrance, kFleetClass, kKent, AREALOC_PORT, FACTOR_HEAVY_SHIPS, 2, 0, 0},
        ListingCase{"fleet entry: a fleet of an area not adjacent stays out", BATTLE_TYPE_FLEET_ENTRY, kFrance,
                    kFleetClass, kLondon, AREALOC_PORT, FACTOR_HEAVY_SHIPS, 2, 0, -1},
        ListingCase{"naval: a corps never fights at sea", BATTLE_TYPE_NAVAL, kFrance, kCorpsClass, kKent,
                    AREALOC_FIELD_FIRST, FACTOR_INFANTRY, 2, 0, -1}));

TEST_F(BattleListing, AnEmptyListedUnitLeavesTheMapAsTheBattleIsPrepared)
{
    BATTLE& b = open(kLondon, kFrance, kBritain, BATTLE_TYPE_SIEGE);
    unit(30, kBritain, kGarrisonClass, kLondon, AREALOC_CITY_FIRST, {{FACTOR_INFANTRY, 0}});
    unit(31, kFrance, kCorpsClass, kLondon, AREALOC_CITY_OPPOSING, {{FACTOR_INFANTRY, 0}});
    unit(32, kFrance, kCorpsClass, kLondon, AREALOC_CITY_OPPOSING, {{FACTOR_INFANTRY, 5}});
    // Only the two empty units are listed beforehand. Unit 32 is left for the preparation to find,
    // so the test covers removing old entries' units and adding a new one in the same pass.
    list(b, 1, 30);
    list(b, 0, 31);
    prepare(kLondon);
    EXPECT_FALSE(unit_info.used(30)) << "an empty garrison is deleted";
    EXPECT_EQ(unit_info[31].area, LOCATION_FORCE_POOL) << "an empty corps goes to the force pool";
    // An entry other than -1 therefore does not prove that the unit is still on the map; code
    // walking the list has to check the unit's area as well.
    EXPECT_NE(b.units[0][31], -1) << "its list entry stays";
    EXPECT_EQ(unit_info[32].area, kLondon);
    EXPECT_EQ(b.tally[0][0][FACTOR_INFANTRY], 5) << "only the unit still on the map is tallied";
    EXPECT_EQ(b.start_counts[0], 1) << "a unit that left is not counted";
    // In these tests start_counts holds units at 0 and 2 and infantry factors at 4 and 5, attacker
    // first. Here that is one corps with 5 factors, the empty corps adding nothing.
    EXPECT_EQ(b.start_counts[4], 5);
}

// A battle taken up again from the other side's battle file, its first day's
// losses taken, still counts the forces it began with.
TEST_F(BattleListing, ABattleTakenUpAgainKeepsTheCountsItBeganWith)
{
    BATTLE& b = open(kLondon, kFrance, kBritain, BATTLE_TYPE_FIELD);
    unit(31, kFrance, kCorpsClass, kLondon, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 8}});
    unit(32, kBritain, kCorpsClass, kLondon, AREALOC_FIELD_OPPOSING, {{FACTOR_INFANTRY, 6}});
    list(b, 0, 31);
    list(b, 1, 32);
    prepare(kLondon);
    // Assertions, not expectations: if the first preparation did not record 8 and 6, the later
    // check that they are kept would mean nothing, so the test stops here.
    ASSERT_EQ(b.start_counts[4], 8);
    ASSERT_EQ(b.start_counts[5], 6);
    // Only the current strength drops, by 3 for the attacker and 4 for the defender, so a fresh
    // count would give 5 and 2 and be told apart from the kept 8 and 6.
    unit_info[31].factors[FACTOR_INFANTRY][COUNTER::factor_current] = 5;
    unit_info[32].factors[FACTOR_INFANTRY][COUNTER::factor_current] = 2;
    // Set between the two preparations: the first must count the forces, and the second must find
    // counts to keep.
    combat_block.resumed = 1;
    prepare(kLondon);
    EXPECT_EQ(b.start_counts[4], 8);
    EXPECT_EQ(b.start_counts[5], 6);
    EXPECT_EQ(b.start_counts[0], 1);
    EXPECT_EQ(b.start_counts[2], 1);
    EXPECT_EQ(b.tally[1][0][FACTOR_INFANTRY], 2) << "the tallies count what stands now";
}

// For fleets the start counts use the odd places 1 and 3 for units, and 6 and 7 for ship factors,
// attacker first.
TEST_F(BattleListing, AFleetServingTheAttackerMovesToTheAttackersListAndIsCountedOnce)
{
    BATTLE& b = open(kKent, kFrance, kBritain, BATTLE_TYPE_NAVAL);
    unit(30, kFrance, kFleetClass, kKent, AREALOC_BLOCKADE, {{FACTOR_HEAVY_SHIPS, 3}, {FACTOR_LIGHT_SHIPS, 1}});
    unit(31, kBritain, kFleetClass, kKent, AREALOC_PORT, {{FACTOR_HEAVY_SHIPS, 2}});
    list(b, 1, 30);  // wrongly on the defender's side
    prepare(kKent);
    EXPECT_NE(b.units[0][30], -1);
    // The entry must be moved, not copied. A fleet left in both lists would be fighting on both
    // sides.
    EXPECT_EQ(b.units[1][30], -1);
    EXPECT_NE(b.units[1][31], -1);
    EXPECT_EQ(b.start_counts[1], 1);
    // Heavy and light ships are added together, 3 + 1 = 4.
    EXPECT_EQ(b.start_counts[6], 4);
    EXPECT_EQ(b.start_counts[3], 1);
    EXPECT_EQ(b.start_counts[7], 2);
}

// The attacker's units and their last moves; whether the river assault is set.
struct RiverCase {
    const char* what;
    std::vector<int> last_borders;  ///< per attacking unit: 1 its last move crossed the rough border
    int expected;
};

void PrintTo(const RiverCase& c, std::ostream* os) { *os << c.what; }

// The length of last_borders sets how many attackers are placed, so an empty list gives a battle
// with a defender only.
class RiverAssault : public BattleListing, public ::testing::WithParamInterface<RiverCase> {};

TEST_P(RiverAssault, IsSetWhenEveryAttackingUnitOnTheMapCrossedARiver)
{
    const RiverCase& c = GetParam();
    BATTLE& b = open(kMunich, kFrance, kBritain, BATTLE_TYPE_FIELD);
    unit(40, kBritain, kCorpsClass, kMunich, AREALOC_FIELD_OPPOSING, {{FACTOR_INFANTRY, 3}});
    // Attackers take ids from 30 upwards and the defender has 40, so a case can hold at most ten
    // attackers before the ids collide.
    int id = 30;
    for (const int crossed : c.last_borders) {
        COUNTER& u = unit(id++, kFrance, kCorpsClass, kMunich, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 2}});
        // The last two areas before the closing -1 are the last move. A 1 gives Paris, Lorraine,
        // Munich, ending over the Lorraine-Munich border; a 0 gives Paris, Paris, Lorraine, ending
        // over the Paris-Lorraine border.
        const int path[] = {kParis, crossed == 1 ? kLorraine : kParis, crossed == 1 ? kMunich : kLorraine, -1};
        for (int i = 0; i < 4; ++i) u.move_path[i] = path[i];
    }
    prepare(kMunich);
    // Asked after the preparation, which has listed the attackers by then. The arguments are area,
    // battle slot and side.
    EXPECT_EQ(side_attacked_across_river(kMunich, 0, 0), c.expected) << c.what;
    EXPECT_EQ(b.river_assault[0], c.expected) << c.what;
    // The result for the attacker is stored in both places of river_assault, so either side's
    // entry can be read.
    EXPECT_EQ(b.river_assault[1], c.expected) << c.what;
}

// A single unit that came another way cancels the assault, as {1, 0} shows. With no attackers the
// answer is 0, although "every unit crossed" would hold for an empty list.
INSTANTIATE_TEST_SUITE_P(Crossings, RiverAssault,
                         ::testing::Values(RiverCase{"one corps over the river", {1}, 1},
                                           RiverCase{"two corps over the river", {1, 1}, 1},
                                           RiverCase{"one of two came by a plain border", {1, 0}, 0},
                                           RiverCase{"no attacker at all", {}, 0}));

// Each call has one argument out of range: the area, the battle slot, then the side, which may
// only be 0 or 1. Refusal gives 0, the same answer as no river assault.
TEST_F(BattleListing, TheRiverTestRefusesABattleOrSideOutside)
{
    EXPECT_EQ(side_attacked_across_river(-1, 0, 0), 0);
    EXPECT_EQ(side_attacked_across_river(kMunich, 5, 0), 0);
    EXPECT_EQ(side_attacked_across_river(kMunich, 0, 2), 0);
}

// Who blockades Kent, and whether the interception there becomes a port attack.
struct BlockadeCase {
    const char* what;
    int blockader;  ///< nation of the fleet in the blockade box, -1 none
    int expected_type;
};

void PrintTo(const BlockadeCase& c, std::ostream* os) { *os << c.what; }

class PortAttack : public BattleListing, public ::testing::WithParamInterface<BlockadeCase> {};

TEST_P(PortAttack, IsFoughtFromABlockadeBoxHeldByAnyNationFranceIncluded)
{
    const BlockadeCase& c = GetParam();
    // With no blockader the record still needs a valid attacker, so Prussia is entered but no
    // fleet is placed. The kind must then follow from the empty box, not from the attacker's name.
    BATTLE& b = open(kKent, c.blockader == -1 ? kPrussia : c.blockader, kBritain, BATTLE_TYPE_INTERCEPTION);
    if (c.blockader != -1)
        unit(30, c.blockader, kFleetClass, kKent, AREALOC_BLOCKADE, {{FACTOR_HEAVY_SHIPS, 2}});
    unit(31, kBritain, kFleetClass, kKent, AREALOC_PORT, {{FACTOR_HEAVY_SHIPS, 2}});
    // Called directly, without preparing the battle. It changes the type in the record itself.
    settle_battle_kind(b, kKent);
    EXPECT_EQ(b.type, c.expected_type) << c.what;
}

// France is nation 0, so a test for "some nation" that took zero as none would miss its blockade.
// Only -1 means that the box is empty.
INSTANTIATE_TEST_SUITE_P(Blockaders, PortAttack,
                         ::testing::Values(BlockadeCase{"France (nation 0) blockades", kFrance,
                                                        BATTLE_TYPE_PORT_ATTACK},
                                           BlockadeCase{"Prussia blockades", kPrussia, BATTLE_TYPE_PORT_ATTACK},
                                           BlockadeCase{"no one blockades", -1, BATTLE_TYPE_INTERCEPTION}));

// No fleets are placed, so the missing port alone decides. In Kent, which has one, an unblockaded
// interception keeps its type.
TEST_F(BattleListing, AnInterceptionWhereTheAreaHasNoPortIsANavalBattle)
{
    BATTLE& b = open(kLorraine, kFrance, kBritain, BATTLE_TYPE_INTERCEPTION);
    settle_battle_kind(b, kLorraine);
    EXPECT_EQ(b.type, BATTLE_TYPE_NAVAL);
}

TEST_F(BattleListing, NationsNotAtWarFightAsTheBoxMajoritiesInALandCombatPhase)
{
    // The record names Saxony and Prussia, but neither has a unit here. Any answer of Bavaria or
    // Britain must come from the field boxes.
    BATTLE& b = open(kDresden, kSaxony, kPrussia, BATTLE_TYPE_FIELD);
    phase(kFrance, 6);
    unit(30, kBavaria, kCorpsClass, kDresden, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 2}});
    unit(31, kBritain, kCorpsClass, kDresden, AREALOC_FIELD_OPPOSING, {{FACTOR_INFANTRY, 2}});
    const BattleSideNations sides = battle_side_nations(b, kDresden);
    // The side goes to the nation owning the units in the box, not to the nation controlling it.
    EXPECT_EQ(sides.attacker, kBavaria) << "France controls Bavaria";
    EXPECT_EQ(sides.defender, kBritain);

    // Nothing but the phase type changes. Getting Saxony again also shows that the first call left
    // the record's attacker as it was.
    phase(kFrance, 5);
    EXPECT_EQ(battle_side_nations(b, kDresden).attacker, kSaxony) << "outside the land combat phase";
}

}  // namespace
}  // namespace ardensk::battle_test

namespace ardensk::battle_test {
namespace {

TEST_F(BattleListing, AnOutflankingGroupTakesTenUnitsAndAFurtherOneStaysWithTheMainGroup)
{
    // This must come first, since it clears the whole layout and would wipe control names set
    // earlier. It also makes layout 3 the current battle screen, so here the preparation has
    // controls to fill.
    SCREEN& screen = battle_window(3);
    set_text(screen.name, "wqmlcombat");
    // Twelve controls are offered to the outflanking group, more than the ten units it may take,
    // so the limit cannot come from a lack of room.
    for (int c = 0; c < 12; ++c) set_text(screen.control_name[c], "AOunits");
    for (int c = 12; c < 16; ++c) set_text(screen.control_name[c], "Aunits");
    for (int c = 16; c < 18; ++c) set_text(screen.control_name[c], "Dunits");
    BATTLE& b = open(kLorraine, kFrance, kBritain, BATTLE_TYPE_FIELD);
    // Ids 30 to 40 make eleven corps, all marked as outflanking, one above the limit.
    for (int id = 30; id < 41; ++id) {
        unit(id, kFrance, kCorpsClass, kLorraine, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 1}});
        list(b, 0, id);
        b.outflank_units[0][id] = 1;
    }
    unit(45, kBritain, kCorpsClass, kLorraine, AREALOC_FIELD_OPPOSING, {{FACTOR_INFANTRY, 5}});
    prepare(kLorraine);
    EXPECT_EQ(screen_count_units("AOunits"), 10);
    EXPECT_EQ(screen_count_units("Aunits"), 1);
    // The mark set to 1 above is taken back to -1, so record and window agree on the group: units
    // 30 to 39 outflank and unit 40 does not.
    EXPECT_EQ(b.outflank_units[0][40], -1) << "the eleventh stays with the main group";
    EXPECT_NE(b.outflank_units[0][39], -1);
}

}  // namespace
}  // namespace ardensk::battle_test
