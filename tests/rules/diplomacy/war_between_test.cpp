// Quiet wars: a declaration repeated or made in support, wars begun without
// a declaration, their refusals, and the wars a new game starts with.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/headlines/headline_log.h"
#include "model/headlines/turn_headlines.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "rules/diplomacy/war_between.h"
#include "rules/nations/nation_codes.h"
#include "support/context_snapshot.h"
#include "support/context_test.h"
#include "support/query_scenario.h"

namespace ardensk {
namespace {

using namespace query_scenario;

constexpr int kHesse = 42;   ///< a minor held as Prussia's dependant
constexpr int kSpain = 2;

// The tests set relations and ties by hand, start a war through set_war_between, apply_dow or
// apply_pending_wars, and read the relations back from both sides. Hesse under Prussia and Bavaria
// under France give each side a dependant to be drawn in.
class WarBetween : public ContextTest {
protected:
    void SetUp() override
    {
        build(s);
        s.nation(kHesse, "Hesse", NATION_KIND_MINOR);
        s.nation(kSpain, "Spain", NATION_KIND_MAJOR);
        // Only the minor's own row names its patron, and that is enough for Hesse to follow
        // Prussia into a war.
        nation_info[kHesse].relation[kPrussia] = RELATION_DEPENDANT;
        // Equal points for all seven nations make any charge show up as a difference from 10.
        for (int n : {kFrance, kBritain, kPrussia, kBavaria, kSaxony, kHesse, kSpain}) nation_info[n].pp = 10;
    }
    ScenarioBuilder s;
};

TEST_F(WarBetween, WhoCannotReceiveADeclaration)
{
    // Has to come before the loop, as the Spanish row expects a major that is out of the game.
    nation_info[kSpain].status = NATION_STATUS_OUT;
    struct Case {
        const char* what;
        int nation;
        int expected;
    };
    const Case cases[] = {
        {"a major in play", kPrussia, 0},
        {"a major out of the game", kSpain, 1},
        {"a free state", kBavaria, 1},
        {"a neutral minor", kSaxony, 0},
        {"a dependant", kHesse, 0},
        {"no nation", -1, 1},
        {"a number outside the table", 100, 1},
    };
    // The result is 1 for a refusal, so the two bad numbers, -1 and 100, count as nations that
    // cannot receive a declaration.
    for (const Case& c : cases) EXPECT_EQ(cannot_receive_dow(c.nation), c.expected) << c.what;
    // The same Saxony gave 0 in the table as a neutral minor, so the conquest alone turns the
    // answer.
    relate(kSaxony, kFrance, RELATION_CONQUERED);
    EXPECT_EQ(cannot_receive_dow(kSaxony), 1) << "a conquered minor";
}

TEST_F(WarBetween, RefusedWarsChangeNothing)
{
    struct Case {
        const char* what;
        int nation;
        int target;
        int enforced_peace;
    };
    const Case cases[] = {
        {"on another's free state", kPrussia, kBavaria, 0},
        {"under an enforced peace", kPrussia, kFrance, 3},
        {"on itself", kPrussia, kPrussia, 0},
        {"on no nation", kPrussia, -1, 0},
        {"by no nation", 100, kFrance, 0},
    };
    for (const Case& c : cases) {
        // Written before the snapshot, so it is no difference in the comparison. Rows with 0 clear
        // the term again, which leaves their refusal to rest on the pairing itself.
        nation_info[kPrussia].enforced_peace[kFrance] = c.enforced_peace;
        const ContextSnapshot before;
        EXPECT_EQ(set_war_between(c.nation, c.target), kWarRefused) << c.what;
        // A comparison of the whole store byte by byte catches a write to any field, including
        // ones this test does not name.
        EXPECT_EQ(std::memcmp(&before.before().store, &live_store, sizeof(GameStore)), 0) << c.what;
    }
}

TEST_F(WarBetween, AWarBegunDrawsInTheDependantsOfBothSidesAndEndsTies)
{
    // The two directions hold different values, 1 and 2, and both have to end at 0.
    nation_info[kFrance].access[kPrussia] = 1;
    nation_info[kPrussia].access[kFrance] = 2;
    nation_info[kFrance].royal_marriage[kPrussia] = 1;
    nation_info[kPrussia].royal_marriage[kFrance] = 1;
    const ContextSnapshot before;

    EXPECT_EQ(set_war_between(kFrance, kPrussia), kWarBegun);

    // Whatever the war changed in the store must also carry a change mark; the snapshot is taken
    // after the ties are set so that those do not count.
    EXPECT_TRUE(before.unmarked_changes().empty());
    EXPECT_TRUE(at_war(kFrance, kPrussia) && at_war(kPrussia, kFrance));
    EXPECT_TRUE(at_war(kBavaria, kPrussia) && at_war(kPrussia, kBavaria));
    EXPECT_TRUE(at_war(kHesse, kFrance) && at_war(kFrance, kHesse));
    // Here the dependants of the two sides are set against each other as well. apply_dow does not
    // do this, as a later test shows.
    EXPECT_TRUE(at_war(kBavaria, kHesse) && at_war(kHesse, kBavaria)) << "dependants fight each other";
    EXPECT_EQ(nation_info[kFrance].access[kPrussia], 0);
    EXPECT_EQ(nation_info[kPrussia].access[kFrance], 0);
    EXPECT_EQ(nation_info[kFrance].royal_marriage[kPrussia], 0);
    EXPECT_EQ(nation_info[kPrussia].royal_marriage[kFrance], 0);
    EXPECT_EQ(nation_info[kFrance].pp, 10) << "no political points";
    // The drawn-in minors need a mark as much as the two principals, because their relations were
    // changed too.
    for (int n : {kFrance, kPrussia, kBavaria, kHesse}) EXPECT_EQ(change_marks.changed_nations[n], 1) << n;
    EXPECT_TRUE(headline_log().headlines.empty());
}

TEST_F(WarBetween, QuietDeclarationCosts)
{
    struct Case {
        const char* what;
        int target;
        bool allied;
        int pp_after;
    };
    // From 10 points a major costs 3 and a minor 1. An alliance adds 2 against a major, 10 - 5 =
    // 5, and 1 against a minor, 10 - 2 = 8.
    const Case cases[] = {
        {"on a major", kPrussia, false, 7},
        {"on an ally that is a major", kPrussia, true, 5},
        {"on a minor", kSaxony, false, 9},
        {"on an ally that is a minor", kSaxony, true, 8},
    };
    for (const Case& c : cases) {
        // A new world for each row removes the war and the alliance of the row before; the points
        // are then set again because this build comes after SetUp.
        ScenarioBuilder fresh;
        build(fresh);
        nation_info[kFrance].pp = 10;
        if (c.allied) relate(kFrance, c.target, RELATION_ALLIED);
        EXPECT_EQ(apply_dow(kFrance, c.target), 1) << c.what;
        EXPECT_EQ(nation_info[kFrance].pp, c.pp_after) << c.what;
        EXPECT_TRUE(at_war(kFrance, c.target) && at_war(c.target, kFrance)) << c.what;
        // The declaration is noted in the target's record, indexed by the declarer.
        EXPECT_EQ(nation_info[c.target].dow_received[kFrance], 1) << c.what;
    }
}

TEST_F(WarBetween, AQuietDeclarationOnAMinorLeavesItsStatus)
{
    apply_dow(kFrance, kSaxony);
    // The quiet form changes relations without touching the minor's status, so the minor is at war
    // and still NATION_STATUS_NORMAL.
    EXPECT_EQ(nation_info[kSaxony].status, NATION_STATUS_NORMAL);
    EXPECT_TRUE(at_war(kBavaria, kSaxony)) << "France's free state follows";
}

TEST_F(WarBetween, TheTargetsDependantsJoinOnlyWhenTheTargetIsAMajor)
{
    apply_dow(kFrance, kPrussia);
    EXPECT_TRUE(at_war(kHesse, kFrance));
    EXPECT_TRUE(at_war(kBavaria, kPrussia));
    // Each dependant fights the opposing principal only, so Bavaria and Hesse have no war with
    // each other.
    EXPECT_FALSE(at_war(kBavaria, kHesse)) << "the declaration does not set dependants on each other";

    // Hesse is taken out of the first war and away from Prussia before it becomes the target, so
    // that it stands as a free minor with a dependant of its own.
    nation_info[kHesse].relation[kPrussia] = RELATION_NEUTRAL;
    nation_info[kHesse].relation[kFrance] = RELATION_NEUTRAL;
    nation_info[kFrance].relation[kHesse] = RELATION_NEUTRAL;
    // The dependant's row names the holder, as with Hesse in SetUp. Saxony would follow if a minor
    // target drew its dependants in.
    nation_info[kSaxony].relation[kHesse] = RELATION_FREE_STATE;  // Hesse holds Saxony
    apply_dow(kFrance, kHesse);
    EXPECT_FALSE(at_war(kSaxony, kFrance)) << "a minor target's dependants stay out";
}

TEST_F(WarBetween, StartOfGameWarsAreAnnouncedEvenWhenRefused)
{
    // The first index is the nation named first in the headline and the second is its opponent.
    auto& table = game_context.seats.start_war_table;
    table[kPrussia][kFrance] = 1;
    table[kSpain][kBritain] = 1;
    nation_info[kSpain].status = NATION_STATUS_OUT;  // Spain cannot receive the war

    // Each entry is announced whatever comes of it. Prussia against France takes effect, Spain
    // against Britain is refused because Spain is out, and both lines are still written.
    apply_pending_wars();

    EXPECT_TRUE(at_war(kFrance, kPrussia));
    EXPECT_FALSE(at_war(kBritain, kSpain));
    for (const char* text : {"War Exists Between Prussia And France", "War Exists Between Spain And Great Britain"}) {
        bool found = false;
        for (const std::string& line : headline_log().headlines) found = found || line.find(text) != std::string::npos;
        EXPECT_TRUE(found) << text;
    }
    // The refused war counts among the turn headlines too, which makes two for two entries.
    EXPECT_EQ(count_turn_headlines(), 2);
}

}  // namespace
}  // namespace ardensk
