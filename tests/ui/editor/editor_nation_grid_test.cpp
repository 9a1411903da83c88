// The scenario editor's nation list and grid, headless: the figures shown
// for a major and a minor, and the whole grid written back only when it
// converts, the pool of later turns untouched.
#include "ui/editor/editor_nations.h"

#include "editor_fixture.h"
#include "model/areas/force_pools.h"
#include "model/lookups/lookups_morale.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"

namespace ardensk::test {
namespace {

using namespace query_scenario;

class NationGridTest : public EditorTest {
protected:
    NationGridTest()
    {
        // Pool entries left by the fixture's map would add to the counts below, so the pools are
        // emptied first.
        free_force_pools();
        set_text(db_header.scenario_name, "Test");
        nation_info[kFrance].vp = 3;
        nation_info[kFrance].vp_target = 40;
        nation_info[kFrance].vp_target_alternate = 45;
        nation_info[kFrance].pp = 12;
        nation_info[kFrance].manpower = 20;
        nation_info[kFrance].money = 150;
        // France's guard has entries for turn 0 and turn 6, so a test can tell whether a write to
        // the grid reaches beyond turn 0.
        force_pool_add(kFrance, 0, FACTOR_GUARD, 2);
        force_pool_add(kFrance, 6, FACTOR_GUARD, 4);
        force_pool_add(kFrance, 0, FACTOR_INFANTRY, 5);
    }

    // The grid of France picked, with one row typed as `text`.
    bool type_row(int row, const std::string& text)
    {
        // Starting from the current values means that the other sixteen rows are written back as
        // they stand, and a change in the store comes from the typed row.
        NationGrid grid = editor_nation_grid_values(kFrance);
        grid[static_cast<std::size_t>(row)] = text;
        return editor_nation_grid_typed(editor, grid, text);
    }

    ScenarioEditor editor;
};

TEST_F(NationGridTest, TheNationListHoldsTheUsedNationsInRecordOrder)
{
    // A name that begins with an asterisk counts as unused, so Saxony drops out of the list.
    nation_info[kSaxony].name[0] = '*';
    EXPECT_EQ(editor_nation_list(), (std::vector<std::string>{"France", "Great Britain", "Prussia", "Bavaria"}));
}

TEST_F(NationGridTest, FranceShowsItsSeventeenValues)
{
    ASSERT_EQ(editor_pick_nation(editor, "France"), kFrance);
    EXPECT_EQ(game_state.current_nation, kFrance);
    const NationGrid values = editor_nation_grid_values(kFrance);
    // Rows 0 to 5 are the victory points, their two targets, the political points, manpower and
    // money. Rows 6 to 13 are the turn 0 pool by troop type, and rows 14 to 16 are guard, infantry
    // and cavalry morale. Guard reads 2 and not 6, because the 4 of turn 6 are left out.
    EXPECT_EQ(values, (NationGrid{"3", "40", "45", "12", "20", "150", "2", "5", "0", "0", "0", "0", "0", "0", "4.5",
                                  "3.5", "4"}));
}

TEST_F(NationGridTest, AMinorShowsNAForGuardMoraleAndItsOwnInfantryAndCavalryMorale)
{
    // Without a "Minor Morale" table a minor's morale reads 1.
    const NationGrid values = editor_nation_grid_values(kSaxony);
    EXPECT_EQ(values[14], "NA");
    EXPECT_EQ(values[15], "1");
    EXPECT_EQ(values[16], "1");
}

TEST_F(NationGridTest, TheTitlesNameTheTroopTypesFromTheProgramTexts)
{
    // The eight texts fill rows 6 to 13 in order, so checking the first and the last catches a
    // shift in either direction.
    set_program_text_lines(TEXT_TROOP_TYPES, {"Guard", "Infantry", "Militia", "Cavalry", "Artillery", "Heavy", "Light", "Transports"});
    const NationGrid titles = editor_nation_grid_titles();
    EXPECT_EQ(titles[0], "Starting VPs");
    EXPECT_EQ(titles[6], "Guard");
    EXPECT_EQ(titles[13], "Transports");
    EXPECT_EQ(titles[16], "Cavalry Morale");
}

TEST_F(NationGridTest, TypingOneThenTwoWritesOneThenTwelve)
{
    editor_pick_nation(editor, "France");
    // Row 5 is the money. The grid is written at each keystroke, so typing 12 passes through 1,
    // and the second write must replace the first rather than add to it.
    ASSERT_TRUE(type_row(5, "1"));
    EXPECT_EQ(nation_info[kFrance].money, 1);
    ASSERT_TRUE(type_row(5, "12"));
    EXPECT_EQ(nation_info[kFrance].money, 12);
    // The suffix marks a scenario with changes; the name before it is the one set in the header by
    // the fixture.
    EXPECT_EQ(editor.caption, "Test[*]");
}

struct HalfTypedCase {
    const char* text;
    bool written;
};

class HalfTypedValues : public NationGridTest, public ::testing::WithParamInterface<HalfTypedCase> {};

TEST_P(HalfTypedValues, WriteNothingUnlessTheWholeGridConverts)
{
    const HalfTypedCase c = GetParam();
    editor_pick_nation(editor, "France");
    NationGrid grid = editor_nation_grid_values(kFrance);
    // This row is valid on its own and acts as the probe: if rows were stored one by one until the
    // bad one, the victory points would be 7 instead of the old 3.
    grid[0] = "7";
    grid[4] = c.text;
    EXPECT_EQ(editor_nation_grid_typed(editor, grid, c.text), c.written);
    EXPECT_EQ(nation_info[kFrance].vp, c.written ? 7 : 3);
}

// Manpower is a whole number, so "25." fails at the point, and an empty text or a lone minus sign
// has no digits to convert.
INSTANTIATE_TEST_SUITE_P(Texts, HalfTypedValues,
                         ::testing::Values(HalfTypedCase{"25", true}, HalfTypedCase{"25.", false},
                                           HalfTypedCase{"2x", false}, HalfTypedCase{"", false},
                                           HalfTypedCase{"-", false}));

TEST_F(NationGridTest, StartPSIsLimitedToItsByte)
{
    editor_pick_nation(editor, "France");
    // A figure that is too large is still accepted, but it is stored as 127, the most a signed
    // byte holds, instead of wrapping round.
    ASSERT_TRUE(type_row(3, "300"));
    EXPECT_EQ(nation_info[kFrance].pp, 127);
}

TEST_F(NationGridTest, ThePoolOfTurnZeroIsRewrittenAndLaterEntriesStay)
{
    editor_pick_nation(editor, "France");
    // Typing 0 clears the guard of turn 0, and typing 3 afterwards must bring it back. Infantry
    // keeps its 5 because its own row is written back with that value.
    ASSERT_TRUE(type_row(6, "0"));
    EXPECT_EQ(force_pool_count(kFrance, 0, FACTOR_GUARD), 0);
    EXPECT_EQ(force_pool_count_at_turn(kFrance, 6, FACTOR_GUARD), 4);
    ASSERT_TRUE(type_row(6, "3"));
    EXPECT_EQ(force_pool_count(kFrance, 0, FACTOR_GUARD), 3);
    EXPECT_EQ(force_pool_count_at_turn(kFrance, 6, FACTOR_GUARD), 4);
    EXPECT_EQ(force_pool_count(kFrance, 0, FACTOR_INFANTRY), 5);
}

TEST_F(NationGridTest, AMajorsMoraleTextsGoIntoTheMoraleTable)
{
    editor_pick_nation(editor, "France");
    ASSERT_TRUE(type_row(15, "3.75"));
    // The morale is read through the lookup the rules use, not from the grid, so the test shows
    // that the typed text reached the table.
    EXPECT_FLOAT_EQ(get_morale(kFrance, MORALE_INFANTRY), 3.75f);
}

TEST_F(NationGridTest, ANameThatNamesNoNationPicksNothing)
{
    // Nothing was picked before this, so the editor still has no nation. The grid typed next holds
    // France's valid values and is refused all the same.
    EXPECT_EQ(editor_pick_nation(editor, "Atlantis"), -1);
    EXPECT_FALSE(type_row(5, "9"));
    EXPECT_EQ(nation_info[kFrance].money, 150);
}

}  // namespace
}  // namespace ardensk::test
