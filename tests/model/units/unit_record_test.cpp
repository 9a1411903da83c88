/*
 * Checks the records of the global unit_info table and the rule functions that look units up in it
 * by index. The cases set up a scenario with ScenarioBuilder, place units through it or write
 * straight into unit_info, then ask the function under test for an answer by slot number. Slots
 * run from 0 to 549, and several tests pass -1 or 550 to pin what happens just outside that range.
 * A free slot counts as no unit: it is offered for reuse and has neither a special type nor a
 * kind.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "model/units/unit_classes.h"
#include "rules/units/unit_counters.h"
#include "support/case_print.h"
#include "support/scenario_builder.h"

namespace ardensk {
namespace {

// Viewing a record as unsigned char is allowed for any object type. The pointer aims into the
// record itself, so it shows the current bytes and is valid as long as the record is.
const unsigned char* bytes_of(const COUNTER& u)
{
    return reinterpret_cast<const unsigned char*>(&u);
}

TEST(BlankUnitRecord, HasTheBytesOfAFreeSlot)
{
    ScenarioBuilder s;
    COUNTER& u = unit_info[7];
    // Junk goes in first, so a field that init_unit_record forgets shows up as 0x5A bytes instead
    // of passing on a value left by the scenario set-up.
    std::memset(static_cast<void*>(&u), 0x5A, sizeof u);
    init_unit_record(7);

    EXPECT_EQ(u.id, -1);
    // These are sixteen '0' characters followed by a NUL, not sixteen zero bytes.
    EXPECT_STREQ(u.type_code, "0000000000000000");
    EXPECT_EQ(u.nation, -1);
    EXPECT_EQ(u.lender, -1);
    EXPECT_EQ(u.battle_state, -1);
    EXPECT_EQ(u.move_flag, -1);
    EXPECT_STREQ(u.name, "");
    EXPECT_EQ(u.class_index, 0);
    EXPECT_EQ(u.movement, 0);
    for (int t = 0; t < FACTOR_TYPE_COUNT; ++t) {
        EXPECT_EQ(u.factors[t][COUNTER::factor_maximum], 0);
        EXPECT_EQ(u.factors[t][COUNTER::factor_current], 0);
    }
    EXPECT_EQ(u.supply_state, 0);
    EXPECT_EQ(u.leader_link, -1);
    EXPECT_EQ(u.carrier, -1);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(u.cargo[i], -1);
        EXPECT_EQ(u.home_provinces[i], -1);
        EXPECT_EQ(u.home_areas[i], -1);
    }
    EXPECT_EQ(u.attack_chit, 255);
    EXPECT_EQ(u.defense_chit, 255);
    // A blank record stands off the map rather than in area 0, box 0.
    EXPECT_EQ(u.area, LOCATION_UNPLACED);
    EXPECT_EQ(u.slot, -1);

    // The zero run ends at byte 374; reserved bytes around it stay 0xFF.
    const unsigned char* b = bytes_of(u);
    // The offsets are fixed numbers, so adding, moving or resizing a field of COUNTER can break
    // these lines even while the checks by field name still pass.
    EXPECT_EQ(b[22], 0xFF);
    EXPECT_EQ(b[119], 0xFF);
    EXPECT_EQ(b[374], 0x00);
    EXPECT_EQ(b[375], 0xFF);
    EXPECT_EQ(b[639], 0xFF);
}

TEST(BlankUnitRecord, IndexOutsideTheTableChangesNothing)
{
    ScenarioBuilder s;
    s.unit_class(0, "French Corps", UNIT_KIND_CORPS, 0);
    // Slot 549 is the last one and the nearest neighbour of 550. If a bad index were clamped into
    // the table instead of ignored, this unit would be blanked and its id would turn to -1.
    s.unit_off_map(549, "Last", 0, 0, -1);
    init_unit_record(550);
    init_unit_record(-1);
    EXPECT_EQ(unit_info[549].id, 549);
}

TEST(FreeUnitSlots, FirstFreeSlotInIndexOrder)
{
    ScenarioBuilder s;
    s.unit_class(0, "French Corps", UNIT_KIND_CORPS, 0);
    EXPECT_EQ(find_free_unit_slot(), 0);
    for (int i = 0; i < 3; ++i) s.unit_off_map(i, "Corps", 0, 0, -1);
    // Slots 0, 1, 2 and 4 are now taken. The answer must be the gap at 3, not 5, the slot after
    // the highest unit in use.
    s.unit_off_map(4, "Corps", 0, 0, -1);
    EXPECT_EQ(find_free_unit_slot(), 3);
    for (int i = 0; i < kUnitCount; ++i) s.unit_off_map(i, "Corps", 0, 0, -1);
    EXPECT_EQ(find_free_unit_slot(), -1);
}

struct SpecialCodeCase {
    const char* code;
    int type;
    int expected;
};

// GoogleTest finds this overload through the parameter's namespace and prints the code and type of
// a failing case instead of its raw bytes.
void PrintTo(const SpecialCodeCase& c, std::ostream* os) { print_fields(os, "code", c.code, "type", c.type); }

class SpecialUnitTypes : public ::testing::TestWithParam<SpecialCodeCase> {};

TEST_P(SpecialUnitTypes, ReadFromTheTypeCode)
{
    const SpecialCodeCase c = GetParam();
    ScenarioBuilder s;
    s.unit_class(0, "Corps", UNIT_KIND_CORPS, 5);
    // The unit is placed first because a free slot has no special type whatever its code says; its
    // type code is then overwritten through the record the builder returns.
    set_text(s.unit_off_map(3, "Unit", 5, 0, -1).type_code, c.code);
    EXPECT_EQ(unit_has_special_type(3, c.type), c.expected) << c.code << " type " << c.type;
}

// Characters at different positions count independently, so one code can carry several types.
// "1170100000000000" answers 1 for the Cossack, glory leader and cavalry leader types: the '7' in
// third place and the '1' in fifth are the marks that "1070000000000000" and "1000100000000000"
// carry alone. The last two rows pass type numbers 0 and 9, which give 0 even for a code that is
// special.
INSTANTIATE_TEST_SUITE_P(
    Codes, SpecialUnitTypes,
    ::testing::Values(SpecialCodeCase{kCossackCode, SPECIAL_COSSACK, 1},
                      SpecialCodeCase{kCossackCode, SPECIAL_FREIKORPS, 0},
                      SpecialCodeCase{kFreikorpsCode, SPECIAL_FREIKORPS, 1},
                      SpecialCodeCase{"1300000000000000", SPECIAL_GUERRILLA, 1},
                      SpecialCodeCase{kFeudalCode, SPECIAL_FEUDAL, 1},
                      SpecialCodeCase{kInsurrectionCode, SPECIAL_INSURRECTION, 1},
                      SpecialCodeCase{"1600000000000000", SPECIAL_NO_FACTOR_TRANSFER, 1},
                      SpecialCodeCase{"1070000000000000", SPECIAL_GLORY_LEADER, 1},
                      SpecialCodeCase{"1000100000000000", SPECIAL_CAVALRY_LEADER, 1},
                      SpecialCodeCase{"1170100000000000", SPECIAL_COSSACK, 1},
                      SpecialCodeCase{"1170100000000000", SPECIAL_GLORY_LEADER, 1},
                      SpecialCodeCase{"1170100000000000", SPECIAL_CAVALRY_LEADER, 1},
                      // Only a first character other than '0' or NUL makes a special unit.
                      SpecialCodeCase{"0170100000000000", SPECIAL_COSSACK, 0},
                      SpecialCodeCase{"0170100000000000", SPECIAL_GLORY_LEADER, 0},
                      SpecialCodeCase{"", SPECIAL_COSSACK, 0},
                      SpecialCodeCase{kOrdinaryUnitCode, SPECIAL_COSSACK, 0},
                      SpecialCodeCase{kCossackCode, 0, 0},
                      SpecialCodeCase{kCossackCode, 9, 0}));

TEST(SpecialUnitTypesOfFreeSlots, AreNone)
{
    ScenarioBuilder s;
    // The code is written without placing a unit, so the slot stays free and the code alone must
    // not count.
    set_text(unit_info[3].type_code, kCossackCode);
    EXPECT_EQ(unit_has_special_type(3, SPECIAL_COSSACK), 0);
    EXPECT_EQ(unit_has_special_type(-1, SPECIAL_COSSACK), 0);
    EXPECT_EQ(unit_has_special_type(550, SPECIAL_COSSACK), 0);
}

TEST(UnitKinds, AreReadThroughTheClass)
{
    ScenarioBuilder s;
    s.unit_class(4, "Fleet", UNIT_KIND_FLEET, 1);
    s.unit_off_map(2, "Channel Fleet", 1, 4, -1);
    EXPECT_EQ(unit_kind(2), UNIT_KIND_FLEET);
    EXPECT_TRUE(unit_is_kind(2, UNIT_KIND_FLEET));
    // A negative class index must give -1 rather than be used to read the class table.
    unit_info[2].class_index = -3;
    EXPECT_EQ(unit_kind(2), -1);
    EXPECT_EQ(unit_kind(-1), -1);
    EXPECT_FALSE(unit_is_kind(5, UNIT_KIND_CORPS));  // a free slot is no unit
}

}  // namespace
}  // namespace ardensk
