// A computer major among the minors: the minor it courts against its
// traditional enemy (Russia, in France's row of "Majoralliances"), the money
// it commits from its share of the treasury, the idle free states it
// downgrades and the conquered minors it frees with a seeded d100.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ai/diplomacy/minor_diplomacy.h"
#include "model/areas/geography.h"
#include "model/headlines/debug_log.h"
#include "model/queries/dice.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "model/units/unit_record.h"
#include "support/diplomacy_fixture.h"
#include "support/table_fixture.h"

namespace ardensk {
namespace {

using namespace diplomacy_test;
using Lines = std::vector<std::string>;

// Area ids of this test's own map, one area for each nation it needs.
constexpr int kMunich = 1;
constexpr int kDresden = 2;
constexpr int kMoscow = 3;
constexpr int kKassel = 4;
constexpr int kParis = 5;

// France is the major under test, neutral toward three minors and with an empty slate of
// manipulations. There are no units on the map, so each test adds just the forces and ties that
// its rule depends on.
class AiMinorDiplomacy : public DiplomacyTest {
protected:
    AiMinorDiplomacy()
    {
        // This row makes Russia the traditional enemy of France, which is why the tests below look
        // for Russia's clients and for minors on Russia's border.
        major_alliances_table(0, {"99", "3", "5", "0", "0", "-9", "1"});
        // Both columns hold the same value, so the result cannot depend on which of them is read.
        RulesTableBuilder(1, "Politicalstatus").rows({"zone"}).columns({"1", "10"}).cell(0, 0, "3").cell(0, 1, "3");
        for (int major = 0; major < kMajorPowerCount; ++major) computer_plays(major);
        s.land_area(kMunich, "Munich", kBavaria, 0);
        s.land_area(kDresden, "Dresden", kSaxony, 1);
        s.land_area(kMoscow, "Moscow", kRussia, 2);
        s.land_area(kKassel, "Kassel", kHesse, 3);
        s.land_area(kParis, "Paris", kFrance, 4);
        // The only border on the map: Saxony is the one minor that touches Russia, and Bavaria can
        // be chosen only through its tie to Russia.
        s.connect(kDresden, kMoscow, BORDER_PLAIN);
        nation_info[kHesse].capital_area = kKassel;
        nation_info[kFrance].money = 100;
        // Half of the 100 in the treasury, so 50 may be committed to minors in one call.
        ai_nation[kFrance].minor_diplomacy_percent = 50;
        for (int minor : {kBavaria, kSaxony, kHesse}) nation_info[kFrance].relation[minor] = RELATION_NEUTRAL;
        // There are two slots for attempts, and -1 marks an empty one.
        nation_info[kFrance].manipulation_target[0] = nation_info[kFrance].manipulation_target[1] = -1;
        game_state.year = 1806;
        // Cleared last, so that tests can compare the whole log with the lines of the call they
        // make.
        clear_debug_log();
    }
};

TEST_F(AiMinorDiplomacy, TheRussianClientAndThenAFreeMinorOnRussiasBorderAreCourtedWithinTheShare)
{
    relate_one_way(kRussia, kBavaria, RELATION_INFLUENCED);
    // The draws are the sums themselves: 20 leaves 30 of the share, 7 more makes 27 spent, and the
    // treasury falls from 100 to 73. Bavaria, once in the first slot, is passed over by the second
    // search, which then falls back on Saxony.
    ardensk::script_dice({20, 7});  // 20 of the 50 at hand, then 7 of the 30 left
    ai_minor_diplomacy(kFrance, 2);
    const NATION& f = nation_info[kFrance];
    EXPECT_EQ(debug_log_lines(), (Lines{"+ + + + + + + + + + +", "Minor Diplomacy...", "Attempting To Manipulate Bavaria",
                                        "Attempting To Manipulate Saxony"}));
    EXPECT_EQ(f.manipulation_target[0], kBavaria);
    EXPECT_EQ(f.manipulation_money[0], 20);
    EXPECT_EQ(f.manipulation_target[1], kSaxony);
    EXPECT_EQ(f.manipulation_money[1], 7);
    EXPECT_EQ(f.money, 73);
}

TEST_F(AiMinorDiplomacy, ADrawOfNothingStoresAnAttemptAndKeepsTheShare)
{
    relate_one_way(kRussia, kBavaria, RELATION_INFLUENCED);
    // The draw of 0 still uses up the first slot, so the 49 lands in the second. Nothing was taken
    // from the share of 50 before it, and the treasury ends at 100 - 49 = 51.
    ardensk::script_dice({0, 49});
    ai_minor_diplomacy(kFrance, 2);
    EXPECT_EQ(nation_info[kFrance].manipulation_money[0], 0);
    EXPECT_EQ(nation_info[kFrance].manipulation_money[1], 49) << "the whole share was still there";
    EXPECT_EQ(nation_info[kFrance].money, 51);
}

// Each case stops the attempts at a different stage, and the log tells which one it was.
struct NothingCase {
    const char* what;
    int percent;
    int bavaria_toward_austria;  ///< Bavaria's tie to Austria: a free state cannot be manipulated
    int france_toward_bavaria;   ///< a pending declaration passes the minor over
    Lines log;
};

class AiMinorDiplomacyNothing : public AiMinorDiplomacy, public ::testing::WithParamInterface<NothingCase> {};

TEST_P(AiMinorDiplomacyNothing, StoresNoAttempt)
{
    const NothingCase& c = GetParam();
    // Saxony would otherwise be the fallback on Russia's border. With it gone Bavaria is the only
    // candidate, so blocking Bavaria is enough to leave both slots empty.
    relate_one_way(kSaxony, kPrussia, RELATION_CONQUERED);  // no longer free
    relate_one_way(kRussia, kBavaria, RELATION_INFLUENCED);
    ai_nation[kFrance].minor_diplomacy_percent = c.percent;
    relate_one_way(kBavaria, kAustria, c.bavaria_toward_austria);
    relate_one_way(kFrance, kBavaria, c.france_toward_bavaria);
    seed_dice(1);
    ai_minor_diplomacy(kFrance, 2);
    EXPECT_EQ(debug_log_lines(), c.log) << c.what;
    EXPECT_EQ(nation_info[kFrance].manipulation_target[0], -1);
    EXPECT_EQ(nation_info[kFrance].money, 100);
}

// Without a share no search is logged at all. A free state is found and then refused; as no slot
// was filled, the second attempt finds Bavaria again and the refusal appears twice. A pending
// declaration already hides Bavaria from the search, so the line speaks of no minor found.
INSTANTIATE_TEST_SUITE_P(
    Cases, AiMinorDiplomacyNothing,
    ::testing::Values(
        NothingCase{"no share", 0, 0, 0, {"+ + + + + + + + + + +", "Minor Diplomacy...", "No Minor Manipulations Attempted"}},
        NothingCase{"a free state",
                    50,
                    RELATION_FREE_STATE,
                    0,
                    {"+ + + + + + + + + + +", "Minor Diplomacy...", "Cannot Manipulate Bavaria", "Cannot Manipulate Bavaria",
                     "No Minor Manipulations Attempted"}},
        NothingCase{"a declaration pending",
                    50,
                    0,
                    RELATION_DOW_PENDING,
                    {"+ + + + + + + + + + +", "Minor Diplomacy...", "No Strategic Minor Found", "No Strategic Minor Found",
                     "No Minor Manipulations Attempted"}}));

TEST_F(AiMinorDiplomacy, TheSearchPassesOverNation32AndTheMinorsAlreadyManipulated)
{
    // Nation 32 gets the same tie to Russia as Bavaria, so the search has a second client it could
    // return.
    s.nation(32, "Lucca", NATION_KIND_MINOR);
    relate_one_way(kRussia, 32, RELATION_ALLIED);
    relate_one_way(kRussia, kBavaria, RELATION_ALLIED);
    EXPECT_EQ(ai_find_minor_against_enemy(kFrance), kBavaria);
    // Written to the second slot while the first is still empty, which shows that the search looks
    // at both.
    nation_info[kFrance].manipulation_target[1] = kBavaria;
    EXPECT_EQ(ai_find_minor_against_enemy(kFrance), kSaxony) << "free, on Russia's border";
    // Conquered by Russia itself, Saxony is no longer free, and it does not become a client worth
    // courting either. With Bavaria in a slot nothing is left, and the search returns -1.
    relate_one_way(kSaxony, kRussia, RELATION_CONQUERED);
    EXPECT_EQ(ai_find_minor_against_enemy(kFrance), -1);
}

// Any one of the three flags is enough to keep the free state; only the case with none of them is
// downgraded.
struct DowngradeCase {
    const char* what;
    bool corps;       ///< a corps of Hesse in the field
    bool garrison;    ///< a garrison in Kassel
    bool enemy_near;  ///< a Russian corps in Kassel, at war with Hesse
    bool downgraded;
};

class AiDowngrade : public AiMinorDiplomacy, public ::testing::WithParamInterface<DowngradeCase> {};

TEST_P(AiDowngrade, AnIdleUnthreatenedFreeStateWithoutForcesBecomesConquered)
{
    const DowngradeCase& c = GetParam();
    relate(kFrance, kHesse, RELATION_FREE_STATE);
    if (c.corps) unit(1, "Hessian Corps", kHesse, kCorpsClass, kKassel, 0, 3);
    if (c.garrison) unit(2, "Kassel Garrison", kHesse, kGarrisonClass, kKassel, 1, 2);
    // The enemy stands in the capital area itself and is at war with both Hesse and France. Hesse
    // has no units here, so the threat alone must protect its status.
    if (c.enemy_near) {
        relate(kHesse, kRussia, RELATION_WAR);
        relate(kFrance, kRussia, RELATION_WAR);
        unit(3, "Russian Corps", kRussia, kCorpsClass, kKassel, 2, 4);
    }
    ai_downgrade_free_states(kFrance);
    // Comparing the two truth values checks both directions: the relation must change in the idle
    // case and must not in the others. The headline has to agree, with none written when nothing
    // changes.
    EXPECT_EQ(relation_of(kFrance, kHesse) == RELATION_CONQUERED, c.downgraded) << c.what;
    EXPECT_EQ(headlines_written(), c.downgraded ? Lines{"France Downgraded Hesse To CONQUERED"} : Lines{}) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, AiDowngrade,
                         ::testing::Values(DowngradeCase{"idle", false, false, false, true},
                                           DowngradeCase{"a corps", true, false, false, false},
                                           DowngradeCase{"a garrison at home", false, true, false, false},
                                           DowngradeCase{"an enemy at the capital", false, false, true, false}));

// A kingdom made from a major's own provinces starts with no units; taken
// as conquered it would be dissolved and made again at every quarter.
TEST_F(AiMinorDiplomacy, ACreatedKingdomWithoutUnitsStaysAFreeState)
{
    constexpr int kCreatedKingdom = 76;
    // Like the idle Hesse above it has no units, yet it must be kept. What sets it apart is its
    // creatable kind and the lack of a capital area.
    s.nation(kCreatedKingdom, "Hellas", NATION_KIND_CREATABLE).capital_area = -1;
    relate(kFrance, kCreatedKingdom, RELATION_FREE_STATE);
    ai_downgrade_free_states(kFrance);
    EXPECT_EQ(relation_of(kFrance, kCreatedKingdom), RELATION_FREE_STATE);
    EXPECT_EQ(headlines_written(), Lines{});
}

// The draw counts from 0 and the die from 1, so a draw of 10 is a roll of 11.
struct FreeingCase {
    int major;
    int unit_class;  ///< its forces: the land strength counts, for Great Britain the naval
    int d100_draw;   ///< the die shows one more
    bool freed;
};

class AiFreeStates : public AiMinorDiplomacy, public ::testing::WithParamInterface<FreeingCase> {};

// The major keeps 60 percent of its strength (6 of 10 factors), so Bavaria
// goes free when the modifier and 1d100 exceed 40. Bavaria lies in France's
// second sphere (+20) and in Great Britain's first (+10), and both care for
// it (+10): France needs more than 10 on the die, Great Britain more than 20.
TEST_P(AiFreeStates, AConqueredMinorWithUnitsGoesFreeWhenTheDieBeatsTheStrengthLeft)
{
    const FreeingCase& c = GetParam();
    const int m = c.major;
    relate(m, kBavaria, RELATION_CONQUERED);
    // The unit starts at its full 10 factors; only the present strength is then cut to 6, which
    // gives the 60 percent.
    COUNTER& own = unit(1, "Own Forces", m, c.unit_class, kParis, 0, 10);
    // A fleet's strength is held in heavy ships and a corps's in infantry, so the loss has to go
    // into the factor that the unit really has.
    const int type = c.unit_class == kFleetClass ? FACTOR_HEAVY_SHIPS : FACTOR_INFANTRY;
    own.factors[type][COUNTER::factor_current] = 6;
    // Needed for the minor to be considered at all: one without units is not freed, whatever the
    // die.
    unit(2, "Bavarian Corps", kBavaria, kCorpsClass, kMunich, 0, 3);
    s.province(0, "Upper Bavaria", kBavaria);
    s.province(1, "Franconia", kBavaria);
    // One point less than the two provinces cost, so that the floor at 0 is reached.
    nation_info[m].pp = 1;
    ardensk::script_dice({c.d100_draw});
    ai_create_free_states(m);
    const std::string name = kMajorPowerNames[m];
    EXPECT_EQ(relation_of(m, kBavaria), c.freed ? RELATION_FREE_STATE : RELATION_CONQUERED);
    if (c.freed) {
        EXPECT_EQ(debug_log_lines(), Lines{name + " Creating Free State Of Bavaria"});
        EXPECT_EQ(headlines_written(), Lines{name + " Created Free State Of Bavaria"});
        EXPECT_EQ(nation_info[kBavaria].newly_controlled, 1);
        EXPECT_EQ(nation_info[m].pp, 0) << "two provinces cost two points, but never below 0";
    } else {
        EXPECT_TRUE(headlines_written().empty());
        EXPECT_EQ(nation_info[m].pp, 1);
    }
}

// France adds 20 + 10 = 30: a draw of 10 rolls 11 and makes 41, which beats 40, while a draw of 9
// makes exactly 40 and fails. Great Britain adds 10 + 10 = 20, so draws of 20 and 19 make 41 and
// 40. In the last case it has a corps but no fleet, and even a roll of 100 frees nobody.
INSTANTIATE_TEST_SUITE_P(Cases, AiFreeStates,
                         ::testing::Values(FreeingCase{kFrance, kCorpsClass, 10, true},
                                           FreeingCase{kFrance, kCorpsClass, 9, false},
                                           FreeingCase{kBritain, kFleetClass, 20, true},
                                           FreeingCase{kBritain, kFleetClass, 19, false},
                                           FreeingCase{kBritain, kCorpsClass, 99, false}));

TEST_F(AiMinorDiplomacy, NoMinorIsFreedIn1805NorWithoutUnits)
{
    relate(kFrance, kBavaria, RELATION_CONQUERED);
    COUNTER& own = unit(1, "French Corps", kFrance, kCorpsClass, kParis, 0, 10);
    own.factors[FACTOR_INFANTRY][COUNTER::factor_current] = 6;
    // Draws of 99 are rolls of 100, so the dice cannot be what holds Bavaria back in either call.
    ardensk::script_dice({99, 99});
    ai_create_free_states(kFrance);
    EXPECT_EQ(relation_of(kFrance, kBavaria), RELATION_CONQUERED) << "no units";
    unit(2, "Bavarian Corps", kBavaria, kCorpsClass, kMunich, 0, 3);
    // The year changes only after the first call, which ran in 1806 and so failed for want of
    // units. By now Bavaria has its corps, and the year is the one obstacle left.
    game_state.year = 1805;
    ai_create_free_states(kFrance);
    EXPECT_EQ(relation_of(kFrance, kBavaria), RELATION_CONQUERED) << "1805";
}

}  // namespace
}  // namespace ardensk
