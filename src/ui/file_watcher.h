// The file watcher of the map window: every few seconds, while integrated
// compression is on, it hands each incoming archive in commin to the
// unpacker. The watcher neither reads nor moves the archives itself; the
// unpacker moves each away once it has run, so each is unpacked once.
#pragma once

namespace ardensk {

inline constexpr int kFileWatcherIntervalMs = 3000;

// One tick of the watcher. Returns the number of archives handed over; each
// result other than 1 is reported as "Decompression ERROR Code = %d", with
// the unpacker's reason on the next line when it gave one.
int file_watcher_tick(bool integrated_compression_on);

}  // namespace ardensk
