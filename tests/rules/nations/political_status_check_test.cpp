// The political status check: the instability and fiasco zones taking a
// major's minors from it, the exiled leaders of the fiasco zone, the
// occupier tests and the ELN roll.
#include <gtest/gtest.h>

#include <string>

#include "model/queries/dice.h"
#include "model/store/store.h"
#include "rules/economy/economy_fixture.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/political_status_check.h"
#include "support/case_print.h"

namespace ardensk {
namespace {

using namespace query_scenario;

class PoliticalStatusCheck : public EconomyTest {
protected:
    void SetUp() override
    {
        EconomyTest::SetUp();
        // Saxony is France's conquest; Bavaria stays its free state.
        relate(kFrance, kSaxony, RELATION_CONQUERED);
    }
    void corps_in_dresden(int id, int nation)
    {
        place(scenario, id, nation, kCorpsClass, kDresden, 0, {{FACTOR_INFANTRY, 2}});
    }
};

struct ZoneCase {
    const char* what;
    int points;
    int british_corps;  ///< units on Saxon soil: a British corps (Britain at war with France)
    int french_corps;   ///< and a French one
    int defended;       ///< minor_defended_by_controller (Saxony)
    int lost;           ///< political_status_check (France)
    const char* headline;
};

void PrintTo(const ZoneCase& c, std::ostream* os) { *os << c.what; }

class ZoneLosses : public PoliticalStatusCheck, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(ZoneLosses, AnUndefendedConquestIsLostInTheUnstableZones)
{
    const ZoneCase& c = GetParam();
    SCOPED_TRACE(c.what);
    nation_info[kFrance].pp = static_cast<std::int8_t>(c.points);
    if (c.british_corps != 0) corps_in_dresden(30, kBritain);
    if (c.french_corps != 0) corps_in_dresden(31, kFrance);

    EXPECT_EQ(minor_defended_by_controller(kSaxony), c.defended);
    EXPECT_EQ(political_status_check(kFrance), c.lost);
    if (c.headline[0] != '\0') {
        EXPECT_EQ(headlines(c.headline), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ZoneLosses,
    ::testing::Values(
        ZoneCase{"instability, a British corps alone", kUnstablePoints, 1, 0, kBritain, 1,
                 "Saxony Is Now CONQUERED By Great Britain"},
        ZoneCase{"instability, France defends", kUnstablePoints, 1, 1, -1, 0, "France Instability"},
        ZoneCase{"instability, nobody there", kUnstablePoints, 0, 0, -2, 1, "France LOSES CONTROL Of Saxony"},
        // Fiasco: even France's own corps do not hold a minor a third nation stands in, and
        // Bavaria, a free state nobody occupies, is let go as well.
        ZoneCase{"fiasco, both there", kFiascoPoints, 1, 1, -1, 2, "Saxony Is Now CONQUERED By Great Britain"},
        ZoneCase{"neutral zone", kSteadyPoints, 1, 0, kBritain, 0, ""}));

TEST_F(PoliticalStatusCheck, AMinorLetGoBecomesNeutral)
{
    nation_info[kFrance].pp = kUnstablePoints;
    ASSERT_EQ(political_status_check(kFrance), 1);
    EXPECT_EQ(headlines("France LOSES CONTROL Of Saxony"), 1);
    EXPECT_EQ(headlines("Saxony Is Now Neutral"), 1);
    EXPECT_EQ(nation_info[kSaxony].relation[kFrance], RELATION_NEUTRAL);
    EXPECT_EQ(nation_info[kFrance].relation[kSaxony], RELATION_NEUTRAL);
    // Bavaria, a free state, is not touched by the instability zone.
    EXPECT_EQ(nation_info[kBavaria].relation[kFrance], RELATION_FREE_STATE);
}

TEST_F(PoliticalStatusCheck, TheFiascoZoneLosesAFreeStateToANeutralOccupier)
{
    relate(kFrance, kSaxony, RELATION_NEUTRAL);
    nation_info[kFrance].pp = kFiascoPoints;
    place(scenario, 32, kPrussia, kCorpsClass, kMunich, 0, {{FACTOR_INFANTRY, 2}});
    const int prussia_points = nation_info[kPrussia].pp;
    EXPECT_EQ(minor_defended_by_controller(kBavaria), -2);  // Prussia is not at war with France
    EXPECT_EQ(minor_threatened(kBavaria), kPrussia);
    EXPECT_EQ(political_status_check(kFrance), 1);
    EXPECT_EQ(headlines("France Is In Fiasco Zone!"), 1);
    EXPECT_EQ(headlines("Bavaria Is Now CONQUERED By Prussia"), 1);
    EXPECT_EQ(headlines("Prussia +1 PP"), 1);
    // The handing over takes a point from France and gives one to Prussia;
    // the check gives France its point back.
    EXPECT_EQ(nation_info[kFrance].pp, kFiascoPoints);
    EXPECT_EQ(nation_info[kPrussia].pp, prussia_points + 1);
}

TEST_F(PoliticalStatusCheck, AnInvalidFreeStateIsSkippedByBothTests)
{
    // At war with a major France is at peace with: not a valid free state.
    relate(kBavaria, kPrussia, RELATION_WAR);
    nation_info[kBavaria].relation[kFrance] = RELATION_FREE_STATE;
    place(scenario, 32, kPrussia, kCorpsClass, kMunich, 0, {{FACTOR_INFANTRY, 2}});
    EXPECT_EQ(minor_defended_by_controller(kBavaria), -1);
    EXPECT_EQ(minor_threatened(kBavaria), -1);
    EXPECT_EQ(minor_threatened(kSaxony), -2);
    EXPECT_EQ(minor_threatened(kFrance + 99), -1);
}

TEST_F(PoliticalStatusCheck, TheFiascoZoneAnnouncesEveryExiledLeader)
{
    relate(kFrance, kSaxony, RELATION_NEUTRAL);
    nation_info[kFrance].pp = kFiascoPoints;
    nation_info[kFrance].exiles[kFrance] = 3;
    scenario.unit_off_map(80, "PR Blucher", kPrussia, kLeaderClass, LOCATION_EXILE);
    scenario.unit_off_map(81, "FR Auvrenac", kFrance, kLeaderClass, LOCATION_EXILE);
    scenario.unit_off_map(82, "FR Morand", kFrance, kLeaderClass, LOCATION_FORCE_POOL);

    EXPECT_EQ(political_status_check(kFrance), 1);  // Bavaria, occupied by nobody, is let go
    EXPECT_EQ(headlines("Bavaria Is Now Neutral"), 1);
    EXPECT_EQ(nation_info[kFrance].exiles[kFrance], 1);
    EXPECT_EQ(headlines("Blucher Brought Out Of Exile Due To Fiasco Zone"), 1);
    EXPECT_EQ(headlines("Auvrenac Brought Out Of Exile Due To Fiasco Zone"), 1);
    EXPECT_EQ(unit_info[80].area, LOCATION_EXILE);  // the builds phase brings them back
}

struct ElnRollCase {
    int points;
    int roll;
    int result;
    const char* headline;
};

void PrintTo(const ElnRollCase& c, std::ostream* os) { print_fields(os, "points", c.points, "roll", c.roll); }

class ElnRoll : public EconomyTest, public ::testing::WithParamInterface<ElnRollCase> {};

TEST_P(ElnRoll, ARollAboveTheElnSucceeds)
{
    const ElnRollCase& c = GetParam();
    nation_info[kFrance].pp = static_cast<std::int8_t>(c.points);
    if (c.roll > 0) seed_where([&] { return random(6) + 1 == c.roll; });
    EXPECT_EQ(eln_roll(kFrance), c.result);
    if (c.headline[0] != '\0') {
        EXPECT_EQ(headlines(c.headline), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ElnRoll,
                         ::testing::Values(ElnRollCase{kFiascoPoints, 4, 0, "France ELN:4 ROLL:4 Failure!"},
                                           ElnRollCase{kFiascoPoints, 5, 1, "France ELN:4 ROLL:5 Success!"},
                                           ElnRollCase{kUnstablePoints, 2, 0, "France ELN:2 ROLL:2 Failure!"},
                                           ElnRollCase{kUnstablePoints, 3, 1, "France ELN:2 ROLL:3 Success!"},
                                           ElnRollCase{kSteadyPoints, 0, -1, ""}));

}  // namespace
}  // namespace ardensk
