// Several majors declaring war on one minor in the same turn: all at war
// with the minor and with each other, each paying for it; and the search
// that warns a player beforehand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "model/units/mark_lists.h"
#include "rules/diplomacy/multiple_declarations.h"
#include "support/chain_fixture.h"

namespace ardensk {
namespace {

using namespace diplomacy_test;


// Each test puts declarations in place, calls resolve_multiple_dow once for the whole group, and
// then checks points and relations.
class MultipleDeclarations : public DiplomacyChainTest {
protected:
    void declare_on_bavaria(std::initializer_list<int> majors)
    {
        // Only the declarer's side is set. Bavaria's own relation stays as it was until the
        // declarations are resolved.
        for (int major : majors) relate_one_way(major, kBavaria, RELATION_DOW_PENDING);
    }
};

// Each declarer pays 1 point for Bavaria and 3 for the new war with the other, so both go from 20
// to 16.
TEST_F(MultipleDeclarations, TwoDeclarersNotAtWarPayForTheMinorAndTheirNewWar)
{
    relate(kBavaria, kAustria, RELATION_INFLUENCED);
    declare_on_bavaria({kFrance, kPrussia});

    resolve_multiple_dow(kFrance, kBavaria);

    EXPECT_EQ(headlines_written(),
              (Lines{"Resolving Bavaria Multiple DOW!", "France Declares War On Bavaria", "France Loses 1 PP",
                     "Prussia Declares War On Bavaria", "Prussia Loses 1 PP", "France Declares War On Prussia",
                     "Prussia Declares War On France", "France Loses 3 PP", "Prussia Loses 3 PP"}));
    EXPECT_EQ(nation_info[kFrance].pp, kStartPoints - 4);
    EXPECT_EQ(nation_info[kPrussia].pp, kStartPoints - 4);
    // Checks all six directed pairs of the three nations, since each side stores its own relation
    // and one could be changed without the other.
    for (int a : {kFrance, kPrussia, kBavaria}) {
        for (int b : {kFrance, kPrussia, kBavaria}) {
            if (a != b) {
                EXPECT_EQ(relation_of(a, b), RELATION_WAR) << a << " toward " << b;
            }
        }
    }
    EXPECT_EQ(relation_of(kAustria, kBavaria), RELATION_NEUTRAL) << "a third major's influence ends";
    // The declarations between the two majors are recorded on both sides, while Bavaria's entry
    // keeps the -1 set by the fixture.
    EXPECT_EQ(nation_info[kFrance].dow_received[kPrussia], 2);
    EXPECT_EQ(nation_info[kPrussia].dow_received[kFrance], 2);
    EXPECT_EQ(nation_info[kBavaria].dow_received[kFrance], -1);
    // This is the mark that the tests of minor control set by hand before calling
    // resolve_minor_control, so a resolved declaration leads on to that step.
    EXPECT_EQ(nation_marks[kBavaria], 1);
    EXPECT_EQ(find_multiple_dow_target(kFrance), -1) << "nothing is pending any more";
}

TEST_F(MultipleDeclarations, DeclarersAlreadyAtWarPayOnlyForTheMinor)
{
    relate(kFrance, kPrussia, RELATION_WAR);
    declare_on_bavaria({kFrance, kPrussia});
    // Called here with Prussia, where the other tests pass France: either declarer may be named,
    // and both are still charged.
    resolve_multiple_dow(kPrussia, kBavaria);
    EXPECT_EQ(nation_info[kFrance].pp, kStartPoints - 1);
    EXPECT_EQ(nation_info[kPrussia].pp, kStartPoints - 1);
}

TEST_F(MultipleDeclarations, OnlyTheLowerNumberedOfTwoMarriedAlliesPaysForMarriageAndAlliance)
{
    // Alliance and marriage are in place before the declarations, so the new war between the two
    // breaks both ties.
    relate(kFrance, kPrussia, RELATION_ALLIED);
    nation_info[kFrance].royal_marriage[kPrussia] = 1;
    nation_info[kPrussia].royal_marriage[kFrance] = 1;
    declare_on_bavaria({kFrance, kPrussia});

    resolve_multiple_dow(kFrance, kBavaria);

    const Lines lines = headlines_written();
    // Skips the title line and the two lines that each declarer gets for Bavaria, leaving those
    // about the two majors.
    const Lines pair(lines.begin() + 5, lines.end());
    EXPECT_EQ(pair, (Lines{"France Declares War On Prussia", "France Loses -1 PP Due To Royal Marriage With Prussia",
                           "Royal Marriage Between France And Prussia Is Broken",
                           label_line(74) + " France Loses 2 PP", "Prussia Declares War On France",
                           "France Loses 3 PP", "Prussia Loses 3 PP"}));
    // The terms are 1 for Bavaria, 1 for the marriage, 2 for the alliance and 3 for the new war,
    // so France ends at 13. Prussia pays only the first and the last and ends at 16.
    EXPECT_EQ(nation_info[kFrance].pp, kStartPoints - 1 - 1 - 2 - 3);
    EXPECT_EQ(nation_info[kPrussia].pp, kStartPoints - 1 - 3);
}

// With three or more declarers, a declarer is spared the cost of the new
// wars only when it was already at war with every other declarer.
TEST_F(MultipleDeclarations, WithThreeDeclarersOnlyOneAtWarWithAllOthersIsSparedTheNewWars)
{
    // Russia is at war with both others beforehand, which leaves France against Prussia as the one
    // new war among the three.
    relate(kFrance, kRussia, RELATION_WAR);
    relate(kPrussia, kRussia, RELATION_WAR);
    declare_on_bavaria({kFrance, kPrussia, kRussia});

    resolve_multiple_dow(kFrance, kBavaria);

    // France and Prussia end at 16 and Russia at 19. An existing war with one fellow declarer does
    // not spare a major the 3 points.
    EXPECT_EQ(nation_info[kFrance].pp, kStartPoints - 1 - 3) << "its war with Prussia is new";
    EXPECT_EQ(nation_info[kPrussia].pp, kStartPoints - 1 - 3) << "its war with France is new";
    EXPECT_EQ(nation_info[kRussia].pp, kStartPoints - 1) << "already at war with both";
    EXPECT_EQ(relation_of(kFrance, kPrussia), RELATION_WAR);
}

TEST_F(MultipleDeclarations, FreeStatesOfTheDeclarersJoinTheirWars)
{
    // Each declarer gets one free state, so the checks can cover the wars with Bavaria, with the
    // opposing major and between the two free states.
    relate(kSaxony, kFrance, RELATION_FREE_STATE);
    relate(kHesse, kPrussia, RELATION_FREE_STATE);
    declare_on_bavaria({kFrance, kPrussia});
    resolve_multiple_dow(kFrance, kBavaria);
    EXPECT_EQ(relation_of(kSaxony, kBavaria), RELATION_WAR);
    EXPECT_EQ(relation_of(kHesse, kBavaria), RELATION_WAR);
    EXPECT_EQ(relation_of(kSaxony, kPrussia), RELATION_WAR);
    EXPECT_EQ(relation_of(kHesse, kFrance), RELATION_WAR);
    EXPECT_EQ(relation_of(kSaxony, kHesse), RELATION_WAR);
}

TEST_F(MultipleDeclarations, TheWarningFindsTheFirstMinorAnotherMajorDeclaresOnToo)
{
    // A declaration that no other major shares is no cause for a warning.
    relate_one_way(kFrance, kSaxony, RELATION_DOW_PENDING);
    EXPECT_EQ(find_multiple_dow_target(kFrance), -1);
    // The asking major's declaration may be of the ally kind and still counts, here matched by
    // Austria's ordinary one.
    relate_one_way(kFrance, kBavaria, RELATION_DOW_PENDING_ALLY);
    relate_one_way(kAustria, kBavaria, RELATION_DOW_PENDING);
    // Austria's relation to Saxony is a war already under way and not a pending declaration, so
    // Bavaria is the only shared target.
    relate_one_way(kAustria, kSaxony, RELATION_WAR);
    EXPECT_EQ(find_multiple_dow_target(kFrance), kBavaria);
    // Prussia has declared on nobody, so the clash between France and Austria does not concern it.
    // An index of -1 also gives -1.
    EXPECT_EQ(find_multiple_dow_target(kPrussia), -1);
    EXPECT_EQ(find_multiple_dow_target(-1), -1);
}

}  // namespace
}  // namespace ardensk
