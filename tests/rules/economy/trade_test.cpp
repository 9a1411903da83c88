// Trade values of the economic phase: open ports, domestic, American and
// colonial trade, and the American trade flags.
#include <gtest/gtest.h>

#include <cstdio>

#include "model/areas/area_record.h"
#include "model/store/store.h"
#include "rules/economy/trade.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/query_scenario.h"

namespace ardensk {
namespace {

using namespace query_scenario;

constexpr int kUnitedStates = 60;

class Trade : public ContextTest {
protected:
    void SetUp() override
    {
        build_held_in_summer(s);
        s.nation(kUnitedStates, "United States", NATION_KIND_MINOR).capital_area = -1;
        // The four values differ so that a total names its source: 6 is Brest's second value, 14
        // twice Kent's second, 12 twice Brest's second, and 9 both of Kent's together.
        ainfo[kBrest].trade[0] = 4;
        ainfo[kBrest].trade[1] = 6;
        ainfo[kKent].trade[0] = 2;
        ainfo[kKent].trade[1] = 7;
    }

    static void city(int area, const char* name) { std::snprintf(ainfo[area].city_name, 26, "%s", name); }

    // Asks for one partner's trade, or for that of all partners when partner stays -1. t1, t2 and
    // t3 receive the partial values of the call; they start at -1, so a sum of 0 shows that the
    // call wrote them.
    int domestic(int nation, int partner = -1)
    {
        return domestic_trade_value(nation, partner, 1, t1, t2, t3);
    }

    ScenarioBuilder s;
    int t1 = -1;
    int t2 = -1;
    int t3 = -1;
};

TEST_F(Trade, OpenPortsByBlockadeEnemyAndWinter)
{
    struct Case {
        const char* what;
        int area;
        int month;
        bool blockaded;
        bool enemy_off_port;
        bool winter_zone;
        int expected;
    };
    // Months count from 0, so 11, 0 and 1 are December to February, when a port of the winter zone
    // is closed; 2 is March, when it is open again.
    const Case cases[] = {
        {"an open port in summer", kBrest, 5, false, false, false, 1},
        {"a blockaded port", kBrest, 5, true, false, false, 0},
        {"an enemy fleet off the port", kBrest, 5, false, true, false, 0},
        {"a winter port in December", kBrest, 11, false, false, true, 0},
        {"a winter port in January", kBrest, 0, false, false, true, 0},
        {"a winter port in February", kBrest, 1, false, false, true, 0},
        {"a winter port in March", kBrest, 2, false, false, true, 1},
        {"a port elsewhere in December", kBrest, 11, false, false, false, 1},
        {"an area without a port", kLorraine, 5, false, false, false, 0},
        {"an area outside the map", 900, 5, false, false, false, 0},
    };
    for (const Case& c : cases) {
        // Each row builds the scenario anew. The March row expects Brest open, which a British
        // fleet left over from the third row would prevent.
        ScenarioBuilder fresh;
        build_held_in_summer(fresh);
        game_state.month = static_cast<std::int8_t>(c.month);
        ainfo[kBrest].port = PORT_MEDIUM;
        ainfo[kBrest].portblockade = c.blockaded ? 1 : 0;
        ainfo[kBrest].weather_zone = c.winter_zone ? WEATHER_ZONE_1 : WEATHER_ZONE_3;
        // portblockade stays 0 in this row, so the fleet in the blockade box closes the port by
        // itself, without the blockade flag.
        if (c.enemy_off_port) place(fresh, 30, kBritain, kFleetClass, kBrest, AREALOC_BLOCKADE);
        EXPECT_EQ(is_open_port(kFrance, c.area), c.expected) << c.what;
    }
}

TEST_F(Trade, DomesticTradeWithoutAmericanTradeNeedsAPartnerThatHasIt)
{
    // France has no American trade of its own here. The agreement then pays only through a partner
    // that has it, and what it pays is Brest's second value, 6, not a value of the partner's port.
    nation_info[kFrance].trade[kPrussia] = 1;
    EXPECT_EQ(domestic(kFrance), 0) << "Prussia does not trade with the United States";
    nation_info[kPrussia].us_trade = 1;
    EXPECT_EQ(domestic(kFrance), 6) << "the second trade value of France's own port";
    // The partial values are filled when the nation itself trades with the United States; here
    // they come back as 0.
    EXPECT_EQ(t1 + t2 + t3, 0);
    ainfo[kBrest].portblockade = 1;
    EXPECT_EQ(domestic(kFrance), 0);
}

TEST_F(Trade, DomesticTradeOfAnAmericanTraderFromPartnersAndHoldings)
{
    nation_info[kFrance].us_trade = 1;
    nation_info[kFrance].trade[kPrussia] = 1;
    ainfo[kBerlin].port = PORT_MEDIUM;
    ainfo[kBerlin].trade[0] = 3;
    ainfo[kBerlin].trade[1] = 5;
    // Berlin's first value, 3, is the income. Its second, 5, is reported in t2 but not added.
    EXPECT_EQ(domestic(kFrance), 3);
    EXPECT_EQ(t1, 3);
    EXPECT_EQ(t2, 5);
    EXPECT_EQ(t3, 0);

    // A conquered Saxony's port that France holds pays both values.
    ainfo[kDresden].port = PORT_SMALL;
    ainfo[kDresden].trade[0] = 2;
    ainfo[kDresden].trade[1] = 1;
    ainfo[kDresden].controller = kFrance;
    relate(kFrance, kSaxony, RELATION_CONQUERED);
    // Dresden adds 2 + 1 = 3, and this part goes into t3, so the result is t1 + t3 = 3 + 3.
    EXPECT_EQ(domestic(kFrance), 3 + 3);
    EXPECT_EQ(t3, 3);

    // English soil in French hands pays both values too.
    ainfo[kKent].controller = kFrance;
    province_info[kProvinceBritain].controller = kFrance;
    EXPECT_EQ(domestic(kFrance), 3 + 3 + 9);
    EXPECT_EQ(t3, 12);

    // With one partner asked for, the minors do not count.
    EXPECT_EQ(domestic(kFrance, kPrussia), 3 + 9);

    // A no-trade peace term that Prussia imposed is no trade agreement.
    nation_info[kFrance].trade[kPrussia] = 6;
    // Berlin's 3 drops out, while Kent's 9 stays, because holdings need no agreement.
    EXPECT_EQ(domestic(kFrance, kPrussia), 9);
}

TEST_F(Trade, DomesticTradeOfAnAmericanTraderWithNothingToTradeIsZero)
{
    nation_info[kFrance].us_trade = 1;
    nation_info[kFrance].trade[kPrussia] = 1;  // Berlin has no port
    EXPECT_EQ(domestic(kFrance), 0);
    EXPECT_EQ(t1 + t2 + t3, 0);
}

TEST_F(Trade, DomesticTradeWithTheUnitedStatesAsPartnerIsZero)
{
    // Both flags that would otherwise open the trade are set, so the 0 comes from the partner
    // being the United States.
    nation_info[kFrance].trade[kUnitedStates] = 1;
    nation_info[kUnitedStates].us_trade = 1;
    EXPECT_EQ(domestic(kFrance, kUnitedStates), 0);
    EXPECT_EQ(domestic(kFrance, 120), 0) << "a partner outside the table";
    EXPECT_EQ(domestic(-1), 0);
}

TEST_F(Trade, AMinorTradesOnlyWhileItsControllerHasAnAmericanLink)
{
    ainfo[kMunich].port = PORT_SMALL;
    ainfo[kMunich].trade[1] = 4;
    EXPECT_EQ(domestic(kBavaria), 0);
    // The flag is set on France, not on Bavaria, and Munich's second value, 4, becomes Bavaria's
    // income.
    nation_info[kFrance].us_trade = 1;
    EXPECT_EQ(domestic(kBavaria), 4);
}

TEST_F(Trade, AmericanTradeFromTheEnemysBestPortOrFromOnesOwn)
{
    city(kKent, "Dover");
    city(kBrest, "Brest");
    // With American trade France draws on the enemy's port: 2 x 7 = 14 from Kent. Once Britain has
    // its own agreement with the United States, this source is gone.
    nation_info[kFrance].us_trade = 1;
    EXPECT_EQ(american_trade_income(kFrance), 14) << "Britain at war, not trading with the United States";
    nation_info[kBritain].trade[kUnitedStates] = 1;
    EXPECT_EQ(american_trade_income(kFrance), 0);

    nation_info[kFrance].us_trade = 0;
    EXPECT_EQ(american_trade_income(kFrance), 0) << "no agreement with the United States";
    // The agreement stands in the row of the United States this time. France's own us_trade is
    // still 0, and the income is twice Brest's second value, 2 x 6 = 12.
    nation_info[kUnitedStates].trade[kFrance] = 1;
    EXPECT_EQ(american_trade_income(kFrance), 12);
    ainfo[kBrest].weather_zone = WEATHER_ZONE_1;
    game_state.month = 0;
    EXPECT_EQ(american_trade_income(kFrance), 0) << "closed by winter";
}

TEST_F(Trade, ColonialTrade)
{
    struct Case {
        const char* what;
        int us_trade;
        bool at_war_with_us;
        bool has_us;
        int expected;
    };
    // War with the United States halves the 30 to 15 instead of ending the trade.
    const Case cases[] = {
        {"trading with the United States", 1, false, true, 30},
        {"trading with them at war", 1, true, true, 15},
        {"not trading with them", 0, false, true, 0},
        {"no United States", 1, false, false, 0},
    };
    for (const Case& c : cases) {
        nation_info[kFrance].us_trade = c.us_trade;
        relate(kFrance, kUnitedStates, c.at_war_with_us ? RELATION_WAR : RELATION_NEUTRAL);
        // The country is found by its name. Renamed to Vermont, nation 60 keeps its number and
        // France its us_trade of 1, yet the income is 0.
        std::snprintf(nation_info[kUnitedStates].name, 255, "%s", c.has_us ? "United States" : "Vermont");
        EXPECT_EQ(colonial_trade_income(kFrance), c.expected) << c.what;
    }
}

TEST_F(Trade, ALostCapitalEarnsNothing)
{
    nation_info[kFrance].us_trade = 1;
    EXPECT_EQ(colonial_trade_income(kFrance), 30);
    place(s, 30, kBritain, kCorpsClass, kParis, 2);  // British troops take Paris
    EXPECT_EQ(colonial_trade_income(kFrance), 0);
    EXPECT_EQ(american_trade_income(kFrance), 0);
}

TEST_F(Trade, BritainAtWarWithTheUnitedStatesEndsEveryAmericanTrade)
{
    nation_info[kFrance].trade[kUnitedStates] = 1;
    nation_info[kPrussia].trade[kUnitedStates] = 1;
    nation_info[kUnitedStates].blocked_nations = 2;
    nation_info[kBritain].us_trade_denied[kFrance] = 1;
    // The trade flags, blocked_nations and Britain's denial are all set beforehand, because the
    // one call below has to clear each of them.
    relate(kBritain, kUnitedStates, RELATION_WAR);
    update_us_trade_flags();
    EXPECT_EQ(nation_info[kFrance].trade[kUnitedStates], 0);
    EXPECT_EQ(nation_info[kPrussia].trade[kUnitedStates], 0);
    EXPECT_EQ(nation_info[kUnitedStates].blocked_nations, 0);
    EXPECT_EQ(nation_info[kBritain].us_trade_denied[kFrance], 0);
}

TEST_F(Trade, BritainAtPeaceWithTheUnitedStatesOpensTradeUnlessItDeniesIt)
{
    nation_info[kUnitedStates].blocked_nations = 1;
    nation_info[kBritain].us_trade_denied[kFrance] = 1;  // France is at war with Britain
    // Britain does not deny Prussia, so Prussia's 0 below comes from its status.
    nation_info[kPrussia].status = NATION_STATUS_OUT;
    update_us_trade_flags();
    EXPECT_EQ(nation_info[kFrance].trade[kUnitedStates], 0);
    EXPECT_EQ(nation_info[kBritain].us_trade_denied[kFrance], 1);
    EXPECT_EQ(nation_info[kPrussia].trade[kUnitedStates], 0) << "out of the game";
    EXPECT_EQ(nation_info[kBritain].trade[kUnitedStates], 1);
    EXPECT_EQ(nation_info[kUnitedStates].blocked_nations, 0);
}

TEST_F(Trade, ResetsAndFirstPartners)
{
    nation_info[kFrance].reactions.trade_requests[kPrussia] = 1;
    nation_info[kFrance].trade[kPrussia] = 1;
    nation_info[kPrussia].trade[kFrance] = 1;
    // France trades with Britain too, but Britain has no us_trade, so the search passes over it
    // and the reset leaves its entry standing.
    nation_info[kFrance].trade[kBritain] = 1;
    nation_info[kPrussia].us_trade = 1;
    nation_info[kPrussia].pp = 12;

    int partner = 0;
    int points = 0;
    first_trade_partner(kFrance, partner, points);
    EXPECT_EQ(partner, kPrussia);
    EXPECT_EQ(points, 12);

    reset_trade_flags(kFrance);
    EXPECT_EQ(nation_info[kFrance].reactions.trade_requests[kPrussia], -1);
    EXPECT_EQ(nation_info[kFrance].trade[kPrussia], 0);
    EXPECT_EQ(nation_info[kPrussia].trade[kFrance], 0);
    EXPECT_EQ(nation_info[kFrance].trade[kBritain], 1) << "Britain does not trade with the United States";
    first_trade_partner(kFrance, partner, points);
    EXPECT_EQ(partner, -1);
    EXPECT_EQ(points, -1);

    // The entry of 1 for Britain still stands, but that is an agreement; the value 6 set below is
    // what marks an imposed ban.
    EXPECT_EQ(first_no_trade_imposer(kFrance), -1);
    nation_info[kFrance].trade[kPrussia] = 6;
    EXPECT_EQ(first_no_trade_imposer(kFrance), kPrussia);
    EXPECT_EQ(first_no_trade_imposer(-1), -1);
}

}  // namespace
}  // namespace ardensk
