// File writes done on a worker thread, off the path of play: each job writes
// files from bytes it owns (never from the game's state), the jobs run one
// at a time in the order they were handed over, and whoever must see their
// files (a load, a save to the same folder, the end of the program) waits.
#pragma once

#include <functional>
#include <string>

namespace ardensk {

/// A background write: writes its files, true when they were all written.
using BackgroundWrite = std::function<bool()>;

/// Hands `write` to the worker thread and returns at once. A write handed
/// over earlier under the same `key` (the file it replaces) that has not
/// begun yet is dropped: only the newest bytes of a file are worth writing.
void queue_background_write(const std::string& key, BackgroundWrite write);

/// Returns once every write handed over has ended (at once when none is
/// pending). Call it before reading or replacing a file that a background
/// write may be writing, and before the program ends.
void wait_for_background_writes();

/// The number of background writes that failed since the last call (0 when
/// none did), so that the game can say so in its own words.
int take_failed_background_writes();

}  // namespace ardensk
