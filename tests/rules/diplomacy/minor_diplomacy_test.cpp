// Majors' diplomacy on minors with given dice: every outcome of an
// attempt against the minor's present ties, the random order of the
// majors and the announcements of the step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/queries/dice.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "rules/diplomacy/minor_diplomacy.h"
#include "support/chain_fixture.h"

namespace ardensk {
namespace {

using namespace diplomacy_test;


// One attempt by France on Bavaria: the tie and money before it, the two scripted draws, and the
// answer, tie and headline expected after it.
struct AttemptCase {
    const char* what;
    int patron;           ///< the minor's patron before the attempt, -1 none
    int tie;              ///< the minor's relation toward it (both ways)
    int money;
    int roll;             ///< France's d10
    // Which reading applies depends on the tie. A free Bavaria, or one tied to France itself,
    // rolls 2 to 20, so a draw of 1 shows as 3. One tied to another major rolls a d10, so the same
    // draw shows as 2.
    int defence_draw;     ///< the defence's draw: 2..20 less 2, or the d10 less 1
    int expected;         ///< the attempt's answer
    int after_partner;    ///< the minor's partner afterwards (-1 none)
    int after_code;       ///< and its code toward it
    const char* defence;  ///< the minor's roll line
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's description in
// place of the raw bytes of the struct.
void PrintTo(const AttemptCase& c, std::ostream* os) { *os << c.what; }

// The parameter interface is mixed in separately because the fixture already brings the test base
// class; TestWithParam would add a second one.
class MinorDiplomacyAttempt : public DiplomacyChainTest, public ::testing::WithParamInterface<AttemptCase> {};

TEST_P(MinorDiplomacyAttempt, TheNetAgainstTheMinorsNumbersDecides)
{
    const AttemptCase& c = GetParam();
    if (c.patron != -1) relate(kBavaria, c.patron, c.tie);
    // Draws count from 0, so a wanted roll of 8 is scripted as 7. The attacker's draw is used
    // before the defender's.
    script_dice({c.roll - 1, c.defence_draw});

    EXPECT_EQ(resolve_minor_diplomacy_attempt(kFrance, kBavaria, c.money), c.expected) << c.what;

    // Both variables are filled by find_first_relation. Bavaria with no tie left gives partner -1
    // and code 0, which is what the cases for a free or freed minor expect.
    int partner = -1;
    int code = 0;
    find_first_relation(kBavaria, partner, code);
    EXPECT_EQ(partner, c.after_partner) << c.what;
    EXPECT_EQ(code, c.after_code) << c.what;
    const Lines lines = headlines_written();
    // Three lines are expected even where the tie rules the attempt out: the dice are still rolled
    // and announced.
    ASSERT_EQ(lines.size(), 3u) << c.what;
    EXPECT_EQ(lines[0], "France Diplomacy On Bavaria Inf:4 Ally:7");
    EXPECT_EQ(lines[1], "France Roll:" + std::to_string(c.roll) + " Mod:" + std::to_string(c.money) +
                            " Net:" + std::to_string(c.roll + c.money));
    EXPECT_EQ(lines[2], c.defence) << c.what;
}

// France's net less Bavaria's is what counts. A free Bavaria gives way at 8 - 3 = 5, above its
// influence number 4, but holds at 5 - 3 = 2. France's own influence becomes an alliance at 12 - 4
// = 8, above 7. Austria's alliance drops one step at 13 - 1 = 12 and holds at 7 - 2 = 5. The last
// two cases reach 17 and 18 and still answer 0, because the tie itself bars the attempt.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, MinorDiplomacyAttempt,
    ::testing::Values(
        AttemptCase{"a free minor influenced", -1, 0, 0, 8, 1, 1, kFrance, RELATION_INFLUENCED,
                    "Bavaria Roll:3 Mod:0 Net:3"},
        AttemptCase{"a free minor holding out", -1, 0, 0, 5, 1, 0, -1, 0, "Bavaria Roll:3 Mod:0 Net:3"},
        AttemptCase{"influence turned into alliance", kFrance, RELATION_INFLUENCED, 2, 10, 2, 1, kFrance,
                    RELATION_ALLIED, "Bavaria Roll:4 Mod:0 Net:4"},
        AttemptCase{"another major's influence broken", kAustria, RELATION_INFLUENCED, 0, 9, 1, 1, -1, 0,
                    "Bavaria Roll:2 Mod:0 Net:2"},
        AttemptCase{"another major's alliance falls back to influence", kAustria, RELATION_ALLIED, 3, 10, 0, 1,
                    kAustria, RELATION_INFLUENCED, "Bavaria Roll:1 Mod:0 Net:1"},
        AttemptCase{"another major's alliance holding", kAustria, RELATION_ALLIED, 0, 7, 1, 0, kAustria,
                    RELATION_ALLIED, "Bavaria Roll:2 Mod:0 Net:2"},
        AttemptCase{"one's own ally cannot be approached", kFrance, RELATION_ALLIED, 9, 10, 0, 0, kFrance,
                    RELATION_ALLIED, "Bavaria Roll:2 Mod:0 Net:2"},
        AttemptCase{"a free state cannot be approached", kAustria, RELATION_FREE_STATE, 9, 10, 0, 0, kAustria,
                    RELATION_FREE_STATE, "Bavaria Roll:1 Mod:0 Net:1"}));

// A plain TEST_F on the parameterised fixture has no case attached, so GetParam must not be called
// here.
TEST_F(MinorDiplomacyAttempt, AnotherMajorsMinorDefendsWithItsPatronsModifiers)
{
    relate(kBavaria, kAustria, RELATION_INFLUENCED);
    // Both majors stand at 20 points, so this status value applies to France as well. It cancels
    // France's -1 on Bavaria and leaves only the 3 of money as its modifier.
    status_modifier(kStartPoints, 1);
    minor_modifier(kAustria, kBavaria, 2);
    minor_modifier(kFrance, kBavaria, -1);
    script_dice({5, 2});
    // The nets are 9 and 9, a difference of 0, so Austria's influence holds.
    EXPECT_EQ(resolve_minor_diplomacy_attempt(kFrance, kBavaria, 3), 0);
    const Lines lines = headlines_written();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "France Roll:6 Mod:3 Net:9");
    EXPECT_EQ(lines[2], "Bavaria Roll:3 Mod:6 Net:9");
}

TEST_F(MinorDiplomacyAttempt, AMinorWithADeclarationPendingGivesNoResult)
{
    relate_one_way(kPrussia, kBavaria, RELATION_DOW_PENDING);
    // These draws would give France 10 + 5 = 15 against a low defence. The answer of 0 therefore
    // comes from Prussia's pending declaration and not from the dice.
    script_dice({9, 0});
    EXPECT_EQ(resolve_minor_diplomacy_attempt(kFrance, kBavaria, 5), 0);
    EXPECT_EQ(headlines_written(), (Lines{"No Results For France Diplomacy On Bavaria"}));
}

class MinorDiplomacyStep : public DiplomacyChainTest {};

TEST_F(MinorDiplomacyStep, TheMajorsActInTheirDrawnOrderAndEveryTargetIsUsedUp)
{
    // Slots drawn: France 6, Britain 0, Spain 0 (taken) then 1, Prussia 2,
    // Turkey 3, Russia 4, Austria 5.
    script_dice({6, 0, 0, 1, 2, 3, 4, 5});
    NATION& france = nation_info[kFrance];
    france.manipulation_target[0] = kBavaria;
    france.manipulation_money[0] = 0;
    france.manipulation_target[1] = kSaxony;
    france.manipulation_money[1] = 4;
    // Britain's second slot keeps the -1 set by the fixture and leads to no attempt.
    nation_info[kBritain].manipulation_target[0] = kHesse;
    nation_info[kBritain].manipulation_money[0] = 1;
    // Britain fails on Hesse (2 + 1 against 5); France gains Bavaria
    // (10 against 2) and Saxony (4 + 4 against 2).
    script_dice({1, 3, 9, 0, 3, 0});

    // The two scripts are used up one after the other: eight draws settle the order, then six
    // serve the three attempts, attacker before defender. Britain acts first from slot 0 and
    // France last from slot 6, taking its two targets in slot order.
    resolve_minor_diplomacy();

    EXPECT_EQ(headlines_written(),
              (Lines{"Minor Diplomacy Random Order", "Gr, Sp, Pr, Tu, Ru, Au, Fr",
                     "Great Britain Diplomacy On Hesse Inf:4 Ally:7", "Great Britain Roll:2 Mod:1 Net:3",
                     "Hesse Roll:5 Mod:0 Net:5", "France Diplomacy On Bavaria Inf:4 Ally:7",
                     "France Roll:10 Mod:0 Net:10", "Bavaria Roll:2 Mod:0 Net:2",
                     "Bavaria " + label_line(79) + " France " + label_line(80),
                     "France Diplomacy On Saxony Inf:4 Ally:7", "France Roll:4 Mod:4 Net:8",
                     "Saxony Roll:2 Mod:0 Net:2",
                     "(Saxony " + label_line(79) + " France " + label_line(80) + ")"}));
    // Targets are cleared after success and failure alike, so an attempt is not repeated in a
    // later step.
    EXPECT_EQ(france.manipulation_target[0], -1);
    EXPECT_EQ(france.manipulation_target[1], -1);
    EXPECT_EQ(france.manipulation_money[1], 4) << "the money stays";
    EXPECT_EQ(nation_info[kBritain].manipulation_target[0], -1);
    // The difference of 8 - 2 = 6 lies between the influence number 4 and the alliance number 7.
    EXPECT_EQ(relation_of(kSaxony, kFrance), RELATION_INFLUENCED);
    EXPECT_EQ(relation_of(kHesse, kBritain), RELATION_NEUTRAL);
}

TEST_F(MinorDiplomacyStep, TheFirstRelationPassesOverPeaceAndWar)
{
    relate_one_way(kBavaria, kFrance, RELATION_WAR);
    // Code 7 is passed over just as war is, so the search goes on to Austria.
    relate_one_way(kBavaria, kPrussia, 7);
    relate_one_way(kBavaria, kAustria, RELATION_ALLIED);
    // Starting from 0 shows that a search without a result really writes -1 to the partner.
    int partner = 0;
    int code = 0;
    EXPECT_EQ(find_first_relation(kBavaria, partner, code), kAustria);
    EXPECT_EQ(code, RELATION_ALLIED);
    EXPECT_EQ(find_first_relation(kSaxony, partner, code), -1);
    EXPECT_EQ(partner, -1);
    EXPECT_EQ(code, 0);
    // A negative nation index is answered with -1, like a nation without ties.
    EXPECT_EQ(find_first_relation(-2, partner, code), -1);
}

}  // namespace
}  // namespace ardensk
