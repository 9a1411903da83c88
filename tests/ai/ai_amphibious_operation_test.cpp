// The computer's landings from the sea: the fixed reasons it turns an
// invasion down, each with its log line, the targets it passes over in
// silence, the second transport's threshold, and the raid's choice of port.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/naval/amphibious_operation.h"
#include "ai/naval/amphibious_raid.h"
#include "ai/naval/amphibious_sailing.h"
#include "games/player_record.h"
#include "model/areas/area_record.h"
#include "model/areas/geography.h"
#include "model/headlines/debug_log.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/tables/game_definition_record.h"
#include "rules/movement/unit_moves.h"
#include "rules/nations/nation_codes.h"
#include "support/case_print.h"
#include "support/context_test.h"
#include "support/golden_text.h"
#include "support/query_scenario.h"
#include "support/scenario_builder.h"

namespace ardensk {
namespace {

using namespace query_scenario;

// These numbers index nation_info and name the majors that the fixture adds to those of the shared
// query scenario.
constexpr int kSpain = 2;
constexpr int kTurkey = 4;
constexpr int kRussia = 5;
constexpr int kAustria = 6;

class AmphibiousOperation : public ContextTest {
protected:
    // Extends the shared summer scenario until no fixed reason against a landing holds by itself.
    // A case then switches on the one condition it is about, and the log line can be traced to it.
    AmphibiousOperation()
    {
        build_held_in_summer(s);
        s.nation(kSpain, "Spain", NATION_KIND_MAJOR);
        s.nation(kTurkey, "Turkey", NATION_KIND_MAJOR);
        s.nation(kRussia, "Russia", NATION_KIND_MAJOR);
        s.nation(kAustria, "Austria", NATION_KIND_MAJOR);
        for (int n : {kSpain, kTurkey, kRussia, kAustria}) {
            // -1 stands for no capital, so these nations have no area whose danger could influence
            // a decision. Their relations start neutral for the same reason.
            nation_info[n].capital_area = -1;
            nation_info[n].second_capital_area = -1;
            for (int m = 0; m < kNationCount; ++m) nation_info[n].relation[m] = RELATION_NEUTRAL;
        }
        for (int minor : {8, 12, 30, 31, 34, 70, 73, 78}) {
            s.nation(minor, "Minor", NATION_KIND_MINOR).capital_area = -1;
            nation_info[minor].second_capital_area = -1;
        }
        // -1 means no grand strategy. Several reasons depend on this value, and the cases that
        // need one set it themselves.
        nation_info[kFrance].ai_grand_strategy = -1;
        nation_info[kBritain].ai_grand_strategy = -1;
        // 1806 lies outside the special years of the cases: after 1805, before 1812 and well
        // before 1814.
        game_state.year = 1806;
        game_state.phase = 0;
        phase_defs[0].type = PHASE_NAVAL_MOVE;
        for (int n = 0; n < kMajorPowerCount; ++n) player_info[n].type = PLAYER_TYPE_MED_AI;
    }

    ScenarioBuilder s;
};

// A row of the rejection table. The setup is a plain function pointer because the rows are built
// before any fixture exists; it receives the fixture's builder when the test runs.
struct RejectionCase {
    const char* name;
    int nation;
    int target;
    void (*setup)(ScenarioBuilder&);
    std::vector<std::string> log;
};

// Googletest picks this overload up by argument type and prints the row's name in place of its raw
// bytes.
void PrintTo(const RejectionCase& c, std::ostream* os) { *os << c.name; }

class Rejection : public AmphibiousOperation, public ::testing::WithParamInterface<RejectionCase> {};

TEST_P(Rejection, EachFixedReasonEndsTheOperationWithItsOwnLine)
{
    const RejectionCase& c = GetParam();
    // The war is declared in both rows. That is a precondition of every case, because a war of one
    // side only ends the operation without a log line, as a later test shows.
    relate(c.nation, c.target, RELATION_WAR);
    c.setup(s);

    ai_amphibious_operation(c.nation, c.target);

    // Comparing the whole log proves two things: the expected reason was found, and the operation
    // stopped there without adding a second line.
    EXPECT_EQ(debug_log_lines(), c.log);
}

// Without a fleet and a corps in a port no route exists: the line that
// follows the fixed reasons.
const std::vector<std::string> kNoRoute = {"<AMPHIB OPTION NOT AVAILABLE>"};
// Several different political reasons share this line, so the row's name is what tells them apart.
const std::vector<std::string> kRisky = {"<AMPHIB OPTION DIPLOMATICALLY RISKY>"};
const std::vector<std::string> kNotNeeded = {"<AMPHIB OPTION NOT NEEDED>"};

// For rows whose reason is already given by the war that the test itself declares, or by the
// target alone.
void nothing(ScenarioBuilder&) {}
void spain_at_war_with_britain(ScenarioBuilder&) { relate(kSpain, kBritain, RELATION_WAR); }
// The same war as in the setup above, plus grand strategy 4 for France. That addition lifts the
// refusal, and Spain gets as far as looking for a route.
void france_invading_britain(ScenarioBuilder&)
{
    relate(kSpain, kBritain, RELATION_WAR);
    nation_info[kFrance].ai_grand_strategy = 4;
}
// Serves two rows. Against Britain the war with Austria is a danger in Turkey's rear and stops the
// landing; against Austria it is the very war being fought, and nothing stops it.
void turkey_at_war_with_austria(ScenarioBuilder&) { relate(kTurkey, kAustria, RELATION_WAR); }
// This setup and the next one straddle the boundary for target 78: not needed in 1811, allowed in
// 1812.
void year_1811(ScenarioBuilder&) { game_state.year = 1811; }
void year_1812(ScenarioBuilder&) { game_state.year = 1812; }
// The conqueror is nation 30 and not Britain, so a conquest by somebody else is enough to make the
// landing needless.
void nation_31_conquered(ScenarioBuilder&) { nation_info[30].relation[31] = RELATION_CONQUERED; }
// Makes the minor a French free state in both rows, so a rule that reads either side finds the
// same relation.
void french_minor_in_1805(int minor)
{
    game_state.year = 1805;
    nation_info[minor].relation[kFrance] = RELATION_FREE_STATE;
    nation_info[kFrance].relation[minor] = RELATION_FREE_STATE;
}
void minor_8_french_in_1805(ScenarioBuilder&) { french_minor_in_1805(8); }
// Spain's war with the minor is added to the French tie, and the landing stays diplomatically
// risky all the same.
void minor_12_french_and_fought_by_spain_in_1805(ScenarioBuilder&)
{
    french_minor_in_1805(12);
    nation_info[kSpain].relation[12] = RELATION_WAR;
}
// Here the acting nation is the minor Bavaria. A British corps of 6 infantry near Munich threatens
// its capital, which keeps it from sending troops overseas.
void minor_capital_threatened(ScenarioBuilder& s)
{
    constexpr int kSwabia = 43;  ///< Bavarian, 120 pixels from Munich
    s.land_area(kSwabia, "Swabia", kBavaria, kProvinceBavaria);
    place(s, 1, kBritain, kCorpsClass, kSwabia, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 6}});
}
// The fixture has already made this relation neutral. It is repeated here because the case depends
// on it.
void russia_without_73(ScenarioBuilder&) { nation_info[kRussia].relation[73] = RELATION_NEUTRAL; }
// The two rows disagree on purpose: Saxony counts itself a free state of Prussia, while Prussia's
// own row says war.
void saxony_held_by_prussia_at_war_with_it(ScenarioBuilder&)
{
    nation_info[kSaxony].relation[kPrussia] = RELATION_FREE_STATE;
    nation_info[kPrussia].relation[kSaxony] = RELATION_WAR;
}
// Just Prussia's row says war; Bavaria's row is left as it was. This is not enough for a fixed
// reason, so the case ends with the missing route.
void bavaria_fought_by_prussia_alone(ScenarioBuilder&) { nation_info[kPrussia].relation[kBavaria] = RELATION_WAR; }

// The rows ending in the missing route are the counterparts of the refusals: the operation passed
// all fixed reasons and stopped merely because there is no fleet and no corps to send. Pairs such
// as 1811 and 1812 for target 78 differ in one input, so a shifted boundary shows up in exactly
// one of them.
INSTANTIATE_TEST_SUITE_P(
    Cases, Rejection,
    ::testing::Values(
        RejectionCase{"SpainWhileAtWarWithBritain",
                      kSpain,
                      kBritain,
                      spain_at_war_with_britain,
                      {"<AMPHIB OPTION TOO RISKY> SPAIN VS GREAT BRITAIN"}},
        RejectionCase{"SpainWhileFranceInvadesBritainGoesOn", kSpain, kBritain, france_invading_britain, kNoRoute},
        RejectionCase{"RussiaWhileAtWarWithBritain",
                      kRussia,
                      kBritain,
                      nothing,
                      {"<AMPHIB OPTION TOO RISKY> RUSSIA VS GREAT BRITAIN"}},
        RejectionCase{"TurkeyWhileAtWarWithAustria",
                      kTurkey,
                      kBritain,
                      turkey_at_war_with_austria,
                      {"<AMPHIB OPTION TOO RISKY> TURKEY VS AUSTRIA"}},
        RejectionCase{"TurkeyAgainstAustriaItself", kTurkey, kAustria, turkey_at_war_with_austria, kNoRoute},
        RejectionCase{"RussiaAgainst34", kRussia, 34, nothing, kNotNeeded},
        RejectionCase{"BritainAgainst78Before1812", kBritain, 78, year_1811, kNotNeeded},
        RejectionCase{"BritainAgainst78In1812", kBritain, 78, year_1812, kNoRoute},
        RejectionCase{"ATargetAlreadyConquered", kBritain, 31, nation_31_conquered, kNotNeeded},
        RejectionCase{"BritainAgainstAFrenchMinorIn1805", kBritain, 8, minor_8_french_in_1805, kRisky},
        RejectionCase{"BritainAgainstAFrenchMinorSpainFightsIn1805", kBritain, 12,
                      minor_12_french_and_fought_by_spain_in_1805, kRisky},
        RejectionCase{"AMinorWithItsCapitalThreatened",
                      kBavaria,
                      kBritain,
                      minor_capital_threatened,
                      {"<AMPHIB OPTION TOO RISKY> MINOR CAPITAL THREATENED"}},
        RejectionCase{"RussiaAgainst70Without73", kRussia, 70, russia_without_73, {"<AMPHIB OPTION TOO RISKY>"}},
        RejectionCase{"AMinorHeldByAPowerAtWarWithIt", kBritain, kSaxony, saxony_held_by_prussia_at_war_with_it,
                      kRisky},
        RejectionCase{"AMinorFoughtByAPowerItsMasterIsAtPeaceWith",
                      kBavaria,
                      kBritain,
                      bavaria_fought_by_prussia_alone,
                      {"<AMPHIB OPTION NOT AVAILABLE>"}}),
    [](const ::testing::TestParamInfo<RejectionCase>& row) { return std::string(row.param.name); });

TEST_F(AmphibiousOperation, TargetsLeftAloneAndAWarOfOneSideOnlyLogNothing)
{
    // A full war in both rows, and still no line: target 32 is passed over in silence.
    relate(kBritain, 32, RELATION_WAR);
    ai_amphibious_operation(kBritain, 32);
    // Now a single row is at war. The operation against Saxony gives up without a word, which is
    // why the rejection test uses relate() for its wars.
    nation_info[kBritain].relation[kSaxony] = RELATION_WAR;
    ai_amphibious_operation(kBritain, kSaxony);

    EXPECT_TRUE(debug_log_lines().empty());
}

// Britain against Prussia from Kent: a fleet and a corps in the port,
// Prussia's army of 8 at Berlin on the North Sea coast, the landing.
class BritishLanding : public AmphibiousOperation {
protected:
    // Prussia's 8 infantry set the size of the force a landing needs. A test that wants an
    // undefended target moves unit 3 away again.
    BritishLanding()
    {
        relate(kBritain, kPrussia, RELATION_WAR);
        place(s, 3, kPrussia, kCorpsClass, kBerlin, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 8}});
        game_state.current_nation = kBritain;
    }

    // Puts unit 1 in Kent's port with its full movement left. Unit numbers 1 and 2 belong to these
    // two helpers, so the tests give other units different numbers.
    void british_fleet(int heavy, int transports)
    {
        COUNTER& f = place(s, 1, kBritain, kFleetClass, kKent, AREALOC_PORT,
                           {{FACTOR_HEAVY_SHIPS, heavy}, {FACTOR_TRANSPORTS, transports}});
        f.naval_flag = 1;
        f.movement = 8;
        f.movement_points = 8;
    }

    // Puts unit 2 in the field of the same area as the fleet's port, where it is available for
    // loading.
    void british_corps(int infantry)
    {
        COUNTER& c = place(s, 2, kBritain, kCorpsClass, kKent, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, infantry}});
        c.movement = 4;
        c.movement_points = 4;
    }
};

TEST_F(BritishLanding, AShipTargetWithTooFewCorpsInThePortIsCalledOffForWantOfForces)
{
    british_fleet(2, 4);
    // 3 infantry are far too few against the 8 at Berlin, although the fleet has transports.
    british_corps(3);

    ai_amphibious_operation(kBritain, kPrussia);

    expect_golden("ai/golden/amphibious_insufficient_forces.txt", debug_log_lines());
    // A cancelled operation must leave no trace on the map: the fleet is still in Kent and has
    // been given no interception order.
    EXPECT_EQ(unit_info[1].area, kKent);
    EXPECT_EQ(unit_info[1].intercept_mode, -1);
}

TEST_F(BritishLanding, CorpsAlreadyFightingInTheTargetsLandCallForReinforcementFromTheSea)
{
    british_fleet(2, 4);
    british_corps(3);
    // These 4 infantry already face Prussia's army in its own land, which turns the same weak
    // force from the previous test into a reinforcement.
    place(s, 7, kBritain, kCorpsClass, kBerlin, AREALOC_FIELD_OPPOSING, {{FACTOR_INFANTRY, 4}});

    ai_amphibious_operation(kBritain, kPrussia);

    expect_golden("ai/golden/amphibious_reinforcement.txt", debug_log_lines());
}

TEST_F(BritishLanding, ATargetWithoutDefendersNeedsASingleFactor)
{
    move_unit(3, -5, -5);  // Prussia's army to the force pool
    british_fleet(2, 4);
    // With nobody left to beat, a corps of 1 has to be enough.
    british_corps(1);

    ai_amphibious_operation(kBritain, kPrussia);

    int loading_lines = 0;
    // The log is searched for its key words and not compared in full, so the test holds whatever
    // else the operation reports on its way to the loading.
    for (const std::string& line : debug_log_lines()) {
        EXPECT_EQ(line.find("INSUFFICIENT FORCES"), std::string::npos) << line;
        if (line.find("Load") != std::string::npos) ++loading_lines;
    }
    EXPECT_EQ(loading_lines, 1) << "the operation comes to the loading";
}

// Describes one setting of the three values that decide whether Britain may go for a listed
// target.
struct RestrictionCase {
    const char* name;
    int coalition_ahead;  ///< Great Britain's NATION.coalition_superior
    int year;
    int grand_strategy;  ///< Great Britain's NATION.ai_grand_strategy
    bool rejected;
};

void PrintTo(const RestrictionCase& c, std::ostream* os) { *os << c.name; }

class RestrictedTarget : public BritishLanding, public ::testing::WithParamInterface<RestrictionCase> {};

TEST_P(RestrictedTarget, BritainKeepsAwayFromTheListedTargetsWhileTheCoalitionLeadsOrLate)
{
    const RestrictionCase& c = GetParam();
    nation_info[kBritain].coalition_superior = c.coalition_ahead;
    nation_info[kBritain].ai_grand_strategy = c.grand_strategy;
    game_state.year = c.year;
    british_fleet(2, 4);
    british_corps(3);

    ai_amphibious_operation(kBritain, kPrussia);

    // back() on an empty vector is undefined, so the test has to stop here if nothing was logged.
    ASSERT_FALSE(debug_log_lines().empty());
    // The comparison yields a bool that has to equal the expectation. In the allowed rows the
    // operation may end with some other line, as long as it is not this refusal.
    EXPECT_EQ(debug_log_lines().back() == "<AMPHIB OPTION NOT AVAILABLE> (TARGET AREA)Berlin", c.rejected)
        << debug_log_lines().back();
}

// Each refused row changes one value of the first row: the coalition's lead, the year or the
// strategy. The row with strategy 2 shows that not every strategy restrains Britain, while 4 does.
INSTANTIATE_TEST_SUITE_P(Cases, RestrictedTarget,
                         ::testing::Values(RestrictionCase{"Free", 0, 1806, -1, false},
                                           RestrictionCase{"CoalitionAhead", 1, 1806, -1, true},
                                           RestrictionCase{"After1813", 0, 1814, -1, true},
                                           RestrictionCase{"GrandStrategy4", 0, 1806, 4, true},
                                           RestrictionCase{"GrandStrategy2", 0, 1806, 2, false}),
                         [](const ::testing::TestParamInfo<RestrictionCase>& row) {
                             return std::string(row.param.name);
                         });

// A French corps near London in a British area; the sea area the Channel
// crossing watches is area 12.
struct DangerCase {
    const char* name;
    bool crossing_option;
    bool fleet_on_watch;
    bool area_held_by_britain;  ///< the corps stands in the homeland
    bool rejected;
};

void PrintTo(const DangerCase& c, std::ostream* os) { *os << c.name; }

class DangerAtHome : public BritishLanding, public ::testing::WithParamInterface<DangerCase> {};

TEST_P(DangerAtHome, KeepsBritainsCorpsHomeUnlessTheChannelIsWatched)
{
    const DangerCase& c = GetParam();
    constexpr int kEssex = 50;  ///< 495 pixels from London, 612 from Kent
    constexpr int kWatchSea = 12;
    s.option(0, "Use Lille Sea Crossing", c.crossing_option);
    s.sea_area(kWatchSea, "Narrow Seas").weather_zone = WEATHER_ZONE_3;
    // The province is British in all rows, and just the controller changes. This decides whether
    // the French corps counts as standing in the homeland or merely near London.
    s.land_area(kEssex, "Essex", kBritain, kProvinceBritain).controller =
        static_cast<std::int8_t>(c.area_held_by_britain ? kBritain : kFrance);
    place(s, 5, kFrance, kCorpsClass, kEssex, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 4}});
    // One heavy ship is enough to watch the crossing. The unit number 6 keeps it apart from the
    // landing fleet, which is unit 1.
    if (c.fleet_on_watch) place(s, 6, kBritain, kFleetClass, kWatchSea, AREALOC_PORT, {{FACTOR_HEAVY_SHIPS, 1}});
    british_fleet(2, 4);
    british_corps(3);

    ai_amphibious_operation(kBritain, kPrussia);

    ASSERT_FALSE(debug_log_lines().empty());
    EXPECT_EQ(debug_log_lines().back() == "<IMMINENT DANGER - AMPHIB OPTION NOT AVAILABLE>", c.rejected)
        << debug_log_lines().back();
}

// With the crossing option on, an unwatched sea means danger, and a fleet on watch removes it. A
// corps inside the homeland is a danger even with the watch in place. With the option off, the
// missing watch does not count, and a corps outside the homeland does not hold Britain back.
INSTANTIATE_TEST_SUITE_P(
    Cases, DangerAtHome,
    ::testing::Values(DangerCase{"OptionOnWithoutAWatch", true, false, false, true},
                      DangerCase{"OptionOnWithAWatch", true, true, false, false},
                      DangerCase{"OptionOnWithAWatchAndCorpsInTheHomeland", true, true, true, true},
                      DangerCase{"OptionOffWithoutCorpsInTheHomeland", false, false, false, false}),
    [](const ::testing::TestParamInfo<DangerCase>& row) { return std::string(row.param.name); });

struct BeachCase {
    int british_heavy;
    int french_heavy;
    bool stopped;
};

void PrintTo(const BeachCase& c, std::ostream* os)
{
    print_fields(os, "british", c.british_heavy, "french", c.french_heavy);
}

class EnemyAtTheBeach : public BritishLanding, public ::testing::WithParamInterface<BeachCase> {};

// Searching backwards from position 0 can match nowhere but at the start, so this is a prefix
// test. It is needed because the beach line goes on after the landing area.
bool starts_with(const std::string& line, const char* head) { return line.rfind(head, 0) == 0; }

TEST_P(EnemyAtTheBeach, StopsTheLandingBelowOneAndAQuarterTimesItsStrength)
{
    // No transports are given, since the check under test compares fighting strength at the
    // landing area.
    british_fleet(GetParam().british_heavy, 0);
    british_corps(3);
    place(s, 4, kFrance, kFleetClass, kNorthSea, AREALOC_PORT, {{FACTOR_HEAVY_SHIPS, GetParam().french_heavy}})
        .naval_flag = 1;

    ai_amphibious_operation(kBritain, kPrussia);

    const std::vector<std::string>& log = debug_log_lines();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(starts_with(log.back(), "<ENEMY FLEETS AT BEACH!> (LANDING AREA)North Sea"), GetParam().stopped)
        << log.back();
}

// Against 4 heavy ships Britain needs 4 x 1.25 = 5: exactly 5 goes ahead, 4 is stopped. Against 8
// it needs 10: 10 goes ahead, 9 is stopped. The bound itself therefore counts as strong enough.
INSTANTIATE_TEST_SUITE_P(Cases, EnemyAtTheBeach,
                         ::testing::Values(BeachCase{5, 4, false}, BeachCase{4, 4, true}, BeachCase{10, 8, false},
                                           BeachCase{9, 8, true}));

struct ThresholdCase {
    int needed;
    int loaded;
    bool second;
};

void PrintTo(const ThresholdCase& c, std::ostream* os) { print_fields(os, "needed", c.needed, "loaded", c.loaded); }

// The function decides from its two numbers alone, so no map or scenario is built for it.
class SecondTransport : public ::testing::TestWithParam<ThresholdCase> {};

TEST_P(SecondTransport, IsSoughtWhileTheLoadFallsShortOfHalfAgainTheNeed)
{
    EXPECT_EQ(ai_wants_second_transport(GetParam().needed, GetParam().loaded), GetParam().second);
}

// A need of 7 asks for 10.5: 11 loaded is enough, 10 is not. A need of 2 asks for 3, and 3 meets
// it exactly. A need of 1 asks for 1.5, so 1 falls short; rounding the half away would wrongly
// accept it.
INSTANTIATE_TEST_SUITE_P(Cases, SecondTransport,
                         ::testing::Values(ThresholdCase{7, 11, false}, ThresholdCase{7, 10, true},
                                           ThresholdCase{2, 3, false}, ThresholdCase{1, 1, true}));

}  // namespace
}  // namespace ardensk
