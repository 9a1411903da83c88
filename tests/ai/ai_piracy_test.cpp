// The computer's privateers on a small sea: France at war with Prussia,
// whose trade is worth raiding, French light squadrons in the Channel and
// Brest, a French port with a garrison, to come home to.
#include <gtest/gtest.h>

#include <cstring>

#include "ai/naval/piracy.h"
#include "model/headlines/debug_log.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;

constexpr int kChannel = 20;
constexpr int kBrest = 117;

class AiPiracy : public PlacementScenario {
protected:
    void SetUp() override
    {
        // Great Britain and Prussia are added below but France is not, so the base scenario has to
        // be in place before the wars are declared.
        PlacementScenario::SetUp();
        s.nation(MAJOR_GREAT_BRITAIN, "Great Britain", NATION_KIND_MAJOR);
        s.nation(MAJOR_PRUSSIA, "Prussia", NATION_KIND_MAJOR);
        s.option(0, "Privateers", true);
        set_at_war(MAJOR_FRANCE, MAJOR_PRUSSIA);
        // Great Britain is an enemy too and has three times Prussia's trade, 30 against 10, so
        // neither peace nor poor trade can explain why it is not raided.
        set_at_war(MAJOR_FRANCE, MAJOR_GREAT_BRITAIN);
        nation_info[MAJOR_PRUSSIA].domestic_trade = 10;
        nation_info[MAJOR_GREAT_BRITAIN].domestic_trade = 30;
        AINFO& brest = s.land_area(kBrest, "Brest", MAJOR_FRANCE, 4);
        brest.port = PORT_MEDIUM;
        std::strcpy(brest.city_name, "Brest");
        brest.city_size = 2;
        brest.city_controller = MAJOR_FRANCE;
        COUNTER& g = s.unit(9, "Brest Garrison", MAJOR_FRANCE, kGarrisonClass, kBrest, AREALOC_CITY_FIRST);
        set_factor(g, FACTOR_INFANTRY, 10, 4);
        clear_debug_log();
    }

    // Places a French squadron in the Channel. The tests vary light and heavy, while the 20 before
    // them stays fixed.
    COUNTER& squadron(int id, int light, int heavy = 0)
    {
        COUNTER& f = s.unit(id, "Squadron", MAJOR_FRANCE, kFleetClass, kChannel, AREALOC_PORT);
        set_factor(f, FACTOR_LIGHT_SHIPS, 20, light);
        set_factor(f, FACTOR_HEAVY_SHIPS, 20, heavy);
        return f;
    }
};

// The limit lies between 4 and 5 light ships. Squadrons 3 and 4 both qualify, and the one with the
// lower id sails, although the other is stronger.
TEST_F(AiPiracy, OneSquadronOfMoreThanFourLightShipsRaidsEachEnemyButBritain)
{
    squadron(1, 4);     // too small
    squadron(2, 6, 1);  // has heavy ships
    squadron(3, 5);
    squadron(4, 7);
    ai_play_piracy(MAJOR_FRANCE);
    EXPECT_EQ(unit_info[1].area, kChannel);
    EXPECT_EQ(unit_info[2].area, kChannel);
    // On a mission the area is LOCATION_PIRACY, and the slot, otherwise a place within an area,
    // holds the nation raided.
    EXPECT_EQ(unit_info[3].area, LOCATION_PIRACY);
    EXPECT_EQ(unit_info[3].slot, MAJOR_PRUSSIA);
    EXPECT_EQ(unit_info[4].area, kChannel) << "one squadron per enemy, and Britain is never raided";
    ASSERT_FALSE(debug_log_lines().empty());
    EXPECT_EQ(debug_log_lines().front(), "France Adding Squadron Privateers Against Prussia");
}

TEST_F(AiPiracy, PrivateersComeHomeWhenTheWarIsOver)
{
    COUNTER& raider = squadron(3, 5);
    ai_play_piracy(MAJOR_FRANCE);
    ASSERT_EQ(raider.area, LOCATION_PIRACY);
    // Each nation keeps its own relation to the other, so both are set to neutral to end the war.
    nation_info[MAJOR_FRANCE].relation[MAJOR_PRUSSIA] = RELATION_NEUTRAL;
    nation_info[MAJOR_PRUSSIA].relation[MAJOR_FRANCE] = RELATION_NEUTRAL;
    ai_play_piracy(MAJOR_FRANCE);
    EXPECT_EQ(raider.area, kBrest);
    EXPECT_EQ(raider.slot, AREALOC_PORT);
    // The log now holds both passes, so the return is read from its end and not from its front.
    EXPECT_EQ(debug_log_lines().back(), "France Removing Squadron Privateers Against Prussia");
}

// The first pass runs while Brest is still French. The port is lost and peace made only
// afterwards, so the second pass has a squadron to recall and nowhere to put it.
TEST_F(AiPiracy, APrivateerWithNoPortToComeHomeToStaysOnItsMission)
{
    COUNTER& raider = squadron(3, 5);
    ai_play_piracy(MAJOR_FRANCE);
    ainfo[kBrest].controller = MAJOR_PRUSSIA;  // France's shipbuilding port is lost
    nation_info[MAJOR_FRANCE].relation[MAJOR_PRUSSIA] = RELATION_NEUTRAL;
    nation_info[MAJOR_PRUSSIA].relation[MAJOR_FRANCE] = RELATION_NEUTRAL;
    ai_play_piracy(MAJOR_FRANCE);
    EXPECT_EQ(raider.area, LOCATION_PIRACY) << "never sent to area -1";
    EXPECT_EQ(raider.slot, MAJOR_PRUSSIA);
}

TEST_F(AiPiracy, WithoutThePrivateersOptionNothingChanges)
{
    // SetUp switched option 0 on. With it on, this same squadron of 5 would sail, as the tests
    // above show.
    option_table[0].on = 0;
    squadron(3, 5);
    ai_play_piracy(MAJOR_FRANCE);
    EXPECT_EQ(unit_info[3].area, kChannel);
}

}  // namespace
}  // namespace ardensk
