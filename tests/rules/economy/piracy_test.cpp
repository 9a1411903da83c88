// Privateers against a nation's trade, with scripted dice: each 2d6 is two
// draws 0..5 (a die showing d is the draw d - 1).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/headlines/headline_log.h"
#include "model/queries/dice.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/economy/piracy.h"
#include "rules/nations/nation_codes.h"
#include "support/context_snapshot.h"
#include "support/context_test.h"
#include "support/headline_lines.h"
#include "support/scenario_builder.h"

namespace ardensk {
namespace {

constexpr int kFrance = 0;
constexpr int kBritain = 1;
constexpr int kUnitedStates = 50;
constexpr int kFleetClass = 0;

class Piracy : public ContextTest {
protected:
    Piracy() { build(); }

    // France and Great Britain, the United States to trade with, a fleet
    // class and the option on.
    void build()
    {
        s.nation(kFrance, "France", NATION_KIND_MAJOR);
        s.nation(kBritain, "Great Britain", NATION_KIND_MAJOR);
        s.nation(kUnitedStates, "United States", NATION_KIND_MINOR);
        s.unit_class(kFleetClass, "Fleet", UNIT_KIND_FLEET, kBritain);
        s.option(0, "Privateers", true);
    }

    // France trades with the United States: 30 a phase from colonial trade.
    void french_trade() { nation_info[kFrance].us_trade = 1; }

    COUNTER& fleet(int id, int nation, int area, int light_ships)
    {
        COUNTER& u = s.unit_off_map(id, "Squadron", nation, kFleetClass, area);
        u.factors[FACTOR_LIGHT_SHIPS][0] = 10;
        u.factors[FACTOR_LIGHT_SHIPS][1] = static_cast<std::int8_t>(light_ships);
        return u;
    }

    COUNTER& privateer(int id, int light_ships)
    {
        COUNTER& u = fleet(id, kBritain, LOCATION_PIRACY, light_ships);
        u.slot = kFrance;
        return u;
    }

    bool has_headline(const std::string& text) const
    {
        const std::vector<std::string> lines = headlines_in_written_order();
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }

    ScenarioBuilder s;
};

TEST_F(Piracy, WithTheOptionOffNothingChanges)
{
    s.option(0, "Privateers", false);
    french_trade();
    nation_info[kFrance].piracy_losses = 7;
    privateer(1, 3);
    const ContextSnapshot snapshot;
    piracy_check(kFrance);
    EXPECT_EQ(nation_info[kFrance].piracy_losses, 7);
    EXPECT_EQ(snapshot.unmarked_changes(), std::vector<std::string>{});
    EXPECT_TRUE(headlines_in_written_order().empty());
}

// The attack (first 2d6) and the battle against one anti-piracy fleet of 2
// light ships (second 2d6); the privateers have 3 light ships.
TEST_F(Piracy, AttackAndBattleByTheDice)
{
    struct Case {
        std::initializer_list<int> draws;
        int losses;
        int privateer_ships;
        int anti_ships;
        int privateer_area;
        const char* what;
    };
    const Case cases[] = {
        {{3, 3, 1, 0, 0}, 2, 0, 2, LOCATION_FORCE_POOL,
         "attack 8 takes 1 + 1; anti-piracy wins with 2, the privateers lose all 3 and go home"},
        {{0, 0, 2, 3}, 0, 3, 2, LOCATION_PIRACY, "attack 2 takes nothing; a battle of exactly 7 changes no ships"},
        {{5, 5, 2, 5, 5}, 3, 3, 0, LOCATION_PIRACY, "attack 12 takes 1 + 2; privateers win with 12: k 3 capped at 2"},
    };
    for (const Case& c : cases) {
        reset_context();
        build();
        french_trade();
        privateer(1, 3);
        fleet(2, kFrance, LOCATION_ANTI_PIRACY, 2);
        script_dice(c.draws);
        const ContextSnapshot snapshot;
        piracy_check(kFrance);
        EXPECT_EQ(nation_info[kFrance].piracy_losses, c.losses) << c.what;
        EXPECT_EQ(unit_info[1].factors[FACTOR_LIGHT_SHIPS][1], c.privateer_ships) << c.what;
        EXPECT_EQ(unit_info[2].factors[FACTOR_LIGHT_SHIPS][1], c.anti_ships) << c.what;
        EXPECT_EQ(unit_info[1].area, c.privateer_area) << c.what;
        EXPECT_EQ(snapshot.unmarked_changes(), std::vector<std::string>{}) << c.what;
    }
}

TEST_F(Piracy, ATargetWithoutTradeLosesNothing)
{
    privateer(1, 5);
    script_dice({5, 5, 4});
    piracy_check(kFrance);
    EXPECT_EQ(nation_info[kFrance].piracy_losses, 0);
    EXPECT_TRUE(has_headline("France Was Targeted By Great Britain Privateers!"));
    EXPECT_FALSE(has_headline("France Lost $5 To Piracy!"));
}

// A privateer fleet left without light ships still costs 1 on a hit, and no
// draw is made for its share: the next fleet's dice are the next draws.
TEST_F(Piracy, AFleetWithoutLightShipsTakesOneAndDrawsNothingMore)
{
    french_trade();
    privateer(1, 0);
    privateer(2, 2);
    script_dice({5, 5, 5, 5, 1});
    piracy_check(kFrance);
    EXPECT_EQ(nation_info[kFrance].piracy_losses, 1 + 2);
    EXPECT_TRUE(has_headline("Great Britain Privateers Attack: Mods:0 Roll:12 Net:12"));
    EXPECT_TRUE(has_headline("France Lost $3 To Piracy!"));
}

}  // namespace
}  // namespace ardensk
