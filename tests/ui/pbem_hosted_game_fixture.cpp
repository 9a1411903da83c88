/*
 * Plays an e-mail game between two machines inside one process. Only one game is live, in
 * `game_context`; `on` points to the machine it belongs to, and the other machine's game waits as
 * a copy in its `game`. `switch_to` exchanges the two together with the game folder, so a part is
 * played by switching to its machine, ending the part, mailing the files, switching to the reader
 * and loading them. The comparisons set the live game against the waiting copy, which exists once
 * the set-up has switched machines for the first time.
 */
#include "pbem_hosted_game_fixture.h"

#include <algorithm>
#include <system_error>

#include "ai/phase_entries.h"
#include "combat/battle_record.h"
#include "combat/combat_step_machine.h"
#include "demo_hot_seat.h"
#include "games/local_seat.h"
#include "games/player_record.h"
#include "games/players_screen_view.h"
#include "model/areas/area_record.h"
#include "model/areas/map_hit_tests.h"
#include "model/queries/battle_records.h"
#include "model/queries/dice.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/phase_codes.h"
#include "model/queries/play_order.h"
#include "model/session/map_selection.h"
#include "model/session/pending_interactions.h"
#include "model/session/program_texts.h"
#include "model/session/screen_layouts.h"
#include "model/store/store.h"
#include "platform/paths.h"
#include "rules/economy/nation_unit_searches.h"
#include "support/battle_window_steps.h"
#include "turns/new_game_start.h"
#include "ui/end_of_phase.h"
#include "ui/map_clicks.h"
#include "ui/map_view.h"
#include "ui/move_actions.h"
#include "ui/pbem_file_actions.h"
#include "ui/remote_game_start.h"
#include "ui_support.h"

namespace fs = std::filesystem;

namespace ardensk::test {

// A failed ASSERT leaves only this function, so the caller goes on and fails at its own next
// check.
void open_players_screen(const fs::path& folder)
{
    set_game_folder(folder);
    test::restart_program();
    ASSERT_EQ(load_program_texts(), "");
    ASSERT_GT(fill_scenario_list(), 0);
    ASSERT_EQ(init_player_grid(0), "");
}

void stage_seat(int seat, const char* type, const char* email)
{
    // The grid's row 0 is no seat: seat 0 is staged in row 1 and seat 1 in row 2. The row is
    // selected first because the two setters take no seat themselves.
    select_player_row(seat + 1);
    set_seat_type(type);
    set_seat_email(email);
}

void PbemHostedGame::SetUp()
{
    // Set before the game is hosted, since the computer's parts are played there too. The step is
    // noted before the battle is played, as playing moves it on.
    battle_window.on_battle_window = [this](int area, int slot) {
        windows_opened_at.push_back(combat_step);
        if (!play_battle_window_steps(area, slot)) ADD_FAILURE() << "the battle window at " << area << " never closed";
    };
    test::copy_demo_game_folder(host.folder.path());
    test::copy_demo_game_folder(client.folder.path());

    open_players_screen(host.folder.path());
    // All seven seats start as computers and two are then staged again, which leaves seats 2 to 6
    // to the computer.
    for (int seat = 0; seat < kMajors; ++seat) stage_seat(seat, "Easy AI", "");
    stage_seat(kHostSeat, "Email Host", kHostAddress);
    stage_seat(kJoinedSeat, "Email Client", kJoinedAddress);
    seed_dice(1805);
    const StartOutcome hosted = host_pbem_game(0, kGame, load_scenario_headless);
    ASSERT_TRUE(hosted.started) << hosted.status << hosted.message;
    // `on` is null until here, and `switch_to` writes through it, so it must be set before the
    // first switch.
    on = &host;
    // The game-start file and the computer's first parts go by mail.
    sent = mail(host, client);

    // This puts the host's game aside before the restart below. The client has no game yet, so the
    // live one is still the host's until the restart and the join replace it.
    switch_to(client);
    open_players_screen(client.folder.path());
    seed_dice(1805);
    // The address is typed with other capitals than the staged one, and the join must succeed all
    // the same.
    const StartOutcome joined = join_pbem_game("King@London.UK", kStartFile, load_scenario_headless);
    ASSERT_TRUE(joined.started) << joined.status << joined.message;
    loadpbemfile_action(map);
}

void PbemHostedGame::end_part()
{
    // The person places its setup and its builds where the computer would
    // place them (the placing by clicks is the builds screen's own tests'):
    // the end of the phase refuses a part with factors left to place or a
    // leader without a corps.
    if (current_phase_type() == PHASE_SETUP) ai_play_setup(game_state.current_nation);
    if (current_phase_type() == PHASE_BUILDS) ai_play_reinforcements(game_state.current_nation);
    const PhaseEndOutcome ended = end_phase(map);
    // A `stopped_at` of 0 means that no check refused the end of the phase; otherwise the text
    // tells why.
    EXPECT_EQ(ended.stopped_at, 0) << ended.text;
}

// Only the copy of the machine that is not live is current: the live machine's own `game` is left
// as it was when last put aside.
void PbemHostedGame::switch_to(Machine& machine)
{
    if (on == &machine) return;
    on->game = std::make_unique<GameContext>(game_context);
    // Null only on a machine's first turn to be live, when its game has still to be made.
    if (machine.game) game_context = *machine.game;
    set_game_folder(machine.folder.path());
    on = &machine;
}

std::vector<std::string> PbemHostedGame::mail(const Machine& from, const Machine& to)
{
    return test::mail_comm_files(from.folder.path(), to.folder.path());
}

// Reads the live game, so comparing the machines takes one call on each side of a switch.
std::vector<long long> PbemHostedGame::clock()
{
    return {game_state.current_nation, game_state.phase, game_state.month, game_state.year};
}

// Works on a throwaway copy, so neither game changes. Whatever is copied over from the live game
// compares as equal, and a real difference there would go unseen: add a field only if it is truly
// each machine's own.
std::unique_ptr<GameContext> PbemHostedGame::other_game_as_compared() const
{
    auto theirs = std::make_unique<GameContext>(*(on == &host ? client : host).game);
    theirs->store.player_info = game_context.store.player_info;
    theirs->store.game_state.play_mode = game_context.store.game_state.play_mode;
    theirs->store.minicode = game_context.store.minicode;
    // Each machine's own notes: its headline list and the mark of each
    // nation in it (the host notes the computer's parts it plays), the
    // counts of those lists in the header, and the save header (the
    // host's half of the game key, the seat's file counter, the play
    // clock).
    for (int n = 0; n < nation_info.size; ++n) {
        // Only these two fields are set aside, so a difference elsewhere in a nation's record is
        // still found.
        theirs->store.nation_info[n].log_mark = nation_info[n].log_mark;
        theirs->store.nation_info[n].saved_player_type = nation_info[n].saved_player_type;
    }
    theirs->store.db_header.headline_count = db_header.headline_count;
    theirs->store.db_header.log_line_count = db_header.log_line_count;
    theirs->headlines.log = game_context.headlines.log;
    theirs->saved_game.save_header = game_context.saved_game.save_header;
    // The computer players' records (their plans and memories) are the
    // host's own: only the host plays the computer seats.
    theirs->store.ai_nation = game_context.store.ai_nation;
    // The change marks are what each machine has still to send.
    theirs->store.change_marks = game_context.store.change_marks;
    return theirs;
}

std::vector<std::string> PbemHostedGame::differences()
{
    return test::game_differences(game_context, *other_game_as_compared());
}

std::string PbemHostedGame::differing_records() const
{
    return ::testing::PrintToString(test::record_differences(game_context, *other_game_as_compared()));
}

// `seam` belongs to the fixture and is not exchanged by `switch_to`, so the list covers both
// machines.
std::vector<std::string> PbemHostedGame::refused_commands() const
{
    std::vector<std::string> refused;
    for (const auto& shown : seam.messages)
        if (shown.text.find("Received Commands Refused") != std::string::npos) refused.push_back(shown.text);
    return refused;
}

std::vector<std::string> PbemHostedGame::refused_files() const
{
    std::vector<std::string> refused;
    for (const auto& shown : seam.messages)
        if (shown.text.find("Turn File") != std::string::npos) refused.push_back(shown.text);
    return refused;
}

void PbemHostedGame::expect_the_same_units()
{
    for (const std::string& block : differences()) EXPECT_NE(block, "units");
}

void PbemHostedGame::play_parts_while(int type)
{
    // The bound of one part for each major ends the loop if the phase never does. Each round
    // leaves the reader's game live, and the phase type is read from that one.
    for (int part = 0; part < kMajors && current_phase_type() == type; ++part) play_part();
}

void PbemHostedGame::play_part()
{
    switch_to(machine_of(game_state.current_nation));
    if (current_phase_type() == PHASE_LAND_COMBAT) fight_own_battles();
    end_part();
    // Taken before the switch, because `other()` follows `on` and would name the writer
    // afterwards. The mailing comes before the switch for the same reason.
    Machine& reader = other();
    mail(*on, reader);
    switch_to(reader);
    loadpbemfile_action(map);
}

std::vector<std::string> PbemHostedGame::mail_battle_files(const Machine& from, const Machine& to)
{
    std::vector<std::string> names;
    const fs::path in = to.folder.path() / "Battles";
    fs::create_directories(in);
    std::error_code error;
    // With the error code a missing Battles folder gives an empty list of names instead of an
    // exception. The files are moved, not copied, so a second call does not send them again.
    for (const auto& entry : fs::directory_iterator(from.folder.path() / "Battles", error)) {
        names.push_back(entry.path().filename().string());
        fs::rename(entry.path(), in / entry.path().filename());
    }
    return names;
}

void PbemHostedGame::press_on_area(int target)
{
    const AINFO& a = ainfo[target];
    // The starting values are crossed: an area without outline points keeps left above right, the
    // search runs no round, and the failure at the end is reported.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    for (int p = 0; p < a.outline_count; ++p) {
        left = std::min(left, static_cast<int>(a.outline[p].x));
        right = std::max(right, static_cast<int>(a.outline[p].x));
        top = std::min(top, static_cast<int>(a.outline[p].y));
        bottom = std::max(bottom, static_cast<int>(a.outline[p].y));
    }
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            bool on_counter = false;
            for (int box = 0; box < AREALOC_BOX_COUNT; ++box)
                on_counter = on_counter || counter_square_holds(a, box, x, y);
            // The rectangle around the outline also holds points of neighbours, so a point must
            // lie clear of the counters, inside the outline, and be the target by the map's own
            // hit test.
            if (on_counter || !outline_holds_point(a, x, y) || area_at_point(x, y) != target) continue;
            // The outline is in map coordinates and the press in the window's: a point at x 1200
            // with the map scrolled by 1000 is pressed at 200.
            map_press(map, MAP_BUTTON_LEFT, x - map_scroll_x, y - map_scroll_y);
            return;
        }
    ADD_FAILURE() << "no point of area " << target << " to press";
}

void PbemHostedGame::fight_own_battles()
{
    const int nation = game_state.current_nation;
    // The bound keeps a battle that never leaves its record from holding the test forever.
    for (int taken = 0; taken < 2 * kAreaCount; ++taken) {
        int slot = 0;
        const int area = first_area_with_attack(nation, slot);
        if (area < 0 || !battles[area][slot].in_use()) return;
        // A siege goes on without an attack on the garrison, as its
        // question offers.
        const bool siege = battles[area][slot].type == BATTLE_TYPE_SIEGE;
        // The answer must be waiting before the action runs, as the question comes up inside it. A
        // siege may then pass without a window, so the count below is not asked of it.
        if (siege) seam.answer(ANSWER_NO);
        const std::size_t opened = windows_opened_at.size();
        next_battle_action(map);
        if (!siege && windows_opened_at.size() == opened) ADD_FAILURE() << "no window at area " << area;
        if (combat_step == STEP_HANDED_OVER) return;  // the other person's side is awaited
        // A battle against the computer's side stays in its record, over,
        // for the computer's side to leave.
        if (battles[area][slot].in_use() && combat_step != STEP_OVER) {
            ADD_FAILURE() << "the battle at area " << area << " was not fought";
            return;
        }
    }
}

void PbemHostedGame::end_diplomacy()
{
    // Marked before the part ends, and for the local nation rather than the current one, since in
    // this phase the seat ending its part need not be the nation to play.
    nation_info[get_local_nation()].pbem_phase_done = 1;
    end_part();
}

void PbemHostedGame::play_diplomacy()
{
    // If the last nation is France, the host closes and the client goes first; with any other
    // nation it is the reverse. The closer must load the first seat's file before ending its own
    // part, or it would close the phase without it.
    Machine& closer = machine_of(last_nation_in_phase(game_state.phase, 0));
    Machine& first = &closer == &host ? client : host;
    switch_to(first);
    end_diplomacy();
    EXPECT_EQ(map_action_mode, kMapModeViewOnly) << "the seat watches until the phase is closed";
    EXPECT_FALSE(mail(first, closer).empty());
    switch_to(closer);
    loadpbemfile_action(map);
    end_diplomacy();
    EXPECT_FALSE(mail(closer, first).empty());
    switch_to(first);
    loadpbemfile_action(map);
}

void PbemHostedGame::expect_both_at_one_clock_with_nothing_refused()
{
    const std::vector<long long> here = clock();
    switch_to(other());
    EXPECT_EQ(clock(), here);
    EXPECT_EQ(refused_files(), std::vector<std::string>{});
    EXPECT_EQ(refused_commands(), std::vector<std::string>{});
}

}  // namespace ardensk::test
