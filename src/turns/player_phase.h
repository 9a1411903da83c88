// Ending a nation's part of a phase: the end work of its part, its battles
// after a movement phase, the next nation and, when the phase is over, the
// next phase; then the computer plays its seats until a human seat is to
// move. The map window's end-phase action and the e-mail administration
// call it.
#pragma once

namespace ardensk {

/// Result of end_player_phase when no nation is left to play any phase.
inline constexpr int kNoNationToPlay = -1;

/// Ends the current nation's part of the phase and returns the nation to
/// play now (the current nation again while it fights the battles of its
/// movement), kVictoryResult (255) when that nation has won, or
/// kNoNationToPlay when no phase has a nation to play.
int end_player_phase();

/// The computer plays its seats, `next` (computer-played) first, each its
/// part of the phase, until a nation that is not computer-played is to act;
/// returns that nation, or kVictoryResult or kNoNationToPlay as
/// end_player_phase does.
int play_computer_seats(int next);

/// The computer plays the nation's part of the current phase as in its
/// loop: the work before and after its play and, after a movement, the
/// battles of its moves in the combat phase that follows (the clock is back
/// on the movement phase afterwards).
void play_computer_part(int nation);

/// Moves the turn on from the current nation, whose part of the phase was
/// ended elsewhere (its turn file already written), to the next nation in
/// the order of play (into the next phase when this one is over), and lets
/// the computer play the seats that follow until a human seat is to act:
/// in e-mail play each computer nation writes its own turn file. Returns
/// the nation to act then, or kVictoryResult or kNoNationToPlay as
/// end_player_phase does.
int run_ai_turns();

/// run_ai_turns for the e-mail administration: once the turn has moved on
/// from the current nation, that nation's part (begun at phase index
/// `phase`, in `year` and `month` 0..11) goes out as the administrator's
/// turn file (sealed with the game's key), before the computer seats that
/// follow play and write theirs.
int run_ai_turns_after_admin_file(int phase, int year, int month);

/// On a machine that has read the turn file of `previous`'s part of the
/// phase: the work the machine that wrote it did as a person's part ended
/// (factors cut back within their maxima) and as the part of the
/// current nation began (its depots afloat or among enemies lost, the
/// computer's plan of the nation that played taken up, its units and
/// supply readied, the human's only: a computer seat readies its own at
/// the host), so that both hold the same game. Nothing for a nation outside
/// the table.
void start_received_part(int previous);

/// The computer places the forces of each nation a rule gave to a
/// computer-played major since the last call.
void play_owed_computer_setups();

/// When the current nation is computer-played, lets the computer play its
/// seats until a nation that is not computer-played is to act. Here and in
/// end_player_phase and run_ai_turns a client machine (by e-mail or over
/// the network) leaves the computer seats to the host, whose turn files
/// bring their parts. Returns the
/// nation to act then, as end_player_phase does; the current nation when
/// it is not computer-played.
int run_ai_players();

}  // namespace ardensk
