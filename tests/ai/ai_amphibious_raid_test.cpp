// The computer's raid from the sea: the port it starts from, taken first in
// area order, barred by winter in the winter zone and by distance, and the
// corps that must outnumber the raided city's garrison; and the sailing of
// the transports of a landing.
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
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/query_scenario.h"
#include "support/scenario_builder.h"

namespace ardensk {
namespace {

using namespace query_scenario;

// Three French ports off the Channel: Calais 9 (720 pixels from Kent),
// Brest 11 (480 from it) and a far port 30 (1804 from it). Kent's city
// holds a British garrison of 2.
constexpr int kCalais = 9;
constexpr int kFarPort = 30;
constexpr int kGarrison = 2;

// GoogleTest builds a fresh fixture for each test, so the constructor gives every case the same
// June turn of 1806, with a computer France facing a human Britain. Tests then call forces_at for
// the ports they need and start the raid or the sailing directly.
class AmphibiousRaid : public ContextTest {
protected:
    AmphibiousRaid()
    {
        build_held_in_summer(s);
        game_state.year = 1806;
        game_state.month = 5;
        game_state.phase = 0;
        phase_defs[0].type = PHASE_NAVAL_MOVE;
        game_state.current_nation = kFrance;
        player_info[kFrance].type = PLAYER_TYPE_MED_AI;
        player_info[kBritain].type = PLAYER_TYPE_HUMAN;
        ainfo[kChannel].weather_zone = WEATHER_ZONE_3;
        // Only Calais and the far port are created and linked to the Channel in this loop. Brest
        // gets nothing here but its weather zone below, so a change to these ports does not reach
        // it.
        for (int port : {kCalais, kFarPort}) {
            s.land_area(port, "Port", kFrance, kProvinceFrance).port = PORT_MEDIUM;
            ainfo[port].controller = kFrance;
            ainfo[port].city_controller = kFrance;
            s.connect(port, kChannel, BORDER_PORT_LINK);
        }
        // Each port gets a different zone so that the month alone can tell them apart: the cases
        // bar Calais in December and January, while Brest in the second zone still sails in
        // January and February.
        ainfo[kCalais].weather_zone = WEATHER_ZONE_1;
        ainfo[kBrest].weather_zone = WEATHER_ZONE_2;
        ainfo[kFarPort].weather_zone = WEATHER_ZONE_3;
        // The garrison takes unit number 1. Its 2 factors are the strength a French corps has to
        // exceed: 2 infantry stay in port, 2 infantry and 1 militia make 3 and sail.
        place(s, 1, kBritain, kGarrisonClass, kKent, AREALOC_CITY_FIRST, {{FACTOR_INFANTRY, kGarrison}});
    }

    // A French fleet with transports and a corps beside it in the port.
    void forces_at(int port, int infantry, int militia = 0)
    {
        COUNTER& f = place(s, next_id++, kFrance, kFleetClass, port, AREALOC_PORT,
                           {{FACTOR_HEAVY_SHIPS, 2}, {FACTOR_TRANSPORTS, 4}});
        f.naval_flag = 1;
        f.movement = 8;
        f.movement_points = 8;
        COUNTER& c = place(s, next_id++, kFrance, kCorpsClass, port, AREALOC_FIELD_FIRST,
                           {{FACTOR_INFANTRY, infantry}, {FACTOR_MILITIA, militia}});
        // The infantry maximum is fixed at 6 whatever count is passed in, so a case with 0
        // infantry means a corps that has room for infantry but none present.
        c.factors[FACTOR_INFANTRY][COUNTER::factor_maximum] = 6;
        c.movement = 4;
        c.movement_points = 4;
    }

    ScenarioBuilder s;
    // Numbers start at 2 because the British garrison is unit 1. Each call of forces_at uses two,
    // fleet first: the first call makes fleet 2 and corps 3, the second fleet 4 and corps 5. The
    // tests below rely on these numbers.
    int next_id = 2;
};

struct PortCase {
    const char* name;
    std::vector<int> ports;  ///< ports with a fleet and a corps, in this order
    int month;               ///< 0 January .. 11 December
    int year;
    int infantry;
    int militia;
    int port;  ///< the raid's port, -1 for none
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in a
// failure; without it the parameter would appear as raw bytes.
void PrintTo(const PortCase& c, std::ostream* os) { *os << c.name; }

class RaidPort : public AmphibiousRaid, public ::testing::WithParamInterface<PortCase> {};

TEST_P(RaidPort, TheFirstPortInAreaOrderThatPassesEveryTestLaunchesTheRaid)
{
    const PortCase& c = GetParam();
    game_state.month = static_cast<std::int8_t>(c.month);
    game_state.year = c.year;
    // Units are numbered in the order of the list, not of the areas. With Brest listed before
    // Calais, Brest owns fleet 2 and Calais fleet 4, yet Calais (9) is expected before Brest (11),
    // so neither unit order nor distance may decide.
    for (int port : c.ports) forces_at(port, c.infantry, c.militia);

    const RaidStart start = ai_find_raid_start(kFrance, kKent);

    EXPECT_EQ(start.port, c.port);
    // Without a port there is no fleet to look up, so the fleet and the sea are checked only when
    // a raid is expected.
    if (c.port != -1) {
        EXPECT_EQ(unit_info[start.fleet].area, c.port);
        EXPECT_EQ(start.sea, kChannel);
    }
}

// The names become part of the test names through the lambda at the end, so they must be unique
// and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, RaidPort,
    ::testing::Values(
        PortCase{"TheFirstInAreaOrderEvenWhenALaterOneLiesNearer", {kBrest, kCalais}, 5, 1806, 3, 0, kCalais},
        PortCase{"NotInTheWinterZoneInJanuary", {kBrest, kCalais}, 0, 1806, 3, 0, kBrest},
        PortCase{"NotInTheWinterZoneInDecember", {kCalais}, 11, 1806, 3, 0, -1},
        PortCase{"TheSecondWinterZoneSailsInFebruary", {kBrest}, 1, 1806, 3, 0, kBrest},
        PortCase{"NotFurtherThan1000", {kFarPort}, 5, 1806, 3, 0, -1},
        PortCase{"AFarPortIsPassedOver", {kFarPort, kBrest}, 5, 1806, 3, 0, kBrest},
        PortCase{"ACorpsNoStrongerThanTheGarrisonDoesNotSail", {kBrest}, 5, 1806, kGarrison, 0, -1},
        PortCase{"OneFactorMoreSails", {kBrest}, 5, 1806, kGarrison, 1, kBrest},
        PortCase{"WithoutInfantryBefore1813NoCorpsSails", {kBrest}, 5, 1812, 0, 3, -1},
        PortCase{"WithoutInfantryFrom1813ItMay", {kBrest}, 5, 1813, 0, 3, kBrest}),
    [](const ::testing::TestParamInfo<PortCase>& row) { return std::string(row.param.name); });

TEST_F(AmphibiousRaid, AnAreaWithoutEnemyShipsOrCityFactorsIsNotRaided)
{
    forces_at(kBrest, 3);
    ai_amphibious_raid(kFrance, kLondon);

    EXPECT_TRUE(debug_log_lines().empty());
    // Fleet 2 still has -1, no target, so the raid was dropped before any order was written.
    EXPECT_EQ(unit_info[2].intercept_mode, -1);
}

TEST_F(AmphibiousRaid, ARaidFromItsPortComesToTheLoadingAndEndsWithALineOfItsOwn)
{
    forces_at(kBrest, 3);

    ai_amphibious_raid(kFrance, kKent);

    const std::vector<std::string>& log = debug_log_lines();
    // This stops the test before back() and log[0] are read from a log that is too short.
    ASSERT_GE(log.size(), 2u);
    const std::string& last = log.back();
    // Both endings are accepted, and the last line tells which one happened. A cancelled raid must
    // leave exactly two lines and the fleet in Brest; a launched one must name the loaded factors
    // first and the sailing last.
    if (last == "<AMPHIB RAID OP CANCELED>") {
        EXPECT_EQ(log, (std::vector<std::string>{"Could Not Load Transport (Not Enough Trn Factors?)", last}));
        EXPECT_EQ(unit_info[2].area, kBrest);
    } else {
        EXPECT_NE(log[0].find(" Factors Loaded On "), std::string::npos) << log[0];
        EXPECT_EQ(last, std::string("Moving Amphib Raid Fleet ") + unit_info[2].name + " To Channel");
        // The fleet keeps the raided land area as its target, not the Channel it sails to, so the
        // landing can still be told from the fleet's own record.
        EXPECT_EQ(unit_info[2].intercept_mode, kKent);
        EXPECT_EQ(unit_info[2].movement_points, 0);
    }
}

TEST_F(AmphibiousRaid, TransportsThatCannotReachTheBeachArePlacedThereWithoutMovementLeft)
{
    constexpr int kLoneSea = 272;  ///< a sea no route leads to
    s.sea_area(kLoneSea, "Lone Sea").weather_zone = WEATHER_ZONE_3;
    forces_at(kBrest, 3);
    forces_at(kFarPort, 3);

    // Numbers 2 and 4 are the two fleets; 3 and 5 are the corps made beside them. The single-fleet
    // test below passes -1 in place of the second fleet.
    ai_sail_transports(kFrance, 2, 4, kLoneSea, kKent);

    for (int fleet : {2, 4}) {
        EXPECT_EQ(unit_info[fleet].area, kLoneSea) << "fleet " << fleet;
        EXPECT_EQ(unit_info[fleet].slot, AREALOC_PORT) << "fleet " << fleet;
        EXPECT_EQ(unit_info[fleet].movement_points, 0) << "fleet " << fleet;
    }
    // Two fleets are moved but a single line is logged. It names the first fleet and the land area
    // Kent, not the sea where the fleets end up.
    EXPECT_EQ(debug_log_lines(),
              std::vector<std::string>{std::string("Moving Amphib Fleet ") + unit_info[2].name + " To Kent"});
}

TEST_F(AmphibiousRaid, ATransportWithinReachSailsToTheBeachAndStopsThere)
{
    forces_at(kBrest, 3);

    ai_sail_transports(kFrance, 2, -1, kChannel, kKent);

    EXPECT_EQ(unit_info[2].area, kChannel);
    // The fleet started with 8 movement points, so whatever the short trip from Brest left over is
    // forfeited on arrival.
    EXPECT_EQ(unit_info[2].movement_points, 0);
    EXPECT_EQ(unit_info[3].area, kBrest) << "the corps ashore stays";
}

}  // namespace
}  // namespace ardensk
