// The end of a battle: political points, leader casualties, retreats,
// surrender and the leaders of the beaten side.
#include <gtest/gtest.h>

#include "combat/battle_conclusion.h"
#include "combat/battle_window_steps.h"
#include "combat/capture.h"
#include "combat/retreat.h"
#include "games/player_record.h"
#include "model/headlines/headline_log.h"
#include "model/queries/dice.h"
#include "model/units/unit_classes.h"
#include "rules/nations/nation_codes.h"
#include "support/combat_fixture.h"

namespace ardensk {
namespace {

// Runs the steps that follow a decided battle one at a time on a battle at kField, slot 0, where
// France is side 0 and Austria side 1. A test sets the winner and the strengths by hand, calls one
// step, and then looks at the unit records, the battle's unit lists and the headlines. Leader
// casualties hang on the shared dice, so those tests first search for or replay a seed and seed
// the dice again before the call under test. A unit that has left the battle shows as -1 in its
// side's list.
class ConclusionTest : public CombatTest {};

TEST_F(ConclusionTest, ABattleIsWorthHalfTheLosersCorpsRoundedUpOrItsFleetsAtMostThree)
{
    // The counts go by side: index 0 and 1 are the attacker's corps and fleets, 2 and 3 the
    // defender's, and the four left out are zero. The loser's entry is what counts. In a field
    // battle 8 corps give 4, cut to 3, while in a naval battle 2 fleets give 2 without halving. A
    // siege and a garrison attack are worth nothing whoever lost.
    const struct {
        int type, winner, start[8], points;
    } cases[] = {
        {BATTLE_TYPE_FIELD, kFrance, {2, 0, 3, 0}, 2},    // defender lost 3 corps: 1.5 up
        {BATTLE_TYPE_FIELD, kAustria, {1, 0, 3, 0}, 1},   // attacker lost 1 corps: 0.5 up
        {BATTLE_TYPE_FIELD, kFrance, {2, 0, 8, 0}, 3},    // kept at 3
        {BATTLE_TYPE_NAVAL, kFrance, {0, 2, 0, 5}, 3},    // the defender's 5 fleets, kept at 3
        {BATTLE_TYPE_NAVAL, kAustria, {0, 2, 0, 5}, 2},   // the attacker's 2 fleets
        {BATTLE_TYPE_SIEGE, kFrance, {2, 0, 3, 0}, 0},
        {BATTLE_TYPE_GARRISON_ATTACK, kFrance, {2, 0, 3, 0}, 0},
    };
    for (const auto& c : cases) {
        BATTLE& b = battle(c.type);
        b.winner = c.winner;
        for (int i = 0; i < 8; ++i) b.start_counts[i] = c.start[i];
        EXPECT_EQ(battle_pp_value(kField, 0), c.points) << "type " << c.type << " winner " << c.winner;
    }
}

TEST_F(ConclusionTest, TheWinnerGainsAndAComputerLoserAtWarOneWayLosesHalfRoundedDown)
{
    // Five corps lost make 2.5, rounded up to 3. France goes from 10 to 13, and Austria loses 3 /
    // 2 = 1 and goes from 10 to 9. Once the war runs both ways the second call takes the whole 3,
    // from 9 to 6.
    BATTLE& b = battle(BATTLE_TYPE_FIELD);
    b.winner = kFrance;
    b.start_counts[2] = 5;  // worth 3
    nation_info[kFrance].pp = 10;
    nation_info[kAustria].pp = 10;
    computer_seat(kAustria, PLAYER_TYPE_MED_AI);
    nation_info[kFrance].relation[kAustria] = RELATION_NEUTRAL;  // Austria alone is at war
    // The last argument is the side whose points are settled, so the winner and the loser each
    // need a call of their own.
    apply_battle_pp_gains(kField, 0, 0);
    apply_battle_pp_gains(kField, 0, 1);
    EXPECT_EQ(nation_info[kFrance].pp, 13);
    EXPECT_EQ(nation_info[kAustria].pp, 9);
    EXPECT_TRUE(has_headline("France Gains 3 PP"));
    EXPECT_TRUE(has_headline("Austria Loses 3 PP"));

    nation_info[kFrance].relation[kAustria] = RELATION_WAR;  // at war both ways: the whole value
    apply_battle_pp_gains(kField, 0, 1);
    EXPECT_EQ(nation_info[kAustria].pp, 6);
}

// Draws the dice a leader-casualty roll would draw after the seed.
struct CasualtyDraws {
    int first, second, third;
};

// Has to draw in the same order as the roll it predicts, including the pick that has just one
// possible result, or the third die would be read from the wrong place in the sequence. random(6)
// counts from 0, so a six is 5 there, while roll_d6 gives 6 for a six. The dice are used up
// afterwards, and callers must seed them again.
CasualtyDraws draws_after(std::uint32_t seed)
{
    seed_dice(seed);
    CasualtyDraws d{};
    d.first = random(6);
    d.second = random(6);
    random(1);  // the pick among a single leader
    d.third = roll_d6();
    return d;
}

TEST_F(ConclusionTest, ALeaderIsHitOnlyOnTwoSixesAndKilledOnAThirdSix)
{
    battle(BATTLE_TYPE_FIELD);
    scenario.option(0, "Leader Casualties", true);
    corps(10, kFrance, 0, {{FACTOR_INFANTRY, 5}});
    const int general = leader(20, kFrance, 0, 10);
    int hits = 0;
    // Two sixes come up about once in 36 seeds, so 400 seeds should give around eleven hits. The
    // count checked after the loop keeps the test from passing without having seen one.
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        const CasualtyDraws d = draws_after(seed);
        seed_dice(seed);
        // Starts at -2, which is neither a unit nor the -1 for no hit, so a result that was not
        // written shows up as a failure.
        int hit = -2, months = -2;
        roll_leader_casualty(kField, 0, 0, hit, months);
        const bool two_sixes = d.first == 5 && d.second == 5;
        EXPECT_EQ(hit, two_sixes ? general : -1) << "seed " << seed;
        if (!two_sixes) continue;
        ++hits;
        // A third six is reported as 255, which means killed. A roll from 1 to 5 is itself the
        // number of months the leader is out.
        EXPECT_EQ(months, d.third == 6 ? 255 : d.third) << "seed " << seed;
    }
    EXPECT_GT(hits, 0);
}

TEST_F(ConclusionTest, NoLeaderCasualtiesInSiegesOrWithTheOptionOff)
{
    battle(BATTLE_TYPE_FIELD);
    leader(20, kFrance, 0, -1);
    // Looks for a seed that does give two sixes. With it the dice would hit the leader, so the -1
    // in both calls below has to come from the missing option and from the siege.
    std::uint32_t seed = 1;
    while (draws_after(seed).first != 5 || draws_after(seed).second != 5) ++seed;
    int hit = 0, months = 0;
    seed_dice(seed);
    roll_leader_casualty(kField, 0, 0, hit, months);  // option missing
    EXPECT_EQ(hit, -1);
    scenario.option(0, "Leader Casualties", true);
    // With the option now on, the battle type is the one thing left that can prevent the hit.
    battles[kField][0].type = BATTLE_TYPE_SIEGE;
    seed_dice(seed);
    roll_leader_casualty(kField, 0, 0, hit, months);
    EXPECT_EQ(hit, -1);
}

TEST_F(ConclusionTest, AKilledLeaderLeavesTheGameAsARecordOfItsOwnNation)
{
    battle(BATTLE_TYPE_FIELD);
    scenario.option(0, "Leader Casualties", true);
    corps(11, kAustria, 1, {{FACTOR_INFANTRY, 5}});
    const int general = leader(21, kAustria, 1, 11);
    // Searches for a seed whose second pair of dice is a double six followed by a killing six.
    // Seeds whose first pair is a double six too are passed over, so side 0's own roll stays a
    // plain miss and cannot disturb the order of the later draws.
    std::uint32_t seed = 1;
    for (;; ++seed) {
        const CasualtyDraws d = draws_after(seed);
        // Side 0 has no leader, so only side 1 draws a pick: its draws come second.
        seed_dice(seed);
        random(6);
        random(6);
        const int a = random(6);
        const int b = random(6);
        random(1);
        if (a == 5 && b == 5 && roll_d6() == 6 && !(d.first == 5 && d.second == 5)) break;
    }
    seed_dice(seed);
    apply_leader_casualties(kField, 0);
    EXPECT_EQ(unit_info[general].area, LOCATION_OUT_OF_GAME);
    EXPECT_EQ(unit_info[general].nation, kAustria);
    // The corps must let go of its leader as well, or it would still point at a unit that is out
    // of the game.
    EXPECT_EQ(unit_info[11].leader_link, -1);
    EXPECT_TRUE(has_headline("General KILLED In Combat!"));
}

TEST_F(ConclusionTest, ABeatenCorpsWithoutARetreatAreaSurrendersWithItsLeader)
{
    BATTLE& b = battle(BATTLE_TYPE_FIELD);
    // The French hold both neighbours.
    corps(12, kFrance, -1, {{FACTOR_INFANTRY, 3}}, kVienna);
    corps(13, kFrance, -1, {{FACTOR_INFANTRY, 3}}, kBohemia);
    corps(10, kFrance, 0, {{FACTOR_INFANTRY, 9}});
    const int beaten = corps(11, kAustria, 1, {{FACTOR_INFANTRY, 4}, {FACTOR_CAVALRY, 1}});
    const int general = leader(21, kAustria, 1, beaten);
    b.winner = kFrance;
    b.undecided = 0;
    // The strength matches the corps above: 4 infantry and 1 cavalry make 5.
    combat_block.land_strength[1] = 5;
    EXPECT_EQ(find_retreat_area(kField, 0, 1), -1);
    post_battle_retreats(kField, 0, 1);
    EXPECT_TRUE(has_headline("No Retreat Route. Austria Force MUST Surrender."));
    // The corps goes back to the force pool with no infantry left, while its leader becomes a
    // prisoner whose slot holds the captor's nation instead of a place in an area.
    EXPECT_EQ(unit_info[beaten].area, LOCATION_FORCE_POOL);
    EXPECT_EQ(unit_info[beaten].factors[FACTOR_INFANTRY][COUNTER::factor_current], 0);
    EXPECT_EQ(unit_info[general].area, LOCATION_CAPTURED);
    EXPECT_EQ(unit_info[general].slot, kFrance);
    EXPECT_EQ(b.units[1][beaten], -1);
}

TEST_F(ConclusionTest, TheBeatenSideRetreatsTowardItsCapital)
{
    BATTLE& b = battle(BATTLE_TYPE_FIELD);
    corps(10, kFrance, 0, {{FACTOR_INFANTRY, 9}});
    const int beaten = corps(11, kAustria, 1, {{FACTOR_INFANTRY, 4}});
    b.winner = kFrance;
    combat_block.land_strength[1] = 4;
    // Bohemia is listed first, Vienna is the capital.
    EXPECT_EQ(find_retreat_area(kField, 0, 1), kVienna);
    post_battle_retreats(kField, 0, 1);
    EXPECT_EQ(unit_info[beaten].area, kVienna);
    // The retreat leaves the corps no movement, so it cannot march on from Vienna.
    EXPECT_EQ(unit_info[beaten].movement_points, 0);
    EXPECT_EQ(b.units[1][beaten], -1);

    corps(14, kFrance, -1, {{FACTOR_INFANTRY, 3}}, kVienna);  // the capital falls: the other way out
    EXPECT_EQ(find_retreat_area(kField, 0, 0), kBohemia);
}

TEST_F(ConclusionTest, ALoanedCorpsBesideTheBattleGoesBackToItsLenderWithTheRetreat)
{
    BATTLE& b = battle(BATTLE_TYPE_FIELD);
    scenario.nation(20, "Bavaria", NATION_KIND_MINOR);
    corps(10, kFrance, 0, {{FACTOR_INFANTRY, 9}});
    corps(11, kAustria, 1, {{FACTOR_INFANTRY, 4}});
    // Side -1 leaves this corps out of the battle's lists: it merely stands in the same area, and
    // the land strength of 4 below is that of corps 11 alone.
    const int loaned = corps(12, kAustria, -1, {{FACTOR_INFANTRY, 2}});
    unit_info[loaned].lender = 20;
    b.winner = kFrance;
    combat_block.land_strength[1] = 4;
    post_battle_retreats(kField, 0, 1);
    // Giving the corps back changes its nation to the lender and clears the lender field together,
    // and it still makes the same retreat to Vienna as the beaten corps.
    EXPECT_EQ(unit_info[loaned].nation, 20);
    EXPECT_EQ(unit_info[loaned].lender, -1);
    EXPECT_EQ(unit_info[loaned].area, kVienna);
    EXPECT_TRUE(has_headline("Corps Retreated To Vienna"));
}

TEST_F(ConclusionTest, ALeaderWhoseCorpsWasDestroyedJoinsALeaderlessCorpsBeforeItIsCaptured)
{
    BATTLE& b = battle(BATTLE_TYPE_FIELD);
    corps(10, kFrance, 0, {{FACTOR_INFANTRY, 9}});
    // A corps without factors counts as destroyed, though its record still stands in the area and
    // its leader is still linked to it.
    const int destroyed = corps(11, kAustria, 1, {});
    const int survivor = corps(12, kAustria, 1, {{FACTOR_INFANTRY, 2}});
    const int general = leader(21, kAustria, 1, destroyed);
    b.winner = kFrance;
    reassign_loser_leaders(kField, 0);
    EXPECT_EQ(unit_info[survivor].leader_link, general);
    EXPECT_EQ(unit_info[general].area, kField);

    // With no corps left to take it, the leader is captured.
    unit_info[survivor].factors[FACTOR_INFANTRY][COUNTER::factor_current] = 0;
    reassign_loser_leaders(kField, 0);
    EXPECT_EQ(unit_info[general].area, LOCATION_CAPTURED);
    EXPECT_EQ(unit_info[general].slot, kFrance);
    EXPECT_TRUE(has_headline("General Has Been Captured By France"));
}

TEST_F(ConclusionTest, ALeaderOverrunInAWithdrawalIsOutForOneMonth)
{
    BATTLE& b = battle(BATTLE_TYPE_FIELD);
    corps(10, kFrance, 0, {{FACTOR_INFANTRY, 9}});
    const int emptied = corps(11, kAustria, 1, {});
    const int general = leader(21, kAustria, 1, emptied);
    combat_block.evaded = 1;  // a tie after the defender withdrew: Austria is beaten and holds the field
    // No winner together with the evaded mark is what tells a withdrawal from a plain defeat. The
    // leader is then out for a while instead of being captured by France.
    b.winner = kBattleNoWinner;
    reassign_loser_leaders(kField, 0);
    // The turn of return is written into the area number itself, counted down from the base: in
    // turn 7 the value would be the base less 8.
    EXPECT_EQ(unit_info[general].area, LOCATION_AVAILABLE_BASE - (game_state.turn + 1));
    EXPECT_TRUE(has_headline("General Overrun In Withdraw. Out For 1 Month!"));
}

TEST_F(ConclusionTest, ACityTakenInASiegeGetsOneFactorOfTheBesiegersAsItsGarrison)
{
    BATTLE& b = battle(BATTLE_TYPE_SIEGE);
    set_text(ainfo[kField].city_name, "Brno");
    ainfo[kField].city_size = 1;
    scenario.unit_class(5, "French Garrison", UNIT_KIND_GARRISON, kFrance);
    scenario.unit_off_map(0, "Reserve", kFrance, kCorpsClass, LOCATION_FORCE_POOL);  // unit 0 stands for none
    const int besiegers = corps(10, kFrance, 0, {{FACTOR_INFANTRY, 3}});
    b.winner = kFrance;
    // The last argument is a number the besiegers' infantry must exceed. With 3 infantry a limit
    // of 3 yields no garrison and a limit of 2 yields one. The factor is moved and not created: 3
    // become 2 in the corps and 1 in the city.
    EXPECT_EQ(garrison_captured_city(kField, 0, 0, 3), 0) << "3 infantry are not more than 3";
    const int garrison = garrison_captured_city(kField, 0, 0, 2);
    // The result is used as a unit number right after this, so the test has to stop here if no
    // garrison was made.
    ASSERT_GT(garrison, 0);
    EXPECT_EQ(unit_info[garrison].factors[FACTOR_INFANTRY][COUNTER::factor_current], 1);
    EXPECT_EQ(unit_info[garrison].nation, kFrance);
    EXPECT_EQ(unit_info[besiegers].factors[FACTOR_INFANTRY][COUNTER::factor_current], 2);
    EXPECT_EQ(ainfo[kField].city_controller, kFrance);
}

}  // namespace
}  // namespace ardensk
