/*
 * Checks two ways of fighting over a city: the assault on a besieged Ulm and the battle between
 * garrisons of different nations in one area. Each test places units, fixes the coming dice with
 * seed_for_d6 or seed_for_d10, calls the rule and then reads the result, the units' factors and
 * the headlines in the order they were written. Units, areas and headlines are shared tables that
 * the rules change in place, so loops over several cases must restore what an earlier case used
 * up. The label texts have to be loaded before a rule runs, because headlines are built from them.
 */
#include <gtest/gtest.h>

#include "combat/city_assault.h"
#include "combat/garrison_battle.h"
#include "model/headlines/headline_log.h"
#include "model/queries/rule_options.h"
#include "model/session/program_texts.h"
#include "rules/nations/nation_codes.h"
#include "theatre_fixture.h"

namespace ardensk {

namespace {

// Headlines look their words up by line number, so each text must stand at its own index; the
// other lines remain empty.
void label_lines()
{
    std::vector<std::string> labels(200);
    labels[51] = "Taken By";
    labels[82] = "Garrison Lost,";
    labels[105] = "Walls Breached";
    labels[107] = "Sortie";
    labels[108] = "Assault Failed";
    set_program_text_lines(TEXT_LABELS, labels);
}

class CityAssault : public TheatreTest {
protected:
    CityAssault()
    {
        label_lines();
        // Comes before the test bodies so that a test can switch a single option afterwards.
        init_rule_options();
        AINFO& ulm = ainfo[kUlm];
        set_text(ulm.city_name, "Ulm");
        ulm.city_size = 2;  // room for 5 factors
        ulm.city_controller = MAJOR_AUSTRIA;
        ulm.siege = 1;
        ulm.battle_pending = 1;
        garrison(2, MAJOR_AUSTRIA, kUlm, AREALOC_CITY_FIRST, 5, 0).standing_orders = 9;  // sorties
        corps(1, MAJOR_FRANCE, kUlm, AREALOC_CITY_OPPOSING, {.infantry = 6});
        game_state.current_nation = MAJOR_FRANCE;
    }

    int infantry(int unit) const { return unit_info[unit].factors[FACTOR_INFANTRY][COUNTER::factor_current]; }
};

TEST_F(CityAssault, StandardCombatOnlyAnnouncesTheAssault)
{
    // With this option on, the assault is reported as breached after the announcement alone: no
    // die line is written.
    rule_options[4].value = 1;
    EXPECT_EQ(assault_city(MAJOR_FRANCE, kUlm), ASSAULT_BREACHED);
    EXPECT_EQ(headlines_written(), (std::vector<std::string>{"France ASSAULTING Ulm"}));
}

TEST_F(CityAssault, NetOfDieFortAndGarrison)
{
    struct Case {
        int fort, garrison, die, result;
    };
    // The fort is subtracted from the die. With fort 2 and a full garrison, 6 gives 4 and
    // breaches, 4 gives 2 and fails, 3 gives 1 and brings a sortie. A garrison of 2 where 5 have
    // room helps the attacker: die 3 breaches, while against 5 factors it fails.
    const Case cases[] = {
        {2, 5, 6, ASSAULT_BREACHED}, {2, 5, 4, ASSAULT_FAILED}, {2, 5, 3, ASSAULT_SORTIE},
        {2, 5, 1, ASSAULT_SORTIE},   {0, 2, 3, ASSAULT_BREACHED}, {0, 2, 1, ASSAULT_FAILED},
        {0, 5, 3, ASSAULT_FAILED},
    };
    for (const Case& c : cases) {
        ainfo[kUlm].fort = c.fort;
        // Any result but a breach clears this flag, so it is set again for each case.
        ainfo[kUlm].battle_pending = 1;
        unit_info[2].factors[FACTOR_INFANTRY][COUNTER::factor_current] = static_cast<std::int8_t>(c.garrison);
        unit_info[2].standing_orders = 8;  // no sortie, so the garrison keeps its factors
        seed_for_d6({c.die});
        EXPECT_EQ(assault_city(MAJOR_FRANCE, kUlm), c.result) << c.fort << " " << c.garrison << " " << c.die;
        EXPECT_EQ(ainfo[kUlm].battle_pending, c.result == ASSAULT_BREACHED ? 1 : 0);
    }
}

TEST_F(CityAssault, HeadlinesOfAFailedAssault)
{
    ainfo[kUlm].fort = 2;
    // Die 4 less the fort's 2 is a net of 2, a failed assault; the full garrison adds no modifier
    // line.
    seed_for_d6({4});
    assault_city(MAJOR_FRANCE, kUlm);
    EXPECT_EQ(headlines_written(),
              (std::vector<std::string>{"France ASSAULTING Ulm", "City Fortification Bonus -2",
                                        "France Die Roll:4 Mod:-2 Net:2", "ASSAULT ATTEMPT Result: Assault Failed"}));
}

TEST_F(CityAssault, SortieCostsTheDefenderAFactorOnlyOnFiveOrSix)
{
    struct Case {
        int second_die, garrison_left, attacker_left;
        const char* loss;
    };
    // The rows build on each other, as losses are not restored: the garrison goes 5, 4, 3 and then
    // stays, the attacker 6, 6, 5, 4. Reordering them breaks the expected counts.
    const Case cases[] = {{5, 4, 6, "Defender Loses 1 Factor"},
                          {6, 3, 6, "Defender Loses 1 Factor"},
                          {4, 3, 5, "Attacker Loses 1 Factor"},
                          {1, 3, 4, "Attacker Loses 1 Factor"}};
    ainfo[kUlm].fort = 3;
    for (const Case& c : cases) {
        // Against fort 3 a first die of 2 nets -1, which calls for a sortie; the second die
        // decides who pays for it.
        seed_for_d6({2, c.second_die});
        EXPECT_EQ(assault_city(MAJOR_FRANCE, kUlm), ASSAULT_SORTIE);
        EXPECT_EQ(infantry(2), c.garrison_left) << c.second_die;
        EXPECT_EQ(infantry(1), c.attacker_left) << c.second_die;
        const std::vector<std::string> lines = headlines_written();
        EXPECT_EQ(lines[lines.size() - 2], "Defender Chose To Sortie");
        EXPECT_EQ(lines.back(), c.loss);
    }
    unit_info[2].standing_orders = 8;
    // One die is enough here, since a garrison that stays inside rolls no second one.
    seed_for_d6({2});
    assault_city(MAJOR_FRANCE, kUlm);
    EXPECT_EQ(headlines_written().back(), "Defender Chose Not To Sortie");
}

TEST_F(CityAssault, GarrisonLosingItsLastFactorGivesUpItsLeader)
{
    unit_info[2].factors[FACTOR_INFANTRY][COUNTER::factor_current] = 1;
    COUNTER& general = leader(3, MAJOR_AUSTRIA, kUlm, AREALOC_CITY_FIRST, 3, 3, 1);
    general.leader_link = -128;
    // The link ties the leader to the garrison, and through it the loss of the unit reaches him.
    unit_info[2].leader_link = 3;
    assault_factor_loss(MAJOR_FRANCE, kUlm, 1, 1);
    EXPECT_EQ(unit_info[2].id, -1);  // the garrison is gone
    EXPECT_EQ(unit_info[3].area, LOCATION_CAPTURED);
    // For a captured leader the slot holds the nation that took him.
    EXPECT_EQ(unit_info[3].slot, MAJOR_FRANCE);
    EXPECT_EQ(headlines_written().back(), "General 3 Has Been Captured By France");
}

TEST_F(CityAssault, NoUnitOfTheSideLosesNothing)
{
    // Prussia has no unit at Ulm and -1 is no area; both calls must return without touching the
    // units of others.
    assault_factor_loss(MAJOR_PRUSSIA, kUlm, 1, 0);
    assault_factor_loss(MAJOR_FRANCE, -1, 1, 0);
    EXPECT_EQ(infantry(1), 6);
    EXPECT_EQ(infantry(2), 5);
    EXPECT_EQ(assault_city(MAJOR_FRANCE, 900), ASSAULT_FAILED);
}

class GarrisonBattle : public TheatreTest {
protected:
    GarrisonBattle()
    {
        label_lines();
        garrison(1, MAJOR_FRANCE, kDanube, AREALOC_CITY_FIRST, 3, 0);
        garrison(2, MAJOR_AUSTRIA, kDanube, AREALOC_CITY_OPPOSING, 2, 1);
    }
};

TEST_F(GarrisonBattle, TheBestRollStaysAndTakesTheOthers)
{
    // Dice go out in the order of the headlines, France first. Both garrisons have a modifier of
    // 3, so the dice alone decide: 10 against 7.
    seed_for_d10({7, 4});
    garrison_battle(kDanube);
    EXPECT_TRUE(unit_info.used(1));
    EXPECT_FALSE(unit_info.used(2));
    const std::vector<std::string> lines = headlines_written();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "GARRISON BATTLE In Danube");
    EXPECT_EQ(lines[1], "France Roll:7 Mod:3 Net:10");
    EXPECT_EQ(lines[2], "Austria Roll:4 Mod:3 Net:7");
    EXPECT_EQ(lines[3].find("Garrison"), 0u);
    EXPECT_NE(lines[3].find(" Garrison Lost, Taken By France"), std::string::npos);
}

TEST_F(GarrisonBattle, TiesRollAgainAndAnEqualRerollIsLowered)
{
    struct Case {
        int reroll_first, reroll_second;
        int winner_unit;
        const char* second_line;
    };
    // Equal rerolls may not tie again. At 6 and 6 the later one drops to 5 and France wins 9 to 8;
    // a 1 cannot drop, so it rises to 2 and Austria wins 5 to 4.
    const Case cases[] = {
        {6, 6, 1, "Austria Roll:5 Mod:3 Net:8"},  // the later equal roll is lowered by one
        {1, 1, 2, "Austria Roll:2 Mod:3 Net:5"},  // a 1 becomes 2 and wins
        {3, 8, 2, "Austria Roll:8 Mod:3 Net:11"},
    };
    for (const Case& c : cases) {
        // The previous case removed the loser, so both garrisons are placed anew, and the
        // headlines are cleared to keep the line indexes below valid.
        garrison(1, MAJOR_FRANCE, kDanube, AREALOC_CITY_FIRST, 3, 0);
        garrison(2, MAJOR_AUSTRIA, kDanube, AREALOC_CITY_OPPOSING, 2, 1);
        headline_log().headlines.clear();
        seed_for_d10({5, 5, c.reroll_first, c.reroll_second});
        garrison_battle(kDanube);
        EXPECT_TRUE(unit_info.used(c.winner_unit)) << c.reroll_first << " " << c.reroll_second;
        // The units are 1 and 2, so 3 minus the winner is the loser.
        EXPECT_FALSE(unit_info.used(3 - c.winner_unit));
        const std::vector<std::string> lines = headlines_written();
        ASSERT_GE(lines.size(), 6u);
        EXPECT_EQ(lines[3], "Tie Breaker Rolls");
        EXPECT_EQ(lines[5], c.second_line);
    }
}

TEST_F(GarrisonBattle, ALoneGarrisonLosesNothing)
{
    // Moving the Austrian unit away leaves France alone: two headlines are written and none tells
    // of a loss.
    unit_info[2].area = kAlps;
    garrison_battle(kDanube);
    EXPECT_TRUE(unit_info.used(1));
    EXPECT_EQ(headlines_written().size(), 2u);
    EXPECT_EQ(garrison_battle(-1), -1);
}

}  // namespace

}  // namespace ardensk
