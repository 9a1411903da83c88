// The file watcher of the map window: every few seconds, while integrated
// compression is on, it hands each incoming archive in commin to the
// unpacker. The watcher neither reads nor deletes the archives itself.
#pragma once

namespace ardensk {

inline constexpr int kFileWatcherIntervalMs = 3000;

// One tick of the watcher. Returns the number of archives handed over; each
// result other than 1 is reported as "Decompression ERROR Code = %d".
int file_watcher_tick(bool integrated_compression_on);

}  // namespace ardensk
