/*
 * Moves the settings between config_block and its file as raw bytes, so the struct's layout is the
 * file's format. Whichever way reading ends, the block holds either the file's contents or the
 * defaults.
 */
#include "model/session/config_file.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/atomic_file.h"
#include "platform/paths.h"

namespace ardensk {

namespace {

constexpr const char* kConfigFile = ".\\kvl.cfg";

}  // namespace

void CONFIG_FILE::terminate_texts()
{
    terminate_text(font1_name);
    terminate_text(font2_name);
    terminate_text(font3_name);
    for (int column = 0; column < kLoadKeyColumns; ++column)
        for (int entry = 0; entry < kLoadCounterEntries; ++entry) terminate_text(load_keys[column][entry]);
}

void default_config_block()
{
    // Clears the load counters and reserved bytes too, since the whole block goes to the file.
    std::memset(&config_block, 0, sizeof config_block);
    set_text(config_block.font1_name, "Quixley LET");
    config_block.font1_size = 22;
    set_text(config_block.font2_name, "MS Sans Serif");
    config_block.font2_size = 9;
    set_text(config_block.font3_name, "Small Fonts");
    config_block.font3_size = 7;
}

int write_config_file()
{
    AtomicFile file;
    if (!file.open(resolve_game_path(kConfigFile))) return -1;
    if (!file.write(&config_block, sizeof config_block) || !file.commit()) return -3;
    return 1;
}

int read_config_file()
{
    const auto path = resolve_game_path(kConfigFile);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        default_config_block();
        // The result is not needed: if no file came of it, the open below fails and gives -1 with
        // the defaults in place.
        write_config_file();
    }
    std::FILE* file = std::fopen(path.string().c_str(), "rb");
    if (file == nullptr) {
        default_config_block();
        return -1;
    }
    const std::size_t read = std::fread(&config_block, 1, sizeof config_block, file);
    std::fclose(file);
    // A short read may already have overwritten part of the block, so all of it is reset.
    if (read != sizeof config_block) {
        default_config_block();
        return -2;
    }
    config_block.terminate_texts();
    return 1;
}

}  // namespace ardensk
