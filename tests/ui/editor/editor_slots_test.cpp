// The scenario editor's slots, headless: the slot list of each build, New
// from the classic template, Load, Save, Delete, the start year and the
// map preview, in a game folder of their own.
#include "ui/editor/editor_slots.h"

#include <filesystem>
#include <fstream>

#include "editor_fixture.h"
#include "model/layout/record_layout.h"
#include "model/store/scenario_database.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/tables/rules_tables.h"

namespace ardensk::test {
namespace {

namespace fs = std::filesystem;

using EditorSlots = EditorTest;

// What one build's slot list should look like: its length, its first line, and the slot which that
// line stands for.
struct SlotListCase {
    bool dev;
    std::size_t lines;
    const char* first_line;
    int slot_of_first_line;
};

class SlotLists : public EditorTest, public ::testing::WithParamInterface<SlotListCase> {};

TEST_P(SlotLists, ShowEveryListedSlotWithItsScenarioOrAsFree)
{
    const SlotListCase c = GetParam();
    const ScenarioEditor editor = make_editor(c.dev);
    ASSERT_EQ(editor.slot_lines.size(), c.lines);
    EXPECT_EQ(editor.slot_lines[0], c.first_line);
    EXPECT_EQ(editor_slot_of_line(editor, 0), c.slot_of_first_line);
    EXPECT_EQ(editor.slot_lines.back(), kEmptySlotLine);
    // The index just past the last line gives -1 rather than a slot number beyond the list.
    EXPECT_EQ(editor_slot_of_line(editor, static_cast<int>(c.lines)), -1);
}

INSTANTIATE_TEST_SUITE_P(FullAndDeveloperBuilds, SlotLists,
                         ::testing::Values(SlotListCase{false, 90, kEmptySlotLine, 10},
                                           SlotListCase{true, 100, kTemplateName, 0}));

TEST_F(EditorSlots, ADeveloperBuildShowsTheFreeReservedSlotsAsReserved)
{
    const ScenarioEditor editor = make_editor(true);
    // Slot 0 holds the template, so the free reserved slots are 1 to 9; slot 10 is the first that
    // reads as empty.
    EXPECT_EQ(editor.slot_lines[1], kReservedSlotLine);
    EXPECT_EQ(editor.slot_lines[9], kReservedSlotLine);
    EXPECT_EQ(editor.slot_lines[10], kEmptySlotLine);
}

TEST_F(EditorSlots, ASlotWhoseFileCannotBeReadKeepsItsLine)
{
    set_text(game_def.database_files[12], "missing012.ged");
    const ScenarioEditor editor = make_editor();
    ASSERT_EQ(editor.slot_lines.size(), 90u);
    EXPECT_EQ(editor.slot_lines[2], "(Unreadable)");
}

TEST_F(EditorSlots, NewOnTheFirstLineOfAFullBuildMakesSlotTenFromTheClassicTemplate)
{
    ScenarioEditor editor = make_editor();
    // Yes picks the classic template; No would pick the alternate one.
    seam.answer(ANSWER_YES);
    const EditorSlotOutcome outcome = editor_new_scenario(editor, 0, 0);
    ASSERT_TRUE(outcome.done);
    // The file takes the map's name with the slot number plus one: slot 10 turns wqmnw001.ged into
    // wqmnw011.ged.
    EXPECT_TRUE(holds("Data/databases/wqmnw011.ged"));
    EXPECT_STREQ(game_def.database_files[10], "wqmnw011.ged");
    EXPECT_EQ(editor.slot_lines[0], "New Scenario");
    EXPECT_TRUE(editor.panel_shown);
    EXPECT_EQ(outcome.header.name, "New Scenario");
    EXPECT_EQ(outcome.header.description, "New Scenario Description");
    EXPECT_EQ(outcome.header.start_year, "1805");
    EXPECT_TRUE(holds("Data/tables/classic.tpf"));

    // The new scenario is on disk at once, and the game definition knows it.
    GED_HEADER written{};
    ASSERT_EQ(read_database_header(".\\Data\\databases\\wqmnw011.ged", written), 1);
    EXPECT_STREQ(written.scenario_name, "New Scenario");
    // The name is wiped from memory before the load, so the check below can pass only if it was
    // saved in the file.
    game_def.database_files[10][0] = '\0';
    load_gdf("test.gdf", 1);
    EXPECT_STREQ(game_def.database_files[10], "wqmnw011.ged");
}

// A line and map that New must refuse, with the message expected; -1 stands for nothing selected.
struct NewRefusalCase {
    int line;
    int map;
    const char* message;
};

class NewRefusals : public EditorTest, public ::testing::WithParamInterface<NewRefusalCase> {};

TEST_P(NewRefusals, SayWhatIsMissingAndMakeNothing)
{
    const NewRefusalCase c = GetParam();
    ScenarioEditor editor = make_editor(true);
    const EditorSlotOutcome outcome = editor_new_scenario(editor, c.line, c.map);
    EXPECT_FALSE(outcome.done);
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].text, c.message);
    EXPECT_EQ(seam.beeps, 1);
    // The refusal comes before the question about the template, so no answer needs to be scripted.
    EXPECT_TRUE(seam.questions.empty());
}

// Each case is wrong in one respect: no slot, a slot in use, or a free slot without a map.
INSTANTIATE_TEST_SUITE_P(EachRefusal, NewRefusals,
                         ::testing::Values(NewRefusalCase{-1, 0, "Must Select A Slot For New Scenario!"},
                                           NewRefusalCase{0, 0, "Must Select An Empty Slot!"},
                                           NewRefusalCase{12, -1, "Must Select A Map!"}));

TEST_F(EditorSlots, NewWithAMapWhoseFileNameLeavesTheFolderWritesNothing)
{
    ScenarioEditor editor = make_editor();
    // The scenario's file name is derived from the map's, so a name with a path in it, climbing
    // out or going down, must be turned away before a file or slot is touched.
    editor.maps = {{"Elsewhere", "..\\..\\evil001.ged"}, {"Folder", "sub/evil001.ged"}};
    for (int map : {0, 1}) EXPECT_FALSE(editor_new_scenario(editor, 0, map).done);
    EXPECT_EQ(seam.count_messages("This Map Gives No Usable Scenario File Name!"), 2);
    EXPECT_TRUE(seam.questions.empty());
    EXPECT_EQ(game_def.database_files[10][0], '\0');
}

TEST_F(EditorSlots, NewOverAnExistingFileAsksFirstAndANoKeepsTheFile)
{
    // The file lies on disk while slot 10 is still empty, so the free slot alone does not show
    // that the name is unused.
    std::ofstream(folder.path() / "Data" / "databases" / "wqmnw011.ged") << "keep";
    ScenarioEditor editor = make_editor();
    // The answers are taken in order: Yes for the classic template, then No to replacing the file.
    seam.answer(ANSWER_YES);
    seam.answer(ANSWER_NO);
    EXPECT_FALSE(editor_new_scenario(editor, 0, 0).done);
    ASSERT_EQ(seam.questions.size(), 2u);
    EXPECT_EQ(seam.questions[1].text, "Scenario File wqmnw011.ged Exists Already.\nReplace It?");
    // Four bytes is the length of "keep", so the old file was neither emptied nor overwritten.
    EXPECT_EQ(fs::file_size(folder.path() / "Data" / "databases" / "wqmnw011.ged"), 4u);
    EXPECT_EQ(game_def.database_files[10][0], '\0');
}

TEST_F(EditorSlots, NewFromAMissingTemplateSaysTheCopyFailedAndChangesNoSlot)
{
    ScenarioEditor editor = make_editor();
    seam.answer(ANSWER_NO);  // the alternate template, which this folder lacks
    EXPECT_FALSE(editor_new_scenario(editor, 0, 0).done);
    EXPECT_EQ(seam.count_messages("Could Not Copy PBM File!"), 1);
    // The slot gets its file name after a successful copy, so a failed copy leaves both the
    // definition and the list as they were.
    EXPECT_EQ(game_def.database_files[10][0], '\0');
    EXPECT_EQ(editor.slot_lines[0], kEmptySlotLine);
}

struct DeleteCase {
    int line;
    const char* left;
};

class Deletes : public EditorTest, public ::testing::WithParamInterface<DeleteCase> {};

// The two cases lie on either side of the reserved limit: a freed slot 9 reads as reserved again,
// and a freed slot 10 as empty.
TEST_P(Deletes, FreeTheSlotAndRemoveItsFile)
{
    const DeleteCase c = GetParam();
    // The deleted file is a copy, so the template in slot 0 stays out of the test.
    fs::copy_file(folder.path() / "Data" / "databases" / "wqmnw001.ged",
                  folder.path() / "Data" / "databases" / "wqmnw010.ged");
    set_text(game_def.database_files[9], "wqmnw010.ged");
    set_text(game_def.database_files[10], "wqmnw010.ged");
    ScenarioEditor editor = make_editor(true);
    // The panel is set as shown beforehand, so that finding it hidden at the end proves the delete
    // closed it.
    editor.panel_shown = true;
    seam.answer(ANSWER_YES);
    ASSERT_TRUE(editor_delete_scenario(editor, c.line).done);
    EXPECT_EQ(editor.slot_lines[static_cast<std::size_t>(c.line)], c.left);
    EXPECT_EQ(game_def.database_files[c.line][0], '\0');
    EXPECT_FALSE(holds("Data/databases/wqmnw010.ged"));
    EXPECT_FALSE(editor.panel_shown);
}

INSTANTIATE_TEST_SUITE_P(ReservedAndUserSlots, Deletes,
                         ::testing::Values(DeleteCase{9, kReservedSlotLine}, DeleteCase{10, kEmptySlotLine}));

TEST_F(EditorSlots, DeleteAnsweredOtherwiseThanYesKeepsEverything)
{
    ScenarioEditor editor = make_editor(true);
    seam.answer(ANSWER_NO);
    EXPECT_FALSE(editor_delete_scenario(editor, 0).done);
    EXPECT_TRUE(holds("Data/databases/wqmnw001.ged"));
    EXPECT_STREQ(game_def.database_files[0], "wqmnw001.ged");
}

TEST_F(EditorSlots, LoadReadsTheScenarioAndItsTablesAndNamesTheWindow)
{
    ScenarioEditor editor = make_editor(true);
    // The store and the table's name are wiped after the editor is made, so the France and
    // "Morale" found below must come from the files just loaded.
    reset_store();
    rules_tables[0].name[0] = '\0';
    const EditorSlotOutcome outcome = editor_load_scenario(editor, 0);
    ASSERT_TRUE(outcome.done);
    EXPECT_EQ(outcome.header.name, kTemplateName);
    EXPECT_EQ(editor.caption, kTemplateName);
    EXPECT_STREQ(nation_info[query_scenario::kFrance].name, "France");
    EXPECT_STREQ(rules_tables[0].name, "Morale");
    EXPECT_EQ(game_state.year, 1805);
    EXPECT_TRUE(outcome.redraw_map);
}

TEST_F(EditorSlots, LoadOfAFreeLineDoesNothing)
{
    ScenarioEditor editor = make_editor();
    EXPECT_FALSE(editor_load_scenario(editor, 0).done);
    EXPECT_FALSE(editor_load_scenario(editor, -1).done);
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(EditorSlots, AStartMonthThatIsNoMonthLoadsAsJanuary)
{
    // The bad month goes into the live header and is then written to the template, so that the
    // load meets it in the file.
    set_text(db_header.start_month, "Brumaire");
    ASSERT_EQ(write_scenario_database(kClassicTemplate), 1);
    EditorHeaderView header;
    ASSERT_TRUE(editor_load_slot(0, header));
    EXPECT_EQ(header.start_month, 0);
    // The fallback is applied to the header's text as well as to the clock, so a later save would
    // write a valid month.
    EXPECT_STREQ(db_header.start_month, "January");
    EXPECT_EQ(game_state.month, 0);
}

TEST_F(EditorSlots, SaveWritesTheTypedFieldsCutToTheirSize)
{
    ScenarioEditor editor = make_editor(true);
    ASSERT_TRUE(editor_load_scenario(editor, 0).done);
    // The fields are name, description, start year and start month, as they would be typed in the
    // panel.
    const EditorHeaderView typed{"Grande Armee", std::string(1500, 'd'), "1806", 0};
    ASSERT_TRUE(editor_save_scenario(editor, 0, typed).done);
    EXPECT_EQ(editor.slot_lines[0], "Grande Armee");
    EXPECT_EQ(editor.caption, "Grande Armee");
    GED_HEADER written{};
    ASSERT_EQ(read_database_header(kClassicTemplate, written), 1);
    // The typed name is stored as the scenario code too.
    EXPECT_STREQ(written.scenario_code, "Grande Armee");
    // Of the 1500 characters typed, 999 are kept, and the terminating zero follows them; without
    // it this comparison would read past the text.
    EXPECT_EQ(std::string(written.description), std::string(999, 'd'));
    EXPECT_STREQ(written.start_year, "1806");
}

TEST_F(EditorSlots, SaveOntoAnotherUsedSlotAsksFirst)
{
    // Slot 11 gets a copy of the template, which is why the question below names "1805 Classic" as
    // the scenario it holds.
    fs::copy_file(folder.path() / "Data" / "databases" / "wqmnw001.ged",
                  folder.path() / "Data" / "databases" / "wqmnw012.ged");
    set_text(game_def.database_files[11], "wqmnw012.ged");
    ScenarioEditor editor = make_editor(true);
    ASSERT_TRUE(editor_load_scenario(editor, 0).done);
    seam.answer(ANSWER_NO);
    EXPECT_FALSE(editor_save_scenario(editor, 11, {"Other", "", "1805", 0}).done);
    ASSERT_EQ(seam.questions.size(), 1u);
    EXPECT_EQ(seam.questions[0].text, "Slot Holds 1805 Classic.\nReplace It With This Scenario?");
    EXPECT_EQ(editor.slot_lines[11], kTemplateName);
    // The same save is tried again with a Yes, which shows that the earlier No left the editor
    // able to save.
    seam.answer(ANSWER_YES);
    EXPECT_TRUE(editor_save_scenario(editor, 11, {"Other", "", "1805", 0}).done);
    EXPECT_EQ(editor.slot_lines[11], "Other");
}

TEST_F(EditorSlots, ASaveThatCannotBeWrittenIsReportedAndNotShownAsDone)
{
    ScenarioEditor editor = make_editor(true);
    ASSERT_TRUE(editor_load_scenario(editor, 0).done);
    fs::remove(folder.path() / "Data" / "databases" / "wqmnw001.ged");
    // A folder now bears the scenario's file name, so opening it for writing fails on any
    // platform.
    fs::create_directories(folder.path() / "Data" / "databases" / "wqmnw001.ged");
    EXPECT_FALSE(editor_save_scenario(editor, 0, {"Renamed", "", "1805", 0}).done);
    EXPECT_EQ(seam.count_messages("Could Not Save Scenario!"), 1);
    // The line keeps the old name, since the list must show what is on disk and not what was
    // typed.
    EXPECT_EQ(editor.slot_lines[0], kTemplateName);
}

TEST_F(EditorSlots, SaveIntoAFreeSlotIsRefused)
{
    ScenarioEditor editor = make_editor();
    EXPECT_FALSE(editor_save_scenario(editor, 3, {"Lost", "", "1805", 0}).done);
    EXPECT_EQ(seam.count_messages("Use New To Save Into An Empty Slot!"), 1);
}

TEST_F(EditorSlots, ThePreviewReadsTheMapsPictureWithoutTouchingTheEditedHeader)
{
    ScenarioEditor editor = make_editor();
    // These values differ from those in the template, so a preview that read the file into the
    // live header would be noticed.
    set_text(db_header.map_picture, "edited.bmp");
    set_text(db_header.table_file, "edited.tpf");
    set_text(game_def.database_files[0], "wqmnw001.ged");
    // The header is read into a struct of its own to get the expected picture without disturbing
    // the live one.
    GED_HEADER other{};
    ASSERT_EQ(read_database_header(kClassicTemplate, other), 1);
    EXPECT_EQ(editor_map_preview(editor, 0), std::string(".\\Graphics\\maps\\") + other.map_picture);
    EXPECT_STREQ(db_header.map_picture, "edited.bmp");
    EXPECT_STREQ(db_header.table_file, "edited.tpf");
    // The folder's map list has a single map, so index 5 is out of range and gives an empty path.
    EXPECT_EQ(editor_map_preview(editor, 5), "");
}

struct YearCase {
    const char* typed;
    bool offers_reset;
};

class StartYears : public EditorTest, public ::testing::WithParamInterface<YearCase> {};

TEST_P(StartYears, OfferTheAvailabilityResetOnlyForAnotherYearUpTo1815)
{
    const YearCase c = GetParam();
    // An editor without a slot list is enough here, since typing a year works on the live header.
    ScenarioEditor editor;
    set_text(db_header.start_year, "1805");
    set_text(db_header.scenario_name, "Test");
    EXPECT_EQ(editor_start_year_typed(editor, c.typed), c.offers_reset);
    // The text is stored whether or not the reset is offered, even a half-typed "18".
    EXPECT_STREQ(db_header.start_year, c.typed);
    EXPECT_EQ(editor.caption, "Test[*]");
}

// The header starts at 1805, so typing that year again offers nothing. 1815 is the last year that
// does and 1816 the first beyond it, while "18" is below the limit but not yet a full year.
INSTANTIATE_TEST_SUITE_P(Years, StartYears,
                         ::testing::Values(YearCase{"1807", true}, YearCase{"1805", false}, YearCase{"1816", false},
                                           YearCase{"1806", true}, YearCase{"1815", true}, YearCase{"18", false}));

}  // namespace
}  // namespace ardensk::test
