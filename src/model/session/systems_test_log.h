// The systems-test statistics, a developer aid: while the developer dialog's
// systems-test box is ticked, game code counts 36 kinds of event, and every
// count is written at once to "kvl_systems_test.txt" in the game folder.
// Nothing in the rules depends on the counts.
#pragma once

#include <string>

#include "model/context/game_context.h"

namespace ardensk {

/// The events counted (their names are written padded beside the counts).
enum SYSTEMS_TEST_EVENT : int {
    SYSTEMS_TEST_PLACE_DEPOT = 0,
    SYSTEMS_TEST_REMOVE_DEPOT = 1,
    SYSTEMS_TEST_PLACE_FLEET_IN_PORT = 2,
    SYSTEMS_TEST_PLACE_FLEET_OUT_OF_PORT = 3,
    SYSTEMS_TEST_ILLEGAL_PLACEMENT = 4,
    SYSTEMS_TEST_ILLEGAL_TURN_ADVANCE = 5,
    SYSTEMS_TEST_MINOR_DOW = 6,
    SYSTEMS_TEST_MAJOR_DOW = 7,
    SYSTEMS_TEST_SURRENDER = 8,
    SYSTEMS_TEST_CREATE_KINGDOM = 9,
    SYSTEMS_TEST_CREATE_FREE_STATE = 10,
    SYSTEMS_TEST_DOWNGRADE_MINOR = 11,
    SYSTEMS_TEST_GO_INTO_FIASCO = 12,
    SYSTEMS_TEST_GO_INTO_INSTABILITY = 13,
    SYSTEMS_TEST_PLACE_CORPS = 14,
    SYSTEMS_TEST_PLACE_FLEET = 15,
    SYSTEMS_TEST_REINF_CORPS = 16,
    SYSTEMS_TEST_REINF_FLEET = 17,
    SYSTEMS_TEST_REINF_DEPOT = 18,
    SYSTEMS_TEST_REINF_GARRISON = 19,
    SYSTEMS_TEST_INTERCEPTION = 20,
    SYSTEMS_TEST_BLOCKADE_RUN = 21,
    SYSTEMS_TEST_RELIEVE_BLOCKADE = 22,
    SYSTEMS_TEST_STANDARD_BATTLE = 23,
    SYSTEMS_TEST_PORT_ATTACK = 24,
    SYSTEMS_TEST_MOVE_TO_NEUTRAL_MINOR = 25,
    SYSTEMS_TEST_MOVE_TO_MP_WITH_ACCESS = 26,
    SYSTEMS_TEST_ILLEGAL_MOVE = 27,
    SYSTEMS_TEST_AMPHIB_LANDING = 28,
    SYSTEMS_TEST_FIELD_COMBAT = 29,
    SYSTEMS_TEST_PURSUIT = 30,
    SYSTEMS_TEST_OUTFLANK = 31,
    SYSTEMS_TEST_WITHDRAW = 32,
    SYSTEMS_TEST_SIEGE_BATTLE = 33,
    SYSTEMS_TEST_GARRISON_ATTACK = 34,
    SYSTEMS_TEST_GAME_ENDS = 35,
};

/// Events that have a name.
inline constexpr int kSystemsTestEventCount = 36;
inline constexpr const char* kSystemsTestFile = "kvl_systems_test.txt";
inline constexpr const char* kSystemsTestFileMissing = "Cannot Find Test File";

/// The developer's statistics, in the game context.
inline SystemsTestState& systems_test = game_context.saved_game.systems_test;

/// Sets the 36 names, padded with blanks: events 0 to 10 to 23 characters,
/// the others to 22.
void init_systems_test_names();

/// Starts a new file: every counter 0, the six header lines with the
/// current date and time, the file written.
void start_systems_test_log();

/// Counts one event 0..35 (others are ignored) and writes the file without
/// its end stamp. Callers test the systems-test switch first.
void count_systems_test_event(int event);

/// Writes the file anew: the six header lines held, a line per named event
/// ("name\t\t[count]"), and the end stamp when asked. When the file cannot
/// be created, a message box says so and nothing else happens.
void write_systems_test_log(bool end_stamp);

/// Writes the file with its end stamp.
void close_systems_test_log();

/// Reads the file back: its six header lines, then each following line as
/// the next event's counter from event 0 on (the number between "[" and
/// "]", 0 without one). A "#" line before the first counter is passed over;
/// one after it (the end stamp) ends the reading, so a closed file gives its
/// counts back too. A missing file is reported in a message box and the
/// counters stay as they are.
void load_systems_test_log();

/// The date and time text of the file's stamps ("date:time" in short forms).
std::string systems_test_timestamp();

}  // namespace ardensk
