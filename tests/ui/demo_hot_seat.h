// A hot-seat game on the demo data for the tests of saved games: every major
// played at this machine, started from the first scenario and played for a
// few phases, with the differences between two game states named by block.
#pragma once

#include <string>
#include <vector>

#include "model/context/game_context.h"
#include "turns/new_game_start.h"

namespace ardensk::test {

// Copies the demo game folder into the current game folder, loads its game
// definition and starts the first scenario with all seven majors human.
// False (with a test failure) when the start is refused.
bool start_demo_hot_seat();

// Stages the seven majors as human seats on the players screen and starts
// the first scenario, loaded by `load`; the game definition must be loaded.
bool start_hot_seat(const ScenarioLoader& load);

// The same with only the listed majors (seat numbers) human; the others
// are played by the computer ("Easy AI").
bool start_hot_seat(const ScenarioLoader& load, const std::vector<int>& humans);

// A fresh start of the program in the same game folder: the whole context
// reset, then the game definition and the list of scenarios loaded again.
void restart_program();

// Ends `count` nations' parts of phases, as the players' end-phase action does.
void play_phases(int count);

// Ends the current nation's part by the sequencing alone, without the
// map's end-of-phase checks and its work around the hand-over: the
// sequencing, then the new part's turn fields and headline mark, and the
// change marks cleared once the file carried them.
void end_part_by_the_sequencing();

// The blocks of the store (by their file names), the headline lists, the
// turn headlines and the save header in which `a` and `b` differ.
std::vector<std::string> game_differences(const GameContext& a, const GameContext& b);

// The records of the store's blocks in which `a` and `b` differ, at most
// `limit` of them, each with the byte offsets (runs of them) that differ:
// "units[76] bytes 12..15 40".
std::vector<std::string> record_differences(const GameContext& a, const GameContext& b, std::size_t limit = 40);

}  // namespace ardensk::test
