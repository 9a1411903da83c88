// Foraging on the road of the supply fixture: the forage value that
// applies, the five modifiers, the automatic threshold, and forages with a
// scripted die.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/areas/area_record.h"
#include "model/queries/dice.h"
#include "model/session/map_selection.h"
#include "model/units/unit_names.h"
#include "model/util/version.h"
#include "rules/nations/nation_codes.h"
#include "rules/supply/forage.h"
#include "rules/supply/forage_numbers.h"
#include "supply_fixture.h"

namespace ardensk {
namespace {

using namespace supply_fixture;

// Seeds the dice so that the next d6 is `wanted`.
void script_d6(int wanted)
{
    for (std::uint32_t seed = 1;; ++seed) {
        seed_dice(seed);
        if (roll_d6() != wanted) continue;
        seed_dice(seed);
        return;
    }
}

class Forage : public SupplyTest {
protected:
    // A French corps outside its own territory (the area is Austria's for
    // the territory modifier), unmoved, with 3 movement points left.
    COUNTER& forager(int id, int area, int forage_value)
    {
        COUNTER& u = corps(id, area);
        u.movement = 3;
        u.movement_points = 3;
        ainfo[area].forage = static_cast<std::int8_t>(forage_value);
        ainfo[area].controller = kAustria;
        return u;
    }
};

// Value 8 in summer, alone, outside its territory, 3 points left: the
// modifiers are -3, 0, 0, 0, 0 and 8 >= -3 + 6 forages without a roll.
TEST_F(Forage, ASummerForageNeedsNoRoll)
{
    forager(1, road(3), 8);
    ForageModifiers mods;
    EXPECT_EQ(get_forage_numbers(1, 1, mods), 2);
    EXPECT_EQ(mods.move, -3);
    EXPECT_EQ(mods.season, 0);
    EXPECT_EQ(mods.territory, 0);
    EXPECT_EQ(mods.stack, 0);
    EXPECT_EQ(mods.status, 0);
    int roll = -1, loss = -1;
    EXPECT_EQ(forage_unit(1, 1, roll, loss), 1);
    EXPECT_EQ(roll, 1);
    EXPECT_EQ(unit_info[1].supply_state, 2);
    EXPECT_EQ(unit_info[1].movement_points, 0);
    EXPECT_EQ(std::string(message_buffer), std::string("France ") + get_unit_display_name(1) + " Foraged!");
}

// The same corps in a January of zone 1 with value 4: season 2, and
// 4 >= 5 fails, so it rolls; 3 gives net 2 and succeeds, 6 gives net 5 and
// costs one factor.
TEST_F(Forage, AWinterForageRollsTheDie)
{
    struct Case {
        int die;
        int result;
        int loss;
        int state;
    };
    const Case cases[] = {{3, 1, -1, 2}, {4, 1, -1, 2}, {5, 1, -1, 2}, {6, 0, 1, 3}};
    for (const Case& c : cases) {
        build_road();
        forager(1, road(3), 4);
        month(0);
        ainfo[road(3)].weather_zone = WEATHER_ZONE_1;
        ForageModifiers mods;
        EXPECT_EQ(get_forage_numbers(1, 1, mods), 1);
        EXPECT_EQ(mods.season, 2);
        script_d6(c.die);
        int roll = -1, loss = -1;
        EXPECT_EQ(forage_unit(1, 1, roll, loss), c.result) << "die " << c.die;
        EXPECT_EQ(roll, c.die);
        EXPECT_EQ(loss, c.loss) << "die " << c.die;
        EXPECT_EQ(unit_info[1].supply_state, c.state);
        if (c.result == 1) {
            EXPECT_EQ(std::string(message_buffer), std::string("France ") + get_unit_display_name(1) +
                                                       " Forage:4  GOOD! Mod:-1 Net:" + std::to_string(c.die - 1));
        }
    }
    EXPECT_EQ(unit_info[1].factors[FACTOR_MILITIA][COUNTER::factor_current], 1) << "militia go first";
    EXPECT_EQ(unit_info[1].factors[FACTOR_INFANTRY][COUNTER::factor_current], 4);
    EXPECT_STREQ(message_buffer, "") << "a failed forage that leaves the unit alive";
}

// The stack modifier counts the other regular corps of the nation, at most 2.
TEST_F(Forage, TheStackModifierStopsAtTwo)
{
    const int expected[] = {0, 1, 2, 2};
    for (int corps_count = 1; corps_count <= 4; ++corps_count) {
        build_road();
        forager(1, road(3), 8);
        for (int i = 2; i <= corps_count; ++i) corps(i, road(3));
        ForageModifiers mods;
        (void)get_forage_numbers(1, 1, mods);
        EXPECT_EQ(mods.stack, expected[corps_count - 1]) << corps_count << " corps";
    }
}

TEST_F(Forage, TerritoryStatusAndNoMovement)
{
    COUNTER& u = forager(1, road(3), 8);
    ainfo[road(3)].controller = kFrance;
    u.forage_status = 1;
    ForageModifiers mods;
    (void)get_forage_numbers(1, 0, mods);
    EXPECT_EQ(mods.move, 0) << "asked without movement";
    EXPECT_EQ(mods.territory, -1);
    EXPECT_EQ(mods.status, 1);
}

// A besieged corps in a city of size 3 forages against 2 under a
// computer-played besieger, and against 3 under a human one.
TEST_F(Forage, ABesiegedCorpsForagesAgainstItsCity)
{
    corps(1, kParis, kFrance, 3, 0, AREALOC_CITY_FIRST);
    corps(2, kParis, kAustria, 5, 0, AREALOC_CITY_OPPOSING);
    s.unit(3, "Paris", kFrance, kGarrisonClass, kParis, AREALOC_CITY_FIRST);
    ainfo[kParis].siege = 1;
    ainfo[kParis].forage = 9;
    EXPECT_EQ(get_best_forage_value(1), 3);
    seat(kAustria, 2);
    EXPECT_EQ(get_best_forage_value(1), 2);
    ForageModifiers mods;
    EXPECT_EQ(get_forage_numbers(1, 1, mods), 1) << "always a roll";
    EXPECT_EQ(mods.stack, 0) << "3 factors / 5";
    EXPECT_EQ(get_best_forage_value(2), 9) << "the besieger forages on the area";
}

// The lowest positive value on the path applies to a corps that moved.
TEST_F(Forage, AMovedCorpsTakesTheLowestValueOnItsPath)
{
    COUNTER& u = forager(1, road(3), 8);
    u.move_path[1] = road(4);
    u.move_path[2] = road(5);
    u.move_path[3] = road(3);
    ainfo[road(4)].forage = 2;
    ainfo[road(5)].forage = 0;
    u.movement_points = 1;
    EXPECT_EQ(get_best_forage_value(1), 2);
    u.movement_points = 3;
    EXPECT_EQ(get_best_forage_value(1), 8) << "unmoved: its own area's";
}

TEST_F(Forage, AForageOnlyOncePerTurn)
{
    forager(1, road(3), 8).supply_state = 2;
    int roll = 0, loss = 0;
    EXPECT_EQ(forage_unit(1, 1, roll, loss), -1);
    EXPECT_EQ(unit_info[1].supply_state, 2);
    unit_info[1].supply_state = 3;
    EXPECT_EQ(forage_unit(1, 1, roll, loss), 0);
    ForageModifiers mods;
    EXPECT_EQ(get_forage_numbers(1, 1, mods), -2);
    EXPECT_EQ(forage_unit(-1, 1, roll, loss), -1);
    EXPECT_EQ(forage_unit(550, 1, roll, loss), -1);
    EXPECT_EQ(get_best_forage_value(-1), -1);
    EXPECT_EQ(path_in_own_territory(-1), -1);
}

// A computer-played Turkey's corps in area 520 forages against 5 in 1805,
// whatever the area's value.
TEST_F(Forage, TurkeyForagesAgainstFiveInArea520In1805)
{
    s.nation(MAJOR_TURKEY, "Turkey", NATION_KIND_MAJOR);
    s.land_area(520, "Thrace", MAJOR_TURKEY, 1).weather_zone = WEATHER_ZONE_3;
    COUNTER& u = corps(1, 520, MAJOR_TURKEY);
    ainfo[520].forage = 1;
    ainfo[520].controller = kAustria;
    u.movement_points = 0;
    seat(MAJOR_TURKEY, 1);
    for (int year : {1805, 1806}) {
        game_state.year = year;
        u.supply_state = 0;
        script_d6(5);
        int roll = 0, loss = 0;
        EXPECT_EQ(forage_unit(1, 0, roll, loss), year == 1805 ? 1 : 0) << "net 5 in " << year;
    }
}

// The last defender of a besieged city dies of foraging: the city falls to
// the besieger and the corps' leader is its prisoner.
TEST_F(Forage, ACityWhoseLastDefenderStarvesFallsAndItsLeaderIsTaken)
{
    COUNTER& defender = corps(1, kParis, kFrance, 1, 0, AREALOC_CITY_FIRST);
    COUNTER& leader = s.unit(2, "Leader", kFrance, kLeaderClass, kParis, AREALOC_CITY_FIRST);
    defender.leader_link = 2;
    leader.leader_link = -128;
    corps(3, kParis, kAustria, 5, 0, AREALOC_CITY_OPPOSING);
    ainfo[kParis].siege = 1;
    game_state.current_nation = kAustria;
    unit_selected = 1;
    script_d6(6);
    int roll = 0, loss = 0;
    EXPECT_EQ(forage_unit(1, 1, roll, loss), 0);
    EXPECT_EQ(loss, 3) << "net 6 against the city's size 3";
    EXPECT_EQ(defender.area, LOCATION_FORCE_POOL);
    EXPECT_EQ(ainfo[kParis].city_controller, kAustria);
    EXPECT_EQ(leader.area, LOCATION_CAPTURED);
    EXPECT_EQ(leader.slot, kAustria);
    EXPECT_EQ(unit_selected, 1) << "the map's selection is the map's own";
    EXPECT_EQ(std::string(message_buffer), std::string("Austria ") + get_unit_display_name(1) +
                                               " Eliminated Due To Foraging!");
}

// "Always Forage" is a developer's switch: in any build but "DEV" the
// forage reads it as off.
TEST_F(Forage, AlwaysForageIsOffOutsideADevBuild)
{
    set_always_forage(true);
    EXPECT_EQ(always_forage(), is_dev_build());
    forager(1, road(3), 4);
    month(0);
    ainfo[road(3)].weather_zone = WEATHER_ZONE_1;
    script_d6(6);
    int roll = -1, loss = -1;
    (void)forage_unit(1, 1, roll, loss);
    EXPECT_EQ(roll, is_dev_build() ? 0 : 6);
}

}  // namespace
}  // namespace ardensk
