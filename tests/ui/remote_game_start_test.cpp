// Hosting and joining a game by e-mail on the demo data, with two game
// folders on one machine: the host starts the game in one and writes the
// game-start file, the joining player copies it into the other's commin and
// joins with his e-mail address. Refusals keep their texts; each hosted game
// has an administrator key of its own whose secret half stays with the host.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <vector>
#include <memory>
#include <ranges>

#include "dialogs/option_record.h"
#include "games/autosave.h"
#include "games/comm_admin_key.h"
#include "games/comm_file_apply.h"
#include "games/comm_file_codes.h"
#include "games/comm_file_writer.h"
#include "games/ip_buffer_file.h"
#include "games/player_record.h"
#include "games/saved_games.h"
#include "games/seat_checks.h"
#include "model/context/game_context.h"
#include "model/headlines/headline_log.h"
#include "model/headlines/turn_headlines.h"
#include "model/queries/dice.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/phase_codes.h"
#include "model/queries/play_order.h"
#include "model/session/bounded_text.h"
#include "model/session/option_queries.h"
#include "model/session/program_texts.h"
#include "model/store/database_catalogue.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/util/number_text.h"
#include "model/util/version.h"
#include "platform/paths.h"
#include "platform/scripted_seam.h"
#include "rules/nations/turn_housekeeping.h"
#include "support/context_test.h"
#include "support/temp_folder.h"
#include "ui/remote_game_start.h"
#include "ui_support.h"

namespace ardensk {
namespace {

namespace fs = std::filesystem;

// Plays two machines in one process by switching the game folder and resetting the context between
// them. A host test opens the players screen in the host's folder, stages the seats and starts;
// the start file is then copied across, the joiner's folder is opened and the join runs there.
// Since the switch wipes the live game, whatever is needed from the host's side is copied out
// first and compared with the joiner's store. The remaining tests use one or both folders for
// refused starts, keys, network games and local starts, and some expectations depend on whether
// this is a DEV build.
constexpr int kMajors = 7;
constexpr int kHostSeat = 0;    // France
constexpr int kJoinedSeat = 1;  // Great Britain
constexpr const char* kGame = "Channel War";

// Indexed by seat. The texts differ from each other, so an address finds one seat unless a test
// gives the same one to two seats.
const char* const kAddresses[kMajors] = {"emperor@paris.fr", "king@london.uk", "rey@madrid.es", "koenig@berlin.de",
                                         "sultan@istanbul.tr", "tsar@moscow.ru", "kaiser@wien.at"};

class RemoteGameStart : public ContextTest {
protected:
    // Both folders start with the same demo data, which a join needs to find the scenario that the
    // host used.
    RemoteGameStart()
    {
        test::copy_demo_game_folder(host.path());
        test::copy_demo_game_folder(joiner.path());
    }

    // A fresh program in the folder with its players screen open on the
    // demo scenario.
    void open_players_screen(const fs::path& folder)
    {
        // The folder is set first because the loads below take their files from it. The reset
        // drops the other machine's game, so nothing of it can reach this one except through
        // copied files.
        set_game_folder(folder);
        reset_context();
        ASSERT_EQ(load_program_texts(), "");
        char name[kGdfNameSize] = {};
        ASSERT_TRUE(find_gdf_file(name, sizeof name));
        load_gdf(name, 1);
        list_game_databases();
        ASSERT_GT(fill_scenario_list(), 0);
        // The grid comes last: it needs the scenario list filled just above, and the seat setters
        // work on the staging it prepares.
        ASSERT_EQ(init_player_grid(0), "");
    }

    // Every major an e-mail seat with its own address, France the host.
    static void stage_email_seats()
    {
        for (int seat = 0; seat < kMajors; ++seat) {
            // Rows are numbered from 1 and seats from 0, so France (seat 0) is row 1. The two
            // setters below take no seat and act on the selected row, hence the selection comes
            // first.
            select_player_row(seat + 1);
            set_seat_type(seat == kHostSeat ? "Email Host" : "Email Client");
            set_seat_email(kAddresses[seat]);
        }
    }

    StartOutcome host_game(const char* name = kGame)
    {
        // Host and joiner seed the dice alike, so rolls made while the scenario loads fall the
        // same on both sides and the stores can be compared byte by byte.
        seed_dice(1805);
        return host_pbem_game(0, name, load_scenario_headless);
    }

    // The game-start file in the host's commout, copied into the joining
    // machine's commin: its game path there.
    std::string hand_over_start_file(const char* name = kGame)
    {
        // The file name has underscores for spaces: "Channel War" becomes
        // Channel_War_gamestart.pbm.
        std::string file = bounded_text("%s_gamestart.pbm", name);
        for (char& c : file)
            if (c == ' ') c = '_';
        const fs::path sent = host.path() / "commout" / file;
        EXPECT_TRUE(fs::exists(sent)) << sent;
        // The joiner's commin folder is made here, so this must run before a test copies further
        // files into it.
        fs::create_directories(joiner.path() / "commin");
        fs::copy_file(sent, joiner.path() / "commin" / file, fs::copy_options::overwrite_existing);
        // The path is relative and becomes valid for the join only after the joiner's folder has
        // been made the game folder.
        return "commin/" + file;
    }

    StartOutcome join_game(const std::string& email, const std::string& start_file)
    {
        seed_dice(1805);
        return join_pbem_game(email, start_file, load_scenario_headless);
    }

    TempGameFolder host;
    TempGameFolder joiner;
    ScriptedSeam seam;
};

// Compares raw memory, so unused bytes behind a text's end and padding count too. It suits plain
// records without pointers; a table that owned memory elsewhere would differ by address.
template <class Table>
bool same_bytes(const Table& a, const Table& b)
{
    return std::memcmp(static_cast<const void*>(&a), static_cast<const void*>(&b), sizeof(Table)) == 0;
}

// The live areas, provinces, units and nations are those of the other
// machine's game.
void expect_same_records(const GameStore& there)
{
    EXPECT_TRUE(same_bytes(ainfo, there.ainfo));
    EXPECT_TRUE(same_bytes(province_info, there.province_info));
    EXPECT_TRUE(same_bytes(unit_info, there.unit_info));
    for (int n = 0; n < nation_info.size; ++n) {
        // Works on copies so that the headline mark can be levelled without touching either game.
        NATION here = nation_info[n];
        NATION theirs = there.nation_info[n];
        here.log_mark = theirs.log_mark = 0;  // each machine's own headline list
        EXPECT_TRUE(same_bytes(here, theirs)) << "nation " << n;
    }
}

TEST_F(RemoteGameStart, AGameHostedInOneFolderAndJoinedInAnotherIsTheSameGame)
{
    open_players_screen(host.path());
    stage_email_seats();
    const StartOutcome hosted = host_game();
    ASSERT_TRUE(hosted.started) << hosted.status << hosted.message;
    EXPECT_EQ(game_state.play_mode, PLAY_MODE_PBEM_HOST);
    EXPECT_STREQ(game_state.game_name, kGame);
    EXPECT_EQ(get_local_nation(), kHostSeat);
    // The whole context is copied because opening the joiner's screen resets the live one; a
    // reference to the live store would then show the joiner's game on both sides of the
    // comparison.
    const auto hosted_game = std::make_unique<GameContext>(game_context);
    const GameStore& there = hosted_game->store;

    const std::string start_file = hand_over_start_file();
    open_players_screen(joiner.path());
    // The address is typed with other capitals than the seat has, and must still find Great
    // Britain.
    const StartOutcome joined = join_game("King@London.UK", start_file);
    ASSERT_TRUE(joined.started) << joined.status << joined.message;
    EXPECT_EQ(joined.scenario_item, 0);
    EXPECT_EQ(game_state.play_mode, PLAY_MODE_PBEM_CLIENT);
    EXPECT_STREQ(game_state.game_name, kGame);
    EXPECT_EQ(get_local_nation(), kJoinedSeat);
    // The joiner's own seat turns from an e-mail client into a human on this machine, while the
    // host's seat keeps its type.
    EXPECT_EQ(player_info[kJoinedSeat].type, PLAYER_TYPE_HUMAN);
    EXPECT_EQ(player_info[kHostSeat].type, PLAYER_TYPE_EMAIL_HOST);
    // The two values must differ: in a DEV build the file still exists and the right side is
    // false; otherwise the file is gone and the right side is true.
    EXPECT_NE(fs::exists(resolve_game_path(start_file)), !is_dev_build()) << "outside DEV builds the file is used once";

    EXPECT_EQ(game_state.turn, there.game_state.turn);
    EXPECT_EQ(game_state.phase, there.game_state.phase);
    EXPECT_EQ(game_state.year, there.game_state.year);
    EXPECT_EQ(game_state.month, there.game_state.month);
    EXPECT_EQ(game_state.current_nation, there.game_state.current_nation);
    expect_same_records(there);
    for (int seat = 0; seat < kMajors; ++seat) EXPECT_STREQ(player_info[seat].email, kAddresses[seat]);
    for (const auto& shown : seam.messages)
        EXPECT_EQ(shown.text.find("Refused"), std::string::npos) << "the host's commands are all taken: " << shown.text;
}

TEST_F(RemoteGameStart, TheComputersFirstPartsReachTheJoiningMachineAsOneTurnFileEach)
{
    open_players_screen(host.path());
    stage_email_seats();
    // Seats 2 to 6 become the computer's, which makes five; France and Great Britain stay with
    // players.
    for (int seat = kJoinedSeat + 1; seat < kMajors; ++seat) {
        select_player_row(seat + 1);
        set_seat_type("Easy AI");
    }
    const StartOutcome hosted = host_game();
    ASSERT_TRUE(hosted.started) << hosted.status << hosted.message;
    // The host has already played the computer nations that come before Great Britain, so the game
    // now waits for the joining player.
    EXPECT_EQ(game_state.current_nation, kJoinedSeat);
    // The parts in the order they were played, as the headlines tell it
    // (the newest first).
    std::vector<std::string> turn_files;
    // The log holds the newest line first, so it is walked backwards to get the order of play, in
    // which the files must be read later.
    for (const std::string& line : std::ranges::reverse_view(headline_log().log))
        for (int seat = 0; seat < kMajors; ++seat)
            if (line.ends_with(std::string(" ") + nation_info[seat].name + " Turn File Created!"))
                turn_files.push_back(bounded_text("Channel_War_%s_1805_January_Setup.pbm", nation_info[seat].name));
    ASSERT_EQ(turn_files.size(), 5U) << "one file per computer nation that set up before Great Britain";
    for (const std::string& file : turn_files) {
        // Reading the header fills the global comm_header, which the checks below look at; each
        // pass of the loop overwrites it.
        ASSERT_EQ(read_comm_header("commout/" + file), kCommDone) << file;
        EXPECT_EQ(comm_header.type, COMM_MOVE_FILE) << file;
        EXPECT_EQ(comm_header.admin_marker, 0) << file;
        EXPECT_NE(file.find(nation_info[comm_header.sender].name), std::string::npos) << file;
        // A nation named in the file's name has to be a computer player, so no file was written
        // for a person's seat.
        for (int seat = 0; seat < kMajors; ++seat) {
            const bool named = file.find(nation_info[seat].name) != std::string::npos;
            EXPECT_TRUE(!named || is_computer_player(seat) == 1) << file;
        }
    }
    const auto hosted_game = std::make_unique<GameContext>(game_context);
    const GameStore& there = hosted_game->store;

    const std::string start_file = hand_over_start_file();
    // The files are copied before the join, but the join must not read them: the game still stands
    // at the phase's first nation afterwards.
    for (const std::string& file : turn_files)
        fs::copy_file(host.path() / "commout" / file, joiner.path() / "commin" / file);
    open_players_screen(joiner.path());
    const StartOutcome joined = join_game(kAddresses[kJoinedSeat], start_file);
    ASSERT_TRUE(joined.started) << joined.status << joined.message;
    EXPECT_EQ(game_state.current_nation, first_nation_in_phase(game_state.phase))
        << "the joining machine leaves the computer's parts to the host";
    // Each file hands the turn on to the next nation, so the order matters. After the fifth, the
    // turn has come to Great Britain.
    for (const std::string& file : turn_files) ASSERT_EQ(process_move_file(".\\commin\\" + file), 1) << file;
    EXPECT_EQ(game_state.current_nation, kJoinedSeat);
    // Great Britain's part begins as the map begins it once the files are
    // read, and as the host began it: its turn fields reset.
    reset_nation_turn_fields(kJoinedSeat);
    expect_same_records(there);
}

// What the joining player typed or received, and what the join says.
struct JoinRefusal {
    const char* name;
    const char* typed_email;
    // Damages the joiner's copy of the start file, or the joiner's folder, after the host has
    // written the file and before the joiner opens its screen.
    void (*spoil)(const fs::path& start_file, const fs::path& joiner_folder);
    // A function rather than a text because some answers depend on the build and its version. An
    // empty result means that the join is expected to succeed.
    std::string (*expected)();
};

// Opened for reading and writing so that the rest of the file is kept; opening for writing alone
// would empty it. Offsets count from the start of the file, where the header stands.
void patch_header(const fs::path& file, std::size_t offset, const void* bytes, std::size_t size)
{
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.seekp(static_cast<std::streamoff>(offset));
    out.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
}

const JoinRefusal kJoinRefusals[] = {
    {"AnAddressOfNoSeat", "nobody@nowhere.org", [](const fs::path&, const fs::path&) {},
     [] { return std::string("Your Email Address (nobody@nowhere.org)\nWas Invalid"); }},
    {"TheComputersAddressIsNoPersonsSeat", "emperor@paris.fr", [](const fs::path&, const fs::path&) {},
     [] { return std::string(); }},
    {"AnotherVersion", "king@london.uk",
     [](const fs::path& file, const fs::path&) {
         // One above the current version is enough to be a different one, whatever version is
         // being built.
         const std::int32_t other = comm_version_code() + 1;
         patch_header(file, offsetof(COMM_HEADER, version), &other, sizeof other);
     },
     [] {
         // A developer's build takes any version's file as far as it reads.
         if (is_dev_build()) return std::string(kPbemFileProblemText);
         return bounded_text(kHostVersionText, version_text(comm_version_code() + 1).c_str());
     }},
    {"ATurnFileInPlaceOfTheGameStart", "king@london.uk",
     [](const fs::path& file, const fs::path&) {
         const std::int32_t type = COMM_MOVE_FILE;
         patch_header(file, offsetof(COMM_HEADER, type), &type, sizeof type);
     },
     [] { return std::string(kPbemFileProblemText); }},
    {"AGameNameThatLeavesTheFolder", "king@london.uk",
     [](const fs::path& file, const fs::path&) {
         char name[64] = "..\\..\\..\\Outside";
         patch_header(file, offsetof(COMM_HEADER, game_name), name, sizeof name);
     },
     [] { return std::string(kPbemFileProblemText); }},
    {"ACutFile", "king@london.uk",
     [](const fs::path& file, const fs::path&) { fs::resize_file(file, fs::file_size(file) / 2); },
     [] { return std::string(kPbemFileProblemText); }},
    {"AnotherScenario", "king@london.uk",
     [](const fs::path&, const fs::path& folder) {
         // One extra byte in each of the joiner's databases makes them differ from the host's, so
         // none matches the scenario named by the start file.
         for (const auto& entry : fs::directory_iterator(folder / "Data" / "databases")) {
             std::ofstream grown(entry.path(), std::ios::app | std::ios::binary);
             grown.put('\x5a');
         }
     },
     [] { return std::string(kNoMatchingScenarioText); }},
};

class JoinRefused : public RemoteGameStart, public ::testing::WithParamInterface<JoinRefusal> {};

TEST_P(JoinRefused, WithItsTextAndNoGameStarted)
{
    const JoinRefusal& refusal = GetParam();
    open_players_screen(host.path());
    stage_email_seats();
    select_player_row(kHostSeat + 1);
    if (std::string(refusal.name) == "TheComputersAddressIsNoPersonsSeat") {
        // France is the computer's, with the host's address; Spain hosts.
        set_seat_type("Easy AI");
        select_player_row(3);
        set_seat_type("Email Host");
        set_seat_email("emperor@paris.fr");
    }
    ASSERT_TRUE(host_game().started);
    const std::string start_file = hand_over_start_file();
    // Has to come before the joiner's screen opens, since that lists the databases which one of
    // the cases changes.
    refusal.spoil(joiner.path() / "commin" / fs::path(start_file).filename(), joiner.path());
    open_players_screen(joiner.path());
    const StartOutcome joined = join_game(refusal.typed_email, start_file);
    const std::string expected = refusal.expected();
    if (expected.empty()) {
        // The host's own address names the host's seat alone, never the computer's.
        ASSERT_TRUE(joined.started) << joined.message;
        // Both seats carry the typed address, so it is the seat type that decides: France stays
        // the computer's and Spain becomes the human on this machine.
        EXPECT_EQ(player_info[0].type, PLAYER_TYPE_EASY_AI);
        EXPECT_EQ(player_info[2].type, PLAYER_TYPE_HUMAN);
        return;
    }
    EXPECT_FALSE(joined.started);
    EXPECT_EQ(joined.message, expected);
    EXPECT_TRUE(joined.beep);
    // A refusal must leave nothing behind: no running game, no save, and no entry next to the game
    // folder under the name that tries to climb out of it.
    EXPECT_EQ(game_state.in_progress, 0);
    EXPECT_FALSE(fs::exists(joiner.path().parent_path() / "Outside"));
    EXPECT_TRUE(joiner.saved_games().empty());
}

INSTANTIATE_TEST_SUITE_P(RemoteGameStart, JoinRefused, ::testing::ValuesIn(kJoinRefusals),
                         [](const ::testing::TestParamInfo<JoinRefusal>& param) { return std::string(param.param.name); });

// A folder that is missing counts as empty, because the error code keeps the iterator from
// throwing and leaves nothing to walk. Subfolders are not counted.
int files_in(const fs::path& folder)
{
    std::error_code ec;
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder, ec)) count += entry.is_regular_file() ? 1 : 0;
    return count;
}

// The texts of the seat table's error lines, as the host start shows them.
TEST_F(RemoteGameStart, AHostStartRefusedByTheSeatTableShowsTheErrorLine)
{
    open_players_screen(host.path());
    stage_email_seats();
    select_player_row(kJoinedSeat + 1);
    // France is already the host, so Great Britain becomes a second one.
    set_seat_type("Email Host");
    StartOutcome refused = host_game();
    EXPECT_FALSE(refused.started);
    EXPECT_EQ(refused.status, error_text(kSeatErrorSecondHost));
    EXPECT_EQ(refused.status, "There Is Already A Host");
    EXPECT_TRUE(refused.beep);

    // Takes the second host away again, relying on Great Britain's row still being selected;
    // otherwise the seat table and not the name could be the reason for the next refusals.
    set_seat_type("Email Client");
    // An empty name and names with either kind of slash are refused, since the name becomes part
    // of file names.
    for (const char* name : {"", "..\\Outside", "A/B"}) {
        refused = host_game(name);
        EXPECT_FALSE(refused.started) << name;
        EXPECT_EQ(refused.status, kBadGameNameText) << name;
    }
    EXPECT_EQ(game_state.in_progress, 0);
    // A refused start must stop before it writes, so no start file may have been left for sending.
    EXPECT_EQ(files_in(host.path() / "commout"), 0);
}

// Reads the file as raw bytes and looks for the text anywhere in it, without knowing the format.
// It would not notice the text in an encoded form.
bool file_holds(const fs::path& file, const std::string& text)
{
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return bytes.find(text) != std::string::npos;
}

TEST_F(RemoteGameStart, EachHostedGameHasItsOwnKeyWhoseSecretHalfStaysWithTheHost)
{
    open_players_screen(host.path());
    stage_email_seats();
    ASSERT_TRUE(host_game("First Game").started);
    // Copied into strings because save_header is overwritten by the load and the second start
    // below.
    const std::string first_key = save_header.admin_public_key;
    const std::string first_seed = save_header.admin_key_seed;
    ASSERT_FALSE(first_seed.empty());
    EXPECT_TRUE(has_admin_signing_key());
    const fs::path first_start = host.path() / "commout" / "First_Game_gamestart.pbm";
    EXPECT_FALSE(file_holds(first_start, first_seed));
    const std::vector<std::string> own_saves = host.saved_games();
    ASSERT_EQ(own_saves.size(), 1U);
    EXPECT_TRUE(file_holds(host.path() / "Save" / own_saves[0], first_seed)) << "the host's own save keeps it";

    // A backup that may go to a player carries no secret; loaded again on
    // the host, the host can still seal its files.
    ASSERT_EQ(backup_saves_for_pbem_players(), 1);
    // The seed is left out of the written backup only; the header in memory must still hold it
    // once the backup is done.
    EXPECT_EQ(std::string(save_header.admin_key_seed), first_seed);
    // The folder now holds the host's own save as well, so the backup is picked out by its name.
    std::string backup;
    for (const std::string& name : host.saved_games())
        if (name.find("backup_forplayer") != std::string::npos) backup = name;
    ASSERT_FALSE(backup.empty());
    EXPECT_FALSE(file_holds(host.path() / "Save" / backup, first_seed));
    // The backup brings no seed, so a signing key found after this load was not taken from that
    // file.
    ASSERT_EQ(load_game((".\\Save\\" + backup).c_str()), SAVE_OK);
    EXPECT_TRUE(has_admin_signing_key());

    // Hosting again from the same program gives the new game a new key.
    ASSERT_EQ(init_player_grid(0), "");
    stage_email_seats();
    ASSERT_TRUE(host_game("Second Game").started);
    EXPECT_NE(std::string(save_header.admin_public_key), first_key);
    EXPECT_NE(std::string(save_header.admin_key_seed), first_seed);

    // Kept aside because the joiner's screen resets the header; the joiner must end up with this
    // public key, but with an empty seed and no means to sign.
    const std::string second_key = save_header.admin_public_key;
    const std::string start_file = hand_over_start_file("Second Game");
    open_players_screen(joiner.path());
    ASSERT_TRUE(join_game(kAddresses[kJoinedSeat], start_file).started);
    EXPECT_EQ(std::string(save_header.admin_public_key), second_key);
    EXPECT_EQ(save_header.admin_key_seed[0], '\0');
    EXPECT_FALSE(has_admin_signing_key());
}

TEST_F(RemoteGameStart, AGameOverTheNetworkIsHostedAndAJoiningSeatLeavesItsBufferForTheHost)
{
    open_players_screen(host.path());
    for (int seat = 0; seat < kMajors; ++seat) {
        // Writes the staged seats directly instead of going through the selected row. The last
        // number of each address is the seat plus one, so France's ends in 1 and Great Britain's
        // in 2.
        player_staging[seat].type = static_cast<std::int8_t>(seat == kHostSeat ? PLAYER_TYPE_HOST_IP : PLAYER_TYPE_CLIENT_IP);
        set_text(player_staging[seat].ip_address, bounded_text("10.0.0.%d", seat + 1).c_str());
    }
    // An empty status means that the check found nothing to refuse, so the start below is tried
    // with an accepted table.
    EXPECT_EQ(check_ip_host().status, "");
    seed_dice(1805);
    const StartOutcome hosted = host_ip_game(0, kGame, load_scenario_headless);
    ASSERT_TRUE(hosted.started) << hosted.status << hosted.message;
    EXPECT_EQ(game_state.play_mode, PLAY_MODE_IP_HOST);
    EXPECT_TRUE(fs::exists(host.path() / "commout" / "Channel_War_gamestart.pbm"));

    open_players_screen(joiner.path());
    // The selected row tells which seat joins, and so whose buffer is left behind.
    select_player_row(kJoinedSeat + 1);
    // Text that is a path and not a host is refused before any file is written, as the empty
    // commout folder shows.
    EXPECT_EQ(join_ip_game("../../etc").status, kBadHostAddressText);
    EXPECT_EQ(files_in(joiner.path() / "commout"), 0);
    const StartOutcome joining = join_ip_game("10.0.0.1");
    EXPECT_EQ(joining.status, kJoiningGameText);
    // Joining over the network only begins here: the status announces it, but no game is running
    // until the host has answered.
    EXPECT_FALSE(joining.started);
    // The buffer opens for the seat that left it and for a plausible host name, even one other
    // than the address used for joining. Another seat, or a name with a space in it, gets 0.
    EXPECT_EQ(open_ip_buffer_file(kJoinedSeat, "host.example.org"), 1);
    EXPECT_EQ(open_ip_buffer_file(kHostSeat, "10.0.0.1"), 0) << "the buffer is Great Britain's";
    EXPECT_EQ(open_ip_buffer_file(kJoinedSeat, "a host"), 0);
    EXPECT_EQ(game_state.in_progress, 0);
}

// A file read earlier in the run (a joined game's start file, a turn file)
// leaves its nations held; a game hosted over the network starts from the
// scenario's own.
TEST_F(RemoteGameStart, AGameHostedOverTheNetworkTakesNoNationsAnEarlierFileLeftHeld)
{
    open_players_screen(host.path());
    for (int seat = 0; seat < kMajors; ++seat) {
        player_staging[seat].type = static_cast<std::int8_t>(seat == kHostSeat ? PLAYER_TYPE_HOST_IP : PLAYER_TYPE_CLIENT_IP);
        set_text(player_staging[seat].ip_address, bounded_text("10.0.0.%d", seat + 1).c_str());
    }
    // Starts from the real record and changes the name and money, so that either value turning up
    // after the start would show that the held copy was used.
    NATION held = nation_info[kJoinedSeat];
    held.id = kJoinedSeat;
    set_text(held.name, "Held Britain");
    held.money = 99999;
    hold_incoming_nation(held);
    seed_dice(1805);
    ASSERT_TRUE(host_ip_game(0, kGame, load_scenario_headless).started);
    EXPECT_STREQ(nation_info[kJoinedSeat].name, "Great Britain");
    EXPECT_NE(nation_info[kJoinedSeat].money, 99999);
    // An id of -1 marks a free slot, so the start must have emptied the held nations and not
    // merely passed them over.
    for (const NATION& slot : held_nations) EXPECT_EQ(slot.id, -1);
}

TEST_F(RemoteGameStart, ALocalStartRefusesATableForAGameByEmailUnlessTheHostsAdministrationIsAllowed)
{
    open_players_screen(host.path());
    stage_email_seats();
    StartOutcome outcome;
    // A DEV build lets this table through even without the option, so the refusal can be checked
    // in other builds only.
    if (!is_dev_build()) {
        outcome = local_start(0, load_scenario_headless);
        EXPECT_FALSE(outcome.started);
        EXPECT_EQ(outcome.status, kUsePbemButtonsText);
        EXPECT_EQ(game_state.in_progress, 0);
    }

    OPTION& administration = option_table[kOptionIndexHostAdmin];
    administration.slot = kOptionIndexHostAdmin;
    administration.on = 1;
    // Shows that the start below is allowed by the option and not by a test run of the seat table.
    EXPECT_FALSE(seat_table_test_runs());
    seed_dice(1805);
    outcome = local_start(0, load_scenario_headless);
    EXPECT_TRUE(outcome.started) << outcome.status << outcome.message;
    // The seats are still of the e-mail kind, yet the game runs as a local one.
    EXPECT_EQ(game_state.play_mode, PLAY_MODE_LOCAL);
}

TEST_F(RemoteGameStart, ALocalGameStartingInASetupPhaseShowsItsTurnHeadlines)
{
    open_players_screen(host.path());
    for (int seat = 0; seat < kMajors; ++seat) {
        select_player_row(seat + 1);
        set_seat_type(seat == kHostSeat || seat == kJoinedSeat ? "Human" : "Easy AI");
    }
    // Staged before the start, so that the game opens with a war between the two human seats.
    start_war_table[kHostSeat][kJoinedSeat] = 1;
    seed_dice(1805);
    ASSERT_TRUE(local_start(0, load_scenario_headless).started);
    ASSERT_EQ(current_phase_type(), PHASE_SETUP);
    // Without at least one headline the loop below would check nothing and pass.
    ASSERT_GT(count_turn_headlines(), 0);
    // At least one message is asked for, not exactly one, since two headlines may carry the same
    // text.
    for (int i = 0; i < count_turn_headlines(); ++i)
        EXPECT_GE(seam.count_messages(turn_headlines[i].text), 1) << turn_headlines[i].text;
}

TEST_F(RemoteGameStart, TheDevelopersTestSeatsAreOnlyForDevBuilds)
{
    open_players_screen(host.path());
    set_developer_test_seats();
    if (!is_dev_build()) {
        // Outside DEV builds the call changes nothing here: seat 5 is still human, although a DEV
        // build would make it the host.
        EXPECT_EQ(player_staging[5].type, PLAYER_TYPE_HUMAN);
        return;
    }
    for (int seat = 0; seat < kMajors; ++seat) {
        // The test addresses are just the seat's number as text, so seat 5, the host, has the
        // address 5.
        EXPECT_EQ(std::string(player_staging[seat].email), std::to_string(seat));
        EXPECT_EQ(player_staging[seat].type, seat == 5 ? PLAYER_TYPE_EMAIL_HOST : PLAYER_TYPE_EMAIL_CLIENT);
    }
}

}  // namespace
}  // namespace ardensk
