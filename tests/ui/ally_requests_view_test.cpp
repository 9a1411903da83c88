// The request dialog's figures without its window, on the small diplomatic
// world: the allies it lists, what the edit shows for the selection, and
// the caption and text each request kind puts over and into the edit.
#include <gtest/gtest.h>

#include <fstream>

#include "ai/knowledge/request_codes.h"
#include "model/session/map_selection.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"
#include "support/diplomacy_fixture.h"
#include "ui/ally_requests_view.h"

namespace ardensk {
namespace {

using namespace diplomacy_test;

// Austria is to play with three major allies, of which only Russia and Great Britain are handed to
// the computer. Prussia and Bavaria are allied as well, so that the list has allies it must leave
// out.
class AllyRequestsView : public DiplomacyTest {
protected:
    AllyRequestsView()
    {
        // The talk lines come from the content file in the source tree, in file order, because
        // request names are looked up by line and the tests compare against those same names.
        std::ifstream in(std::string(ARDENSK_SOURCE_DIR) + "/data/content/sources/programtext/kvlaitalktext.txt");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        set_program_text_lines(TEXT_AI_TALK, lines);
        game_state.current_nation = kAustria;
        for (int ally : {kRussia, kBritain, kPrussia}) relate(kAustria, ally, RELATION_ALLIED);
        computer_plays(kRussia);
        computer_plays(kBritain);
        relate(kAustria, kBavaria, RELATION_ALLIED);
        s.province(70, "Franconia", kBavaria);
        s.land_area(4, "Bayreuth", kBavaria, 70);
        unit(0, "AU Archduke Charles", kAustria, kCorpsClass, 4, 2);
        // Both selections start at -1, which gives the entry "None Selected". Unit 0 is a real
        // unit, so zero could not stand for no selection.
        Edit_Area = -1;
        unit_selected = -1;
    }
};

TEST_F(AllyRequestsView, OnlyTheComputerPlayedMajorAlliesAreListedAndKindFiveIsNeverOffered)
{
    const AllyRequestsDialog dialog = open_ally_requests();
    // Great Britain comes first although the constructor allied and handed over Russia before it:
    // the list does not follow the order of those calls.
    EXPECT_EQ(dialog.allies, (std::vector<std::string>{"Great Britain", "Russia"}));
    EXPECT_EQ(dialog.requests.size(), 7u);
    for (const std::string& request : dialog.requests) EXPECT_NE(request, request_name(AI_REQUEST_UNOFFERED));
    EXPECT_EQ(dialog.requests[2], request_name(AI_REQUEST_LOAN));
    EXPECT_EQ(dialog.entry, "None Selected");
}

TEST_F(AllyRequestsView, TheEditShowsTheSelectedAreaAndUnitAndWhatEachRequestAsksFor)
{
    Edit_Area = 4;
    unit_selected = 0;
    AllyRequestsDialog dialog = open_ally_requests();
    // The unit's stored name is "AU Archduke Charles"; the entry drops the two-letter prefix and
    // adds the word for its class.
    EXPECT_EQ(dialog.entry, "Bayreuth / Archduke Charles Corps");
    struct Step {
        int kind;
        const char* caption;
        const char* entry;
    };
    // Attack, defend and the loan leave the edit as it was.
    const Step steps[] = {{AI_REQUEST_PROVINCE, "Selected Province", "Franconia"},
                          {AI_REQUEST_HELP, "Selected Nation", "Bavaria"},
                          {AI_REQUEST_MONEY, "Amount", "0"},
                          {AI_REQUEST_DEFEND, "Area To Defend", "0"},
                          {AI_REQUEST_LOAN, "Selected Unit", "0"}};
    // One dialog goes through all the steps, so their order matters: the "0" expected for the
    // defend and loan requests was put there by the money request before them. Moved to the front,
    // they would still show the area and the unit.
    for (const Step& step : steps) {
        choose_ally_request(dialog, request_name(step.kind));
        EXPECT_EQ(dialog.object_caption, step.caption) << step.kind;
        EXPECT_EQ(dialog.entry, step.entry) << step.kind;
    }
    // Needs a newly opened dialog, since the entry of the old one has been changed by the requests
    // chosen above.
    unit_selected = -1;
    EXPECT_EQ(open_ally_requests().entry, "Bayreuth");
}

}  // namespace
}  // namespace ardensk
