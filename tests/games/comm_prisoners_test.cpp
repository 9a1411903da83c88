// Prisoners in a game by e-mail: what France's diplomacy part does in the
// prisoners' dialog (a release, a request to a computer holder answered by
// the die, an exchange) travels in France's file, which every other machine
// takes, so that the machines stay alike; a file that claims more is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/prisoners_view.h"
#include "games/comm_file_apply.h"
#include "games/player_record.h"
#include "model/areas/pool_entries.h"
#include "model/queries/dice.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "support/comm_fixture.h"
#include "support/context_snapshot.h"
#include "support/sequencing_fixture.h"

namespace ardensk {
namespace {

// A draw the computer holder accepts a request with, on this game.
constexpr int kAcceptingDraw = 3;

int pool_total(int nation, int type)
{
    const NATION& n = nation_info[nation];
    int total = 0;
    for (int i = 0; i < kNationPoolEntries; ++i)
        if (n.pool_type[i] == type) total += n.pool_qty[i];
    return total;
}

// What the machines must agree on after the part.
struct PrisonerState {
    int spain_holds;   ///< Spain's infantry prisoners of France
    int france_holds;  ///< France's infantry prisoners of Spain
    int spain_pp;
    int france_pool;   ///< France's infantry in its force pool
    int spain_pool;
    bool operator==(const PrisonerState&) const = default;
};

PrisonerState prisoner_state()
{
    return {nation_info[kCommSpain].prisoners[kCommFrance][FACTOR_INFANTRY],
            nation_info[kCommFrance].prisoners[kCommSpain][FACTOR_INFANTRY], nation_info[kCommSpain].pp,
            pool_total(kCommFrance, FACTOR_INFANTRY), pool_total(kCommSpain, FACTOR_INFANTRY)};
}

class PrisonerFiles : public CommTest {
protected:
    // The machine of `seat` in the diplomacy phase, Spain the computer's,
    // holding 2 French infantry while France holds 3 Spanish.
    void machine(int seat)
    {
        become_machine(seat);
        game_state.phase = kDiplomacyIndex;
        player_info[kCommSpain].type = PLAYER_TYPE_MED_AI;
        nation_info[kCommSpain].prisoners[kCommFrance][FACTOR_INFANTRY] = 2;
        nation_info[kCommFrance].prisoners[kCommSpain][FACTOR_INFANTRY] = 3;
        for (int nation : {kCommFrance, kCommSpain}) {
            nation_info[nation].pp = 10;
            for (int i = 0; i < kNationPoolEntries; ++i) {
                nation_info[nation].pool_type[i] = -1;
                nation_info[nation].pool_qty[i] = 0;
                nation_info[nation].pool_turn[i] = -1;
            }
        }
        clear_change_marks();
    }

    static int line_of(const std::vector<PrisonerLine>& lines, int nation)
    {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].kind == PRISONER_LINE_FACTORS && lines[i].nation == nation) return static_cast<int>(i);
        return -1;
    }
};

using PrisonerAction = bool (*)(PrisonersDialog& dialog);

struct ActionCase {
    const char* name;
    PrisonerAction action;
    PrisonerState after;
};

void PrintTo(const ActionCase& c, std::ostream* os) { *os << c.name; }

class PrisonerActionFile : public PrisonerFiles, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(PrisonerActionFile, IsTakenByAnotherMachineWhichThenHoldsTheSamePrisoners)
{
    const ActionCase& c = GetParam();
    machine(kCommFrance);
    PrisonersDialog dialog = open_prisoners_dialog();
    dialog.held_selected = line_of(dialog.held, kCommSpain);
    dialog.ours_selected = line_of(dialog.ours, kCommSpain);
    seam.answer(ANSWER_YES);
    script_dice({kAcceptingDraw});
    ASSERT_TRUE(c.action(dialog));
    ASSERT_EQ(prisoner_state(), c.after);
    const std::string file = write_turn_file(kCommFrance);
    ASSERT_FALSE(file.empty());

    machine(kCommBritain);
    seam.messages.clear();
    EXPECT_EQ(process_move_file(file), 1);
    EXPECT_TRUE(seam.messages.empty()) << seam.messages.front().text;
    EXPECT_EQ(prisoner_state(), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrisonerActionFile,
    ::testing::Values(ActionCase{"ReleaseOfEnemyPrisoners", &release_selected_prisoners, {2, 0, 10, 0, 3}},
                      ActionCase{"ReleaseRequestToAComputerHolder", &request_prisoner_release, {0, 3, 11, 2, 0}},
                      ActionCase{"ExchangeWithAComputerHolder", &request_prisoner_exchange, {0, 0, 11, 2, 3}}));

// France's program claims more for Spain than France's part gave: Spain's
// pool grown by men France never held.
TEST_F(PrisonerFiles, AFileThatGivesAnotherNationsPoolMoreThanWasReleasedIsRefused)
{
    machine(kCommFrance);
    nation_info[kCommSpain].pool_type[0] = FACTOR_INFANTRY;
    nation_info[kCommSpain].pool_qty[0] = 5;
    nation_info[kCommSpain].pool_turn[0] = game_state.turn;
    mark_nation_changed(kCommSpain);
    const std::string file = write_turn_file(kCommFrance);
    ASSERT_FALSE(file.empty());

    machine(kCommBritain);
    seam.messages.clear();
    const ContextSnapshot before;
    EXPECT_EQ(process_move_file(file), -1);
    ASSERT_EQ(seam.messages.size(), 1U);
    EXPECT_EQ(seam.messages[0].text.rfind("Turn File Refused! It Changes What France Neither Plays Nor Controls", 0), 0U)
        << seam.messages[0].text;
    EXPECT_EQ(before.differences(), std::vector<std::string>{});
}

}  // namespace
}  // namespace ardensk
