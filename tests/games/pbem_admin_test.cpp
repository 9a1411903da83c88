// The administration of a game that France hosts by e-mail: who may use
// it, the seat grid, the backups for the players by their seats' types,
// and the points, money and manpower the host gives, within their bounds.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "games/autosave.h"
#include "games/pbem_admin.h"
#include "games/saved_games.h"
#include "games/player_record.h"
#include "games/seats.h"
#include "games/seat_checks.h"
#include "model/headlines/headline_log.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/util/version.h"
#include "platform/paths.h"
#include "support/comm_fixture.h"
#include "support/sequencing_fixture.h"

namespace ardensk {
namespace {

// Fixture for the host's dialog. Britain's row is selected beforehand, because many of the
// functions tested take no nation and work on the selected row instead.
class PbemAdmin : public CommTest {
protected:
    void SetUp() override
    {
        CommTest::SetUp();
        // Rows count from 1 and nations from 0, so a nation's row is its number plus one.
        admin_selected_row = kCommBritain + 1;
    }

    // Looks for the file under the same name the backup should have: game, month and nation. The
    // month is taken as number 0, so a test that moves the game to another month would look for
    // the wrong file. A path that cannot be built counts as not written.
    static bool backup_written(int nation)
    {
        const auto path = backup_save_path(kCommGameName, month_name(0), nation_info[nation].name);
        return path && std::filesystem::exists(resolve_game_path(*path));
    }
};

// One machine and game, with the answer expected from either kind of build.
struct GateCase {
    const char* name;
    int machine;
    int play_mode;
    bool option_on;
    bool allowed;
    bool allowed_in_dev;  ///< a developer build needs only the host's secret, or a local game
};

void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }

class PbemAdminGate : public PbemAdmin, public ::testing::WithParamInterface<GateCase> {};

// The play mode alone proves nothing: a client that sets itself to the host's mode is still
// refused, because it plays on a machine without the host's secret. In a local game there is no
// such secret to ask for, and the option alone decides.
TEST_P(PbemAdminGate, TheHostsFunctionsNeedTheOptionAndBetweenMachinesTheHostsSecret)
{
    const GateCase& c = GetParam();
    become_machine(c.machine);
    game_state.play_mode = static_cast<std::int8_t>(c.play_mode);
    // Turns all major seats human, so that no e-mail seat is left over from the fixture in a local
    // game.
    if (c.play_mode == PLAY_MODE_LOCAL)
        for (int major = 0; major < kMajorPowerCount; ++major) player_info[major].type = PLAYER_TYPE_HUMAN;
    build.option(2, "Host Administration", c.option_on);
    // The build is asked at run time, so the same table holds for both kinds; the two columns
    // differ only where the option is off and the machine is the host's or the game is local.
    EXPECT_EQ(admin_functions_allowed(), is_dev_build() ? c.allowed_in_dev : c.allowed);
}

INSTANTIATE_TEST_SUITE_P(
    Machines, PbemAdminGate,
    ::testing::Values(GateCase{"HostWithTheOption", kCommFrance, PLAY_MODE_PBEM_HOST, true, true, true},
                      GateCase{"HostWithoutTheOption", kCommFrance, PLAY_MODE_PBEM_HOST, false, false, true},
                      GateCase{"ClientWithTheOption", kCommBritain, PLAY_MODE_PBEM_CLIENT, true, false, false},
                      GateCase{"ClientCallingItselfTheHost", kCommBritain, PLAY_MODE_PBEM_HOST, true, false, false},
                      GateCase{"LocalGameWithTheOption", kCommBritain, PLAY_MODE_LOCAL, true, true, true},
                      GateCase{"LocalGameWithoutTheOption", kCommBritain, PLAY_MODE_LOCAL, false, false, true}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(PbemAdmin, TheGridHasARowPerMajorPowerUpToTheFirstOtherNation)
{
    stage_player_records();
    // The walk ends at the first nation that is no major power, so nations 0, 1 and 2 give three
    // rows.
    nation_info[3].kind = NATION_KIND_MINOR;
    const std::vector<AdminGridRow> rows = admin_fill_player_grid();
    // An assertion that stops the test, since the lines below index into the rows.
    ASSERT_EQ(rows.size(), 3u) << "the walk stops at nation 3";
    EXPECT_EQ(rows[1][0], "Player 2");
    EXPECT_EQ(rows[1][1], "Great Britain");
    EXPECT_EQ(rows[1][3], "Email Client");
    EXPECT_EQ(rows[1][5], "OK");
}

TEST_F(PbemAdmin, ALocalHumanGameKnowsNoEmailSeats)
{
    game_state.play_mode = PLAY_MODE_LOCAL;
    // Only the current nation's live type is set here, before the staging; Britain's staged type
    // must come out human without being touched by the test.
    player_info[game_state.current_nation].type = PLAYER_TYPE_HUMAN;
    stage_player_records();
    const AdminSeatFields fields = admin_show_player_type(kCommBritain + 1);
    EXPECT_EQ(player_staging[kCommBritain].type, PLAYER_TYPE_HUMAN);
    // The address field shows a single blank, not an empty text.
    EXPECT_EQ(fields.email, " ");
    EXPECT_EQ(admin_fill_player_row(kCommBritain + 1)[3], "Human");
}

TEST_F(PbemAdmin, ATypeChosenInTheListIsStagedUntilOk)
{
    stage_player_records();
    // The number is the item's place in the type list, here the medium computer player. It changes
    // the staged record only; the live seat keeps its type until the commit.
    admin_set_seat_type_item(1);
    EXPECT_EQ(player_staging[kCommBritain].type, PLAYER_TYPE_MED_AI);
    EXPECT_EQ(player_info[kCommBritain].type, PLAYER_TYPE_EMAIL_CLIENT);
}

// A commit takes all staged records or none. After the refusal the staged name is still there,
// which is why the second commit, with only the type corrected, also makes Wellington live.
TEST_F(PbemAdmin, OkMakesTheSeatsLiveOnlyWhenTheyPassTheSeatCheck)
{
    // Gives each seat an address of its own, so that the second host is the one fault left for the
    // check to find.
    for (int major = 0; major < kMajorPowerCount; ++major)
        set_text(player_info[major].email, ("seat" + std::to_string(major) + "@example.org").c_str());
    stage_player_records();
    admin_set_seat_name("Wellington");
    admin_set_seat_type_item(3);  // a second Email Host
    EXPECT_EQ(admin_commit_seats(), kSeatErrorSecondHost);
    EXPECT_EQ(player_info[kCommBritain].type, PLAYER_TYPE_EMAIL_CLIENT) << "nothing made live";

    admin_set_seat_type_item(4);
    // The check answers with an error's number or with -1 when there is none, so zero must not be
    // read as success.
    EXPECT_EQ(admin_commit_seats(), -1);
    EXPECT_STREQ(player_info[kCommBritain].name, "Wellington");
}

// The two actions share one test, since they differ only in whether a computer seat gets a file
// too.
struct BackupCase {
    const char* name;
    bool replace_player;
    bool computer_seat_backed_up;
};

void PrintTo(const BackupCase& c, std::ostream* os) { *os << c.name; }

class PbemAdminBackups : public PbemAdmin, public ::testing::WithParamInterface<BackupCase> {};

TEST_P(PbemAdminBackups, WriteAGameForEachSeatByItsType)
{
    const BackupCase& c = GetParam();
    // Makes Spain the computer seat before the records are staged, so that the live and the staged
    // types agree.
    player_info[kCommSpain].type = PLAYER_TYPE_EASY_AI;
    game_state.play_mode = PLAY_MODE_PBEM_HOST;
    // Backups are refused in a combat phase, so the game is put into naval movement first.
    game_state.phase = kNavalMoveIndex;
    stage_player_records();
    // Queues the Yes for the question that comes before the writing.
    seam.answer(ANSWER_YES);
    ASSERT_EQ(c.replace_player ? admin_replace_player() : admin_create_backups(), 1);

    EXPECT_TRUE(backup_written(kCommFrance)) << "the host's seat";
    EXPECT_TRUE(backup_written(kCommBritain)) << "an e-mail client's seat";
    EXPECT_EQ(backup_written(kCommSpain), c.computer_seat_backed_up) << "a computer seat";
    EXPECT_STREQ(game_context.saved_game.save_header.sequence, "4");
    EXPECT_EQ(game_state.play_mode, PLAY_MODE_PBEM_HOST);
    // Each file holds its seat as that player will see it, so the types change while the files are
    // written. Britain must be an e-mail client again afterwards, or the host's running game would
    // go on with the wrong seats.
    EXPECT_EQ(player_info[kCommBritain].type, PLAYER_TYPE_EMAIL_CLIENT) << "the seats come back";
    // The files go out without the secret, but the header in memory must still have it when the
    // writing is over.
    EXPECT_NE(game_context.saved_game.save_header.admin_key_seed[0], '\0') << "the host keeps its secret";
}

INSTANTIATE_TEST_SUITE_P(Actions, PbemAdminBackups,
                         ::testing::Values(BackupCase{"CreateBackups", false, false},
                                           BackupCase{"ReplacePlayer", true, true}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// Each backup is the game as its player loads it at his own machine.
struct BackupSeatCase {
    const char* name;
    int seat;
    int play_mode;  ///< of the game in the seat's file
    int own_type;   ///< the seat's own type there
};

void PrintTo(const BackupSeatCase& c, std::ostream* os) { *os << c.name; }

class PbemAdminBackupSeat : public PbemAdmin, public ::testing::WithParamInterface<BackupSeatCase> {};

// Loads the written file back and looks at the game from the receiving player's side. For the
// host's own file nothing changes; in a client's file the mode is the client's and his own seat is
// human.
TEST_P(PbemAdminBackupSeat, HoldsTheGameAsThatPlayerLoadsIt)
{
    const BackupSeatCase& c = GetParam();
    game_state.play_mode = PLAY_MODE_PBEM_HOST;
    game_state.phase = kNavalMoveIndex;
    seam.answer(ANSWER_YES);
    ASSERT_EQ(admin_create_backups(), 1);
    const auto path = backup_save_path(kCommGameName, month_name(0), nation_info[c.seat].name);
    ASSERT_TRUE(path);
    // Loaded at a machine that never held the secret half of the key.
    become_machine(kCommSpain);
    // Loading replaces the running game, so what is compared from here on comes from the file and
    // not from the state set above.
    ASSERT_EQ(load_game(path->c_str()), 1) << *path;
    EXPECT_EQ(game_state.play_mode, c.play_mode);
    EXPECT_EQ(player_info[c.seat].type, c.own_type);
    EXPECT_EQ(player_info[kCommFrance].type, PLAYER_TYPE_EMAIL_HOST) << "the host's seat";
    // Seats are written one after another, and each must be put back before the next file. A seat
    // left human would show up as such in a later player's file.
    for (int earlier = kCommFrance + 1; earlier < c.seat; ++earlier)
        EXPECT_EQ(player_info[earlier].type, PLAYER_TYPE_EMAIL_CLIENT) << "seat " << earlier << " was written before";
    EXPECT_EQ(game_context.saved_game.save_header.admin_key_seed[0], '\0') << "no player gets the host's secret";
}

INSTANTIATE_TEST_SUITE_P(
    Seats, PbemAdminBackupSeat,
    ::testing::Values(BackupSeatCase{"TheHostsOwn", kCommFrance, PLAY_MODE_PBEM_HOST, PLAYER_TYPE_EMAIL_HOST},
                      BackupSeatCase{"TheFirstClients", kCommBritain, PLAY_MODE_PBEM_CLIENT, PLAYER_TYPE_HUMAN},
                      BackupSeatCase{"ALaterClients", kCommSpain, PLAY_MODE_PBEM_CLIENT, PLAYER_TYPE_HUMAN}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// Writing switches the play mode for the files, so a local game must get its own mode back and not
// the e-mail host's.
TEST_F(PbemAdmin, BackupsInALocalGameLeaveItALocalGame)
{
    game_state.play_mode = PLAY_MODE_LOCAL;
    game_state.phase = kNavalMoveIndex;
    seam.answer(ANSWER_YES);
    ASSERT_EQ(admin_create_backups(), 1);
    EXPECT_EQ(game_state.play_mode, PLAY_MODE_LOCAL);
}

// The Yes is queued all the same, so it is the phase and not a missing answer that stops the
// backup. The message is shown once and no file is left behind.
TEST_F(PbemAdmin, BackupsAreRefusedInACombatPhase)
{
    game_state.phase = kLandCombatIndex;
    seam.answer(ANSWER_YES);
    EXPECT_EQ(admin_create_backups(), 0);
    EXPECT_EQ(seam.count_messages(kAdminBackupInCombatText), 1);
    EXPECT_FALSE(backup_written(kCommFrance));
}

// One gift: the stock before it, the text as typed, and the stock expected after it.
struct AmountCase {
    const char* name;
    AdminAmount what;
    int before;
    const char* typed;
    int after;
};

void PrintTo(const AmountCase& c, std::ostream* os) { *os << c.name; }

class PbemAdminAmounts : public PbemAdmin, public ::testing::WithParamInterface<AmountCase> {};

// Gives the place where the amount is kept. Political points are stored in a type narrower than
// int, to which this reference cannot bind, so the caller passes a variable of its own for them
// and copies the value itself.
int& stock_of(AdminAmount what, NATION& n, int& pp)
{
    if (what == AdminAmount::money) return n.money;
    if (what == AdminAmount::manpower) return n.manpower;
    return pp;
}

TEST_P(PbemAdminAmounts, GiveTheSelectedNationWithinBounds)
{
    const AmountCase& c = GetParam();
    NATION& britain = nation_info[kCommBritain];
    int pp = c.before;
    britain.pp = static_cast<std::int8_t>(c.what == AdminAmount::political_points ? c.before : 0);
    if (c.what != AdminAmount::political_points) stock_of(c.what, britain, pp) = c.before;
    // Setting up must leave no mark, so that the one checked below can only come from the gift.
    clear_change_marks();

    EXPECT_EQ(admin_add_amount(c.what, c.typed), 1);
    // Points are read from the nation again, because the local copy does not follow the change.
    const int after = c.what == AdminAmount::political_points ? britain.pp : stock_of(c.what, britain, pp);
    EXPECT_EQ(after, c.after);
    EXPECT_NE(change_marks.changed_nations[kCommBritain], 0);
}

// Points stay within 0 and 39: 10 and 50 make 60, cut to 39, while 5 less 20 makes -15, raised to
// 0. Money has no such floor, so 7 less 10 stays at -3. A text that is no number counts as a gift
// of zero and still succeeds. The eleven digits do not fit a 32-bit int and end at the largest
// single gift; manpower starting 5 under the highest stock gains only 5 of the 100.
INSTANTIATE_TEST_SUITE_P(
    Amounts, PbemAdminAmounts,
    ::testing::Values(AmountCase{"FiftyPointsOnTenGiveThirtyNine", AdminAmount::political_points, 10, "50", 39},
                      AmountCase{"TwoHundredPointsGiveThirtyNine", AdminAmount::political_points, 10, "200", 39},
                      AmountCase{"MinusTwentyPointsOnFiveGiveNone", AdminAmount::political_points, 5, "-20", 0},
                      AmountCase{"ATextThatIsNoNumberGivesNothing", AdminAmount::money, 7, "ten", 7},
                      AmountCase{"MoneyIsAdded", AdminAmount::money, 7, "10", 17},
                      AmountCase{"NegativeMoneyTakes", AdminAmount::money, 7, "-10", -3},
                      AmountCase{"AHugeGiftIsCutToTheLargest", AdminAmount::money, 0, "99999999999",
                                 kAdminLargestAmount},
                      AmountCase{"NoStockPassesTheHighest", AdminAmount::manpower, kAdminHighestStock - 5, "100",
                                 kAdminHighestStock}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(PbemAdmin, AmountsAreRefusedOutOfTheLocalNationsTurn)
{
    // Makes it another nation's turn, which must refuse the gift before the points are touched.
    game_state.current_nation = kCommSpain;
    nation_info[kCommBritain].pp = 5;
    EXPECT_EQ(admin_add_amount(AdminAmount::political_points, "3"), 0);
    EXPECT_EQ(nation_info[kCommBritain].pp, 5);
    EXPECT_EQ(seam.count_messages(kAdminOutOfTurnText), 1);
}

TEST_F(PbemAdmin, AGiftIsLoggedForTheOtherPlayers)
{
    admin_add_amount(AdminAmount::money, "25");
    // Stops the test on an empty log, where front() would be undefined.
    ASSERT_FALSE(headline_log().headlines.empty());
    // Searches within the line, so text before or after this part does not matter.
    EXPECT_NE(headline_log().headlines.front().find("ADMIN Gave $25 To Great Britain"), std::string::npos);
}

}  // namespace
}  // namespace ardensk
