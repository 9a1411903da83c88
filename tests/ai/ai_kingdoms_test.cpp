// The kingdoms of a computer major: a province of its kingdom's list that
// it holds joins the kingdom with its areas and the minor owner's units, a
// province the kingdom owns already is left alone, the eastern state is not
// Prussia's, nothing happens after 1811, and a state it may found is
// founded for its political points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/economy/kingdoms.h"
#include "model/headlines/debug_log.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "support/diplomacy_fixture.h"
#include "support/scenario_builder.h"

namespace ardensk {
namespace {

using namespace diplomacy_test;
using Lines = std::vector<std::string>;

constexpr int kWestphalia = 50;  ///< a creatable state France controls
constexpr int kEastern = 63;     ///< the state only Russia (and the west) may raise
constexpr int kMinden = 5;       ///< Westphalia's own province
constexpr int kKassel = 6;       ///< Hesse's province on Westphalia's list
constexpr int kMindenArea = 1;
constexpr int kKasselArea = 2;

// Sets up one province ready to join a kingdom: Kassel is owned by Hesse, held by France and on
// Westphalia's list, while Westphalia is France's free state. Each test changes part of this
// before calling ai_create_kingdoms, then reads the outcome from the global records and the
// headlines.
class AiKingdoms : public DiplomacyTest {
protected:
    AiKingdoms()
    {
        for (int major = 0; major < kMajorPowerCount; ++major) computer_plays(major);
        s.nation(kWestphalia, "Westphalia", NATION_KIND_CREATABLE);
        s.nation(kEastern, "Poland", NATION_KIND_CREATABLE);
        // The list is indexed by province number. Every entry is set to -1 first, so that only the
        // provinces marked 1 afterwards, here or in a test, are on it.
        for (int state : {kWestphalia, kEastern})
            for (int& listed : nation_info[state].kingdom_provinces) listed = -1;
        s.province(kMinden, "Minden", kWestphalia);
        // Owner and controller differ on purpose: Hesse still owns Kassel while France holds it.
        s.province(kKassel, "Kassel", kHesse).controller = MAJOR_FRANCE;
        s.land_area(kMindenArea, "Minden", kWestphalia, kMinden);
        s.land_area(kKasselArea, "Kassel", kHesse, kKassel);
        nation_info[kWestphalia].kingdom_provinces[kMinden] = 1;
        nation_info[kWestphalia].kingdom_provinces[kKassel] = 1;
        relate(kFrance, kWestphalia, RELATION_FREE_STATE);
        relate(kFrance, kHesse, RELATION_WAR);
        // This corps stands in no area, so it cannot hold Kassel against France, yet it must still
        // change sides with the province.
        set_unit_factors(s.unit_off_map(1, "Hessian Corps", kHesse, kCorpsClass, -5), {{FACTOR_INFANTRY, 2}});
        game_state.year = 1808;
        clear_debug_log();
    }
};

TEST_F(AiKingdoms, AHeldProvinceOfTheListJoinsTheKingdomWithItsAreasAndTheMinorsUnits)
{
    // Read before the call, so that the last check can show Minden's entry was not touched,
    // whatever value it started with.
    const int minden_before = nation_info[kWestphalia].province_prev_owner[kMinden];
    ai_create_kingdoms(kFrance);
    const PROVINCE& kassel = province_info[kKassel];
    EXPECT_EQ(kassel.owner, kWestphalia);
    EXPECT_EQ(kassel.controller, kWestphalia);
    EXPECT_EQ(nation_info[kWestphalia].province_prev_owner[kKassel], kHesse);
    EXPECT_EQ(ainfo[kKasselArea].nation, kWestphalia);
    EXPECT_EQ(ainfo[kKasselArea].controller, kWestphalia);
    EXPECT_EQ(unit_info[1].nation, kWestphalia);
    // The corps now belongs to Westphalia, and its former nation is kept as the lender.
    EXPECT_EQ(unit_info[1].lender, kHesse);
    EXPECT_EQ(relation_of(kFrance, kHesse), RELATION_NEUTRAL) << "the war with the old owner ends";
    EXPECT_EQ(relation_of(kFrance, kWestphalia), RELATION_FREE_STATE);
    EXPECT_EQ(headlines_written(), Lines{"France Added Province Kassel To Kingdom Westphalia"})
        << "Minden, the kingdom's own, is not added again";
    EXPECT_EQ(nation_info[kWestphalia].province_prev_owner[kMinden], minden_before);
}

TEST_F(AiKingdoms, NoProvinceIsAddedAfter1811NorWhileAnEnemyStandsInIt)
{
    // The year is tried first, while no enemy is in Kassel, so it alone can stop the call. The
    // Hessian corps arrives only after the year is back to 1811, when it becomes the one obstacle.
    game_state.year = 1812;
    ai_create_kingdoms(kFrance);
    EXPECT_EQ(province_info[kKassel].owner, kHesse);
    game_state.year = 1811;
    unit(2, "Hessian Guard", kHesse, kCorpsClass, kKasselArea, 0);
    ai_create_kingdoms(kFrance);
    EXPECT_EQ(province_info[kKassel].owner, kHesse) << "a Hessian corps still holds Kassel";
    EXPECT_TRUE(headlines_written().empty());
}

TEST_F(AiKingdoms, TheProvincesFrom145OnAreNeverAdded)
{
    // Fulda has the same owner, holder and list mark as Kassel in the fixture, which does join;
    // its number sets it apart.
    s.province(145, "Fulda", kHesse).controller = MAJOR_FRANCE;
    s.land_area(3, "Fulda", kHesse, 145);
    nation_info[kWestphalia].kingdom_provinces[145] = 1;
    // Kassel must leave the list, or it would join and write a headline of its own.
    nation_info[kWestphalia].kingdom_provinces[kKassel] = -1;
    ai_create_kingdoms(kFrance);
    EXPECT_EQ(province_info[145].owner, kHesse);
    EXPECT_TRUE(headlines_written().empty());
}

TEST_F(AiKingdoms, PrussiaNeverEnlargesTheEasternState)
{
    // Both province numbers are reused: the eastern state owns the first and Prussia holds the
    // second, so the state has land of its own and a listed province to gain.
    s.province(kMinden, "Posen", kEastern);
    s.province(kKassel, "Warsaw", kHesse).controller = MAJOR_PRUSSIA;
    nation_info[kWestphalia].kingdom_provinces[kMinden] = -1;
    nation_info[kWestphalia].kingdom_provinces[kKassel] = -1;
    nation_info[kEastern].kingdom_provinces[kMinden] = 1;
    nation_info[kEastern].kingdom_provinces[kKassel] = 1;
    relate(kPrussia, kEastern, RELATION_FREE_STATE);
    ai_create_kingdoms(kPrussia);
    EXPECT_EQ(province_info[kKassel].owner, kHesse);
    EXPECT_TRUE(headlines_written().empty());
}

TEST_F(AiKingdoms, AStateTheMajorMayFoundIsFoundedWhileItKeepsMoreThanFortyPercentOfItsStrength)
{
    // Westphalia owns nothing yet: France holds both provinces of its list.
    s.province(kMinden, "Minden", kHesse).controller = MAJOR_FRANCE;
    s.land_area(kMindenArea, "Minden", kHesse, kMinden);
    // Without the free-state tie, Westphalia has to be founded rather than enlarged.
    relate(kFrance, kWestphalia, RELATION_NEUTRAL);
    NATION& w = nation_info[kWestphalia];
    // Minden and Kassel, both listed and held by France, just meet this minimum of two.
    w.kingdom_min_provinces = 2;
    w.kingdom_creation_pp = 3;
    w.capital_area = -1;
    nation_info[kFrance].pp = 38;
    COUNTER& army = unit(3, "Grande Armee", kFrance, kCorpsClass, kMindenArea, 0, 10);
    army.factors[FACTOR_INFANTRY][COUNTER::factor_current] = 4;  // 40 percent: nothing
    ai_create_kingdoms(kFrance);
    EXPECT_EQ(province_info[kMinden].owner, kHesse);
    // Five of 10 factors is 50 percent, above the limit. Nothing else changes between the two
    // calls, so the strength alone decides.
    army.factors[FACTOR_INFANTRY][COUNTER::factor_current] = 5;
    ai_create_kingdoms(kFrance);
    EXPECT_EQ(province_info[kMinden].owner, kWestphalia);
    EXPECT_EQ(province_info[kKassel].owner, kWestphalia);
    EXPECT_EQ(relation_of(kFrance, kWestphalia), RELATION_FREE_STATE);
    // 38 + 3 would be 41, so France really gains one point, though the headline below still names
    // the full 3.
    EXPECT_EQ(nation_info[kFrance].pp, 39) << "the points are held within 0..39";
    // The log covers both calls, so its single line also shows that the attempt at 40 percent
    // logged nothing.
    EXPECT_EQ(debug_log_lines(), (Lines{"France Creating Kingdom Westphalia"}));
    const Lines headlines = headlines_written();
    // Stops the test here if fewer than two headlines exist, since size() - 2 is unsigned and
    // would wrap round to a huge index.
    ASSERT_GE(headlines.size(), 2u);
    EXPECT_EQ(headlines[headlines.size() - 2], "France Created Kingdom Westphalia With Province Minden");
    EXPECT_EQ(headlines.back(), "France Gains 3 PP");
}

}  // namespace
}  // namespace ardensk
