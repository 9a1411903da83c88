// The computer's warships closing up on its transports, and empty
// transports sailing home, on the small query map: a French transport in
// the North Sea, warships in the Channel (a plain border away) and in
// Biscay (across a strait), and Brest the French port on the Channel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/naval/transport_escorts.h"
#include "model/headlines/debug_log.h"
#include "support/context_test.h"
#include "support/query_scenario.h"

namespace ardensk {
namespace {

using namespace query_scenario;

constexpr int kBiscay = 22;
constexpr int kTransport = 30;
constexpr int kCargo = 31;
constexpr int kChannelFleet = 32;
constexpr int kBiscayFleet = 33;
constexpr int kBritishFleet = 34;

// The two French fleets differ in the kind of border between them and the North Sea, and the
// British one shares the Channel with the first. That lets one transport test both the border rule
// and the nation rule.
class AiTransportEscorts : public ContextTest {
protected:
    void SetUp() override
    {
        build_held_in_summer(s);
        s.sea_area(kBiscay, "Biscay").weather_zone = WEATHER_ZONE_3;
        // The 2 makes this border a strait, which is what keeps the Biscay fleet where it is in
        // the first test.
        s.connect(kNorthSea, kBiscay, 2);
        place(s, kChannelFleet, kFrance, kFleetClass, kChannel, AREALOC_PORT, {{FACTOR_HEAVY_SHIPS, 5}});
        place(s, kBiscayFleet, kFrance, kFleetClass, kBiscay, AREALOC_PORT, {{FACTOR_HEAVY_SHIPS, 3}});
        place(s, kBritishFleet, kBritain, kFleetClass, kChannel, AREALOC_SEA_FLEET_FIRST, {{FACTOR_HEAVY_SHIPS, 9}});
        clear_debug_log();
    }

    // A French transport in the area, with a corps aboard when loaded.
    void transport_in(int area, bool loaded)
    {
        // The transport gets the same box, AREALOC_PORT, at sea and in Brest, so it is the area
        // that decides whether it counts as being at sea.
        COUNTER& t = place(s, kTransport, kFrance, kFleetClass, area, AREALOC_PORT, {{FACTOR_TRANSPORTS, 4}});
        if (!loaded) return;
        COUNTER& corps = s.unit_off_map(kCargo, "Fr 31", kFrance, kCorpsClass, LOCATION_ABOARD);
        // Loading is recorded on both sides: the corps names its carrier and the transport lists
        // the corps in its cargo. Keep the two in step when changing this.
        corps.carrier = kTransport;
        corps.slot = kTransport;
        t.cargo[0] = kCargo;
    }

    ScenarioBuilder s;
};

TEST_F(AiTransportEscorts, ALoadedTransportAtSeaDrawsTheFleetsOfThePlainBordersBesideIt)
{
    transport_in(kNorthSea, true);
    ai_gather_escorts_after_naval_moves(kFrance);
    EXPECT_EQ(unit_info[kChannelFleet].area, kNorthSea);
    EXPECT_EQ(unit_info[kChannelFleet].slot, AREALOC_PORT);
    EXPECT_EQ(unit_info[kBiscayFleet].area, kBiscay) << "across a strait";
    EXPECT_EQ(unit_info[kBritishFleet].area, kChannel) << "another nation's fleet";
    EXPECT_EQ(debug_log_lines(), std::vector<std::string>{"Moving Fr 32 To Transport At North Sea"});
}

TEST_F(AiTransportEscorts, AfterTheMovesAFleetFacingABattleStaysButAfterTheBattlesItJoins)
{
    transport_in(kNorthSea, true);
    // The flag stays set for both calls. The first leaves the fleet in the Channel, so the second
    // starts from the same position and only the entry point differs.
    ainfo[kChannel].battle_pending = 1;
    ai_gather_escorts_after_naval_moves(kFrance);
    EXPECT_EQ(unit_info[kChannelFleet].area, kChannel);
    ai_gather_escorts_after_naval_combat(kFrance);
    EXPECT_EQ(unit_info[kChannelFleet].area, kNorthSea);
}

TEST_F(AiTransportEscorts, AnEmptyTransportAtSeaSailsToTheNearestFriendlyPort)
{
    transport_in(kNorthSea, false);
    ai_gather_escorts_after_naval_moves(kFrance);
    EXPECT_EQ(unit_info[kTransport].area, kBrest);
    EXPECT_EQ(unit_info[kTransport].slot, AREALOC_PORT);
    EXPECT_EQ(unit_info[kChannelFleet].area, kChannel) << "an empty transport draws no escort";
    EXPECT_EQ(debug_log_lines(), std::vector<std::string>{"Moving Lone Transport Fr 30 To Brest"});
}

TEST_F(AiTransportEscorts, AnEmptyTransportWithoutAFriendlyPortKeepsItsPlace)
{
    transport_in(kNorthSea, false);
    // The blockade rules out Brest, the port the transport reached in the test before. The failed
    // search moves nothing but still writes a log line.
    ainfo[kBrest].portblockade = 1;
    ai_gather_escorts_after_naval_moves(kFrance);
    EXPECT_EQ(unit_info[kTransport].area, kNorthSea);
    EXPECT_EQ(debug_log_lines(), std::vector<std::string>{"Lone Transport Fr 30 Finds No Port From North Sea"});
}

TEST_F(AiTransportEscorts, ATransportInPortIsLeftAloneAfterTheMoves)
{
    // The empty transport is already in a port, so it neither sails nor draws the Channel fleet,
    // and nothing is logged.
    transport_in(kBrest, false);
    ai_gather_escorts_after_naval_moves(kFrance);
    EXPECT_EQ(unit_info[kTransport].area, kBrest);
    EXPECT_EQ(unit_info[kChannelFleet].area, kChannel);
    EXPECT_TRUE(debug_log_lines().empty());
}

}  // namespace
}  // namespace ardensk
