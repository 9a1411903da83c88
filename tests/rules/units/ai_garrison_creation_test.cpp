// The computer's garrisons split off its corps, on a small map: Paris and
// Champagne (France's capital and an inland city), Brest (a French port),
// Berlin (Prussia's capital, at war with France) and Munich (the capital of
// Bavaria, a minor that gets a double garrison).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/areas/area_record.h"
#include "model/areas/box_queries.h"
#include "model/headlines/debug_log.h"
#include "model/queries/rules_library.h"
#include "platform/scripted_seam.h"
#include "rules/units/ai_garrison_creation.h"
#include "support/context_snapshot.h"
#include "support/headline_lines.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;
using Lines = std::vector<std::string>;

// These ids index ainfo directly. SetUp builds just these five areas, so a case that needs another
// place has to add it first, as ThePreviousOwnersCapital does with its extra nation.
constexpr int kParis = 10;
constexpr int kChampagne = 11;
constexpr int kBerlin = 50;
constexpr int kMunich = 60;
constexpr int kBrest = 117;
// Nation index used by the ThePreviousOwnersCapital case alone; SetUp does not create it, so that
// case has to.
constexpr int kRecordingState = 76;
// Index into province_prev_owner. SetUp gives it to Munich, which lets a case record who held the
// city's province before.
constexpr int kMunichProvince = 9;

// Common ground for the single tests and the three parameterised suites below. The helpers write
// to the global ainfo, nation_info and unit_info records, so a test reads results there and not
// from the builder.
class AiGarrisonCreation : public ContextTest {
protected:
    void SetUp() override
    {
        // Order matters here: nations first, then their cities, then the capital links and the war
        // between them.
        add_france_and_prussia(s);
        s.nation(kBavaria, "Bavaria", NATION_KIND_MINOR);
        city(kParis, "Paris", MAJOR_FRANCE, 3);
        city(kChampagne, "Champagne", MAJOR_FRANCE, 3);
        city(kBrest, "Brest", MAJOR_FRANCE, 3).port = PORT_MEDIUM;
        city(kBerlin, "Berlin", MAJOR_PRUSSIA, 2);
        city(kMunich, "Munich", kBavaria, 2).province = kMunichProvince;
        nation_info[MAJOR_FRANCE].capital_area = kParis;
        nation_info[MAJOR_PRUSSIA].capital_area = kBerlin;
        nation_info[kBavaria].capital_area = kMunich;
        // This is the only war at the start. Munich is therefore a city at peace until a test adds
        // a war with whoever holds it.
        set_at_war(MAJOR_FRANCE, MAJOR_PRUSSIA);
        // Cleared last, because some tests compare the whole log with a single expected line and
        // would fail on anything logged while the map was set up.
        clear_debug_log();
    }

    // Makes one owner hold both the area and its city, and returns the record so that the caller
    // can add a port or a province in the same statement.
    AINFO& city(int area, const char* name, int owner, int size)
    {
        AINFO& a = s.land_area(area, name, owner, area);
        std::strcpy(a.city_name, name);
        // Garrison maxima follow from this size at five factors a point: 10 in Berlin (size 2), 15
        // in Paris (size 3).
        a.city_size = static_cast<std::int8_t>(size);
        a.city_controller = owner;
        return a;
    }

    // Both factor types get a maximum of 10 whatever their current count, so a corps of 4 infantry
    // still has room to take a factor back.
    COUNTER& corps(int id, int area, int infantry, int militia, int box = AREALOC_FIELD_FIRST)
    {
        COUNTER& u = s.unit(id, "Corps", MAJOR_FRANCE, kCorpsClass, area, box);
        set_factor(u, FACTOR_INFANTRY, 10, infantry);
        set_factor(u, FACTOR_MILITIA, 10, militia);
        return u;
    }

    // Stands in the city box with both maxima at five times the city size and no militia, so
    // `infantry` is its whole strength. The size is read at the time of the call: change city_size
    // before calling this, not after.
    COUNTER& garrison(int id, int area, int infantry)
    {
        COUNTER& g = s.unit(id, ainfo[area].city_name, MAJOR_FRANCE, kGarrisonClass, area, AREALOC_CITY_FIRST);
        const int maxima = 5 * ainfo[area].city_size;
        set_factor(g, FACTOR_INFANTRY, maxima, infantry);
        set_factor(g, FACTOR_MILITIA, maxima, 0);
        return g;
    }

    // Gives -1 when France has no garrison in the area, so the result must be checked before it is
    // used as a unit index.
    static int french_garrison(int area) { return find_nation_garrison_in_area(MAJOR_FRANCE, area); }

    ScenarioBuilder s;
};

// Corps 5 comes first but has a single infantry, and its three militia do not help it. Corps 6 has
// two infantry and gives its one militia, so it goes from 2+1 to 2+0 and the new garrison starts
// at 0+1.
TEST_F(AiGarrisonCreation, TheFirstCorpsThatCanSpareInfantryGivesANewGarrisonItsMilitia)
{
    corps(5, kBerlin, 1, 3);
    corps(6, kBerlin, 2, 1);
    // Taken after the corps are placed and before the call, so the comparison at the end covers
    // only what the call itself changed.
    const ContextSnapshot before;
    EXPECT_EQ(ai_create_garrison(MAJOR_FRANCE, kBerlin), 1);
    const int g = french_garrison(kBerlin);
    // A fatal check, since g indexes the unit records in the lines that follow and -1 would be out
    // of range.
    ASSERT_GE(g, 0);
    EXPECT_EQ(current(g, FACTOR_MILITIA), 1);
    EXPECT_EQ(current(g, FACTOR_INFANTRY), 0);
    // Five times Berlin's size of 2. The maxima come from the city and not from the single factor
    // that moved in.
    EXPECT_EQ(maximum(g, FACTOR_INFANTRY), 10);
    EXPECT_EQ(maximum(g, FACTOR_MILITIA), 10);
    EXPECT_EQ(current(6, FACTOR_MILITIA), 0);
    EXPECT_EQ(current(6, FACTOR_INFANTRY), 2);
    EXPECT_EQ(current(5, FACTOR_MILITIA), 3) << "a corps of one infantry is passed over";
    EXPECT_EQ(ainfo[kBerlin].city_controller, MAJOR_FRANCE);
    EXPECT_EQ(debug_log_lines(), Lines{"France Creating Garrison In Berlin"});
    EXPECT_EQ(before.unmarked_changes(), Lines{});
}

// The result is 0 and not -1: the city qualifies for a garrison but no corps has a factor to give.
// The refusal cases further down, where the city or the enemy rules it out, expect -1.
TEST_F(AiGarrisonCreation, ACorpsThatCannotSpareInfantryRaisesNoGarrison)
{
    corps(5, kBerlin, 1, 3);
    EXPECT_EQ(ai_create_garrison(MAJOR_FRANCE, kBerlin), 0);
    EXPECT_EQ(french_garrison(kBerlin), -1);
    EXPECT_EQ(current(5, FACTOR_MILITIA), 3);
}

TEST_F(AiGarrisonCreation, TheCapitalsOfSomeMinorsGetTwoInfantry)
{
    // Without this war Munich would be refused as the city of a nation at peace.
    set_at_war(MAJOR_FRANCE, kBavaria);
    // With no militia to offer, the corps pays in infantry: 4 less the double garrison of 2 leaves
    // 2.
    corps(5, kMunich, 4, 0);
    EXPECT_EQ(ai_create_garrison(MAJOR_FRANCE, kMunich), 2);
    EXPECT_EQ(current(french_garrison(kMunich), FACTOR_INFANTRY), 2);
    EXPECT_EQ(current(5, FACTOR_INFANTRY), 2);
}

TEST_F(AiGarrisonCreation, ALentCorpsRaisesTheGarrisonForItsLender)
{
    // Catches the messages the call puts up, so that the failure notice can be counted.
    ScriptedSeam seam;
    // France commands the corps but Bavaria lent it, and the garrison, the city and the log line
    // all follow the lender.
    corps(5, kBerlin, 3, 0).lender = kBavaria;
    EXPECT_EQ(ai_create_garrison(MAJOR_FRANCE, kBerlin), -1) << "no garrison class serves Bavaria";
    EXPECT_EQ(seam.count_messages("AI_GARRISON NOT CREATED"), 1);
    EXPECT_EQ(find_nation_garrison_in_area(-1, kBerlin), -1);

    // The class is all that was lacking. The failed call took nothing from the corps and logged
    // nothing, so the same call now succeeds and its line is the only one in the log.
    s.unit_class(6, "Minor Garrison", UNIT_KIND_GARRISON, kBavaria);
    EXPECT_EQ(ai_create_garrison(MAJOR_FRANCE, kBerlin), 1);
    // Passing -1 for the nation finds a garrison of any owner; a search for France's would miss
    // this one, which is Bavaria's.
    const int g = find_nation_garrison_in_area(-1, kBerlin);
    ASSERT_GE(g, 0);
    EXPECT_EQ(unit_info[g].nation, kBavaria);
    EXPECT_EQ(ainfo[kBerlin].city_controller, kBavaria);
    EXPECT_EQ(debug_log_lines(), Lines{"Bavaria Creating Garrison In Berlin"});
}

TEST_F(AiGarrisonCreation, ANationWhoseGarrisonsHoldNoMilitiaGivesInfantry)
{
    char* rules = nation_info[MAJOR_FRANCE].special_rules;
    rules[0] = '1';  // the nation has special rules at all
    rules[SPECIAL_RULE_NO_GARRISON_MILITIA] = '1';
    // The same 2+1 strength as corps 6 in the first test, where the militia moved. Under this rule
    // an infantry moves instead, which leaves 1+1.
    corps(5, kBerlin, 2, 1);
    EXPECT_EQ(ai_create_garrison(MAJOR_FRANCE, kBerlin), 1);
    const int g = french_garrison(kBerlin);
    EXPECT_EQ(current(g, FACTOR_INFANTRY), 1);
    EXPECT_EQ(current(g, FACTOR_MILITIA), 0);
    EXPECT_EQ(current(5, FACTOR_MILITIA), 1);
}

TEST_F(AiGarrisonCreation, ShipsBuildingInAnEnemyPortAreDestroyed)
{
    AINFO& berlin = ainfo[kBerlin];
    berlin.port = PORT_SMALL;
    berlin.pool_type[0] = FACTOR_HEAVY_SHIPS;
    berlin.pool_qty[0] = 2;
    // Due three turns ahead, so the ships are still under construction when the garrison takes the
    // city. Emptying the entry's quantity is what removes them.
    berlin.pool_turn[0] = game_state.turn + 3;
    corps(5, kBerlin, 3, 0);
    EXPECT_EQ(ai_create_garrison(MAJOR_FRANCE, kBerlin), 1);
    EXPECT_EQ(headlines_in_written_order(), Lines{"All Ships Being Built In Berlin Destroyed!"});
    EXPECT_EQ(berlin.pool_qty[0], 0);
}

// Berlin stands empty of Prussians, with a French corps of 3 infantry in
// its field box, until a case changes it.
struct RefusalCase {
    const char* name;
    // A plain function pointer, so the lambdas below can capture nothing; they reach the map
    // through the globals or the builder they are handed.
    void (*arrange)(ScenarioBuilder& s);
};

// GoogleTest finds this by the argument's type and prints the case name in a failure, where it
// would otherwise dump the struct's bytes. It has to stay in the same namespace as the struct.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class AiGarrisonRefusals : public AiGarrisonCreation, public ::testing::WithParamInterface<RefusalCase> {};

// The starting position alone would raise a garrison, as the ship test shows with the same corps,
// so each case adds the one reason for its refusal. The corps is placed before arrange runs.
TEST_P(AiGarrisonRefusals, NoGarrisonIsRaisedAndNoFactorMoves)
{
    corps(5, kBerlin, 3, 0);
    GetParam().arrange(s);
    EXPECT_EQ(ai_create_garrison(MAJOR_FRANCE, kBerlin), -1);
    EXPECT_EQ(french_garrison(kBerlin), -1);
    EXPECT_EQ(current(5, FACTOR_INFANTRY), 3);
}

// The last argument turns each case name into part of the test name, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, AiGarrisonRefusals,
    ::testing::Values(
        RefusalCase{"ACityNamedNone", [](ScenarioBuilder&) { std::strcpy(ainfo[kBerlin].city_name, "None"); }},
        RefusalCase{"ACityOfANationAtPeace",
                    [](ScenarioBuilder&) {
                        // The relation is stored once in each direction, so peace has to be
                        // written to both nations.
                        nation_info[MAJOR_FRANCE].relation[MAJOR_PRUSSIA] = RELATION_NEUTRAL;
                        nation_info[MAJOR_PRUSSIA].relation[MAJOR_FRANCE] = RELATION_NEUTRAL;
                    }},
        RefusalCase{"ABesiegedCity", [](ScenarioBuilder&) { ainfo[kBerlin].siege = 1; }},
        RefusalCase{"AnEnemyGarrisonInTheCity",
                    [](ScenarioBuilder& s) {
                        // The two infantry give the garrison strength, so the city is actually
                        // defended and not just occupied by an empty counter.
                        set_factor(s.unit(7, "Berlin", MAJOR_PRUSSIA, kGarrisonClass, kBerlin, AREALOC_CITY_FIRST),
                                   FACTOR_INFANTRY, 10, 2);
                    }},
        RefusalCase{"AnEnemyCorpsFacingTheCorps",
                    [](ScenarioBuilder& s) {
                        set_factor(s.unit(7, "Prussian", MAJOR_PRUSSIA, kCorpsClass, kBerlin, AREALOC_FIELD_OPPOSING),
                                   FACTOR_INFANTRY, 10, 2);
                    }}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

// A French corps of 3 infantry in the field of a city that has no garrison
// yet; each case makes the city one that is worth a new garrison or not.
struct NewGarrisonCase {
    const char* name;
    int area;
    void (*arrange)(ScenarioBuilder& s);
    // The result expected from the call, which is the number of factors moved. It also decides
    // whether a garrison must exist afterwards: above 0 one must, at 0 none may.
    int moved;
};

void PrintTo(const NewGarrisonCase& c, std::ostream* os) { *os << c.name; }

class AiNewGarrisons : public AiGarrisonCreation, public ::testing::WithParamInterface<NewGarrisonCase> {};

TEST_P(AiNewGarrisons, ANewGarrisonStandsOnlyWhereTheCityIsWorthIt)
{
    const NewGarrisonCase& c = GetParam();
    corps(5, c.area, 3, 0);
    c.arrange(s);
    EXPECT_EQ(ai_create_garrison(MAJOR_FRANCE, c.area), c.moved);
    EXPECT_EQ(french_garrison(c.area) >= 0, c.moved > 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AiNewGarrisons,
    ::testing::Values(
        NewGarrisonCase{"TheEnemysCapital", kBerlin, [](ScenarioBuilder&) {}, 1},
        NewGarrisonCase{"ThePreviousOwnersCapital", kMunich,
                        [](ScenarioBuilder& s) {
                            s.nation(kRecordingState, "Confederation", NATION_KIND_CREATABLE);
                            // The new state gets no capital of its own, so Munich can qualify only
                            // through its former owner, Bavaria, whose capital it still is. That
                            // also brings the double garrison of 2.
                            nation_info[kRecordingState].capital_area = -1;
                            // Every province is cleared before one is set, which leaves Munich's
                            // as the only one with a former owner.
                            for (int& owner : nation_info[kRecordingState].province_prev_owner) owner = -1;
                            nation_info[kRecordingState].province_prev_owner[kMunichProvince] = kBavaria;
                            ainfo[kMunich].nation = kRecordingState;
                            ainfo[kMunich].controller = kRecordingState;
                            ainfo[kMunich].city_controller = kRecordingState;
                            // Munich now belongs to the new state, so the war has to be with that
                            // state; one with Bavaria would not open the city.
                            set_at_war(MAJOR_FRANCE, kRecordingState);
                        },
                        2},
        NewGarrisonCase{"APortWithTheNationsFleet", kBrest,
                        [](ScenarioBuilder& s) { s.unit(8, "Fleet", MAJOR_FRANCE, kFleetClass, kBrest, AREALOC_PORT); },
                        1},
        NewGarrisonCase{"APortWithShipsBuilding", kBrest,
                        [](ScenarioBuilder&) {
                            // One light ship due in two turns is enough to make Brest worth a
                            // garrison. The same port with neither fleet nor ships building gives
                            // 0 in the case below.
                            ainfo[kBrest].pool_type[0] = FACTOR_LIGHT_SHIPS;
                            ainfo[kBrest].pool_qty[0] = 1;
                            ainfo[kBrest].pool_turn[0] = game_state.turn + 2;
                        },
                        1},
        NewGarrisonCase{"APortWithoutShips", kBrest, [](ScenarioBuilder&) {}, 0},
        NewGarrisonCase{"AnInlandCity", kChampagne, [](ScenarioBuilder&) {}, 0},
        NewGarrisonCase{"ACapitalWhoseCityTheNationHoldsAlready", kBerlin,
                        [](ScenarioBuilder& s) {
                            // A French corps already inside the city holds it, so even an enemy
                            // capital gets no new garrison.
                            set_factor(s.unit(7, "Corps", MAJOR_FRANCE, kCorpsClass, kBerlin, AREALOC_CITY_OPPOSING),
                                       FACTOR_INFANTRY, 10, 1);
                        },
                        0}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

// France's own garrison fed from (or handing back to) a corps of 10
// capacity in the same city.
struct FeedingCase {
    const char* name;
    int area;
    int city_size;  // size 1 leaves no room in the city box
    bool blockaded;
    int garrison_infantry;
    int corps_infantry;
    int corps_militia;
    // Counts a factor moved in either direction: a garrison going from 5 to 6 and one going from 3
    // to 2 both give 1, and garrison_after tells them apart.
    int moved;
    int garrison_after;  // infantry plus militia
};

void PrintTo(const FeedingCase& c, std::ostream* os) { *os << c.name; }

class AiGarrisonFeeding : public AiGarrisonCreation, public ::testing::WithParamInterface<FeedingCase> {};

TEST_P(AiGarrisonFeeding, TheGarrisonIsFedUpToItsSizeOrHandsAFactorBack)
{
    const FeedingCase& c = GetParam();
    // Set before garrison() is called, because that helper derives the maxima from it: 15 at size
    // 3, but 5 at size 1.
    ainfo[c.area].city_size = static_cast<std::int8_t>(c.city_size);
    ainfo[c.area].portblockade = c.blockaded ? 1 : 0;
    garrison(3, c.area, c.garrison_infantry);
    corps(5, c.area, c.corps_infantry, c.corps_militia);
    EXPECT_EQ(ai_create_garrison(MAJOR_FRANCE, c.area), c.moved);
    EXPECT_EQ(current(3, FACTOR_INFANTRY) + current(3, FACTOR_MILITIA), c.garrison_after);
    // Nothing may be lost or made on the way. A garrison fed from 5 to 6 by a corps of 4 leaves 4
    // + 5 - 6 = 3; one that hands a factor back from 3 to 2 leaves 4 + 3 - 2 = 5.
    EXPECT_EQ(current(5, FACTOR_INFANTRY) + current(5, FACTOR_MILITIA),
              c.corps_infantry + c.corps_militia + c.garrison_infantry - c.garrison_after);
}

// Feeding stops at 6 in a capital or a blockaded port and at 2 in an inland city. A corps of 1
// infantry and 4 militia may feed an existing garrison, although such a corps cannot found a new
// one. In the last case 9 infantry and 1 militia already fill the corps' 10, so the overfull city
// keeps its 3.
INSTANTIATE_TEST_SUITE_P(Cases, AiGarrisonFeeding,
                         ::testing::Values(FeedingCase{"ACapitalGarrisonOfFive", kParis, 3, false, 5, 4, 0, 1, 6},
                                           FeedingCase{"ACapitalGarrisonOfSix", kParis, 3, false, 6, 4, 0, 0, 6},
                                           FeedingCase{"ABlockadedPortGarrisonOfFive", kBrest, 3, true, 5, 4, 0, 1, 6},
                                           FeedingCase{"ACityGarrisonOfOne", kChampagne, 3, false, 1, 4, 0, 1, 2},
                                           FeedingCase{"ACityGarrisonOfTwo", kChampagne, 3, false, 2, 4, 0, 0, 2},
                                           FeedingCase{"ACorpsThatKeepsItsTwoInfantry", kChampagne, 3, false, 1, 2, 0, 0, 1},
                                           FeedingCase{"ACorpsOfMilitiaGivesMilitia", kChampagne, 3, false, 1, 1, 4, 1, 2},
                                           FeedingCase{"AFullCityBoxTakesAFactorBack", kParis, 1, false, 3, 4, 0, 1, 2},
                                           FeedingCase{"AFullCorpsTakesNothingBack", kParis, 1, false, 3, 9, 1, 0, 3}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

}  // namespace
}  // namespace ardensk
