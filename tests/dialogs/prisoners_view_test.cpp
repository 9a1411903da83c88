// The prisoners dialog on the usual seven-power game, France at this
// machine in a diplomacy phase: the two lists, a release (+1 PP), a request
// answered by a seeded die (accepted: home and +1 PP each; refused: -1 PP),
// and the refusals that change nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dialogs/prisoners_view.h"
#include "games/player_record.h"
#include "model/areas/pool_entries.h"
#include "model/store/change_marks.h"
#include "model/headlines/debug_log.h"
#include "model/headlines/headline_log.h"
#include "model/queries/dice.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/nations/nation_codes.h"
#include "support/golden_text.h"
#include "support/sequencing_fixture.h"

namespace ardensk {
namespace {

constexpr int kFrance = MAJOR_FRANCE;
constexpr int kAustria = MAJOR_AUSTRIA;
constexpr int kSpain = MAJOR_SPAIN;
// Vienna is an area, Bavaria a nation, and the three below are a unit class and two units. They
// index different tables, so a number has to be unique only within its own.
constexpr int kVienna = 20;
constexpr int kBavaria = 30;
constexpr int kLeaderClass = 3;
constexpr int kAustrianLeader = 40;
constexpr int kFrenchLeader = 41;
// Without the political tables a holder's answer is a d10 + 2 (its zone
// reads below 2, it fights no guerrillas): a 4 or more is accepted.
constexpr int kAcceptingDraw = 3;
// One below kAcceptingDraw, so the two draws lie on either side of the point where the answer
// changes.
constexpr int kRefusingDraw = 2;

// Sets the same captives for each test. France holds an Austrian leader, 3 infantry and 1 militia
// of Austria and 1 infantry of Bavaria; Spain holds a French leader and 2 infantry; Austria holds
// 1 French militia. The helpers pick lines by kind and nation, so a test selects, queues an answer
// and a die where needed, and calls the action on the dialog.
class Prisoners : public SequencingTest {
protected:
    void SetUp() override
    {
        SequencingTest::SetUp();
        // The vector is sized first because each label is written at its own index; 154 is the
        // highest used, and an index of 160 or more would fall outside it.
        std::vector<std::string> labels(160);
        labels[51] = "Released To";
        labels[57] = "The Request Is Denied";
        labels[109] = "Political";
        labels[114] = "Points";
        labels[139] = "Prisoners Held By";
        labels[140] = "Prisoners Held By Others";
        labels[145] = "Requests The Release Of Its Prisoners";
        labels[146] = "Release The Prisoners Of";
        labels[147] = "Ask For An Exchange With";
        labels[148] = "Prisoners";
        labels[149] = "Have Been";
        labels[151] = "Proceed";
        labels[153] = "Exchanged";
        labels[154] = "Back To";
        set_program_text_lines(TEXT_LABELS, labels);
        // In another phase a release is refused, so the tests start in diplomacy and the refusal
        // case moves away from it.
        game_state.phase = kDiplomacyIndex;
        build.land_area(kVienna, "Vienna", kAustria, 0);
        build.unit_class(kLeaderClass, "Leader", UNIT_KIND_LEADER, kAustria);
        captured(kAustrianLeader, "AU Charles", kAustria, kFrance);
        captured(kFrenchLeader, "FR Lannes", kFrance, kSpain);
        // The outer nation is the holder and the inner index the nation the men belong to.
        // Reversing them would put the men in the other list of the dialog.
        nation_info[kFrance].prisoners[kAustria][FACTOR_INFANTRY] = 3;
        nation_info[kFrance].prisoners[kAustria][FACTOR_MILITIA] = 1;
        nation_info[kSpain].prisoners[kFrance][FACTOR_INFANTRY] = 2;
        // Gives the right list an Austrian factors line, which the refusal case "another kind"
        // selects against the Austrian leader on the left.
        nation_info[kAustria].prisoners[kFrance][FACTOR_MILITIA] = 1;
        // A minor France fights, whose prisoners it may not release.
        build.nation(kBavaria, "Bavaria", NATION_KIND_MINOR);
        nation_info[kFrance].prisoners[kBavaria][FACTOR_INFANTRY] = 1;
        nation_info[kFrance].relation[kBavaria] = RELATION_WAR;
        for (int n = 0; n < kMajorPowerCount; ++n) {
            // Starting at 10 leaves room for a gain to 11 and a loss to 9; the range test sets its
            // own values.
            nation_info[n].pp = 10;
            empty_force_pool(n);
        }
        // A computer player answers a request by the die, whereas a human holder is to be asked by
        // message, so Spain must not be human here.
        player_info[kSpain].type = PLAYER_TYPE_MED_AI;
        player_info[kAustria].type = PLAYER_TYPE_MED_AI;
        // Cleared last, so that nothing logged while the scenario was set up gets into the
        // headlines and reasoning compared with the golden files.
        clear_headlines();
        clear_debug_log();
    }
    // Every entry free, so that prisoners going home find room.
    static void empty_force_pool(int nation)
    {
        NATION& n = nation_info[nation];
        for (int i = 0; i < kNationPoolEntries; ++i) {
            n.pool_type[i] = -1;
            n.pool_qty[i] = 0;
            n.pool_turn[i] = -1;
        }
    }
    // A captive keeps its owner. It is marked by the area LOCATION_CAPTURED, and its slot then
    // holds the captor's nation number instead of a box in an area. The unit is first placed in
    // Vienna, so both fields have to be overwritten after build.unit.
    void captured(int unit, const char* name, int owner, int captor)
    {
        COUNTER& leader = build.unit(unit, name, owner, kLeaderClass, kVienna, 0);
        leader.strategic_rating = 4;
        leader.tactical_rating = 3;
        leader.tmr = 5;
        leader.area = LOCATION_CAPTURED;
        leader.slot = captor;
    }
    // Returns the first line of that kind and nation, or -1 when there is none. Tests use it both
    // to select a line and to show that a line has gone or stayed.
    static int line_of(const std::vector<PrisonerLine>& lines, int kind, int nation)
    {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].kind == kind && lines[i].nation == nation) return static_cast<int>(i);
        return -1;
    }
    // France asks Spain to exchange the factors each holds of the other, and
    // the die answers `draw`.
    bool exchange_factors_with_spain(int draw)
    {
        // The fixture gives France no Spanish prisoners, so there would be nothing to offer. They
        // have to be in place before the dialog is opened, because its lists are filled then.
        nation_info[kFrance].prisoners[kSpain][FACTOR_INFANTRY] = 2;
        PrisonersDialog dialog = open_prisoners_dialog();
        // Both selections are factors of Spain; a different nation or kind on one side would be
        // refused before any exchange.
        dialog.ours_selected = line_of(dialog.ours, PRISONER_LINE_FACTORS, kSpain);
        dialog.held_selected = line_of(dialog.held, PRISONER_LINE_FACTORS, kSpain);
        // The caller queues the player's answer before calling this function, since the request
        // runs here to its end.
        script_dice({draw});
        return request_prisoner_exchange(dialog);
    }
    // An empty text when no message was shown, so that a comparison fails normally; back() on an
    // empty vector is undefined.
    std::string last_message() const { return seam.messages.empty() ? "" : seam.messages.back().text; }
    static std::vector<std::string> texts(const std::vector<PrisonerLine>& lines)
    {
        std::vector<std::string> out;
        for (const PrisonerLine& line : lines) out.push_back(line.text);
        return out;
    }
};

TEST_F(Prisoners, TheListsShowWhatFranceHoldsAndWhatOthersHoldOfIt)
{
    const PrisonersDialog dialog = open_prisoners_dialog();
    std::vector<std::string> lines = {dialog.held_caption, dialog.holding_caption};
    // The prefixes keep the two lists apart in one golden file, so a line that changes sides shows
    // as a difference.
    for (const std::string& text : texts(dialog.held)) lines.push_back("left: " + text);
    for (const std::string& text : texts(dialog.ours)) lines.push_back("right: " + text);
    expect_golden("dialogs/golden/prisoner_lists.txt", lines);
}

TEST_F(Prisoners, ReleasingAnEnemyLeaderSendsHimHomeForOnePoliticalPoint)
{
    PrisonersDialog dialog = open_prisoners_dialog();
    dialog.held_selected = line_of(dialog.held, PRISONER_LINE_LEADER, kAustria);
    seam.answer(ANSWER_YES);
    ASSERT_TRUE(release_selected_prisoners(dialog));
    // The leader goes to his owner's force pool and not back to Vienna, where he was built.
    EXPECT_EQ(unit_info[kAustrianLeader].area, LOCATION_FORCE_POOL);
    EXPECT_EQ(nation_info[kFrance].pp, 11);
    // Looked up in the same dialog object: the release refreshes the lists, so the dialog need not
    // be opened again.
    EXPECT_EQ(line_of(dialog.held, PRISONER_LINE_LEADER, kAustria), -1);
    expect_golden("dialogs/golden/prisoner_release_headlines.txt", headline_log().headlines);
}

TEST_F(Prisoners, ReleasedFactorsGoIntoTheOwnersPoolWhichIsMarkedToTravel)
{
    PrisonersDialog dialog = open_prisoners_dialog();
    dialog.held_selected = line_of(dialog.held, PRISONER_LINE_FACTORS, kAustria);
    seam.answer(ANSWER_YES);
    // Reset first, so that the 1 found afterwards can only come from the release.
    change_marks.changed_nations[kAustria] = 0;
    ASSERT_TRUE(release_selected_prisoners(dialog));
    // The 3 infantry and 1 militia land in the first two entries of the emptied pool. Adding them
    // up leaves open which of the two types comes first.
    EXPECT_EQ(nation_info[kAustria].pool_qty[0] + nation_info[kAustria].pool_qty[1], 4);
    EXPECT_EQ(change_marks.changed_nations[kAustria], 1);
    EXPECT_EQ(nation_info[kFrance].pp, 11);
}

// The owner's pool has no free entry: the men stay captive, as they were,
// and nothing is reported released nor earns a point.
TEST_F(Prisoners, PrisonersAFullPoolHasNoRoomForStayHeldAndAreNeitherReportedNorRewarded)
{
    NATION& austria = nation_info[kAustria];
    // Each entry holds cavalry due in a later turn of its own, so none is free and none already
    // holds infantry or militia.
    for (int i = 0; i < kNationPoolEntries; ++i) {
        austria.pool_type[i] = FACTOR_CAVALRY;
        austria.pool_qty[i] = 1;
        austria.pool_turn[i] = game_state.turn + 1 + i;
    }
    PrisonersDialog dialog = open_prisoners_dialog();
    dialog.held_selected = line_of(dialog.held, PRISONER_LINE_FACTORS, kAustria);
    seam.answer(ANSWER_YES);
    // The player said yes, yet the result is false because nobody was moved.
    EXPECT_FALSE(release_selected_prisoners(dialog));
    EXPECT_EQ(last_message(), "Austria Force Pool Is Full! Prisoners Stay With France");
    EXPECT_EQ(nation_info[kFrance].prisoners[kAustria][FACTOR_INFANTRY], 3);
    EXPECT_EQ(nation_info[kFrance].prisoners[kAustria][FACTOR_MILITIA], 1);
    EXPECT_EQ(nation_info[kFrance].pp, 10);
    EXPECT_TRUE(headline_log().headlines.empty());
    EXPECT_NE(line_of(dialog.held, PRISONER_LINE_FACTORS, kAustria), -1) << "still listed as held";
}

TEST_F(Prisoners, PoliticalPointsStayWithinTheirRangeAfterAGainOrALoss)
{
    // 39 is the top of the range: the release earns its point, the total stays at 39, and the
    // prisoners still go home.
    nation_info[kFrance].pp = 39;
    PrisonersDialog dialog = open_prisoners_dialog();
    dialog.held_selected = line_of(dialog.held, PRISONER_LINE_FACTORS, kAustria);
    seam.answer(ANSWER_YES);
    ASSERT_TRUE(release_selected_prisoners(dialog));
    EXPECT_EQ(nation_info[kFrance].pp, 39);
    EXPECT_EQ(nation_info[kFrance].prisoners[kAustria][FACTOR_INFANTRY], 0);

    // At the bottom a refused request would take a point from 0, and the total stays there. The
    // dialog from the release is used again with a new selection.
    nation_info[kFrance].pp = 0;
    dialog.ours_selected = line_of(dialog.ours, PRISONER_LINE_FACTORS, kSpain);
    script_dice({kRefusingDraw});
    seam.answer(ANSWER_YES);
    ASSERT_TRUE(request_prisoner_release(dialog));
    EXPECT_EQ(nation_info[kFrance].pp, 0);
}

TEST_F(Prisoners, AnExchangeRefusedByTheDieCostsOnePoliticalPointAndMovesNoPrisoner)
{
    seam.answer(ANSWER_YES);
    // True means that the request was put and answered, not that it was granted. France pays 1 of
    // its 10 points for the refusal, and Spain neither gains nor loses.
    ASSERT_TRUE(exchange_factors_with_spain(kRefusingDraw));
    EXPECT_EQ(nation_info[kFrance].pp, 9);
    EXPECT_EQ(nation_info[kSpain].pp, 10);
    EXPECT_EQ(nation_info[kSpain].prisoners[kFrance][FACTOR_INFANTRY], 2);
    EXPECT_EQ(last_message(), "Request Has Been Denied");
    expect_golden("dialogs/golden/prisoner_refused_headlines.txt", headline_log().headlines);
    expect_golden("dialogs/golden/prisoner_refused_reasoning.txt", debug_log_lines());
}

TEST_F(Prisoners, AnAcceptedExchangeSendsBothSidesPrisonersHomeForAPointEach)
{
    seam.answer(ANSWER_YES);
    ASSERT_TRUE(exchange_factors_with_spain(kAcceptingDraw));
    // Both sides release prisoners, so both go from 10 to 11. The point is for the release and not
    // for each man: two infantry earn one point.
    EXPECT_EQ(nation_info[kFrance].pp, 11);
    EXPECT_EQ(nation_info[kSpain].pp, 11);
    EXPECT_EQ(nation_info[kSpain].prisoners[kFrance][FACTOR_INFANTRY], 0);
    EXPECT_EQ(nation_info[kFrance].prisoners[kSpain][FACTOR_INFANTRY], 0);
    expect_golden("dialogs/golden/prisoner_exchange_headlines.txt", headline_log().headlines);
}

// What the player selected and where the game stands, and the refusal that
// leaves everything as it was.
struct RefusalCase {
    // Added to each failed check, since the cases share one test body.
    const char* what;
    int phase;
    int held_kind;    ///< the left line selected, of the nation below; -1 none
    int held_nation;
    int ours_kind;    ///< the right line selected; -1 none
    int ours_nation;
    int action;       ///< 0 release, 1 exchange, 2 release request
    bool human_spain;  ///< Spain, the holder asked, is played by a human
    const char* message;
};

// Each case starts from the full Prisoners fixture, so a case has to state only what differs from
// it.
class PrisonerRefusals : public Prisoners, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(PrisonerRefusals, ARefusedActionIsAMessageAndChangesNothing)
{
    const RefusalCase& c = GetParam();
    game_state.phase = static_cast<std::int8_t>(c.phase);
    if (c.human_spain) player_info[kSpain].type = PLAYER_TYPE_HUMAN;
    PrisonersDialog dialog = open_prisoners_dialog();
    // With a kind of -1 the dialog keeps the selection it opened with, which is none.
    if (c.held_kind >= 0) dialog.held_selected = line_of(dialog.held, c.held_kind, c.held_nation);
    if (c.ours_kind >= 0) dialog.ours_selected = line_of(dialog.ours, c.ours_kind, c.ours_nation);
    const bool done = c.action == 0   ? release_selected_prisoners(dialog)
                      : c.action == 1 ? request_prisoner_exchange(dialog)
                                      : request_prisoner_release(dialog);
    EXPECT_FALSE(done) << c.what;
    // Only the last message is compared, and it must be the refusal itself.
    EXPECT_EQ(last_message(), c.message) << c.what;
    // The fixture's 10 points and empty headlines must be unchanged, which shows that the action
    // stopped before any reward, cost or report.
    EXPECT_EQ(nation_info[kFrance].pp, 10) << c.what;
    EXPECT_TRUE(headline_log().headlines.empty()) << c.what;
}

// Each case breaks one condition and keeps the others met. "outside diplomacy" selects a leader
// who could be released in the right phase. "another enemy" pairs factors with factors, so only
// the nations differ, and "another kind" stays with Austria, so only leader against factors
// differs. "a human holder" selects a proper line of Spain and changes only who plays it.
INSTANTIATE_TEST_SUITE_P(
    Prisoners, PrisonerRefusals,
    ::testing::Values(
        RefusalCase{"nothing selected", kDiplomacyIndex, -1, 0, -1, 0, 0, false, "No Enemy Prisoners Selected"},
        RefusalCase{"outside diplomacy", kBuildsIndex, PRISONER_LINE_LEADER, kAustria, -1, 0, 0, false,
                    "Diplomacy Phase Action Only"},
        RefusalCase{"a minor at war", kDiplomacyIndex, PRISONER_LINE_FACTORS, kBavaria, -1, 0, 0, false,
                    "Cannot Release Minor Prisoners"},
        RefusalCase{"no own prisoners selected", kDiplomacyIndex, -1, 0, -1, 0, 2, false,
                    "No Friendly Prisoners Selected"},
        RefusalCase{"a human holder", kDiplomacyIndex, -1, 0, PRISONER_LINE_FACTORS, kSpain, 2, true,
                    "Send PBEM Message to Make Request"},
        RefusalCase{"no enemy prisoners to exchange", kDiplomacyIndex, -1, 0, PRISONER_LINE_FACTORS, kSpain, 1, false,
                    "No Enemy Prisoners Selected"},
        RefusalCase{"another enemy", kDiplomacyIndex, PRISONER_LINE_FACTORS, kAustria, PRISONER_LINE_FACTORS, kSpain, 1,
                    false, "Must Exchange with Same Enemy Nation!"},
        RefusalCase{"another kind", kDiplomacyIndex, PRISONER_LINE_LEADER, kAustria, PRISONER_LINE_FACTORS, kAustria,
                    1, false, "Must Exchange with Same Prisoner Type!"}));

}  // namespace
}  // namespace ardensk
