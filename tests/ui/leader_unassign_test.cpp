// Detaching a leader through the map's clear-leader action and through the
// shared step the rules call: the headline, both links and marks, the
// checks of the selected unit, and a leader passed on its own.
#include "rules/units/unassign_leader.h"

#include <string>

#include "map_action_fixture.h"
#include "model/store/change_marks.h"
#include "model/units/unit_names.h"
#include "support/context_snapshot.h"

namespace ardensk {
namespace {

using namespace query_scenario;

// These are unit indices. The first two form the led pair and kOtherCorps is a corps without a
// leader, so a refused action can be checked against both kinds.
constexpr int kCorps = 1;
constexpr int kLeader = 2;
constexpr int kOtherCorps = 3;
// An index into the TEXT_ERRORS lines. MapActionTest leaves this line blank, so the constructor
// below supplies its text.
constexpr int kNoLeaderLine = 41;

class LeaderUnassign : public MapActionTest {
protected:
    LeaderUnassign()
    {
        // The list is handed over whole, so the lines set by MapActionTest are copied first and
        // just one is changed. The refusal cases need "No Unit Selected!" and "Not Your Unit!"
        // from that copy. Writing at index 41 relies on the 110 lines the base has set.
        std::vector<std::string> errors;
        for (int n = 0; n < program_text_line_count(TEXT_ERRORS); ++n) errors.push_back(error_text(n));
        errors[kNoLeaderLine] = "Unit Has No Leader!";
        set_program_text_lines(TEXT_ERRORS, errors);
    }

    // A corps of the nation in Paris commanded by a leader of the same nation.
    void led_corps(int nation)
    {
        // The two ends of the link hold different things: the corps stores its leader's index,
        // while the leader stores the marker kLeaderLinkCommanding and not the corps's index. On
        // either end -1 means no link.
        place(s, kCorps, nation, kCorpsClass, kParis, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 4}}).leader_link = kLeader;
        place(s, kLeader, nation, kLeaderClass, kParis, AREALOC_FIELD_FIRST).leader_link = kLeaderLinkCommanding;
        // Placing units must not count as a change, since the tests read the marks as the work of
        // the action alone.
        clear_change_marks();
    }

    // Looks for the text anywhere in a line, so a headline may carry more around it.
    bool has_headline(const std::string& text)
    {
        for (const std::string& line : headline_log().headlines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(LeaderUnassign, ClearLeaderDetachesBothUnitsNamesThemInTheHeadlineAndMarksThem)
{
    led_corps(kFrance);
    unit_selected = kCorps;
    // Taken after the placing and the selection, so that any difference it reports comes from the
    // action.
    const ContextSnapshot before;
    run("clearleader");
    EXPECT_EQ(unit_info[kCorps].leader_link, -1);
    EXPECT_EQ(unit_info[kLeader].leader_link, -1);
    EXPECT_EQ(unit_info[kCorps].move_flag, 1) << "the unit may not move further this phase";
    const std::string leader_name = get_unit_display_name(kLeader);
    const std::string corps_name = get_unit_display_name(kCorps);
    // With equal names the headline check below would also pass if leader and corps were swapped.
    ASSERT_NE(leader_name, corps_name);
    EXPECT_TRUE(has_headline(leader_name + " Has Been Unassigned From " + corps_name));
    EXPECT_TRUE(before.unmarked_changes().empty());
    EXPECT_EQ(change_marks.changed_units[kLeader], 1);
}

TEST_F(LeaderUnassign, AFreeStatesUnitIsCommandedByItsController)
{
    // Both units are Bavarian while France is to play, so this fails if the step merely compares
    // the unit's nation with the current one.
    led_corps(kBavaria);
    unit_selected = kCorps;
    unassign_leader(kCorps);
    EXPECT_EQ(unit_info[kCorps].leader_link, -1);
    EXPECT_EQ(unit_info[kLeader].leader_link, -1);
}

TEST_F(LeaderUnassign, ALeaderPassedOnItsOwnOnlyBeeps)
{
    led_corps(kFrance);
    // With nothing selected, the step has the passed index alone to go by. That unit's link is the
    // commanding marker and not a leader's index, so there is no leader to detach from it.
    unit_selected = -1;
    unassign_leader(kLeader);
    EXPECT_EQ(seam.beeps, 1);
    EXPECT_EQ(unit_info[kCorps].leader_link, kLeader);
    EXPECT_EQ(unit_info[kLeader].leader_link, kLeaderLinkCommanding);
    EXPECT_TRUE(headline_log().headlines.empty());
    EXPECT_EQ(count_changed_units(), 0);
}

enum class Selection { none, foreign_unit, unled_unit };

struct RefusalCase {
    const char* name;
    Selection selection;
    const char* status;
};

// GoogleTest calls this to show the parameter; without it a failure would print the struct's raw
// bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class LeaderUnassignRefusals : public LeaderUnassign, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(LeaderUnassignRefusals, ShowTheirErrorLineAndChangeNothingNotEvenTheMoveFlag)
{
    const RefusalCase& c = GetParam();
    led_corps(c.selection == Selection::foreign_unit ? kPrussia : kFrance);
    place(s, kOtherCorps, kFrance, kCorpsClass, kParis, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 2}}).leader_link = -1;
    // The third unit was placed after led_corps cleared the marks, so they are cleared again for
    // the count of 0 below.
    clear_change_marks();
    // The led pair is on the map in each case and the selection picks the refusal: none gives -1,
    // unled_unit gives 3, and foreign_unit gives 1, which is Prussian in that case alone.
    unit_selected = c.selection == Selection::none ? -1 : c.selection == Selection::unled_unit ? kOtherCorps : kCorps;
    run("clearleader");
    EXPECT_EQ(status(), c.status);
    EXPECT_NE(unit_info[kCorps].move_flag, 1);
    EXPECT_NE(unit_info[kOtherCorps].move_flag, 1) << "a refused detachment halts no unit";
    EXPECT_EQ(unit_info[kCorps].leader_link, kLeader);
    EXPECT_EQ(unit_info[kLeader].leader_link, kLeaderLinkCommanding);
    EXPECT_TRUE(headline_log().headlines.empty());
    EXPECT_EQ(count_changed_units(), 0);
}

// The case names become part of the test names, where GoogleTest accepts no spaces or punctuation,
// hence the joined words.
INSTANTIATE_TEST_SUITE_P(MapActions, LeaderUnassignRefusals,
                         ::testing::Values(RefusalCase{"NothingSelected", Selection::none, "No Unit Selected!"},
                                           RefusalCase{"AnotherNationsUnit", Selection::foreign_unit, "Not Your Unit!"},
                                           RefusalCase{"AUnitWithoutLeader", Selection::unled_unit, "Unit Has No Leader!"}),
                         [](const ::testing::TestParamInfo<RefusalCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace ardensk
