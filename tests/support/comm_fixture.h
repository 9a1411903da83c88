// Two machines of one game by e-mail, for the tests of communication
// files: a small game of the seven major powers, built once, then seen from
// the seat of one machine. A file written on one machine is applied on the
// other by making the live context that machine's copy of the game.
#pragma once

#include <memory>
#include <string>

#include "games/comm_file_block_table.h"
#include "model/context/game_context.h"
#include "platform/scripted_seam.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"
#include "support/temp_folder.h"

namespace ardensk {

// The game's numbers.
inline constexpr int kCommFrance = 0;
inline constexpr int kCommBritain = 1;
inline constexpr int kCommSpain = 2;
inline constexpr int kCommMinor = 20;         ///< a minor that France controls
inline constexpr int kCommParis = 3;          ///< France's area, province 0
inline constexpr int kCommLondon = 4;         ///< Britain's area, province 1
inline constexpr int kCommMinorArea = 5;      ///< the minor's area, province 2
inline constexpr int kCommFrenchCorps = 10;   ///< in Paris
inline constexpr int kCommBritishCorps = 11;  ///< in London
inline constexpr int kCommMinorCorps = 12;    ///< in the minor's area
inline constexpr const char* kCommGameName = "Test Game";

class CommTest : public ContextTest {
protected:
    // Builds the game, in the land movement phase of January 1805 with
    // France to move and the sequence counter at 3, seen from France's seat;
    // every seat holds a signing key.
    CommTest();

    // Makes the live context the machine of `seat` (0..9), in the state the
    // game was built in: its seat is the Human one, every other major's an
    // e-mail client.
    void become_machine(int seat);

    // The game path ".\commout\<name>" of a file written there.
    static std::string out_path(const std::string& name);

    // The file written at the game path moves to ".\commin", as the mail
    // brings it to the other machine; its game path there.
    static std::string received(const std::string& written);

    // An empty file of that name in ".\commin"; its game path.
    static std::string lay_in_commin(const std::string& name);

    // The name of nation's turn file of January 1805 in the phase of index
    // `phase`; empty when none can be made.
    static std::string turn_file_name(int nation, int phase);

    // The game path of the turn file `sender` writes now, in January of
    // 1805, land movement; empty when writing failed.
    std::string write_turn_file(int sender);

    // Replaces bytes of the file at the game path from `offset` on, and
    // signs the file anew as the seat its header names, as the program of
    // a player who made it so would.
    static void patch_file(const std::string& game_path, std::size_t offset, const void* bytes, std::size_t size);

    // Cuts the file at the game path to `size` bytes.
    static void truncate_file(const std::string& game_path, std::size_t size);

    // The file at the game path as staged blocks; nullptr when its blocks
    // do not match its header.
    static std::unique_ptr<CommFile> read_staged(const std::string& game_path);

    // Writes the staged blocks to the game path as the header announces
    // them (an administrator file's seal as it stands), signed as the seat
    // its header names.
    static void write_staged(const std::string& game_path, CommFile& file);

    // The seat's view of the game on this machine: the play mode, which
    // seat is Human here and whether the host's secret key is held.
    void take_seat_view_of(int seat);

    TempGameFolder folder;
    ScenarioBuilder build;
    ScriptedSeam seam;

private:
    std::unique_ptr<GameContext> built_;  ///< the game as built, before any machine changed it
};

}  // namespace ardensk
