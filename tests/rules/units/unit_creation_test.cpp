/*
 * Checks how new unit counters are made: a class is looked up by nation, kind and factor type,
 * then a free slot is filled with that class's values, an ordinal and a name. Garrisons take
 * another path, with a given class and maxima, and are placed in a city box at once. The fixtures
 * build on one another, the derived ones adding a picture folder or a city to the same class
 * table. The tests read the results from the shared unit, class and nation tables, where slot 0 is
 * the first one handed out.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "model/units/unit_classes.h"
#include "platform/scripted_seam.h"
#include "rules/units/unit_counters.h"
#include "support/case_print.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"
#include "support/temp_folder.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;

constexpr int kSaxony = 41;

// Classes of France, of the minors (all of them on Saxony, the first minor
// that has any) and of a creatable state; Britain has none.
void build_classes(ScenarioBuilder& s)
{
    s.nation(MAJOR_FRANCE, "France", NATION_KIND_MAJOR);
    s.nation(MAJOR_GREAT_BRITAIN, "Great Britain", NATION_KIND_MAJOR);
    s.nation(kBavaria, "Bavaria", NATION_KIND_MINOR);
    s.nation(kSaxony, "Saxony", NATION_KIND_MINOR);
    s.nation(kWestphalia, "Westphalia", NATION_KIND_CREATABLE);

    // The guard class comes first and holds no infantry, so a request for infantry must pass over
    // it to class 1. Classes 0 and 1 both hold some cavalry beside other types, so a cavalry corps
    // must pass over both to reach class 2.
    with_maxima(s.unit_class(0, "French Guard", UNIT_KIND_CORPS, MAJOR_FRANCE), {{FACTOR_GUARD, 6}, {FACTOR_CAVALRY, 2}});
    UNIT_CLASS& line = with_maxima(s.unit_class(1, "French Line", UNIT_KIND_CORPS, MAJOR_FRANCE),
                                   {{FACTOR_INFANTRY, 10}, {FACTOR_MILITIA, 4}, {FACTOR_CAVALRY, 2}, {FACTOR_ARTILLERY, 3}});
    // Movement and the flags get values other than zero so that the later comparison with the
    // class shows a real copy and not just a cleared counter.
    line.movement = 4;
    line.land_flag = 1;
    with_maxima(s.unit_class(2, "French Cavalry", UNIT_KIND_CORPS, MAJOR_FRANCE), {{FACTOR_CAVALRY, 4}});
    UNIT_CLASS& heavy = with_maxima(s.unit_class(3, "French Ships", UNIT_KIND_FLEET, MAJOR_FRANCE), {{FACTOR_HEAVY_SHIPS, 8}});
    heavy.naval_flag = 1;
    heavy.movement = 6;
    with_maxima(s.unit_class(4, "French Frigates", UNIT_KIND_FLEET, MAJOR_FRANCE), {{FACTOR_LIGHT_SHIPS, 6}});
    UNIT_CLASS& general = s.unit_class(5, "French General", UNIT_KIND_LEADER, MAJOR_FRANCE);
    general.strategic_rating = 5;
    general.tactical_rating = 4;
    s.unit_class(6, "French Depot", UNIT_KIND_DEPOT, MAJOR_FRANCE);
    with_maxima(s.unit_class(7, "French Garrison", UNIT_KIND_GARRISON, MAJOR_FRANCE), {{FACTOR_INFANTRY, 8}, {FACTOR_MILITIA, 8}});

    // Bavaria gets no classes of its own, so any Bavarian counter has to be built from these three
    // Saxon ones.
    with_maxima(s.unit_class(10, "Minor Line", UNIT_KIND_CORPS, kSaxony), {{FACTOR_INFANTRY, 6}});
    with_maxima(s.unit_class(11, "Minor Garrison", UNIT_KIND_GARRISON, kSaxony), {{FACTOR_INFANTRY, 4}});
    with_maxima(s.unit_class(12, "Minor Ships", UNIT_KIND_FLEET, kSaxony), {{FACTOR_HEAVY_SHIPS, 3}});
    // This is the creatable state's only class. It does not borrow Saxony's ships, so a
    // Westphalian fleet is refused.
    with_maxima(s.unit_class(20, "Westphalian Line", UNIT_KIND_CORPS, kWestphalia), {{FACTOR_INFANTRY, 5}});
}

class UnitCreation : public ContextTest {
protected:
    void SetUp() override { build_classes(s); }
    ScenarioBuilder s;
};

struct NewCounterCase {
    int nation;
    int kind;
    int factor_type;
    int expected_class;  // -1: refused
    const char* expected_name;
};

// GoogleTest finds this overload through the namespace of the case type and uses it to describe a
// failing parameter; without it the raw bytes would be printed.
void PrintTo(const NewCounterCase& c, std::ostream* os)
{
    print_fields(os, "nation", c.nation, "kind", c.kind, "factor_type", c.factor_type);
}

// WithParamInterface adds only the parameter, so the case can keep UnitCreation as its single test
// base along with its class table.
class NewCounters : public UnitCreation, public ::testing::WithParamInterface<NewCounterCase> {};

TEST_P(NewCounters, TakeTheirClassAndName)
{
    const NewCounterCase c = GetParam();
    const int unit = new_unit_counter(c.nation, c.kind, c.factor_type);
    if (c.expected_class < 0) {
        EXPECT_EQ(unit, -1);
        // Slot 0 must still be the first free one, so a refusal may not leave a half-filled
        // counter behind.
        EXPECT_EQ(find_free_unit_slot(), 0) << "a refused counter leaves its slot free";
        return;
    }
    ASSERT_EQ(unit, 0);
    const COUNTER& u = unit_info[unit];
    EXPECT_EQ(u.id, 0);
    EXPECT_EQ(u.class_index, c.expected_class);
    EXPECT_STREQ(u.name, c.expected_name);
    EXPECT_EQ(u.nation, c.nation);
    // A new counter starts off the map with no box; putting it somewhere is a separate step,
    // unlike for a garrison.
    EXPECT_EQ(u.area, LOCATION_UNPLACED);
    EXPECT_EQ(u.slot, -1);
    const UNIT_CLASS& cls = unit_classes[c.expected_class];
    for (int t = 0; t < FACTOR_TYPE_COUNT; ++t) {
        // Only land maxima come from the class at creation. A French line corps gets 10 infantry,
        // but a heavy fleet starts with a heavy ship maximum of 0 although its class allows 8.
        const int expected_maximum = t < FACTOR_FIRST_SHIP ? cls.max_factors[t] : 0;
        EXPECT_EQ(maximum(unit, t), expected_maximum) << "factor type " << t;
        EXPECT_EQ(current(unit, t), 0);
    }
    EXPECT_EQ(u.movement, cls.movement);
    EXPECT_EQ(u.strategic_rating, cls.strategic_rating);
    EXPECT_EQ(u.tactical_rating, cls.tactical_rating);
    EXPECT_EQ(u.naval_flag, cls.naval_flag);
    EXPECT_EQ(u.land_flag, cls.land_flag);
}

// The expected names start with the first two letters of the nation, and the ordinal is a Roman
// numeral. A minor's fleet also carries the full nation name, and a leader's ordinal comes last.
// Britain is refused because it has no classes here and majors borrow none.
INSTANTIATE_TEST_SUITE_P(
    EachKindOfClass, NewCounters,
    ::testing::Values(NewCounterCase{MAJOR_FRANCE, UNIT_KIND_CORPS, FACTOR_INFANTRY, 1, "Fr I Inf"},
                      NewCounterCase{MAJOR_FRANCE, UNIT_KIND_CORPS, FACTOR_GUARD, 0, "Fr I Gds"},
                      // The line class has cavalry too, but infantry and artillery.
                      NewCounterCase{MAJOR_FRANCE, UNIT_KIND_CORPS, FACTOR_CAVALRY, 2, "Fr I Cav"},
                      NewCounterCase{MAJOR_FRANCE, UNIT_KIND_FLEET, FACTOR_HEAVY_SHIPS, 3, "Fr I Hvy Flt"},
                      NewCounterCase{MAJOR_FRANCE, UNIT_KIND_FLEET, FACTOR_LIGHT_SHIPS, 4, "Fr I Lt Flt"},
                      NewCounterCase{MAJOR_FRANCE, UNIT_KIND_LEADER, FACTOR_INFANTRY, 5, "Fr General I"},
                      // A depot comes from the depot class, not the first cavalry class.
                      NewCounterCase{MAJOR_FRANCE, UNIT_KIND_DEPOT, FACTOR_CAVALRY, 6, "Fr ID Depot"},
                      NewCounterCase{kBavaria, UNIT_KIND_CORPS, FACTOR_INFANTRY, 10, "Ba I Inf"},
                      NewCounterCase{kBavaria, UNIT_KIND_FLEET, FACTOR_HEAVY_SHIPS, 12, "Ba I Bavaria Hvy Flt"},
                      NewCounterCase{kWestphalia, UNIT_KIND_CORPS, FACTOR_INFANTRY, 20, "We I Inf"},
                      NewCounterCase{kWestphalia, UNIT_KIND_FLEET, FACTOR_HEAVY_SHIPS, -1, ""},
                      // No class holds transports or militia alone: refused.
                      NewCounterCase{MAJOR_FRANCE, UNIT_KIND_FLEET, FACTOR_TRANSPORTS, -1, ""},
                      NewCounterCase{MAJOR_FRANCE, UNIT_KIND_CORPS, FACTOR_MILITIA, -1, ""},
                      NewCounterCase{MAJOR_GREAT_BRITAIN, UNIT_KIND_CORPS, FACTOR_INFANTRY, -1, ""},
                      NewCounterCase{100, UNIT_KIND_CORPS, FACTOR_INFANTRY, -1, ""}));

TEST_F(UnitCreation, OrdinalsCountTheNationsUnitsOfTheType)
{
    // Garrisons with an infantry maximum count for infantry corps too.
    for (int i = 0; i < 9; ++i) set_factor(s.unit_off_map(100 + i, "Garrison", MAJOR_FRANCE, 7, -1), FACTOR_INFANTRY, 8, 0);
    // The Bavarian garrison also has an infantry maximum but must not raise the French count.
    set_factor(s.unit_off_map(120, "Bavarian", kBavaria, 11, -1), FACTOR_INFANTRY, 6, 0);
    s.unit_off_map(130, "Depot", MAJOR_FRANCE, 6, -1);
    // Nine French garrisons with infantry maxima make the next infantry ordinal 10. They have no
    // cavalry or artillery maximum, so those counts still start at 1, and the one depot makes the
    // next depot number 2.
    EXPECT_EQ(next_unit_ordinal(MAJOR_FRANCE, UNIT_KIND_CORPS, FACTOR_INFANTRY), 10);
    EXPECT_EQ(next_unit_ordinal(MAJOR_FRANCE, UNIT_KIND_CORPS, FACTOR_CAVALRY), 1);
    EXPECT_EQ(next_unit_ordinal(MAJOR_FRANCE, UNIT_KIND_DEPOT, FACTOR_CAVALRY), 2);
    EXPECT_EQ(next_unit_ordinal(MAJOR_FRANCE, UNIT_KIND_CORPS, FACTOR_ARTILLERY), 1);

    int unit = new_unit_counter(MAJOR_FRANCE, UNIT_KIND_CORPS, FACTOR_INFANTRY);
    EXPECT_STREQ(unit_info[unit].name, "Fr X Inf");
    // The corps just made is the tenth, so this one is number 11. The name then shows NA in place
    // of a numeral, and the counter is still created.
    unit = new_unit_counter(MAJOR_FRANCE, UNIT_KIND_CORPS, FACTOR_INFANTRY);
    EXPECT_STREQ(unit_info[unit].name, "Fr NA Inf");
    // The depot name is the numeral II followed directly by the letter D.
    unit = new_unit_counter(MAJOR_FRANCE, UNIT_KIND_DEPOT, FACTOR_CAVALRY);
    EXPECT_STREQ(unit_info[unit].name, "Fr IID Depot");
}

TEST_F(UnitCreation, NoCounterWhenEverySlotIsUsed)
{
    for (int i = 0; i < kUnitCount; ++i) s.unit_off_map(i, "Corps", MAJOR_FRANCE, 1, -1);
    EXPECT_EQ(new_unit_counter(MAJOR_FRANCE, UNIT_KIND_CORPS, FACTOR_INFANTRY), -1);
}

TEST_F(UnitCreation, ANewCounterReplacesWhatTheSlotHeld)
{
    COUNTER& old = s.unit_off_map(0, "Old", kBavaria, 11, -1);
    // An id of -1 marks the slot as free, but the old type code and lender stay in it. Creation
    // must overwrite them, or the new guard corps would still count as a lent Cossack.
    old.id = -1;
    set_text(old.type_code, kCossackCode);
    old.lender = 3;
    ASSERT_EQ(new_unit_counter(MAJOR_FRANCE, UNIT_KIND_CORPS, FACTOR_GUARD), 0);
    EXPECT_STREQ(unit_info[0].type_code, kOrdinaryUnitCode);
    EXPECT_EQ(unit_info[0].lender, -1);
}

TEST_F(UnitCreation, ClassesBeyondTheCountersClassByteAreRefused)
{
    with_maxima(s.unit_class(200, "Far Class", UNIT_KIND_CORPS, MAJOR_GREAT_BRITAIN), {{FACTOR_INFANTRY, 3}});
    // The lookup and the creation disagree on purpose: class 200 is found, but no counter can be
    // made from it, since a signed byte ends at 127.
    EXPECT_EQ(find_unit_class(MAJOR_GREAT_BRITAIN, UNIT_KIND_CORPS, FACTOR_INFANTRY), 200);
    EXPECT_EQ(new_unit_counter(MAJOR_GREAT_BRITAIN, UNIT_KIND_CORPS, FACTOR_INFANTRY), -1);
}

TEST_F(UnitCreation, MinorsUseTheClassesOfTheFirstMinorThatHasAny)
{
    EXPECT_EQ(find_unit_class(kSaxony, UNIT_KIND_CORPS, FACTOR_INFANTRY), 10);
    // No minor has a leader class, and the French one is not used in its place.
    EXPECT_EQ(find_unit_class(kBavaria, UNIT_KIND_LEADER, FACTOR_INFANTRY), -1);
    // With Saxony's three classes gone, no minor has any left. Bavaria then gets -1 and borrows
    // neither from France nor from Westphalia.
    unit_classes[10].clear();
    unit_classes[11].clear();
    unit_classes[12].clear();
    EXPECT_EQ(find_unit_class(kBavaria, UNIT_KIND_CORPS, FACTOR_INFANTRY), -1);
}

TEST_F(UnitCreation, CorpsAndFleetsAreFoundByTheirMaximaWhateverTheClassKind)
{
    // The first class that fits the factor type is taken, so a scenario lists
    // its corps classes before its garrison classes.
    unit_classes[0].clear();
    unit_classes[1].clear();
    // With classes 0 and 1 cleared, garrison class 7 is the first left with an infantry maximum,
    // so it is returned for a corps. In the same way a fleet asked for with cavalry gets corps
    // class 2.
    EXPECT_EQ(find_unit_class(MAJOR_FRANCE, UNIT_KIND_CORPS, FACTOR_INFANTRY), 7);
    EXPECT_EQ(find_unit_class(MAJOR_FRANCE, UNIT_KIND_FLEET, FACTOR_CAVALRY), 2);
}

TEST_F(UnitCreation, GarrisonClasses)
{
    EXPECT_EQ(find_garrison_class(MAJOR_FRANCE), 7);
    EXPECT_EQ(find_garrison_class(kBavaria), 11);
    // Here the creatable state does borrow from the minors, unlike in the search for corps and
    // fleets, since its own class 20 is no garrison.
    EXPECT_EQ(find_garrison_class(kWestphalia), 11);
    EXPECT_EQ(find_garrison_class(MAJOR_GREAT_BRITAIN), -1);
    EXPECT_EQ(find_garrison_class(-1), -1);
}

// --- Leader pictures -------------------------------------------------------

std::string read_file(const std::filesystem::path& path)
{
    // Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string,
    // so a missing copy shows up as a failed comparison.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class LeaderPictures : public UnitCreation {
protected:
    void SetUp() override
    {
        // This override replaces the parent's setup, so it must call it first or there would be no
        // classes to make a leader from.
        UnitCreation::SetUp();
        counters = folder.path() / "Graphics" / "counters";
        // An output stream does not create folders, so the path must exist before a generic
        // picture is written.
        std::filesystem::create_directories(counters);
    }
    void write_generic(const char* file_name, const char* content)
    {
        // The stream is a temporary that closes at the end of the statement, so the picture is
        // complete on disk before a leader copies it.
        std::ofstream(counters / file_name, std::ios::binary) << content;
    }
    TempGameFolder folder;
    std::filesystem::path counters;
};

TEST_F(LeaderPictures, ANewLeaderGetsACopyOfItsNationsGenericPicture)
{
    write_generic("Fraldrpic_gen.bmp", "generic french leader");
    // Filling slot 0 gives the leader number 1, which shows that the copied picture is named after
    // the unit number.
    s.unit_off_map(0, "Corps", MAJOR_FRANCE, 1, -1);
    const int leader = new_unit_counter(MAJOR_FRANCE, UNIT_KIND_LEADER, FACTOR_INFANTRY);
    ASSERT_EQ(leader, 1);
    EXPECT_EQ(read_file(counters / "Fraldrpic1.bmp"), "generic french leader");
    // Other counters get no picture.
    (void)new_unit_counter(MAJOR_FRANCE, UNIT_KIND_CORPS, FACTOR_INFANTRY);
    EXPECT_FALSE(std::filesystem::exists(counters / "Fraldrpic2.bmp"));
}

TEST_F(LeaderPictures, AMissingPictureStillGivesTheLeader)
{
    const int leader = new_unit_counter(MAJOR_FRANCE, UNIT_KIND_LEADER, FACTOR_INFANTRY);
    EXPECT_EQ(leader, 0);
    EXPECT_STREQ(unit_info[leader].name, "Fr General I");
    // With no generic picture to copy, not even an empty target file may be left behind.
    EXPECT_FALSE(std::filesystem::exists(counters / "Fraldrpic0.bmp"));
}

TEST_F(LeaderPictures, ANationNameNeverLeadsOutOfTheCounterFolder)
{
    // A nation named to climb out of the folder: its picture names are
    // refused and nothing is written anywhere, but the leader is made.
    set_text(nation_info[MAJOR_FRANCE].name, "../../Data");
    // The first three letters of the name are "../", so the generic picture's name would lead from
    // the counters folder up to this file. It is put there so that a copy could succeed if the
    // name were accepted.
    std::ofstream(folder.path() / "Graphics" / "ldrpic_gen.bmp") << "outside";
    const int leader = new_unit_counter(MAJOR_FRANCE, UNIT_KIND_LEADER, FACTOR_INFANTRY);
    EXPECT_EQ(leader, 0);
    EXPECT_STREQ(unit_info[leader].name, ".. General I");
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
        if (entry.is_regular_file()) ++files;
    }
    // The one file is the picture written above; a second would mean that a copy was made
    // somewhere in the folder tree.
    EXPECT_EQ(files, 1u);
}

// --- Garrisons -------------------------------------------------------------

class Garrisons : public UnitCreation {
protected:
    void SetUp() override
    {
        UnitCreation::SetUp();
        // Area 10 gets a city name and area 11 does not, which makes the second one the case for
        // refusal.
        set_text(s.land_area(10, "Paris", MAJOR_FRANCE, 3).city_name, "Paris");
        s.land_area(11, "Champagne", MAJOR_FRANCE, 3);
    }
};

TEST_F(Garrisons, StandInTheCityBoxNamedAfterTheCity)
{
    // The seam is set up before the call so that a message shown while the garrison is made would
    // be recorded.
    ScriptedSeam seam;
    // The last two arguments are the infantry and militia maxima. The current factors start at 0,
    // so a new garrison has room but no men until it is filled.
    const int unit = create_garrison(7, MAJOR_FRANCE, 10, 6, 5);
    ASSERT_EQ(unit, 0);
    const COUNTER& g = unit_info[unit];
    EXPECT_STREQ(g.name, "Paris");
    EXPECT_EQ(g.id, 0);
    EXPECT_EQ(g.class_index, 7);
    EXPECT_EQ(g.nation, MAJOR_FRANCE);
    EXPECT_EQ(maximum(unit, FACTOR_INFANTRY), 6);
    EXPECT_EQ(maximum(unit, FACTOR_MILITIA), 5);
    EXPECT_EQ(current(unit, FACTOR_INFANTRY), 0);
    EXPECT_EQ(current(unit, FACTOR_MILITIA), 0);
    EXPECT_EQ(g.supply_state, 0);
    EXPECT_EQ(g.standing_orders, 8);
    EXPECT_EQ(g.lender, -1);
    EXPECT_EQ(g.area, 10);
    EXPECT_EQ(g.slot, AREALOC_CITY_FIRST);
    EXPECT_EQ(ainfo[10].loc_units[AREALOC_CITY_FIRST][0], unit);
    EXPECT_EQ(change_marks.changed_units[unit], 1);
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(Garrisons, NoMilitiaForANationWithSpecialRuleFive)
{
    // The digit at position 5, counted from 0, is set. The militia maximum of 5 asked for below
    // then becomes 0, while the 6 infantry stay.
    set_text(nation_info[MAJOR_FRANCE].special_rules, "1000010000000000");
    const int unit = create_garrison(7, MAJOR_FRANCE, 10, 6, 5);
    ASSERT_GE(unit, 0);
    EXPECT_EQ(maximum(unit, FACTOR_MILITIA), 0);
    EXPECT_EQ(maximum(unit, FACTOR_INFANTRY), 6);
}

TEST_F(Garrisons, NothingOfTheSlotsLastOccupantRemains)
{
    COUNTER& old = s.unit_off_map(0, "Old Cossacks", kBavaria, 11, -1);
    set_text(old.type_code, kCossackCode);
    set_factor(old, FACTOR_CAVALRY, 5, 5);
    old.home_provinces[0] = 12;
    // Deleting and creating are checked as a pair: whichever of them clears the old values, no
    // Cossack code, cavalry maximum or home province may reach the garrison.
    delete_unit_counter(0);
    const int unit = create_garrison(7, MAJOR_FRANCE, 10, 6, 5);
    ASSERT_EQ(unit, 0);
    EXPECT_EQ(unit_has_special_type(unit, SPECIAL_COSSACK), 0);
    EXPECT_EQ(maximum(unit, FACTOR_CAVALRY), 0);
    EXPECT_EQ(unit_info[unit].home_provinces[0], -1);
}

TEST_F(Garrisons, RefusedWithoutACityOrAFreeSlot)
{
    EXPECT_EQ(create_garrison(7, MAJOR_FRANCE, 11, 6, 5), kGarrisonRefused);  // city "None"
    EXPECT_EQ(create_garrison(7, MAJOR_FRANCE, 12, 6, 5), kGarrisonRefused);  // no such area
    EXPECT_EQ(create_garrison(-1, MAJOR_FRANCE, 10, 6, 5), kGarrisonRefused);
    EXPECT_EQ(create_garrison(7, -1, 10, 6, 5), kGarrisonRefused);
    // The four refusals above must not use up a slot. Only then is the table filled, so that the
    // same valid request fails for lack of a slot and gives its own code.
    EXPECT_EQ(find_free_unit_slot(), 0);
    for (int i = 0; i < kUnitCount; ++i) s.unit_off_map(i, "Corps", MAJOR_FRANCE, 1, -1);
    EXPECT_EQ(create_garrison(7, MAJOR_FRANCE, 10, 6, 5), kGarrisonNoFreeSlot);
}

TEST_F(Garrisons, ARefusedPlacementLeavesTheSlotFree)
{
    // The city box is filled with units from 100 up while slot 0 stays free. The request therefore
    // gets as far as the placing and fails there, after which the slot has to be emptied again.
    for (int i = 0; i < AREALOC_BOX_CAPACITY; ++i) s.unit(100 + i, "Paris", MAJOR_FRANCE, 7, 10, AREALOC_CITY_FIRST);
    EXPECT_EQ(create_garrison(7, MAJOR_FRANCE, 10, 6, 5), kGarrisonRefused);
    EXPECT_EQ(unit_info[0].id, -1);
    EXPECT_STREQ(unit_info[0].name, "");
    EXPECT_EQ(find_free_unit_slot(), 0);
}

}  // namespace
}  // namespace ardensk
