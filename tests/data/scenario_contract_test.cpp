// The demo scenario held against the numbering the rules rely on: each fixed
// nation, area, province, unit and class number in its role. A failure names
// the number and its role.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>

#include "built_scenario.h"
#include "model/queries/nation_queries.h"
#include "model/store/scenario_database.h"
#include "model/store/store.h"
#include "model/units/unit_names.h"

namespace ardensk {
namespace {

using test::named;

// The scenario is loaded once for the whole suite, into the global stores that the tests then
// read. The tests assign nothing to those records; one that did would change what later tests see,
// since nothing is loaded again between them.
class ScenarioContract : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(test::load_built_scenario(), DB_OK); }
};

// Looks through all 20 slots and does not stop at an empty one, so gaps in the list do no harm.
// Only a's own list is read: borders(a, b) says nothing about whether b lists a.
bool borders(int a, int b)
{
    for (int n = 0; n < 20; ++n)
        if (ainfo[a].neighbours[n] == b) return true;
    return false;
}

// Border types sit in the same slot as the neighbour they belong to, so the matching slot number
// serves both arrays. The first match wins, and -1 means that b is not in a's list.
int border_type_of(int a, int b)
{
    for (int n = 0; n < 20; ++n)
        if (ainfo[a].neighbours[n] == b) return ainfo[a].border_types[n];
    return -1;
}

// Both conditions must hold: a size above zero, and a name other than the placeholder "None".
bool has_city(int a) { return ainfo[a].city_size > 0 && std::strcmp(ainfo[a].city_name, "None") != 0; }

bool harbour_to_sea(int a)
{
    for (int n = 0; n < 20; ++n) {
        const int b = ainfo[a].neighbours[n];
        // The test for b >= 0 must come first, because empty slots hold -1 and would otherwise be
        // used as an index into ainfo. A sea neighbour alone is not enough; the border in the same
        // slot must also be of type 6.
        if (b >= 0 && ainfo[b].is_sea && ainfo[a].border_types[n] == 6) return true;
    }
    return false;
}

// One expected nation. The number and kind are checked for every row, while nullptr as name and -1
// as capital switch those two checks off.
struct NationRole {
    int nation;
    const char* name;  // nullptr: any name
    int kind;          // 0 minor, 1 major, 2 creatable
    int capital;       // -1: not fixed
    const char* role;
};

// The row for nation 7 asks for kind 0 and capital 77 and accepts any name. The row for nation 8
// asks only that the nation exists and is of kind 0.
const NationRole kNations[] = {
    {0, "France", 1, 107, "major power, capital Paris"},
    {1, "Great Britain", 1, 122, "major power, capital London"},
    {2, "Spain", 1, 70, "major power, capital Madrid"},
    {3, "Prussia", 1, 147, "major power, capital Berlin"},
    {4, "Turkey", 1, 572, "major power, capital Constantinople"},
    {5, "Russia", 1, 311, "major power, capital Moscow"},
    {6, "Austria", 1, 169, "major power, capital Vienna"},
    {7, nullptr, 0, 77, "Portugal, the minor at seat 7"},
    {8, nullptr, 0, -1, "minor with a seat"},
    {9, nullptr, 0, -1, "minor with a seat"},
    {11, nullptr, 0, -1, "minor landed on from sea 23"},
    {15, nullptr, 0, -1, "minor with a navy, base 404"},
    {31, nullptr, 0, 625, "minor whose fixed capital is 625"},
    {33, nullptr, 0, 416, "minor whose base is 416"},
    {34, nullptr, 0, 654, "minor whose fixed capital is 654"},
    {35, nullptr, 0, 665, "minor whose base is 665"},
    {36, nullptr, 0, 696, "minor whose fixed capital is 696"},
    {40, nullptr, 0, 513, "minor whose capital is 513"},
    {45, nullptr, 0, 729, "minor of Malta, base 729"},
    {47, nullptr, 0, 80, "minor of Gibraltar, base 80"},
    {63, "Poland", 2, 763, "the creatable state Poland"},
    {76, nullptr, 2, -1, "creatable free state"},
    {77, nullptr, 2, -1, "creatable free state"},
    {78, nullptr, 0, 776, "minor whose fixed capital is 776"},
};

TEST_F(ScenarioContract, NationsHoldTheirRoles)
{
    for (const NationRole& n : kNations) {
        const std::string what = named("nation", n.nation, n.role);
        // A missing record is reported and skipped before anything indexes it, so one gap in the
        // scenario does not hide the results for the rest of the table.
        if (!nation_info.used(n.nation)) {
            ADD_FAILURE() << what << " is missing";
            continue;
        }
        if (n.name != nullptr) { EXPECT_STREQ(nation_info[n.nation].name, n.name) << what; }
        EXPECT_EQ(nation_info[n.nation].kind, n.kind) << what;
        if (n.capital >= 0) { EXPECT_EQ(nation_info[n.nation].capital_area, n.capital) << what; }
    }
    // The table already fixes nations 0 to 6 as kind 1. A total of exactly 7 over all used records
    // therefore proves that no other nation is a major.
    int majors = 0;
    for (int n : nation_info.used_indices()) majors += nation_info[n].kind == 1 ? 1 : 0;
    EXPECT_EQ(majors, 7) << "exactly the nations 0..6 are major powers";
}

// Every free state and conquest of January 1805 answers its holder, and a
// minor that holds another is held by no one: Sweden holds Swedish
// Pomerania and Denmark holds Norway, never the other way round.
TEST_F(ScenarioContract, HeldNationsAnswerTheirHoldersAndMinorHoldersStayFree)
{
    // The last field is what controlling_power must return for the holder itself: its own number
    // for a major, -1 for a minor that nobody holds.
    struct Hold {
        int held, holder, holders_own_controller;
    };
    // In {15, 0, 0} France holds nation 15 and answers to itself. In {78, 35, -1} the holder is
    // the minor 35, which must have no controller of its own.
    const Hold holds[] = {{15, 0, 0}, {26, 0, 0}, {44, 0, 0}, {19, 0, 0}, {45, 1, 1},
                          {47, 1, 1}, {78, 35, -1}, {36, 33, -1}};
    for (const Hold& h : holds) {
        EXPECT_EQ(nation_info[h.held].controller, h.holder) << "nation " << h.held;
        EXPECT_EQ(controlling_power(h.holder), h.holders_own_controller) << "holder " << h.holder;
        // political_status answers through its reference arguments. Since partner starts at -1 and
        // every holder is 0 or more, an answer that was never filled in fails the comparison. The
        // code is not compared.
        int partner = -1, code = 0;
        political_status(h.held, partner, code);
        EXPECT_EQ(partner, h.holder) << "nation " << h.held;
    }
}

// Two majors on one place in a phase's order of play would leave one of
// them without a turn, and a computer loop waiting for it would never end.
TEST_F(ScenarioContract, EveryMajorHasItsOwnPlaceInEachOrderOfPlay)
{
    for (int group = 0; group < 6; ++group) {
        // The marks start afresh for each group, because a major may hold the same place in
        // different groups; only a clash within one group counts.
        bool taken[10] = {};
        for (int n : nation_info.used_indices()) {
            if (nation_info[n].kind != 1) continue;
            const int place = nation_info[n].play_order[group][1];
            // This has to be an ASSERT: the next lines use place as an index into the ten marks,
            // so a value such as -1 or 10 must end the test first.
            ASSERT_TRUE(place >= 0 && place < 10) << nation_info[n].name << " in group " << group;
            EXPECT_FALSE(taken[place]) << nation_info[n].name << " shares place " << place << " in group " << group;
            taken[place] = true;
        }
    }
}

// Names are compared exactly, including capitals and spaces, and the number found is left open.
// For "United States" this is the only check in these tests, as no row of kNations names it.
TEST_F(ScenarioContract, NationsLookedUpByName)
{
    for (const char* name : {"France", "Great Britain", "Spain", "Prussia", "Turkey", "Russia", "Austria", "United States", "Poland"}) {
        int found = -1;
        for (int n : nation_info.used_indices())
            if (found < 0 && std::strcmp(nation_info[n].name, name) == 0) found = n;
        EXPECT_GE(found, 0) << "no nation named \"" << name << "\"";
    }
}

TEST_F(ScenarioContract, NationsWithLandKeepToTheComputersBorderTable)
{
    // Sea areas are exempt, so their nation field may hold any number. For land, 78 is the last
    // number allowed and is itself in use, as the home nation of area 776.
    for (int a : ainfo.used_indices())
        if (!ainfo[a].is_sea) { EXPECT_LE(ainfo[a].nation, 78) << named("area", a, "land of a nation above 78"); }
}

enum Kind { LAND, SEA };
// Kept apart from -1, which the records themselves use for "none", so that a table row can leave
// an owner open without seeming to ask for an empty one. The area, province and unit tables share
// it.
constexpr int ANY = -2;

// False for port or city means "not checked", not "must have none". Only kind is compared in every
// row, so a false can stay even when the area has a port or a city.
struct AreaRole {
    int area;
    Kind kind;
    int owner;    // AINFO.nation, or ANY
    bool port;    // a port with a harbour to a sea
    bool city;
    const char* role;
};

// The Lisbon row asks for land of nation 7 with a port, a type 6 border to a sea, and a named
// city. The Antwerp row asks for land and a harbour but leaves the owner and the city open.
const AreaRole kAreas[] = {
    {2, SEA, ANY, false, false, "British home water where units never meet"},
    {3, SEA, ANY, false, false, "eastern North Sea"},
    {12, SEA, ANY, false, false, "the English Channel"},
    {23, SEA, ANY, false, false, "the sea off Morocco's capital"},
    {33, LAND, 2, false, true, "Spanish frontier fortress"},
    {37, LAND, 2, false, true, "Spanish goal 4G"},
    {41, LAND, ANY, false, false, "French 1813 supply"},
    {42, LAND, ANY, false, true, "French 1813 setup exception"},
    {45, LAND, ANY, false, true, "French 1813 setup exception"},
    {47, LAND, ANY, false, true, "French 1813 setup exception"},
    {51, LAND, ANY, false, true, "French 1813 setup exception"},
    {59, LAND, 2, false, false, "Seville"},
    {69, LAND, ANY, false, false, "French 1813 supply"},
    {70, LAND, 2, false, true, "Madrid"},
    {77, LAND, 7, true, true, "Lisbon"},
    {79, LAND, 2, true, true, "Cadiz"},
    {80, LAND, 47, true, true, "Gibraltar"},
    {81, LAND, 0, false, false, "French depot against Spain"},
    {83, LAND, 0, false, false, "French depot against Spain"},
    {92, LAND, ANY, true, false, "western Mediterranean port"},
    {93, LAND, 0, true, true, "Toulon"},
    {107, LAND, 0, false, true, "Paris"},
    {111, LAND, 0, false, false, "the French coast on the Channel"},
    {117, LAND, 0, true, true, "Brest"},
    {120, LAND, 1, true, true, "Portsmouth"},
    {121, LAND, 1, false, false, "Kent"},
    {122, LAND, 1, true, true, "London"},
    {146, LAND, 3, true, true, "Stettin"},
    {147, LAND, 3, false, true, "Berlin"},
    {151, LAND, ANY, false, true, "Kustrin"},
    {152, LAND, 3, false, false, "Konigsberg"},
    {154, LAND, ANY, true, true, "Danzig"},
    {158, LAND, ANY, false, true, "Glogau"},
    {168, LAND, ANY, false, false, "Strasbourg"},
    {169, LAND, 6, false, true, "Vienna"},
    {171, LAND, ANY, false, true, "a provincial capital"},
    {174, LAND, 6, true, true, "Trieste"},
    {180, LAND, 6, false, false, "Krakow"},
    {197, LAND, 6, false, false, "Lemberg"},
    {204, LAND, 6, false, false, "Temesvar"},
    {214, LAND, 5, false, false, "Grodno"},
    {215, LAND, 5, false, false, "Bialystok"},
    {216, LAND, 5, false, true, "Minsk"},
    {217, LAND, 5, false, false, "western Russia"},
    {218, LAND, 5, false, false, "western Russia"},
    {219, LAND, 5, false, false, "Podolia"},
    {222, LAND, ANY, true, true, "Ismail"},
    {223, LAND, 5, true, true, "Sevastopol"},
    {225, LAND, 5, false, false, "Kiev"},
    {229, LAND, 5, false, false, "Smolensk"},
    {232, LAND, 5, false, false, "Kovno"},
    {235, LAND, 5, false, false, "Riga"},
    {244, LAND, 5, false, true, "Vilna"},
    {260, LAND, 5, false, true, "Kaluga"},
    {272, LAND, 5, true, true, "St Petersburg"},
    {273, LAND, 5, false, false, "Vyborg"},
    {274, LAND, 5, false, false, "Karelia"},
    {279, LAND, 5, false, false, "Novgorod"},
    {280, LAND, 5, false, false, "Vitebsk"},
    {311, LAND, 5, false, true, "Moscow"},
    {400, LAND, ANY, true, false, "Antwerp"},
    {404, LAND, 15, true, true, "Amsterdam"},
    {408, LAND, ANY, false, false, "Erfurt"},
    {409, LAND, ANY, false, false, "Leipzig"},
    {410, LAND, 3, false, true, "Magdeburg"},
    {411, LAND, ANY, true, true, "Hamburg"},
    {415, LAND, ANY, false, false, "Holstein"},
    {416, LAND, 33, true, true, "Copenhagen"},
    {417, LAND, 3, false, false, "Breslau"},
    {418, LAND, 3, false, false, "Kolberg"},
    {419, LAND, 3, false, false, "Graudenz"},
    {425, LAND, 6, false, true, "Linz"},
    {432, LAND, 11, true, false, "Tangier"},
    {450, LAND, 12, true, false, "Algiers"},
    {462, LAND, 37, true, false, "Tunis"},
    {463, LAND, 38, true, false, "Tripoli"},
    {469, LAND, 39, true, false, "Benghazi"},
    {513, LAND, 40, true, true, "Alexandria"},
    {520, LAND, 4, false, false, "Gaza"},
    {522, LAND, 41, true, false, "Acre"},
    {558, LAND, 4, false, false, "the Asian shore of the Bosporus"},
    {572, LAND, 4, true, true, "Constantinople"},
    {584, LAND, 4, false, true, "Bucharest"},
    {606, LAND, ANY, true, false, "island port"},
    {622, LAND, ANY, true, false, "island port"},
    {625, LAND, 31, true, true, "Palermo"},
    {630, LAND, 30, true, true, "Naples"},
    {639, LAND, 28, true, false, "Livorno"},
    {641, LAND, 43, true, false, "Cagliari"},
    {643, LAND, 44, true, false, "Genoa"},
    {645, LAND, 35, true, true, "Karlskrona"},
    {647, LAND, 26, true, true, "Venice"},
    {654, LAND, 34, true, true, "Helsingfors"},
    {663, LAND, 35, false, false, "Uppsala"},
    {665, LAND, 35, true, true, "Stockholm"},
    {666, LAND, ANY, false, false, "Aland"},
    {670, LAND, ANY, false, false, "Scania"},
    {696, LAND, 36, true, true, "Christiania"},
    {697, SEA, ANY, false, false, "the Kattegat"},
    {698, SEA, ANY, false, false, "Baltic sea"},
    {699, SEA, ANY, false, false, "Baltic sea"},
    {701, SEA, ANY, false, false, "Baltic sea"},
    {702, SEA, ANY, false, false, "Baltic sea"},
    {703, SEA, ANY, false, false, "the western Baltic"},
    {712, LAND, 3, false, false, "Neisse"},
    {716, LAND, ANY, false, true, "Modlin"},
    {719, LAND, 6, false, false, "Prague"},
    {721, LAND, ANY, true, false, "Candia"},
    {727, SEA, ANY, false, false, "the Gulf of Tunis"},
    {729, LAND, 45, true, true, "Malta"},
    {730, SEA, ANY, false, false, "the Gulf of Sidra"},
    {732, SEA, ANY, false, false, "the sea off Tripoli"},
    {734, LAND, 74, true, false, "Corfu"},
    {735, SEA, ANY, false, false, "eastern Mediterranean"},
    {736, SEA, ANY, false, false, "eastern Mediterranean"},
    {753, LAND, 75, true, false, "Cattaro"},
    {757, LAND, 5, false, false, "Brest-Litovsk"},
    {763, LAND, 63, false, true, "Warsaw"},
    {764, LAND, 63, false, false, "Polish land"},
    {765, LAND, 63, false, false, "Polish land"},
    {768, LAND, 3, false, true, "Pillau"},
    {773, LAND, ANY, true, true, "Lubeck"},
    {774, LAND, ANY, true, true, "Wismar"},
    {775, LAND, ANY, true, false, "Rostock"},
    {776, LAND, 78, true, true, "Stralsund"},
};

TEST_F(ScenarioContract, AreasHoldTheirRoles)
{
    for (const AreaRole& r : kAreas) {
        const std::string what = named("area", r.area, r.role);
        if (!ainfo.used(r.area)) {
            ADD_FAILURE() << what << " is missing";
            continue;
        }
        const AINFO& a = ainfo[r.area];
        EXPECT_EQ(a.is_sea, r.kind == SEA ? 1 : 0) << what << ": land or sea";
        if (r.owner != ANY) { EXPECT_EQ(a.nation, r.owner) << what << ": home nation"; }
        if (r.port) {
            // A port takes two things that are stored separately, the port value of the area and a
            // harbour border in its neighbour list. Setting only one of them fails one of these
            // two checks.
            EXPECT_GT(a.port, 0) << what << ": port";
            EXPECT_TRUE(harbour_to_sea(r.area)) << what << ": harbour border (type 6) to a sea";
        }
        if (r.city) { EXPECT_TRUE(has_city(r.area)) << what << ": city"; }
        EXPECT_GE(a.outline_count, r.area == 0 ? 0 : 3) << what << ": outline";
    }
}

TEST_F(ScenarioContract, AreaZeroIsAnEmptySea)
{
    // The loops below index area 0 directly, so the test ends here if the record does not exist.
    ASSERT_TRUE(ainfo.used(0)) << "area 0, the dummy area";
    EXPECT_EQ(ainfo[0].is_sea, 1);
    // Looking at the first place of each box is enough to find units that are entered from the
    // front; -1 there stands for an empty box.
    for (int b = 0; b < AREALOC_BOX_COUNT; ++b) EXPECT_EQ(ainfo[0].loc_units[b][0], -1) << "area 0 holds no units";
    for (int n = 0; n < 20; ++n) EXPECT_EQ(ainfo[0].neighbours[n], -1) << "area 0 borders nothing";
}

TEST_F(ScenarioContract, AreasBelowTwentyAreTheBritishHomeWaters)
{
    // Numbers below 20 may stay unused, but one that is used must be a sea. Together with the loop
    // below this ties the range to the British coast from both sides: a new sea touching areas 120
    // to 122 needs a number below 20.
    for (int a = 0; a < 20; ++a)
        if (ainfo.used(a)) { EXPECT_EQ(ainfo[a].is_sea, 1) << named("area", a, "British home water"); }
    for (int a : {120, 121, 122}) {
        for (int n = 0; n < 20; ++n) {
            const int b = ainfo[a].neighbours[n];
            if (b >= 0 && ainfo[b].is_sea) { EXPECT_LT(b, 20) << named("area", a, "British home coast") << " borders sea " << b; }
        }
    }
}

// A border to be found in the list of area a. The order of the two numbers matters, because the
// type is read from that side as well.
struct LinkRole {
    int a;
    int b;
    int type;  // -1: any type
    const char* role;
};

// The row {730, 463, 6} starts from the sea, so the harbour type is looked up in sea 730's list.
// AreasHoldTheirRoles asks for area 463's harbour from the land side, so both lists must carry
// type 6.
const LinkRole kLinks[] = {
    {12, 121, -1, "the Channel off Kent"},
    {12, 111, -1, "the Channel off the French coast"},
    {23, 432, -1, "the sea before Morocco's capital"},
    {697, 416, -1, "the Kattegat off Copenhagen"},
    {703, 416, -1, "the western Baltic off Copenhagen"},
    {727, 462, -1, "the Gulf of Tunis off Tunis"},
    {732, 463, -1, "the sea off Tripoli"},
    {730, 463, 6, "Tripoli's harbour on the Gulf of Sidra"},
    {572, 558, 2, "the Bosporus"},
    {663, 665, 0, "Uppsala and Stockholm"},
    {757, 763, -1, "Brest-Litovsk next to Warsaw"},
    {617, 619, -1, "Bosnia next to Ragusa (nation 65)"},
    {415, 434, -1, "Holstein next to Danish Schleswig"},
};

TEST_F(ScenarioContract, FixedBordersExist)
{
    for (const LinkRole& l : kLinks) {
        const std::string what = named("border", l.a, l.role) + " with " + std::to_string(l.b);
        EXPECT_TRUE(borders(l.a, l.b)) << what << " is missing";
        if (l.type >= 0) { EXPECT_EQ(border_type_of(l.a, l.b), l.type) << what; }
    }
    // Each area keeps its own list, so the ban has to be tested from both ends.
    EXPECT_FALSE(borders(699, 666)) << "areas 699 and 666 are never adjacent";
    EXPECT_FALSE(borders(666, 699)) << "areas 699 and 666 are never adjacent";
}

// The number must appear as a capital among the provinces and must not appear among the nations.
// One matching province is enough, while every used nation is compared.
TEST_F(ScenarioContract, ProvincialCapital171IsNoNationalCapital)
{
    bool provincial = false;
    for (int p : province_info.used_indices()) provincial = provincial || province_info[p].capital_area == 171;
    EXPECT_TRUE(provincial) << "area 171 is some province's capital";
    for (int n : nation_info.used_indices()) EXPECT_NE(nation_info[n].capital_area, 171) << "area 171 is no nation's capital";
}

struct ProvinceRole {
    int province;
    int owner;  // ANY: not fixed
    const char* role;
};

// Owners here are the holders at the start, which can differ from an area's home nation: province
// 79 belongs to nation 3, yet area 763 inside it has nation 63 as its home in kAreas.
const ProvinceRole kProvinces[] = {
    {0, 0, "French home province"}, {1, 0, "French home province"}, {2, 0, "French home province"},
    {3, 0, "French home province"}, {4, 0, "French home province"}, {5, 0, "French home province"},
    {7, 0, "French home province"}, {23, ANY, "contested German province"}, {25, 1, "British home province"},
    {26, 1, "British home province"}, {27, 1, "British home province"}, {47, 6, "Tyrol"},
    {62, 3, "Ansbach"}, {63, ANY, "Hanover"}, {72, ANY, "Holland"}, {73, 6, "Austrian dominance province"},
    {77, 3, "Polish province held by Prussia"}, {79, 3, "Polish province of Warsaw"}, {81, 3, "East Frisia"},
    {83, 6, "Dalmatia"}, {87, 4, "Turkish dominance province"}, {88, 4, "Turkish dominance province"},
    {89, 6, "East Galicia"}, {90, 6, "West Galicia"}, {91, 5, "Lithuania"}, {92, 5, "Volhynia"},
    {93, 5, "Podolia"}, {96, 5, "Russia's core"}, {102, 4, "Turkish dominance province"}, {105, ANY, "Bessarabia"},
    {106, 5, "Russian retreat province"}, {107, 5, "Russian dominance province"}, {109, 4, "Turkish feudal home"},
    {110, 4, "Turkish feudal home"}, {111, 4, "Turkish feudal home"}, {114, 4, "Turkish feudal home"},
    {121, 5, "Russian dominance province"}, {124, 4, "Turkish dominance province"},
};

TEST_F(ScenarioContract, ProvincesHoldTheirRoles)
{
    for (const ProvinceRole& p : kProvinces) {
        const std::string what = named("province", p.province, p.role);
        if (!province_info.used(p.province)) {
            ADD_FAILURE() << what << " is missing";
            continue;
        }
        if (p.owner != ANY) { EXPECT_EQ(province_info[p.province].owner, p.owner) << what; }
    }
    EXPECT_EQ(ainfo[763].province, 79) << "area 763 lies in province 79";
    // All 150 slots are searched, but only 0 to 144 may be marked with 1. A mark at 145, for
    // example, fails, while unmarked slots up to 149 pass.
    for (int p = 0; p < 150; ++p)
        if (nation_info[63].kingdom_provinces[p] == 1) { EXPECT_LT(p, 145) << "Poland's provinces lie within 0..144"; }
    // These seven provinces must be marked as Poland's. Further marks are allowed as long as they
    // keep within the range checked above.
    for (int p : {77, 79, 90, 91, 92, 93, 105}) EXPECT_EQ(nation_info[63].kingdom_provinces[p], 1) << named("province", p, "of Poland");
}

// One expected unit. Its kind is not stored in the unit but reached through its class, so moving
// the unit to another class, or changing that class, can break the row.
struct UnitRole {
    int unit;
    int nation;
    int kind;  // UNIT_CLASS kind
    const char* printed;  // how the rules' fixed texts name it: the nation and the display name; nullptr: any
    const char* role;
};

// Of the kinds used here 0 is a corps, 1 a fleet and 5 a leader. The two rows with a printed name
// also depend on the nation's name: "Prussia I Corps" is "Prussia", a space and the display name
// "I Corps".
const UnitRole kUnits[] = {
    {9, 0, 0, nullptr, "French corps for Brest"},
    {10, 0, 0, nullptr, "French corps for Toulon"},
    {46, 1, 0, nullptr, "British corps at home"},
    {47, 1, 0, nullptr, "British corps kept in supply"},
    {49, 1, 0, nullptr, "British corps for London"},
    {60, 1, 1, nullptr, "British transport fleet"},
    {120, 2, 5, nullptr, "Spanish leader taken prisoner in 1812"},
    {123, 3, 0, "Prussia I Corps", "Prussian corps lent to France"},
    {151, 4, 0, nullptr, "Turkish feudal unit"},
    {154, 4, 0, nullptr, "Turkish feudal unit"},
    {157, 4, 0, nullptr, "Turkish feudal unit"},
    {228, 6, 0, "Austria I Corps", "Austrian corps lent to France"},
    {262, ANY, 0, nullptr, "corps standing in Norway"},
};

TEST_F(ScenarioContract, UnitsHoldTheirRoles)
{
    for (const UnitRole& u : kUnits) {
        const std::string what = named("unit", u.unit, u.role);
        if (!unit_info.used(u.unit)) {
            ADD_FAILURE() << what << " is missing";
            continue;
        }
        const COUNTER& c = unit_info[u.unit];
        if (u.nation != ANY) { EXPECT_EQ(c.nation, u.nation) << what; }
        EXPECT_EQ(unit_classes[c.class_index].kind, u.kind) << what;
        if (u.printed != nullptr) {
            EXPECT_EQ(std::string(nation_info[c.nation].name) + " " + get_unit_display_name(u.unit), u.printed) << what;
        }
    }
    EXPECT_GT(unit_info[60].factors[FACTOR_HEAVY_SHIPS][COUNTER::factor_current], 0) << "unit 60 carries heavy ships";
    for (int u : {151, 154, 157}) {
        // The two characters are checked differently: the first may be anything but '0', the
        // second must be exactly '4'.
        EXPECT_NE(unit_info[u].type_code[0], '0') << named("unit", u, "feudal");
        EXPECT_EQ(unit_info[u].type_code[1], '4') << named("unit", u, "feudal");
    }
    // The table leaves the nation of unit 262 open and fixes only its kind; its place is fixed
    // here. Area 696 is also the capital that kNations demands for nation 36.
    EXPECT_EQ(unit_info[262].area, 696) << "unit 262 stands in Norway";
    // "France Holds Spanish VARLOSSE and 4I Prisoner" names unit 120 in capitals.
    std::string leader = get_unit_display_name(120);
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF, and a letter outside ASCII can be negative in a plain char.
    for (char& ch : leader) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(leader, "VARLOSSE");
}

TEST_F(ScenarioContract, UnitZeroIsTheDummyRecord)
{
    ASSERT_TRUE(unit_info.used(0)) << "unit 0, the dummy record";
    // The kind is found through the dummy's class_index, so even this record must point to a class
    // whose kind is none of the three.
    const int kind = unit_classes[unit_info[0].class_index].kind;
    EXPECT_TRUE(kind != 1 && kind != 2 && kind != 3) << "unit 0 is neither fleet, garrison nor depot";
    EXPECT_LT(unit_info[0].area, 0) << "unit 0 stands on no area";
}

TEST_F(ScenarioContract, TheLeaderAuvrenacServesFrance)
{
    // He is searched for by display name, and his unit number is left free. If several units bore
    // the name, the last one visited would be the one checked.
    int found = -1;
    for (int u : unit_info.used_indices())
        if (std::strcmp(get_unit_display_name(u), "Auvrenac") == 0) found = u;
    // Ends the test when nobody matched, because found would still be -1 and the lines below use
    // it as an index.
    ASSERT_GE(found, 0) << "the French leader \"Auvrenac\" is missing";
    EXPECT_EQ(unit_info[found].nation, 0);
    EXPECT_EQ(unit_classes[unit_info[found].class_index].kind, 5);
}

TEST_F(ScenarioContract, MarkerClassesAreNoUnitsClasses)
{
    // Classes 67 and 68 exist for their pictures alone: they need a bitmap name, and no used unit
    // may point to them. A new unit class must therefore not take either number.
    for (int c : {67, 68}) {
        ASSERT_TRUE(unit_classes.used(c)) << named("class", c, "port marker");
        EXPECT_NE(unit_classes[c].bitmap[0], '\0') << named("class", c, "port marker") << " picture";
        for (int u : unit_info.used_indices()) EXPECT_NE(unit_info[u].class_index, c) << named("unit", u, "uses a marker class");
    }
    // 127 is the top of a signed 8-bit range: a class numbered 127 passes, one numbered 128 fails.
    for (int c : unit_classes.used_indices()) EXPECT_LE(c, 127) << "class numbers fit COUNTER.class_index";
}

TEST_F(ScenarioContract, EveryNationWithUnitsHasItsClasses)
{
    // The flags start again for each major, so a class of one nation cannot fill a gap in another.
    // All five kinds, 0 to 3 and 5, must turn up; kind 4 is not asked for.
    for (int n = 0; n < 7; ++n) {
        bool corps = false, fleet = false, garrison = false, depot = false, leader = false;
        for (int c : unit_classes.used_indices()) {
            if (unit_classes[c].nation != n) continue;
            corps = corps || unit_classes[c].kind == 0;
            fleet = fleet || unit_classes[c].kind == 1;
            garrison = garrison || unit_classes[c].kind == 2;
            depot = depot || unit_classes[c].kind == 3;
            leader = leader || unit_classes[c].kind == 5;
        }
        EXPECT_TRUE(corps && fleet && garrison && depot && leader) << named("nation", n, "major") << " lacks a class kind";
    }
    bool minor_garrison = false;
    for (int c : unit_classes.used_indices()) {
        const int n = unit_classes[c].nation;
        // The check with used(n) comes before the lookup, since a class may carry a nation number
        // that has no record. One garrison class belonging to any nation of kind 0 is enough.
        minor_garrison = minor_garrison || (unit_classes[c].kind == 2 && nation_info.used(n) && nation_info[n].kind == 0);
    }
    EXPECT_TRUE(minor_garrison) << "a garrison class of no major, for the minors";
}

TEST_F(ScenarioContract, OptionsByIndexAndByName)
{
    for (int slot : {2, 10, 19, 20}) EXPECT_TRUE(option_table.used(slot)) << named("option", slot, "fixed slot");
    // The 26 characters compared are the leading G and the 25 of the name, so whatever follows the
    // name in the record is left open.
    EXPECT_EQ(std::strncmp(option_table[20].text, "GAlternate Dominant Powers", 26), 0) << "option 20";
    for (const char* name : {"Fog Of War", "Music", "Sound Effects", "Always Show Ranges", "PBEM Quick Combat", "Privateers",
                             "Leader Casualties", "Economic Manipulation", "PBEM-HotSeat Passwords",
                             "Third Party Combat System", "Political Shading", "Guard Commitment", "Show Possible Moves",
                             "Allow Option Changes During Game", "See AI Moves", "Allow PBEM Host GA Functions",
                             "Winter Land Movement", "Alternate Dominant Powers", "Map Scroll Delay", "Use Lille Sea Crossing"}) {
        int found = -1;
        for (int o : option_table.used_indices()) {
            std::string key = option_table[o].text;
            // The name lies between the first character, which is dropped, and the first full
            // stop. For "GMusic." the stop is at 6, so five characters from 1 give "Music";
            // without a stop the rest of the text is taken. The text must not be empty, or substr
            // throws.
            key = key.substr(1, key.find('.') == std::string::npos ? std::string::npos : key.find('.') - 1);
            if (found < 0 && key == name) found = o;
        }
        EXPECT_GE(found, 0) << "option \"" << name << "\" is missing";
        // These two options are also held to a kind, 1 for the scroll delay and 0 for the sea
        // crossing. The test on found keeps a missing option from being used as index -1.
        if (found >= 0 && std::strcmp(name, "Map Scroll Delay") == 0) { EXPECT_EQ(option_table[found].kind, 1) << name; }
        if (found >= 0 && std::strcmp(name, "Use Lille Sea Crossing") == 0) { EXPECT_EQ(option_table[found].kind, 0) << name; }
    }
    // Unlike the options above, these are read by position, so reordering rule_options breaks the
    // check even if both names are still there.
    EXPECT_STREQ(rule_options[0].name, "wqmnw rules");
    EXPECT_STREQ(rule_options[4].name, "Standard Combat");
}

// The start date is kept twice, as text in the header and as numbers in the game state, and both
// must agree. Months count from 0, so "January" goes with month 0, while turns count from 1.
TEST_F(ScenarioContract, HeaderAndClockStartInJanuary1805)
{
    EXPECT_STREQ(db_header.scenario_name, "1805 Classic");
    EXPECT_STREQ(db_header.start_year, "1805");
    EXPECT_STREQ(db_header.start_month, "January");
    // Only the presence of the two file names is checked here, not their spelling or whether the
    // files exist.
    EXPECT_NE(db_header.map_picture[0], '\0');
    EXPECT_NE(db_header.table_file[0], '\0');
    EXPECT_EQ(game_state.turn, 1);
    EXPECT_EQ(game_state.month, 0);
    EXPECT_EQ(game_state.year, 1805);
    EXPECT_EQ(game_state.phase, 0);
}

}  // namespace
}  // namespace ardensk
