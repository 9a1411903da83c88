// The scenario editor's diplomacy, headless: the relation list's suffixes,
// the pair panel and its edits, and a province ceded and given back.
#include "ui/editor/editor_nations.h"

#include "editor_fixture.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"

namespace ardensk::test {
namespace {

using namespace query_scenario;

class EditorRelations : public EditorTest {
protected:
    // France is the picked nation in each test unless the test picks another. The functions that
    // take the editor work on the pair of picked and listed nation.
    EditorRelations() { editor_pick_nation(editor, "France"); }

    ScenarioEditor editor;
};

TEST_F(EditorRelations, TheRelationListSuffixesEachLineByItsTie)
{
    nation_info[kPrussia].status = NATION_STATUS_OUT;
    // The lines are sorted by name, not by record, so Saxony is at index 4 and Great Britain at
    // index 2. A minor's tie puts the major's name before the suffix, while a tie between majors
    // gives the suffix alone.
    EXPECT_EQ(editor_fill_relation_list(kFrance),
              (std::vector<std::string>{"Bavaria. France(FS)", "France.", "Great Britain.(W)", "Prussia.(X)", "Saxony."}));
    relate(kFrance, kSaxony, RELATION_INFLUENCED);
    relate(kFrance, kBritain, RELATION_ALLIED);
    const std::vector<std::string> lines = editor_fill_relation_list(kFrance);
    EXPECT_EQ(lines[2], "Great Britain.(A)");
    EXPECT_EQ(lines[4], "Saxony. France(I)");
    // The nation's name ends at the period, so the suffix does not matter when a line is turned
    // back into a nation.
    EXPECT_EQ(editor_relation_line_nation(lines[2]), "Great Britain");
}

TEST_F(EditorRelations, ClickingAMajorShowsThePairsValues)
{
    relate(kFrance, kPrussia, RELATION_ALLIED);
    nation_info[kFrance].alliance_ban[kPrussia] = 4;
    nation_info[kFrance].enforced_peace[kPrussia] = 2;
    // Access is read from the listed nation's record toward the picked one, the opposite direction
    // to the ban and the enforced peace above.
    nation_info[kPrussia].access[kFrance] = ACCESS_TEMPORARY_2;
    const RelationPanelView view = editor_show_relation(editor, "Prussia.(A)");
    ASSERT_TRUE(view.found);
    EXPECT_TRUE(view.listed_is_major);
    EXPECT_STREQ(kStatusNames[view.status], "Allied");
    EXPECT_EQ(view.alliance_ban, 4);
    EXPECT_EQ(view.enforced_peace, 2);
    EXPECT_STREQ(kAccessNames[view.access], "Temporary");
    // Showing a pair is not an edit, so the caption gains no change mark.
    EXPECT_EQ(editor.caption, kEditorCaption);
}

TEST_F(EditorRelations, TheAllianceBanIsSetBothWaysAndEnforcedPeaceOneWay)
{
    // The edits below name no nations; they apply to the pair shown last, so this call has to come
    // first.
    editor_show_relation(editor, "Prussia.");
    editor_alliance_ban_changed(editor, 12);
    editor_enforced_peace_changed(editor, 6);
    EXPECT_EQ(nation_info[kFrance].alliance_ban[kPrussia], 12);
    EXPECT_EQ(nation_info[kPrussia].alliance_ban[kFrance], 12);
    EXPECT_EQ(nation_info[kFrance].enforced_peace[kPrussia], 6);
    // Prussia's side stays 0: the 6 is written to France's record alone, whereas the ban of 12 is
    // mirrored.
    EXPECT_EQ(nation_info[kPrussia].enforced_peace[kFrance], 0);
}

TEST_F(EditorRelations, FreestateForAMinorMakesItTheMajorsFreeState)
{
    editor_show_relation(editor, "Saxony.");
    // Entry 3 of the status list is the free state. The tie is stored in the minor's record toward
    // the major, which is where it is checked.
    editor_relation_status_picked(editor, 3);
    EXPECT_EQ(nation_info[kSaxony].relation[kFrance], RELATION_FREE_STATE);
    EXPECT_EQ(editor_fill_relation_list(kFrance)[4], "Saxony. France(FS)");
}

TEST_F(EditorRelations, AtWarBetweenTwoMajorsSetsTheirRelation)
{
    editor_show_relation(editor, "Prussia.");
    // Entry 5 is war, and between two majors it is written to both records.
    editor_relation_status_picked(editor, 5);
    EXPECT_EQ(nation_info[kFrance].relation[kPrussia], RELATION_WAR);
    EXPECT_EQ(nation_info[kPrussia].relation[kFrance], RELATION_WAR);
}

TEST_F(EditorRelations, AStatusBetweenTwoMinorsChangesNothing)
{
    // Picking Saxony replaces the fixture's choice of France, so both nations of the pair are
    // minors and the status picked below is dropped.
    editor_pick_nation(editor, "Saxony");
    editor_show_relation(editor, "Bavaria. France(FS)");
    editor_relation_status_picked(editor, 4);
    EXPECT_EQ(nation_info[kSaxony].relation[kBavaria], RELATION_NEUTRAL);
}

TEST_F(EditorRelations, AccessIsWhatTheListedNationHoldsTowardThePickedOne)
{
    editor_show_relation(editor, "Prussia.");
    // Entry 1 is voluntary access, and it is stored in Prussia's record toward France, the same
    // direction the panel reads.
    editor_access_picked(editor, 1);
    EXPECT_EQ(nation_info[kPrussia].access[kFrance], ACCESS_VOLUNTARY);
    EXPECT_EQ(nation_info[kFrance].access[kPrussia], ACCESS_NONE);
}

TEST_F(EditorRelations, AProvinceIsCededAndGivenBack)
{
    std::vector<int> ticks;
    // The list offers provinces of the other majors, and each tick tells whether the picked nation
    // controls the province at the same index.
    EXPECT_EQ(editor_fill_conquered_provinces(kFrance, ticks), (std::vector<std::string>{"Brandenburg", "England"}));
    EXPECT_EQ(ticks, (std::vector<int>{0, 0}));
    editor_conquered_province_clicked(editor, "Brandenburg", true);
    EXPECT_EQ(province_info[kProvincePrussia].controller, kFrance);
    editor_fill_conquered_provinces(kFrance, ticks);
    // A ceded province stays in the list with its tick set, so it can be given back. Each fill
    // replaces the old ticks: there are two, not four.
    EXPECT_EQ(ticks, (std::vector<int>{1, 0}));
    editor_conquered_province_clicked(editor, "Brandenburg", false);
    EXPECT_EQ(province_info[kProvincePrussia].controller, kPrussia);
}

}  // namespace
}  // namespace ardensk::test
