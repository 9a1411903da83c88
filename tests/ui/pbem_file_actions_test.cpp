// The map's actions of play by e-mail on two machines of a small game: a
// received turn file loaded from commin, the playback before any file, the
// administration menu, and the messages to one nation or to every player.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/comm_file_codes.h"
#include "games/comm_file_writer.h"
#include "games/pbem_admin.h"
#include "games/pbem_mail_links.h"
#include "games/player_record.h"
#include "model/headlines/headline_log.h"
#include "model/session/map_selection.h"
#include "model/session/pending_interactions.h"
#include "model/store/store.h"
#include "model/util/version.h"
#include "platform/paths.h"
#include "rules/nations/nation_codes.h"
#include "support/comm_fixture.h"
#include "support/recording_host.h"
#include "support/recording_map_window.h"
#include "support/sequencing_fixture.h"
#include "ui/pbem_file_actions.h"

namespace ardensk {
namespace {

// Runs the real actions against recorders: `window` lists in `calls` what an action asked of the
// map, `host` keeps the mail links, and `seam` the messages shown. A test shows that an action did
// nothing by finding these lists empty.
class PbemFileActions : public CommTest {
protected:
    RecordingMapWindow window;
    RecordingHost host;
};

TEST_F(PbemFileActions, TheCurrentNationsTurnFileIsReadFromCommin)
{
    const std::string written = write_turn_file(kCommFrance);
    ASSERT_FALSE(written.empty());
    const std::string path = received(written);

    become_machine(kCommBritain);
    // Writing France's file above may leave its sender in the header, so -1 is put there first:
    // finding France afterwards then comes from the reading.
    comm_header.sender = -1;
    loadpbemfile_action(window);

    EXPECT_EQ(window.count("Load PBEM Turn File " + turn_file_filter()), 0) << "the file was found: no dialog";
    EXPECT_EQ(comm_header.sender, kCommFrance) << "France's file was read";
    EXPECT_EQ(window.count("turn"), 1);
    EXPECT_EQ(window.count("redraw"), 1);
    EXPECT_EQ(map_action_mode, kMapModeViewOnly) << "France plays on: Britain watches";
}

// Britain's move opens on its machine as on the machine that handed it the
// turn: the marks of the part before (a battle to fight, a city assaulted)
// are cleared, so Britain may assault where France's part already did.
TEST_F(PbemFileActions, AMovementPartOpensWithTheMarksOfThePartBeforeCleared)
{
    // The turn has already passed to Britain when France's file is written, so reading it opens
    // Britain's own part. The test asserts that nation before it looks at the marks.
    game_state.current_nation = kCommBritain;
    const std::string path = received(write_turn_file(kCommFrance));
    become_machine(kCommBritain);
    // The marks go into Britain's game after the change of machine and just before the load, so
    // zeros afterwards are the load's doing.
    ainfo[kCommParis].siege_battle_done = 1;
    ainfo[kCommParis].battle_pending = 1;

    loadpbemfile_action(window);

    ASSERT_EQ(game_state.current_nation, kCommBritain);
    EXPECT_EQ(ainfo[kCommParis].siege_battle_done, 0);
    EXPECT_EQ(ainfo[kCommParis].battle_pending, 0);
}

TEST_F(PbemFileActions, WithoutTheExpectedFileTheDialogOffersItsNameAndCancellingChangesNothing)
{
    become_machine(kCommBritain);
    // The name is made from the nation and the phase still being played, here France's, not from
    // the reader's own nation.
    const std::string expected = "Move File|" + turn_file_name(kCommFrance, game_state.phase);
    EXPECT_EQ(turn_file_filter(), expected);
    comm_header.sender = -1;

    loadpbemfile_action(window);

    // The whole list is compared, so the dialog is the one call made: no "turn" and no "redraw"
    // follow a cancelled choice.
    EXPECT_EQ(window.calls, (std::vector<std::string>{"Load PBEM Turn File " + expected}));
    EXPECT_EQ(game_state.current_nation, kCommFrance);
}

TEST_F(PbemFileActions, ATurnFileThatIsRefusedStopsTheActionWithItsMessage)
{
    become_machine(kCommBritain);
    // The file lies under the expected name, so the action finds it without a dialog and the
    // refusal comes from reading it. An empty `calls` shows both that no dialog opened and that
    // nothing was redrawn.
    lay_in_commin(turn_file_name(kCommFrance, game_state.phase));
    comm_header.sender = -1;

    loadpbemfile_action(window);

    EXPECT_TRUE(window.calls.empty()) << "the map is left as it was";
    ASSERT_FALSE(seam.messages.empty());
    EXPECT_EQ(seam.messages.back().text, kTurnFileFailed);
}

TEST_F(PbemFileActions, ThePlaybackButtonsDoNothingBeforeAnyFileWasRead)
{
    // A sender of -1 stands for no file read, and both playback actions must then leave the map
    // alone.
    comm_header.sender = -1;
    pbemrewind_action(window);
    pbemfastforward_action(window);
    EXPECT_TRUE(window.calls.empty());
}

// The host's functions need the host's option and, in a game between
// machines, the secret half of the game's key, which only the host holds.
struct AdminMenuCase {
    const char* name;
    int machine;
    bool option_on;
    // The result in an ordinary build, where both the option and the host's secret count.
    bool opens;
    bool opens_in_dev;  ///< a developer build needs only the host's secret
};

// GoogleTest finds this overload through the argument's namespace, so it has to stay beside the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const AdminMenuCase& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class PbemAdminMenuAction : public PbemFileActions, public ::testing::WithParamInterface<AdminMenuCase> {};

TEST_P(PbemAdminMenuAction, OpensOnlyForTheHostWithItsOption)
{
    const AdminMenuCase& c = GetParam();
    become_machine(c.machine);
    build.option(2, "Host Administration", c.option_on);
    showpbemadminmenu_action(window);
    // The host without the option shows the difference: an ordinary build expects no menu and one
    // refusal, a developer build one menu and no refusal. Either way exactly one of the two
    // happens.
    const bool opens = is_dev_build() ? c.opens_in_dev : c.opens;
    EXPECT_EQ(window.count("admin menu"), opens ? 1 : 0);
    EXPECT_EQ(seam.count_messages(kAdminRefusedText), opens ? 0 : 1);
}

// The case names become part of the test names, where GoogleTest takes no spaces or punctuation,
// hence the words run together.
INSTANTIATE_TEST_SUITE_P(Machines, PbemAdminMenuAction,
                         ::testing::Values(AdminMenuCase{"HostWithTheOption", kCommFrance, true, true, true},
                                           AdminMenuCase{"HostWithoutTheOption", kCommFrance, false, false, true},
                                           AdminMenuCase{"ClientWithTheOption", kCommBritain, true, false, false}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(PbemFileActions, AMessageToTheSelectedNationOpensTheMailProgramOnItsPlayer)
{
    become_machine(kCommBritain);
    set_text(player_info[kCommFrance].email, "napoleon@paris.fr");
    // With the link accepted no failure message is due. The broadcast test below leaves this unset
    // and gets that message.
    host.mail_program_takes_links = true;
    // The action takes no nation: it finds the recipient through the selected area, so Paris leads
    // to France.
    Edit_Area = kCommParis;

    msgtonation_action(window);

    ASSERT_EQ(host.mail_links.size(), 1u);
    EXPECT_EQ(host.mail_links[0], diplomatic_message_link(kCommBritain, kCommFrance));
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(PbemFileActions, AMessageToOnesOwnNationOrToAMinorDoesNothing)
{
    become_machine(kCommBritain);
    for (int area : {kCommLondon, kCommMinorArea}) {
        Edit_Area = area;
        msgtonation_action(window);
    }
    EXPECT_TRUE(host.mail_links.empty());
    EXPECT_TRUE(window.calls.empty());
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(PbemFileActions, OutsideEmailPlayAMessageMarksItsOneRecipientAndOpensTheChat)
{
    game_state.play_mode = PLAY_MODE_LOCAL;
    game_state.current_nation = kCommBritain;
    // Spain is marked beforehand to show that an old mark is removed: afterwards France's slot
    // holds 1 and the other nine, Spain's among them, hold 0.
    mark_message_recipients(kCommBritain, kCommSpain);
    Edit_Area = kCommParis;

    msgtonation_action(window);

    EXPECT_EQ(window.calls, (std::vector<std::string>{"chat"}));
    for (int nation = 0; nation < 10; ++nation)
        EXPECT_EQ(message_recipients()[static_cast<std::size_t>(nation)], nation == kCommFrance ? 1 : 0) << nation;
}

TEST_F(PbemFileActions, ABroadcastIsMailedToTheOtherPlayersAndAFailureIsSaid)
{
    become_machine(kCommBritain);
    set_text(player_info[kCommFrance].email, "napoleon@paris.fr");

    msgtoall_action(window);

    ASSERT_EQ(host.mail_links.size(), 1u);
    // The subject is percent-encoded: %5B and %5D are the square brackets and %20 a space, so it
    // reads "[Test Game] Diplomatic Broadcast From Great Britain". The link is recorded even
    // though the mail program refuses it.
    EXPECT_NE(host.mail_links[0].find("%5BTest%20Game%5D%20Diplomatic%20Broadcast%20From%20Great%20Britain"),
              std::string::npos)
        << host.mail_links[0];
    ASSERT_FALSE(seam.messages.empty()) << "the mail program did not take the link";
    EXPECT_EQ(seam.messages.back().text, kMailNotOpened);
}

}  // namespace
}  // namespace ardensk
