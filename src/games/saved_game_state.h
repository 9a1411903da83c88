// What the game keeps beside the store between screens and across saves:
// the save header, the turn headlines, the nation whose pending
// interactions are being worked off, and the systems-test statistics.
#pragma once

#include "games/interaction_record.h"
#include "games/save_header_record.h"
#include "games/seat_key_record.h"
#include "model/layout/record_array.h"

namespace ardensk {

/// Counters of the systems-test statistics, and the names written beside them.
inline constexpr int kSystemsTestSlots = 100;
inline constexpr int kSystemsTestNameSize = 100;
/// The header lines of the statistics file, kept between writes.
inline constexpr int kSystemsTestHeaderLines = 6;
inline constexpr int kSystemsTestLineSize = 256;

struct SystemsTestState {
    int counts[kSystemsTestSlots] = {};                                  ///< how often each event happened
    char names[kSystemsTestSlots][kSystemsTestNameSize] = {};            ///< padded event names; empty = unused slot
    char header_lines[kSystemsTestHeaderLines][kSystemsTestLineSize] = {};  ///< the file's six header lines
};

struct SavedGameState {
    SAVE_HEADER save_header = cleared_record<SAVE_HEADER>();  ///< the running game's record (scenario -1: none, as at start)
    SEAT_KEYS seat_keys{};                                  ///< the seats' signing keys (none in saves of before them)
    RecordArray<TURN_HEADLINE, kTurnHeadlineCount> turn_headlines;  ///< this phase's important events
    int interaction_responder = -1;                         ///< nation working off its interactions on the map, -1 none
    SystemsTestState systems_test;                          ///< the developer's event counters
};

}  // namespace ardensk
