/*
 * Hands each zip archive in the commin folder to the unpacker while compression is on, and shows a
 * message box for each failure.
 */
#include "ui/file_watcher.h"

#include <cstdio>

#include "games/companion_calls.h"
#include "platform/paths.h"
#include "platform/window_seam.h"

namespace ardensk {

int file_watcher_tick(bool integrated_compression_on)
{
    if (!integrated_compression_on) return 0;
    int handed = 0;
    for (const auto& archive : find_game_files(".\\commin\\*.zip")) {
        const std::string game_path = ".\\commin\\" + archive.filename().string();
        std::string reason;
        const int result = unzip_incoming(game_path, &reason);
        // Failures count too, so the return value tells how many archives were tried, not how many
        // were unpacked.
        ++handed;
        if (result != 1) {
            char text[64];
            std::snprintf(text, sizeof text, "Decompression ERROR Code = %d", result);
            show_message_box(reason.empty() ? std::string(text) : std::string(text) + "\n" + reason);
        }
    }
    return handed;
}

}  // namespace ardensk
