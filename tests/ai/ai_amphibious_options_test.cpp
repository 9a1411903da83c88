// The naval planner's amphibious passes on a small map: which nations each
// pass hands to the amphibious operation and which ports it raids, in and
// out of winter, for restrained sea powers, and under the fixed targets.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ai/knowledge/nation_record.h"
#include "ai/naval/amphibious_options.h"
#include "games/player_record.h"
#include "model/areas/area_record.h"
#include "model/headlines/debug_log.h"
#include "model/store/store.h"
#include "support/case_print.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;
using Choices = AiAmphibiousChoices;

// Nation numbers come first and area numbers after them. Both are plain ints, and a Choices list
// may hold either: nations for the option passes, areas for the raids.
constexpr int kBritain = MAJOR_GREAT_BRITAIN;
constexpr int kRussia = MAJOR_RUSSIA;
constexpr int kPortugal = 7;
constexpr int kHolland = 8;    ///< a spared minor
constexpr int kDenmark = 33;
constexpr int kSaxony = 41;    ///< not spared, like Bavaria
constexpr int kFarMinor = 66;  ///< on the first fixed list only

constexpr int kLondon = 122;
constexpr int kGibraltar = 80;
constexpr int kCopenhagen = 416;
constexpr int kStockholm = 665;
constexpr int kRiga = 272;
constexpr int kMunich = 300;
constexpr int kDresden = 301;
constexpr int kAntwerp = 400;  ///< a French port
constexpr int kDanzig = 773;   ///< a Baltic port raided while Copenhagen is held
constexpr int kOpenSea = 20;

// Lets a table row name the pass it exercises, as the passes are separate functions; run() turns
// the name into the call.
enum class Pass { w1, w2, w3, s1, raids, s2, s3, s4, s5 };

Choices run(Pass pass, int nation)
{
    switch (pass) {
    case Pass::w1: return ai_amphibious_options_w1(nation);
    case Pass::w2: return ai_amphibious_options_w2(nation);
    case Pass::w3: return ai_amphibious_options_w3(nation);
    case Pass::s1: return ai_amphibious_options_s1(nation);
    case Pass::raids: return ai_amphibious_raids(nation);
    case Pass::s2: return ai_amphibious_options_s2(nation);
    case Pass::s3: return ai_amphibious_options_s3(nation);
    case Pass::s4: return ai_amphibious_options_s4(nation);
    case Pass::s5: return ai_amphibious_options_s5(nation);
    }
    // Reached for no named pass. It gives the function a result on every path, and leaving out a
    // default label lets the compiler point to a pass missing from the switch.
    return {};
}

// The seven majors and six minors, each minor with a land area of its own,
// Britain's and Russia's ports, a French port and an open sea, in June
// 1806; Britain's plan is 0 and no seat is the computer's.
class AiAmphibiousOptions : public ContextTest {
protected:
    void SetUp() override
    {
        for (int major = 0; major < kMajorPowerCount; ++major)
            s.nation(major, kMajorPowerNames[major], NATION_KIND_MAJOR);
        for (int minor : {kPortugal, kHolland, kDenmark, kBavaria, kSaxony, kFarMinor})
            s.nation(minor, "Minor", NATION_KIND_MINOR);
        add_french_classes(s);
        s.land_area(kMunich, "Munich", kBavaria, 60);
        s.land_area(kDresden, "Dresden", kSaxony, 61);
        s.land_area(kLondon, "London", kBritain, 62);
        s.land_area(kGibraltar, "Gibraltar", kBritain, 63);
        s.land_area(kCopenhagen, "Copenhagen", kDenmark, 64);
        s.land_area(kStockholm, "Stockholm", kBritain, 65);
        s.land_area(kRiga, "Riga", kRussia, 66);
        // Of the areas built here, just Antwerp and Danzig are given a port value, which makes
        // them the possible targets of the raid tests.
        s.land_area(kAntwerp, "Antwerp", MAJOR_FRANCE, 67).port = PORT_SMALL;
        s.land_area(kDanzig, "Danzig", MAJOR_FRANCE, 68).port = PORT_SMALL;
        s.sea_area(kOpenSea, "Open Sea");
        game_state.year = 1806;
        game_state.month = 5;
        // Two different strategy fields are in play. This one is the plan read for the fixed
        // targets; the one in nation_info, set to 4 on the next line, bears on the fifth stronger
        // pass. A test has to change the one its rule reads.
        ai_nation[kBritain].grand_strategy = 0;
        nation_info[kBritain].ai_grand_strategy = 4;
        // Building the map may have logged something. The raid tests compare the entire log and
        // need it to start empty.
        clear_debug_log();
    }
    // The box decides the role of the corps: AREALOC_FIELD_FIRST places it in the field,
    // AREALOC_CITY_FIRST in the city. The winter and raid rules depend on that difference.
    COUNTER& corps(int id, int nation, int area, int box, int infantry)
    {
        COUNTER& u = s.unit(id, "Corps", nation, kCorpsClass, area, box);
        set_factor(u, FACTOR_INFANTRY, infantry, infantry);
        u.movement = u.movement_points = 3;
        return u;
    }
    // The box is AREALOC_PORT even when the area is the open sea, so the area alone tells whether
    // the fleet lies in harbour. The interception mode starts at -1, meaning none.
    COUNTER& fleet(int id, int nation, int area, int heavy, int light)
    {
        COUNTER& u = s.unit(id, "Fleet", nation, kFleetClass, area, AREALOC_PORT);
        set_factor(u, FACTOR_HEAVY_SHIPS, heavy, heavy);
        set_factor(u, FACTOR_LIGHT_SHIPS, light, light);
        u.movement = u.movement_points = 6;
        u.intercept_mode = -1;
        return u;
    }
    ScenarioBuilder s;
};

// A row gives the pass, the month counted from 0, and the nations it should hand on to the
// amphibious operation.
struct WinterCase {
    const char* what;
    Pass pass;
    int month;
    Choices handed;
};

void PrintTo(const WinterCase& c, std::ostream* os) { *os << c.what; }

class AiAmphibiousWinter : public AiAmphibiousOptions, public ::testing::WithParamInterface<WinterCase> {};

// Britain is at war with Bavaria, where it has no troops, and holds a
// foothold in Saxony, whose own corps still defend it.
TEST_P(AiAmphibiousWinter, WinterStopsTheWarBranchesButNotTheFoothold)
{
    const WinterCase& c = GetParam();
    set_at_war(kBritain, kBavaria);
    // No war with Saxony is declared. The British corps in the field and the Saxon corps in the
    // city are what keep the foothold open.
    corps(10, kBritain, kDresden, AREALOC_FIELD_FIRST, 4);
    corps(11, kSaxony, kDresden, AREALOC_CITY_FIRST, 2);
    game_state.month = c.month;
    EXPECT_EQ(run(c.pass, kBritain), c.handed);
}

// Bavaria comes from the war branch and disappears in December, January and February. Saxony comes
// from the foothold branch and stays in all months tried. The first and fifth stronger passes do
// not hand on Saxony even in June, so their winter result is empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, AiAmphibiousWinter,
    ::testing::Values(WinterCase{"first weaker pass in June", Pass::w1, 5, {kBavaria, kSaxony}},
                      WinterCase{"first weaker pass in January", Pass::w1, 0, {kSaxony}},
                      WinterCase{"first stronger pass in June", Pass::s1, 5, {kBavaria}},
                      WinterCase{"first stronger pass in December", Pass::s1, 11, {}},
                      WinterCase{"second stronger pass in June", Pass::s2, 5, {kBavaria, kSaxony}},
                      WinterCase{"second stronger pass in February", Pass::s2, 1, {kSaxony}},
                      WinterCase{"fifth stronger pass in June", Pass::s5, 5, {kBavaria}},
                      WinterCase{"fifth stronger pass in January", Pass::s5, 0, {}}));

// Holds the ships of France at sea and the expected result of two passes, since the same fleet can
// be enough for one and too small for the other.
struct FranceCase {
    int heavy;
    int light;
    Choices weaker;
    Choices stronger;
};

void PrintTo(const FranceCase& c, std::ostream* os) { print_fields(os, "heavy", c.heavy, "light", c.light); }

class AiAmphibiousFrance : public AiAmphibiousOptions, public ::testing::WithParamInterface<FranceCase> {};

// Britain's navy counts 21 (10 heavy, 1 light); France's fleets are at sea.
TEST_P(AiAmphibiousFrance, FranceWeighsBritainWhenItsFleetsAtSeaExceedHalfOfBritainsNavy)
{
    const FranceCase& c = GetParam();
    // A heavy ship counts double: 10 x 2 + 1 = 21, so half of Britain's navy is 10.5.
    fleet(20, kBritain, kLondon, 10, 1);
    // The row without ships creates no unit at all, instead of a fleet with zero factors.
    if (c.heavy + c.light > 0) fleet(21, MAJOR_FRANCE, kOpenSea, c.heavy, c.light);
    EXPECT_EQ(ai_amphibious_options_w3(MAJOR_FRANCE), c.weaker);
    EXPECT_EQ(ai_amphibious_options_s4(MAJOR_FRANCE), c.stronger);
    // The pass is meant for France. Britain gets nothing from it, whatever fleets are on the map.
    EXPECT_TRUE(ai_amphibious_options_w3(kBritain).empty());
}

// 5 heavy ships count 10, just below 10.5, so the weaker pass stays empty while the stronger one
// already accepts Britain. One light ship more makes 11, and both accept. Without ships at sea
// neither does.
INSTANTIATE_TEST_SUITE_P(Cases, AiAmphibiousFrance,
                         ::testing::Values(FranceCase{5, 0, {}, {kBritain}}, FranceCase{5, 1, {kBritain}, {kBritain}},
                                           FranceCase{0, 0, {}, {}}));

// The coalition value goes into coalition_superior, where 1 means that the nation's coalition is
// ahead.
struct RestraintCase {
    const char* what;
    int nation;
    int year;
    int coalition;
    Choices handed;
};

void PrintTo(const RestraintCase& c, std::ostream* os) { *os << c.what; }

class AiAmphibiousRestraint : public AiAmphibiousOptions, public ::testing::WithParamInterface<RestraintCase> {};

// The nation is at war with Holland (spared) and Bavaria (not).
TEST_P(AiAmphibiousRestraint, ARestrainedSeaPowerSparesTheListedMinors)
{
    const RestraintCase& c = GetParam();
    set_at_war(c.nation, kHolland);
    set_at_war(c.nation, kBavaria);
    game_state.year = c.year;
    nation_info[c.nation].coalition_superior = c.coalition;
    // The first weaker and the first stronger pass must agree, so one expected list serves both.
    EXPECT_EQ(ai_amphibious_options_w1(c.nation), c.handed);
    EXPECT_EQ(ai_amphibious_options_s1(c.nation), c.handed);
}

// Holland is the spared minor and Bavaria the control, handed on in each row. Britain is freed
// when the year is 1814 and its coalition is ahead: the first two rows each lack one of these
// conditions, and the third has both. Russia ahead is likewise restrained in 1813 and free in
// 1814. France gets both minors even in 1806 with no lead.
INSTANTIATE_TEST_SUITE_P(
    Cases, AiAmphibiousRestraint,
    ::testing::Values(RestraintCase{"Britain ahead in 1813", kBritain, 1813, 1, {kBavaria}},
                      RestraintCase{"Britain not ahead in 1814", kBritain, 1814, 0, {kBavaria}},
                      RestraintCase{"Britain ahead in 1814", kBritain, 1814, 1, {kHolland, kBavaria}},
                      RestraintCase{"Russia ahead in 1813", kRussia, 1813, 1, {kBavaria}},
                      RestraintCase{"Russia ahead in 1814", kRussia, 1814, 1, {kHolland, kBavaria}},
                      RestraintCase{"France is never restrained", MAJOR_FRANCE, 1806, 0, {kHolland, kBavaria}}));

// Step 1 passes over a spared nation at war with Britain outside winter;
// the fixed list of step 2 then leaves it out too, but not in winter.
TEST_F(AiAmphibiousOptions, TheFifthPassesFixedListKeepsOutOnlyTheSparedNationAtWarOutsideWinter)
{
    // Replaces the fixture's 4. With 4 the fixed list adds nothing to this pass, as the Portugal
    // test below shows: its result is the one nation at war.
    nation_info[kBritain].ai_grand_strategy = 0;
    set_at_war(kBritain, kHolland);
    set_at_war(kBritain, kBavaria);
    // In June Holland is missing although it is on the list, because step 1 has just passed it
    // over. Bavaria is there through the war, and the others come from the fixed list.
    EXPECT_EQ(ai_amphibious_options_s5(kBritain), (Choices{MAJOR_FRANCE, MAJOR_PRUSSIA, kDenmark, kBavaria, kFarMinor}));
    // In January the war branch is closed. Bavaria drops out with it, and Holland returns, since
    // nothing passed it over before the list was read.
    game_state.month = 0;
    EXPECT_EQ(ai_amphibious_options_s5(kBritain), (Choices{MAJOR_FRANCE, MAJOR_PRUSSIA, kHolland, kDenmark, kFarMinor}));
}

// While Spain is computer-played the first passes spare Portugal; the
// fifth spares it only for Spain itself.
TEST_F(AiAmphibiousOptions, PortugalIsSparedOnlyWhereItsListSaysSo)
{
    // The sparing depends on the type of Spain's player and not on Spain's relations, which are
    // left alone.
    player_info[MAJOR_SPAIN].type = PLAYER_TYPE_MED_AI;
    set_at_war(kBritain, kPortugal);
    EXPECT_TRUE(ai_amphibious_options_w1(kBritain).empty());
    // The second stronger pass does not spare Portugal, so the same war that gave nothing on the
    // line above now hands it on.
    EXPECT_EQ(ai_amphibious_options_s2(kBritain), Choices{kPortugal});
    EXPECT_EQ(ai_amphibious_options_s5(kBritain), Choices{kPortugal});
}

// The four numbers count corps, not factors. The strategy is Britain's even in the rows where
// Russia is the nation asking.
struct FixedCase {
    const char* what;
    int nation;
    int strategy;
    int at_london;
    int at_gibraltar;
    int at_copenhagen;
    int russians_at_riga;
    bool fixed;
};

void PrintTo(const FixedCase& c, std::ostream* os) { *os << c.what; }

class AiAmphibiousFixedTargets : public AiAmphibiousOptions, public ::testing::WithParamInterface<FixedCase> {};

// The nation is at war with Holland and with nation 66, both on the first
// fixed list; only Holland is on the second.
TEST_P(AiAmphibiousFixedTargets, TheFixedListsNeedCorpsReadyInTheStrategysPorts)
{
    const FixedCase& c = GetParam();
    ai_nation[kBritain].grand_strategy = c.strategy;
    // Shared by all calls of add() through the reference capture, so corps placed in different
    // ports get different unit numbers.
    int id = 30;
    auto add = [&](int nation, int area, int count) {
        for (int i = 0; i < count; ++i) corps(id++, nation, area, AREALOC_FIELD_FIRST, 3);
    };
    add(kBritain, kLondon, c.at_london);
    add(kBritain, kGibraltar, c.at_gibraltar);
    add(kBritain, kCopenhagen, c.at_copenhagen);
    add(kRussia, kRiga, c.russians_at_riga);
    set_at_war(c.nation, kHolland);
    set_at_war(c.nation, kFarMinor);
    // The condition is checked by itself first and then through the two passes that depend on it.
    // A failure thus shows whether the condition or one of the lists is wrong.
    EXPECT_EQ(ai_amphibious_fixed_targets(c.nation), c.fixed);
    EXPECT_EQ(ai_amphibious_options_w2(c.nation), c.fixed ? (Choices{kHolland, kFarMinor}) : Choices{});
    // Nation 66 is at war too, but it is missing from the second list and must not appear here.
    EXPECT_EQ(ai_amphibious_options_s3(c.nation), c.fixed ? Choices{kHolland} : Choices{});
}

// Under plan 0 two corps at London and none at Gibraltar open the lists, while a single corps at
// London does not. The row with plan 2 fails with one corps already at Gibraltar. Plan 4 accepts
// two at London despite a corps at Gibraltar, and also two at Copenhagen. Russia needs plan 4 and
// two corps at Riga. Plan 1 and France are refused with the same two corps at London that suffice
// in the first row.
INSTANTIATE_TEST_SUITE_P(
    Cases, AiAmphibiousFixedTargets,
    ::testing::Values(FixedCase{"two at London, none at Gibraltar", kBritain, 0, 2, 0, 0, 0, true},
                      FixedCase{"one already at Gibraltar", kBritain, 2, 2, 1, 0, 0, false},
                      FixedCase{"one at London", kBritain, 0, 1, 0, 0, 0, false},
                      FixedCase{"plan 1", kBritain, 1, 2, 0, 0, 0, false},
                      FixedCase{"plan 4 with two at London", kBritain, 4, 2, 1, 0, 0, true},
                      FixedCase{"plan 4 with two at Copenhagen", kBritain, 4, 0, 0, 2, 0, true},
                      FixedCase{"Russia under plan 4 with two at Riga", kRussia, 4, 0, 0, 0, 2, true},
                      FixedCase{"Russia under plan 0", kRussia, 0, 2, 0, 0, 2, false},
                      FixedCase{"France", MAJOR_FRANCE, 0, 2, 0, 0, 0, false}));

// Here the expected list holds area numbers, and a port can occur in it twice.
struct RaidCase {
    const char* what;
    bool allied;
    bool fleets_at_danzig;
    int copenhagen_holder;
    Choices raided;
};

void PrintTo(const RaidCase& c, std::ostream* os) { *os << c.what; }

class AiAmphibiousRaids : public AiAmphibiousOptions, public ::testing::WithParamInterface<RaidCase> {};

// French fleets lie in Antwerp with 3 French factors in its city; Danzig's
// city holds 2 French factors.
TEST_P(AiAmphibiousRaids, PortsWithEnemyFleetsOrTheBalticPortsAreRaidedWhileBritainAndRussiaAreAllied)
{
    const RaidCase& c = GetParam();
    set_at_war(kBritain, MAJOR_FRANCE);
    // The alliance is written in Britain's row alone, and the raids of Britain go by it.
    if (c.allied) nation_info[kBritain].relation[kRussia] = RELATION_ALLIED;
    fleet(40, MAJOR_FRANCE, kAntwerp, 2, 0);
    // These corps are in the city box on purpose: garrisons do not forbid a raid, troops in the
    // field do.
    corps(41, MAJOR_FRANCE, kAntwerp, AREALOC_CITY_FIRST, 3);
    corps(42, MAJOR_FRANCE, kDanzig, AREALOC_CITY_FIRST, 2);
    if (c.fleets_at_danzig) fleet(43, MAJOR_FRANCE, kDanzig, 1, 0);
    // The cast takes its type from the field itself, so it stays right if the width of the field
    // changes.
    ainfo[kCopenhagen].city_controller = static_cast<decltype(ainfo[kCopenhagen].city_controller)>(c.copenhagen_holder);
    EXPECT_EQ(ai_amphibious_raids(kBritain), c.raided);
    std::vector<std::string> lines;
    // One line is expected for each raid and not for each port, so a port chosen twice has to be
    // logged twice.
    for (int area : c.raided)
        lines.push_back(std::string("<AMPHIB RAID OPTION AVAILABLE> (TARGET AREA)") + ainfo[area].name);
    EXPECT_EQ(debug_log_lines(), lines);
}

// Without the alliance nothing is raided, even with fleets in both ports and Copenhagen in British
// hands. A Danish Copenhagen leaves Antwerp, chosen for its fleets. A British one adds Danzig as a
// Baltic port without any fleet there. In the last row Russia holds Copenhagen and a fleet lies in
// Danzig, so both rules pick it and it appears twice.
INSTANTIATE_TEST_SUITE_P(
    Cases, AiAmphibiousRaids,
    ::testing::Values(RaidCase{"not allied", false, true, kBritain, {}},
                      RaidCase{"Copenhagen Danish", true, false, kDenmark, {kAntwerp}},
                      RaidCase{"Copenhagen British", true, false, kBritain, {kAntwerp, kDanzig}},
                      RaidCase{"Danzig twice", true, true, kRussia, {kAntwerp, kDanzig, kDanzig}}));

// French troops in Antwerp's field forbid the raid, whatever lies in port.
TEST_F(AiAmphibiousOptions, APortWithEnemyTroopsInItsFieldIsNotRaided)
{
    set_at_war(kBritain, MAJOR_FRANCE);
    nation_info[kBritain].relation[kRussia] = RELATION_ALLIED;
    fleet(40, MAJOR_FRANCE, kAntwerp, 2, 0);
    corps(41, MAJOR_FRANCE, kAntwerp, AREALOC_CITY_FIRST, 3);
    // This one factor in the field is the difference from the cases above in which Antwerp is
    // raided.
    corps(42, MAJOR_FRANCE, kAntwerp, AREALOC_FIELD_FIRST, 1);
    EXPECT_TRUE(ai_amphibious_raids(kBritain).empty());
    // The port is passed over in silence, with no line to explain the refusal.
    EXPECT_TRUE(debug_log_lines().empty());
}

}  // namespace
}  // namespace ardensk
