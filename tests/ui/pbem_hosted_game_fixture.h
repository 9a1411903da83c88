// A game by e-mail on the demo data hosted in one game folder and joined in
// another of the same machine: France hosts it, Great Britain joins it with
// its typed e-mail address, and the other majors are the host's computer
// seats. The fixture holds both machines' games and plays parts between them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/context/game_context.h"
#include "platform/scripted_seam.h"
#include "support/context_test.h"
#include "support/null_map_window.h"
#include "support/recording_host.h"
#include "support/temp_folder.h"

namespace ardensk::test {

constexpr int kMajors = 7;
constexpr int kHostSeat = 0;    // France
constexpr int kJoinedSeat = 1;  // Great Britain
constexpr const char* kGame = "Two Folders";
constexpr const char* kStartFile = "commin/Two_Folders_gamestart.pbm";
constexpr const char* kHostAddress = "emperor@paris.fr";
constexpr const char* kJoinedAddress = "king@london.uk";

/// One machine's game folder and its game while the other machine plays.
struct Machine {
    TempGameFolder folder;
    std::unique_ptr<GameContext> game;
};

/// The players screen of a program freshly started in the folder.
void open_players_screen(const std::filesystem::path& folder);

/// The seat (0..6) staged on the players screen with its type and e-mail.
void stage_seat(int seat, const char* type, const char* email);

/// The game hosted in the host's folder and joined in the client's; the
/// client's game is live after the set-up.
class PbemHostedGame : public ContextTest {
protected:
    void SetUp() override;

    /// A copy of the machine's game that is not live with what is each
    /// machine's own taken from the live one.
    std::unique_ptr<GameContext> other_game_as_compared() const;

    /// The part of the nation to play ends as the map ends it.
    void end_part();

    /// The machine that is not live.
    Machine& other() { return on == &host ? client : host; }

    /// The live game becomes the other machine's, in its folder.
    void switch_to(Machine& machine);

    /// The files `from` wrote go to the other machine's commin, as the mail
    /// brings them; returns their names.
    static std::vector<std::string> mail(const Machine& from, const Machine& to);

    /// The clock as the machine's game has it: nation, phase, month, year.
    static std::vector<long long> clock();

    /// The blocks of the store and the lists in which the two folders' games
    /// differ, leaving aside what is each machine's own: its seats (the
    /// local one Human on the client) and play mode, and the command buffers
    /// (the writer keeps the commands it sent until its nation's next part
    /// begins, the reader empties them at once). Empty when they hold the
    /// same game.
    std::vector<std::string> differences();

    /// The records in which the two games differ, with the set-asides of
    /// `differences`, and their differing bytes: what a failure shows.
    std::string differing_records() const;

    /// The messages of received commands the reader refused: none, when each
    /// file carries only its sender's commands.
    std::vector<std::string> refused_commands() const;

    /// The messages of turn files the reader refused or could not load.
    std::vector<std::string> refused_files() const;

    /// Both machines hold the same units, their supply states too: a
    /// person's part begins with its supply reckoned on both machines, the
    /// host's after its computer seats played as the reader's after it read
    /// their files.
    void expect_the_same_units();

    /// The machine whose seat plays the nation.
    Machine& machine_of(int nation) { return nation == kHostSeat ? host : client; }

    /// The seat to play ends its part and the other machine reads its files
    /// (and the host's computer seats' that follow), while the phase is of
    /// the type.
    void play_parts_while(int type);

    /// The seat to play ends its part and the other machine reads its files;
    /// in a land combat its person first fights the battles it attacks in.
    void play_part();

    /// The battle files `from` wrote go to the other machine's Battles
    /// folder, as the mail brings them; their names.
    static std::vector<std::string> mail_battle_files(const Machine& from, const Machine& to);

    /// A press of the left button where the map draws the area, away from
    /// its counters, as a player clicks a battle to fight it.
    void press_on_area(int target);

    /// The live machine's person fights each battle its nation attacks in,
    /// one after the other as the map's "next battle" button offers them
    /// (a siege with the assault it asks about), until none is left or one
    /// is handed over to the other machine's person.
    void fight_own_battles();

    /// The local seat ends its part of the diplomacy, as the map ends it.
    void end_diplomacy();

    /// The diplomacy, which every seat plays at once: the seat that is not
    /// last in the order of play ends its part and watches; the last one
    /// reads its file, ends the phase and sends its own, which the first
    /// reads with the computer's files.
    void play_diplomacy();

    /// Both machines stand at the same nation and phase, and neither refused
    /// a file or a command of the other's; the other machine's game is live
    /// after it.
    void expect_both_at_one_clock_with_nothing_refused();

    Machine host;
    Machine client;
    Machine* on = nullptr;
    std::vector<std::string> sent;  ///< the files the host's start mailed
    ScriptedSeam seam;
    NullMapWindow map;
    /// The battle window of the machine whose game is live, without its
    /// form: each battle shown in it (by the map or the computer's combat)
    /// is played through the window's step machine to the window's close;
    /// a battle between two persons closes at the hand-over.
    RecordingHost battle_window;
    std::vector<int> windows_opened_at;  ///< the step each battle window opened at, in order
};

}  // namespace ardensk::test
