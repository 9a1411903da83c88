// The peace conditions window's lists: what each loser is offered, how the
// stored choices come back in their order, what clicks and moves store, and
// what OK and Cancel leave in the nation record.
#include <gtest/gtest.h>

#include "model/context/game_context.h"
#include "peace_fixture.h"
#include "rules/peace/peace_conditions_dialog.h"
#include "rules/peace/peace_resolution.h"
#include "rules/peace/peace_terms.h"
#include "support/case_print.h"
#include "support/context_snapshot.h"

namespace ardensk::peace_test {
namespace {

// Drives the window by calling its handlers directly, with France at war with Spain and the
// surrender unconditional. Three copies of the choices are compared: the dialog's lists, the edit
// block in the game context, and France's nation record. Opening loads the edit block from the
// record, and picking a loser fills the lists. List clicks and moves write through to the record
// at once, while the two check boxes change only the edit block until OK.
class PeaceDialog : public PeaceTest {
protected:
    PeaceDialog()
    {
        game_state.current_nation = kFrance;
        at_war(kFrance, kSpain);
        mode(kFrance, kSpain) = 1;
        corps(50, kSpain);
        corps(51, kSpain);
        leader(60, kSpain);
        fleet(52, kSpain);
        fleet(53, kSpain);
    }

    /// Opens the window and picks the loser's line.
    void show(int loser)
    {
        open_peace_conditions(dialog);
        // A line may carry a suffix, as in "Spain.[WAR]", so the loser is found by the start of
        // the text.
        for (int line = 0; line < static_cast<int>(dialog.losers.size()); ++line)
            if (dialog.losers[static_cast<std::size_t>(line)].rfind(kMajorPowerNames[loser], 0) == 0)
                select_peace_loser(dialog, line);
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_EQ(dialog_loser(dialog), loser);
    }

    // Returns a reference, so ticks and selections a test sets are the ones the handlers read.
    PeaceCheckList& list(PeaceList l) { return dialog.lists[l]; }
    SURRENDER_TERMS& record() { return nation_info[kFrance].surrender_terms; }
    SURRENDER_TERMS& edit() { return game_context.peace_edit.surrender_edit; }

    PeaceConditionsDialog dialog;
};

TEST_F(PeaceDialog, OpensOnTheFirstOtherMajorWithItsWarMarked)
{
    open_peace_conditions(dialog);
    EXPECT_EQ(dialog.title, "Victory Conditions For France");
    // France is missing from its own list, so a line has to be turned into a nation through
    // dialog_loser.
    EXPECT_EQ(dialog.losers, (std::vector<std::string>{"Great Britain.", "Spain.[WAR]", "Prussia.", "Turkey.",
                                                       "Russia.", "Austria."}));
    EXPECT_EQ(dialog.loser_line, 0);
    EXPECT_EQ(dialog_loser(dialog), kBritain);
    EXPECT_EQ(game_context.peace_edit.last_loser_shown, kBritain);
    // The box follows the loser on show: the fixture set mode 1 for Spain only, and Britain's
    // starts as conditional.
    EXPECT_TRUE(dialog.give_conditional);
}

struct OfferedCase {
    int loser;
    int mode;
    std::vector<std::string> beyond_b;  ///< the conditions after "Cede 1 Province"
};

// GoogleTest finds this by argument-dependent lookup and uses it to name a failing case by loser
// and mode.
void PrintTo(const OfferedCase& c, std::ostream* os) { print_fields(os, "loser", c.loser, "mode", c.mode); }

class OfferedConditions : public PeaceDialog, public ::testing::WithParamInterface<OfferedCase> {};

TEST_P(OfferedConditions, EachModeOffersItsOwnHarderTermsAndOnlyTheLoserTheyNameGetsThem)
{
    const OfferedCase& c = GetParam();
    // Has to come before show, because opening the window loads the mode from the record.
    mode(kFrance, c.loser) = c.mode;
    show(c.loser);
    // These seven are offered in either mode and come first; the case's own follow, which makes 11
    // lines for Britain, 10 for Prussia and 12 for Spain.
    std::vector<std::string> expected = {"Remove 1 Corps", "Peace 24 Months", "Reparations", "Remove 1 Fleet",
                                         "Royal Marriage", "No Trading",      "Cede 1 Province"};
    expected.insert(expected.end(), c.beyond_b.begin(), c.beyond_b.end());
    EXPECT_EQ(list(PEACE_LIST_CONDITIONS).items, expected);
    EXPECT_EQ(dialog.give_conditional, c.mode == 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OfferedConditions,
    ::testing::Values(
        OfferedCase{kBritain, 0, {"Remove Garrisons", "Remove 2 Fleets", "Enforced Access", "Half British Trade"}},
        OfferedCase{kPrussia, 0, {"Remove Garrisons", "Remove 2 Fleets", "Enforced Access"}},
        OfferedCase{kSpain, 1,
                    {"Remove 3 Corps", "Peace 36 Months", "Full Reparations", "Cede 3 Provinces", "Leader To Exile"}}));

TEST_F(PeaceDialog, StoredConditionsComeFirstInTheirOrderAndOnesNoLongerOfferedAreDropped)
{
    // "Half British Trade" is for Britain only: Spain's list loses it.
    SURRENDER_TERMS& t = record();
    // One row Spain is not offered, one ticked row, a gap, and one unticked row.
    const int stored[] = {TERM_HALF_BRITISH_TRADE, TERM_REPARATIONS, -1, TERM_REMOVE_CORPS};
    const int ticks[] = {1, 1, 0, 0};
    for (int i = 0; i < 4; ++i) {
        t.term_rows[kSpain][i] = stored[i];
        t.term_ticks[kSpain][i] = ticks[i];
    }
    show(kSpain);
    const PeaceCheckList& conditions = list(PEACE_LIST_CONDITIONS);
    // Stops the test before the fixed indexes below could run past a short list.
    ASSERT_GE(conditions.size(), 3);
    EXPECT_EQ(conditions.items[0], "Reparations");
    EXPECT_EQ(conditions.items[1], "Remove 1 Corps");
    EXPECT_EQ(conditions.items[2], "Peace 24 Months");  // the rest in table order
    EXPECT_EQ(conditions.ticks[0], 1);
    EXPECT_EQ(conditions.ticks[1], 0);
    EXPECT_EQ(edit().term_rows[kSpain][0], TERM_REPARATIONS);
    EXPECT_EQ(edit().term_rows[kSpain][1], -1);
    EXPECT_EQ(edit().term_rows[kSpain][2], TERM_REMOVE_CORPS);
    EXPECT_EQ(edit().term_rows[kSpain][3], -1);
    EXPECT_EQ(record().term_rows[kSpain][0], TERM_HALF_BRITISH_TRADE) << "nothing is stored before a click";
}

// In selected and lands_at, -1 stands for the last line, whose number depends on how many
// conditions are offered.
struct MoveCase {
    int selected;
    int step;
    int lands_at;  ///< where the selected condition ends
};

void PrintTo(const MoveCase& c, std::ostream* os) { print_fields(os, "selected", c.selected, "step", c.step); }

class ConditionMoves : public PeaceDialog, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(ConditionMoves, TheArrowsMoveThePriorityAndStoreIt)
{
    const MoveCase& c = GetParam();
    show(kSpain);
    PeaceCheckList& conditions = list(PEACE_LIST_CONDITIONS);
    const int last = conditions.size() - 1;
    conditions.selected = c.selected < 0 ? last : c.selected;
    // Copied as text because the move reorders the items beneath the selection.
    const std::string picked = conditions.items[static_cast<std::size_t>(conditions.selected)];
    move_peace_item(dialog, PEACE_LIST_CONDITIONS, c.step);
    const int at = c.lands_at < 0 ? last : c.lands_at;
    EXPECT_EQ(conditions.items[static_cast<std::size_t>(at)], picked);
    EXPECT_EQ(conditions.selected, at);
    // The whole list is stored, not just the moved line. This holds for the case that stays at the
    // bottom too, so a move that changes nothing still replaces the record's empty rows.
    for (int i = 0; i < conditions.size(); ++i) {
        const int row = record().term_rows[kSpain][i];
        EXPECT_EQ(surrender_row_text(row), conditions.items[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(edit().term_rows[kSpain][i], row);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ConditionMoves,
                         ::testing::Values(MoveCase{0, +1, -1},   // up from the top goes to the bottom
                                           MoveCase{3, +1, 2},    // up one place
                                           MoveCase{3, -1, 4},    // down one place
                                           MoveCase{-1, -1, -1}   // down from the bottom stays
                                           ));

TEST_F(PeaceDialog, NoSelectedLineMovesNothing)
{
    show(kSpain);
    const std::vector<std::string> before = list(PEACE_LIST_CONDITIONS).items;
    list(PEACE_LIST_CONDITIONS).selected = -1;
    move_peace_item(dialog, PEACE_LIST_CONDITIONS, +1);
    EXPECT_EQ(list(PEACE_LIST_CONDITIONS).items, before);
    // Without a selection the record is not written either, unlike a move that is stopped at the
    // bottom.
    EXPECT_EQ(record().term_rows[kSpain][0], -1);
}

TEST_F(PeaceDialog, TheCorpsTwinMovesWithTheCorpsAndTheStoredUnitsFollow)
{
    show(kSpain);
    PeaceCheckList& corps = list(PEACE_LIST_CORPS);
    ASSERT_EQ(corps.items, (std::vector<std::string>{"50 Corps", "51 Corps"}));
    corps.ticks = {0, 1};
    corps.selected = 1;
    move_peace_item(dialog, PEACE_LIST_CORPS, +1);
    EXPECT_EQ(corps.items, (std::vector<std::string>{"51 Corps", "50 Corps"}));
    // The names list shows the same corps line for line, so it has to be reordered along with this
    // one.
    EXPECT_EQ(list(PEACE_LIST_CORPS_NAMES).items, corps.items);
    // The tick travels with its unit: 50 unticked and 51 ticked become 51 ticked and 50 unticked.
    EXPECT_EQ(record().corps_to_remove[kSpain][0], 51);
    EXPECT_EQ(record().corps_ticks[kSpain][0], 1);
    EXPECT_EQ(record().corps_to_remove[kSpain][1], 50);
    EXPECT_EQ(record().corps_ticks[kSpain][1], 0);
}

TEST_F(PeaceDialog, StoredFleetsKeepTheirPlacesAndTicks)
{
    SURRENDER_TERMS& t = record();
    // Stored as 53 before 52, the reverse of the order in which the fixture made them, so a list
    // rebuilt in unit order would fail.
    t.fleets_to_remove[kSpain][0] = 53;
    t.fleet_ticks[kSpain][0] = 1;
    t.fleets_to_remove[kSpain][1] = 52;
    t.fleet_ticks[kSpain][1] = 0;
    show(kSpain);
    EXPECT_EQ(list(PEACE_LIST_FLEETS).items, (std::vector<std::string>{"53 Flt", "52 Flt"}));
    EXPECT_EQ(list(PEACE_LIST_FLEETS).ticks, (std::vector<int>{1, 0}));
    EXPECT_EQ(edit().fleets_to_remove[kSpain][0], 53);
    EXPECT_EQ(edit().fleet_ticks[kSpain][0], 1);
}

TEST_F(PeaceDialog, AnotherLoserRefillsTheUnitListsAndTheSameLoserOnlyRedrawsThem)
{
    show(kSpain);
    corps(54, kSpain);
    // Picking the loser already on show keeps the old unit list, so corps 54, added since, is not
    // in it yet.
    select_peace_loser(dialog, dialog.loser_line);
    EXPECT_EQ(list(PEACE_LIST_CORPS).size(), 2);
    // Kept because picking Britain next overwrites loser_line.
    const int spain_line = dialog.loser_line;
    select_peace_loser(dialog, 0);
    EXPECT_EQ(dialog_loser(dialog), kBritain);
    EXPECT_EQ(list(PEACE_LIST_CORPS).size(), 0);
    // Coming back from another loser rebuilds the list from the map, and now corps 54 is counted.
    select_peace_loser(dialog, spain_line);
    EXPECT_EQ(list(PEACE_LIST_CORPS).size(), 3);
    EXPECT_EQ(game_context.peace_edit.last_loser_shown, kSpain);
}

TEST_F(PeaceDialog, MoreCorpsThanTheListHoldsStoreOnlyThoseItHasRoomFor)
{
    // With the fixture's two corps this makes 34, more than the record has slots for one loser.
    for (int i = 0; i < 32; ++i) corps(100 + i, kSpain, i < 16 ? home_area(kSpain) : home_area(kTurkey));
    show(kSpain);
    PeaceCheckList& corps = list(PEACE_LIST_CORPS);
    ASSERT_EQ(corps.size(), 34);
    std::fill(corps.ticks.begin(), corps.ticks.end(), 1);
    click_peace_list(dialog, PEACE_LIST_CORPS);
    EXPECT_EQ(record().corps_ticks[kSpain][kSurrenderListEntries - 1], 1);
    // The losers' lists lie one after another in memory, so a write past Spain's last slot would
    // land in the next loser's first.
    EXPECT_EQ(record().corps_to_remove[kSpain + 1][0], -1) << "the next loser's list is untouched";
    EXPECT_EQ(record().corps_ticks[kSpain + 1][0], 0);
}

TEST_F(PeaceDialog, AProvinceTheLoserMayCedeIsListedAndStoredWhenTicked)
{
    // Placed before show, which builds the province list.
    corps(70, kFrance, home_area(kSpain));
    show(kSpain);
    PeaceCheckList& provinces = list(PEACE_LIST_PROVINCES);
    ASSERT_EQ(provinces.items, (std::vector<std::string>{"Spain. 30$/0"}));
    provinces.ticks = {1};
    click_peace_list(dialog, PEACE_LIST_PROVINCES);
    // The record holds the province's number, not its line in the list, and -1 marks the next slot
    // as empty.
    EXPECT_EQ(record().provinces_to_annex[kSpain][0], home_province(kSpain));
    EXPECT_EQ(record().province_ticks[kSpain][0], 1);
    EXPECT_EQ(record().provinces_to_annex[kSpain][1], -1);
}

TEST_F(PeaceDialog, OnlyTheOfferClickedStaysTickedAndNoSelectionDoesNothing)
{
    show(kSpain);
    PeaceCheckList& offers = list(PEACE_LIST_OFFER);
    ASSERT_EQ(offers.size(), 5);
    // Two ticks at once, as when a new offer is ticked while the old one still is; only the
    // selection tells which was clicked.
    offers.ticks = {1, 1, 0, 0, 0};
    offers.selected = -1;
    click_peace_list(dialog, PEACE_LIST_OFFER);
    EXPECT_EQ(offers.ticks, (std::vector<int>{1, 1, 0, 0, 0}));
    EXPECT_EQ(record().offers[kSpain].conditional_offer, -1);
    offers.selected = 1;
    click_peace_list(dialog, PEACE_LIST_OFFER);
    EXPECT_EQ(offers.ticks, (std::vector<int>{0, 1, 0, 0, 0}));
    EXPECT_EQ(record().offers[kSpain].conditional_offer, 1);
    EXPECT_EQ(edit().offers[kSpain].conditional_offer, 1);
}

TEST_F(PeaceDialog, AnAllyAtWarWithTheLoserCanBeDeniedASeparatePeace)
{
    nation_info[kBritain].relation[kFrance] = RELATION_ALLIED;
    at_war(kBritain, kSpain);
    record().separate_peace_allowed[kSpain][kBritain] = 0;
    show(kSpain);
    PeaceCheckList& allies = list(PEACE_LIST_DENY_PEACE);
    ASSERT_EQ(allies.items, (std::vector<std::string>{"Great Britain"}));
    // The list says "deny" while the record says "allowed", so the values are inverted: a stored 0
    // shows as a tick, and clearing the tick stores 1.
    EXPECT_EQ(allies.ticks, (std::vector<int>{1}));
    allies.ticks = {0};
    click_peace_list(dialog, PEACE_LIST_DENY_PEACE);
    EXPECT_EQ(record().separate_peace_allowed[kSpain][kBritain], 1);
}

TEST_F(PeaceDialog, TheCheckBoxesReachTheRecordOnlyThroughOk)
{
    show(kSpain);
    click_give_conditional(dialog, true);
    click_accept_informal(dialog, true);
    EXPECT_EQ(edit().surrender_mode[kSpain], 0);
    EXPECT_EQ(list(PEACE_LIST_CONDITIONS).find("Remove Garrisons"), 7) << "the conditional terms are offered";
    EXPECT_EQ(record().surrender_mode[kSpain], 1);
    EXPECT_EQ(record().offers[kSpain].accept_informal, 0);
    // Cancel: the window closes and the record keeps its mode.
    open_peace_conditions(dialog);
    EXPECT_EQ(edit().surrender_mode[kSpain], 1);

    show(kSpain);
    click_give_conditional(dialog, true);
    click_accept_informal(dialog, true);
    // Taken after the two clicks, so the check below covers only what OK itself writes.
    const ContextSnapshot before;
    accept_peace_conditions(dialog);
    EXPECT_EQ(record().surrender_mode[kSpain], 0);
    EXPECT_EQ(record().offers[kSpain].accept_informal, 1);
    // Each change OK makes must carry its change mark.
    EXPECT_TRUE(before.unmarked_changes().empty());
}

TEST_F(PeaceDialog, ListClicksStayInTheRecordAfterCancelAndAreMarked)
{
    show(kSpain);
    const ContextSnapshot before;
    list(PEACE_LIST_CONDITIONS).ticks[0] = 1;
    click_peace_list(dialog, PEACE_LIST_CONDITIONS);
    // OK is never called here, so the stored row and tick come from the click alone.
    EXPECT_EQ(record().term_rows[kSpain][0], TERM_REMOVE_CORPS);
    EXPECT_EQ(record().term_ticks[kSpain][0], 1);
    EXPECT_TRUE(before.unmarked_changes().empty());
}

TEST_F(PeaceDialog, UntickingEveryConditionAndOkLeavesNoChosenCondition)
{
    terms(kFrance, kSpain, {TERM_REMOVE_CORPS, TERM_REPARATIONS});
    // Nothing is reported while Spain has ticked conditions, so the same call finding Spain at the
    // end is due to the unticking.
    ASSERT_EQ(find_enemy_without_conditions(kFrance, -1), -1);
    show(kSpain);
    PeaceCheckList& conditions = list(PEACE_LIST_CONDITIONS);
    std::fill(conditions.ticks.begin(), conditions.ticks.end(), 0);
    click_peace_list(dialog, PEACE_LIST_CONDITIONS);
    accept_peace_conditions(dialog);
    // Goes through every slot the record has, not just the lines on show, so no old tick can
    // survive further down.
    for (int i = 0; i < kSurrenderListEntries; ++i) EXPECT_EQ(record().term_ticks[kSpain][i], 0) << i;
    EXPECT_EQ(find_enemy_without_conditions(kFrance, -1), kSpain) << "the end of the phase warns of it";
}

TEST_F(PeaceDialog, ALoserLineNamingNoNationSaysSoAndShowsNothing)
{
    show(kSpain);
    const std::vector<std::string> corps = list(PEACE_LIST_CORPS).items;
    // The loser is looked up by the line's text, so a name that matches no nation makes the lookup
    // fail.
    dialog.losers[static_cast<std::size_t>(dialog.loser_line)] = "Atlantis.";
    show_surrender_settings_for(dialog, kFrance, true);
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].text, "Cannot Find Nation Number!");
    // The failed lookup leaves Spain's corps on show instead of clearing or refilling the list.
    EXPECT_EQ(list(PEACE_LIST_CORPS).items, corps);
    store_surrender_settings(dialog);  // no loser: nothing is written
    // The two corps still listed are not stored, since no loser says where they belong.
    EXPECT_EQ(record().corps_to_remove[kSpain][0], -1);
}

}  // namespace
}  // namespace ardensk::peace_test
