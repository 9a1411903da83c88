// The standing reactions dialog's rules: which nations each list offers,
// what a tick writes into the working copy, the refusals, and that only OK
// makes the copy (and the alliance requests) the nation's own.
#include <gtest/gtest.h>

#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "platform/scripted_seam.h"
#include "rules/diplomacy/standing_answers.h"
#include "rules/nations/nation_codes.h"
#include "support/case_print.h"
#include "support/context_test.h"
#include "support/major_powers.h"
#include "support/scenario_builder.h"
#include "ui/reactions_view.h"

namespace ardensk {
namespace {

using namespace major_powers;

// Checks a dialog object without opening a window: the fixture builds a small store, opened()
// fills the dialog's lists from it, and click() on a row changes reactions_staging and the ticks.
// ok() then carries the staged entries into nation_info and alliance requests into the relations.
// Tests therefore prepare the store before opened(), click, and compare the staged copy, the
// nation's record and the shown ticks. Refusals and questions go through the scripted seam, which
// counts messages and gives out prepared answers.
constexpr int kBavaria = 30;
constexpr int kSaxony = 31;
constexpr int kHidden = 32;
constexpr int kMunich = 40;
constexpr int kQuestionAcceptControl = 53;

// France plays at this machine, allied with Austria; Bavaria owns Munich,
// Saxony owns nothing, a hidden minor is named with a leading '*'.
class Reactions : public ContextTest {
protected:
    Reactions()
    {
        build.nation(kFrance, "France", NATION_KIND_MAJOR);
        build.nation(kBritain, "Great Britain", NATION_KIND_MAJOR);
        build.nation(kPrussia, "Prussia", NATION_KIND_MAJOR);
        build.nation(kAustria, "Austria", NATION_KIND_MAJOR);
        build.nation(kBavaria, "Bavaria", NATION_KIND_MINOR);
        build.nation(kSaxony, "Saxony", NATION_KIND_MINOR);
        build.nation(kHidden, "*Hidden", NATION_KIND_MINOR);
        build.land_area(kMunich, "Munich", kBavaria, 1);
        // The hidden minor owns land, so its absence from the lists cannot be put down to having
        // none, as Saxony's can.
        build.land_area(kMunich + 1, "Dresden", kHidden, 2);
        ally(kFrance, kAustria);
        // Britain is the one nation given this mark, and the trade list is expected to hold
        // Britain alone.
        nation_info[kBritain].us_trade = 1;
        game_state.current_nation = kFrance;
        // Cleared after the store is built, so that a mark found later comes from the dialog and
        // not from the setup.
        change_marks = {};
    }

    // Each side keeps its own view of the relation, so a mutual alliance needs both entries
    // written.
    static void ally(int a, int b)
    {
        nation_info[a].relation[b] = RELATION_ALLIED;
        nation_info[b].relation[a] = RELATION_ALLIED;
    }

    // Gives the row of a nation, the index that nations and ticks share; -1 means that the list
    // does not offer it.
    static int line_of(const ReactionsList& list, int nation)
    {
        for (std::size_t i = 0; i < list.nations.size(); ++i)
            if (list.nations[i] == nation) return static_cast<int>(i);
        return -1;
    }

    // activate() reads the current nation and its relations to fill the lists, so a test changes
    // the store first if the change is to show in them.
    ReactionsDialog opened()
    {
        ReactionsDialog dialog;
        dialog.activate();
        return dialog;
    }

    ScenarioBuilder build;
    ScriptedSeam seam;
};

TEST_F(Reactions, EachListOffersTheNationsOfItsKindButNeverTheNationItself)
{
    // Austria's influence shows up in the text of Bavaria's row as the holder's name and the
    // letter I, but Bavaria is still offered.
    nation_info[kBavaria].relation[kAustria] = RELATION_INFLUENCED;
    const ReactionsDialog dialog = opened();
    EXPECT_EQ(dialog.title, "Diplomatic Reactions For France");
    EXPECT_EQ(dialog.lists[REACTION_ACCEPT_CONTROL].items, (std::vector<std::string>{"Bavaria, (Austria) (I)"}));
    EXPECT_EQ(dialog.lists[REACTION_ALLIANCE].items,
              (std::vector<std::string>{"Great Britain.", "Prussia.", "Austria."}));
    EXPECT_EQ(dialog.lists[REACTION_ALLIES_TO_CALL].items, (std::vector<std::string>{"Austria."}));
    EXPECT_EQ(dialog.lists[REACTION_MINOR_SUPPORT].items, (std::vector<std::string>{"Bavaria."}));
    EXPECT_EQ(dialog.lists[REACTION_TRADE].items, (std::vector<std::string>{"Great Britain"}));
    EXPECT_TRUE(dialog.lists[REACTION_ALLIES_TO_CALL].enabled);
    EXPECT_EQ(dialog.lists[REACTION_ALLIES_TO_CALL].selected, 0) << "the first row is chosen";
}

// An entry has three states: 1 is a standing yes, -1 a standing no, and 0 means that nothing is
// stored.
struct TickCase {
    int list;
    int nation;    ///< the line clicked
    bool ticked;
    int expected;  ///< the working copy's entry afterwards
};

void PrintTo(const TickCase& c, std::ostream* os)
{
    print_fields(os, "list", c.list, "nation", c.nation, "ticked", c.ticked);
}

// The entry a tick of the case writes (rows chosen: Austria for lists 5 and
// 6, Bavaria for lists 8 and 10).
int entry_of(const REACTIONS& r, int list, int nation)
{
    switch (list) {
    case REACTION_ACCEPT_CONTROL: return r.accept_control[nation];
    case REACTION_ALLIANCE: return r.alliance[nation];
    case REACTION_CALL_IF: return r.allies_to_call[kAustria][nation];
    case REACTION_ANSWER_IF: return r.answer_calls[kAustria][nation];
    case REACTION_SUPPORT_IF: return r.minor_support[kBavaria][nation];
    case REACTION_WITHDRAW_IF: return r.withdraw_dows[kBavaria][nation];
    case REACTION_GRANT_ACCESS: return r.grant_access[nation];
    case REACTION_TRADE: return r.trade_requests[nation];
    // No case expects 99, so a list missing from this switch fails the comparison instead of
    // passing as an empty entry.
    default: return 99;
    }
}

class ReactionTicks : public Reactions, public ::testing::WithParamInterface<TickCase> {};

TEST_P(ReactionTicks, ATickWritesItsValueIntoTheWorkingCopyOnly)
{
    const TickCase& c = GetParam();
    ReactionsDialog dialog = opened();
    // The row is looked up because the lists leave nations out: in the alliance list Prussia is
    // row 1, since France itself is not offered.
    const int line = line_of(dialog.lists[c.list], c.nation);
    ASSERT_GE(line, 0);
    dialog.click(c.list, line, c.ticked);
    EXPECT_EQ(entry_of(dialog.reactions_staging, c.list, c.nation), c.expected);
    EXPECT_EQ(entry_of(nation_info[kFrance].reactions, c.list, c.nation), 0) << "nothing is stored before OK";
    // A tick shows a yes alone; a stored no (-1) and an empty entry (0) both look unticked, so the
    // number has to be checked apart from the tick.
    EXPECT_EQ(dialog.lists[c.list].ticks[static_cast<std::size_t>(line)], c.expected == 1 ? 1 : 0);
}

// Unticking stores -1 in the lists that answer a question, but 0 for access and trade, where no
// separate refusal is kept.
INSTANTIATE_TEST_SUITE_P(Cases, ReactionTicks,
                         ::testing::Values(TickCase{REACTION_ACCEPT_CONTROL, kBavaria, true, 1},
                                           TickCase{REACTION_ACCEPT_CONTROL, kBavaria, false, -1},
                                           TickCase{REACTION_ALLIANCE, kPrussia, true, 1},
                                           TickCase{REACTION_ALLIANCE, kPrussia, false, -1},
                                           TickCase{REACTION_CALL_IF, kBritain, true, 1},
                                           TickCase{REACTION_ANSWER_IF, kBritain, false, -1},
                                           TickCase{REACTION_SUPPORT_IF, kPrussia, true, 1},
                                           TickCase{REACTION_WITHDRAW_IF, kPrussia, false, -1},
                                           TickCase{REACTION_GRANT_ACCESS, kPrussia, true, 1},
                                           TickCase{REACTION_GRANT_ACCESS, kPrussia, false, 0},
                                           TickCase{REACTION_TRADE, kBritain, true, 1},
                                           TickCase{REACTION_TRADE, kBritain, false, 0}));

TEST_F(Reactions, OkMakesTheCopyTheNationsSoThatAnUntickedMinorIsRefusedWithoutAsking)
{
    ReactionsDialog dialog = opened();
    dialog.click(REACTION_ACCEPT_CONTROL, 0, false);
    // While the click is only staged there is no standing answer, which is reported as
    // ANSWER_CANCEL; after OK the stored -1 turns it into ANSWER_NO.
    EXPECT_EQ(get_standing_answer(kBavaria, kFrance, 0, kQuestionAcceptControl), ANSWER_CANCEL);
    dialog.ok();
    EXPECT_EQ(get_standing_answer(kBavaria, kFrance, 0, kQuestionAcceptControl), ANSWER_NO);
    EXPECT_EQ(change_marks.changed_nations[kFrance], 1);
}

TEST_F(Reactions, ADoubleClickOnTheMinorsTurnsEveryTickOver)
{
    // Saxony gets land here so that it joins Bavaria in the list, which gives one row without an
    // entry and one with a yes.
    build.nation(kSaxony, "Saxony", NATION_KIND_MINOR);
    build.land_area(kMunich + 2, "Dresden", kSaxony, 3);
    nation_info[kFrance].reactions.accept_control[kSaxony] = 1;
    ReactionsDialog dialog = opened();
    ASSERT_EQ(dialog.lists[REACTION_ACCEPT_CONTROL].nations, (std::vector<int>{kBavaria, kSaxony}));
    dialog.invert_accept_control();
    // Bavaria goes from 0 to 1 and Saxony from 1 to -1: an empty entry counts as unticked, and
    // turning a yes over gives a no, not an empty entry.
    EXPECT_EQ(dialog.reactions_staging.accept_control[kBavaria], 1);
    EXPECT_EQ(dialog.reactions_staging.accept_control[kSaxony], -1);
    EXPECT_EQ(dialog.lists[REACTION_ACCEPT_CONTROL].ticks, (std::vector<int>{1, 0}));
}

TEST_F(Reactions, TickingARowsMajorAlsoTicksTheRowAndUntickingItsLastClearsIt)
{
    ReactionsDialog dialog = opened();
    // The row list's first line, Austria, is already chosen by activate(), so this click means
    // that Austria is called if the enemy is Britain.
    const int britain = line_of(dialog.lists[REACTION_CALL_IF], kBritain);
    dialog.click(REACTION_CALL_IF, britain, true);
    EXPECT_EQ(dialog.lists[REACTION_ALLIES_TO_CALL].ticks[0], 1);
    // Britain was the one major ticked for Austria, so removing it leaves the row without a
    // condition and its own tick goes too.
    dialog.click(REACTION_CALL_IF, britain, false);
    EXPECT_EQ(dialog.lists[REACTION_ALLIES_TO_CALL].ticks[0], 0);
}

TEST_F(Reactions, AnAllianceRequestWaitsForOkAndCancelDropsIt)
{
    ReactionsDialog dialog = opened();
    dialog.click(REACTION_ALLIANCE, line_of(dialog.lists[REACTION_ALLIANCE], kPrussia), true);
    EXPECT_EQ(nation_info[kFrance].relation[kPrussia], RELATION_NEUTRAL) << "Cancel would leave it so";
    dialog.ok();
    EXPECT_EQ(nation_info[kFrance].relation[kPrussia], RELATION_ALLIANCE_REQUESTED);
    // OK stores two things for one tick: the request in the relation and the standing answer in
    // the reactions.
    EXPECT_EQ(nation_info[kFrance].reactions.alliance[kPrussia], 1);
}

TEST_F(Reactions, AnAllianceTickedWithANationAtWarStoresTheAnswerButKeepsTheWar)
{
    // The war is set before the dialog opens, and Prussia is still offered; OK must not overwrite
    // the war with an alliance request.
    nation_info[kFrance].relation[kPrussia] = RELATION_WAR;
    ReactionsDialog dialog = opened();
    dialog.click(REACTION_ALLIANCE, line_of(dialog.lists[REACTION_ALLIANCE], kPrussia), true);
    dialog.ok();
    EXPECT_EQ(nation_info[kFrance].relation[kPrussia], RELATION_WAR);
    EXPECT_EQ(nation_info[kFrance].reactions.alliance[kPrussia], 1);
}

class BritishFrenchAlliance : public Reactions, public ::testing::WithParamInterface<bool> {};

TEST_P(BritishFrenchAlliance, IsRefusedExactlyWhileOptionTenIsOn)
{
    const bool option_on = GetParam();
    // Both cases fill the same entry and differ in its on field alone, so the switch decides, not
    // the presence of the option.
    OPTION& option = option_table[10];
    option.slot = 10;
    std::snprintf(option.text, sizeof option.text, "%s", "GNo British French Alliance");
    option.on = option_on ? 1 : 0;
    ReactionsDialog dialog = opened();
    const int britain = line_of(dialog.lists[REACTION_ALLIANCE], kBritain);
    dialog.click(REACTION_ALLIANCE, britain, true);
    // With the option on, the tick is taken back in the staged copy as well as on screen and one
    // message appears; with it off, both hold 1 and no message is shown.
    EXPECT_EQ(dialog.reactions_staging.alliance[kBritain], option_on ? 0 : 1);
    EXPECT_EQ(dialog.lists[REACTION_ALLIANCE].ticks[static_cast<std::size_t>(britain)], option_on ? 0 : 1);
    EXPECT_EQ(seam.count_messages(kBritishFrenchAllianceRefusal), option_on ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, BritishFrenchAlliance, ::testing::Bool());

TEST_F(Reactions, ANationWithoutAllyHasTheCallListsDisabled)
{
    nation_info[kFrance].relation[kAustria] = RELATION_NEUTRAL;
    const ReactionsDialog dialog = opened();
    // All four lists about calls depend on having an ally; the list for minors does not, so it
    // stays enabled.
    for (int list : {REACTION_ALLIES_TO_CALL, REACTION_ANSWER_CALLS, REACTION_CALL_IF, REACTION_ANSWER_IF})
        EXPECT_FALSE(dialog.lists[list].enabled) << list;
    EXPECT_TRUE(dialog.lists[REACTION_SUPPORT_IF].enabled);
}

TEST_F(Reactions, TradeWithAnEnemyIsRefusedAndUnderANoTradeTermItAsksFirst)
{
    nation_info[kFrance].relation[kBritain] = RELATION_WAR;
    ReactionsDialog dialog = opened();
    // Row 0 is Britain, the single nation in the trade list. War refuses the tick with a message
    // and asks no question.
    dialog.click(REACTION_TRADE, 0, true);
    EXPECT_EQ(dialog.reactions_staging.trade_requests[kBritain], 0);
    EXPECT_EQ(seam.count_messages("France Is At War With Great Britain! Cannot Trade!"), 1);

    // The relation changes while the dialog stays open, so the next click has to read the store
    // afresh and not what activate() saw.
    nation_info[kFrance].relation[kBritain] = RELATION_NEUTRAL;
    nation_info[kFrance].trade[kPrussia] = 6;  // Prussia's peace forbade France to trade
    // The answer must be prepared before the click, because the question is asked and answered
    // within it.
    seam.answer(ANSWER_NO);
    dialog.click(REACTION_TRADE, 0, true);
    ASSERT_EQ(seam.questions.size(), 1u);
    EXPECT_EQ(dialog.reactions_staging.trade_requests[kBritain], 0);
    seam.answer(ANSWER_YES);
    dialog.click(REACTION_TRADE, 0, true);
    // The earlier no is not remembered: a second click asks again, and this time the yes lets the
    // tick through.
    EXPECT_EQ(seam.questions.size(), 2u);
    EXPECT_EQ(dialog.reactions_staging.trade_requests[kBritain], 1);
}

}  // namespace
}  // namespace ardensk
