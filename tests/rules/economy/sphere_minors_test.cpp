// The majors' spheres of influence and the weight of another nation's
// holdings against a major.
#include <gtest/gtest.h>

#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "rules/economy/sphere_minors.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"

namespace ardensk {
namespace {

class SphereMinors : public ContextTest {
protected:
    SphereMinors()
    {
        for (int major = 0; major < kMajorPowerCount; ++major) {
            s.nation(major, kMajorPowerNames[major], NATION_KIND_MAJOR);
            player_info[major].type = 1;  // computer seats: no human terms
        }
        s.nation(8, "Holland", NATION_KIND_MINOR);
        s.nation(20, "Saxony", NATION_KIND_MINOR);
    }

    ScenarioBuilder s;
};

TEST_F(SphereMinors, TheRanksOfTheList)
{
    struct Case {
        int major;
        int minor;
        int rank;
    };
    // Rank 0 means the minor is not in the major's sphere, and numbers outside the majors or the
    // nations give 0 as well. This fixture sets up only 8 of these minors, yet 77, 45 and 40 still
    // have ranks: the answer goes by the number, not by a nation's record.
    const Case cases[] = {{1, 8, 2}, {0, 8, 1}, {6, 8, 1}, {0, 9, 0}, {3, 77, 2}, {4, 45, 1},
                          {0, 40, 2}, {7, 8, 0}, {-1, 8, 0}, {0, -1, 0}, {0, 100, 0}};
    for (const Case& c : cases) EXPECT_EQ(minor_in_sphere(c.major, c.minor), c.rank) << c.major << ", " << c.minor;
}

TEST_F(SphereMinors, AFreeStateOfTheSphereWeighsOnItsMajor)
{
    EXPECT_EQ(sphere_minors_held_by(MAJOR_GREAT_BRITAIN, MAJOR_FRANCE), 0);
    // The relation is written in the holder's row, at the minor's number. The first argument of
    // the query is the major that feels the weight, the second the nation that holds.
    nation_info[MAJOR_FRANCE].relation[8] = RELATION_FREE_STATE;
    EXPECT_EQ(sphere_minors_held_by(MAJOR_GREAT_BRITAIN, MAJOR_FRANCE), 3);
    EXPECT_EQ(sphere_minors_held_by(MAJOR_FRANCE, MAJOR_GREAT_BRITAIN), 0);
    // France's free state entry from above still stands, so the 1 below comes from Britain's
    // entry.
    nation_info[MAJOR_GREAT_BRITAIN].relation[8] = RELATION_CONQUERED;
    EXPECT_EQ(sphere_minors_held_by(MAJOR_FRANCE, MAJOR_GREAT_BRITAIN), 1);
}

TEST_F(SphereMinors, ProvincesExilesAndEnforcedPeaceAddUp)
{
    s.province(0, "Silesia", MAJOR_PRUSSIA).controller = MAJOR_FRANCE;
    // The first index is the nation the exiles weigh on, the second the holder; the 2 is added to
    // the one point for Silesia.
    nation_info[MAJOR_PRUSSIA].exiles[MAJOR_FRANCE] = 2;
    EXPECT_EQ(sphere_minors_held_by(MAJOR_PRUSSIA, MAJOR_FRANCE), 1 + 2);
    nation_info[MAJOR_RUSSIA].enforced_peace[MAJOR_TURKEY] = 3;
    // Terms 8, 10 and 15 each end with this peace: all three count for every major.
    EXPECT_EQ(sphere_minors_held_by(MAJOR_PRUSSIA, MAJOR_FRANCE), 1 + 2 + 3);
}

TEST_F(SphereMinors, NumbersThatAreNoNationsScoreNothing)
{
    EXPECT_EQ(sphere_minors_held_by(-1, 0), 0);
    EXPECT_EQ(sphere_minors_held_by(0, 100), 0);
    EXPECT_EQ(sphere_minors_held_by(50, 0), 0);
}

}  // namespace
}  // namespace ardensk
