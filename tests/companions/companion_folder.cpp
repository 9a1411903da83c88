/*
 * Equips a test's game folder with the built companion programs and provides byte-exact file
 * helpers. The game folder must be in place before install_companions(), which resolves its path
 * there.
 */
#include "companion_folder.h"

#include <fstream>
#include <sstream>

#include "platform/paths.h"
#include "ui/companion_programs.h"
#include "ui/program_state.h"

namespace ardensk::test {

namespace fs = std::filesystem;

void install_companions()
{
    const fs::path built = fs::path(ARDENSK_BINARY_DIR) / "app" / "game" / "companions";
    const fs::path folder = resolve_game_path(".\\companions");
    fs::create_directories(folder);
    for (const char* name : {kMailCompanionName, kZipCompanionName})
        fs::copy_file(built / name, folder / name, fs::copy_options::overwrite_existing);
    // Searches only after the copying, so that the game finds both programs.
    find_companion_programs();
}

std::string file_content(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void write_file(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    // Binary mode keeps line ends as given; an existing file is replaced.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string every_byte(int times)
{
    std::string bytes;
    // every_byte(64) gives 64 * 256 = 16384 bytes.
    for (int t = 0; t < times; ++t)
        for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    return bytes;
}

}  // namespace ardensk::test
