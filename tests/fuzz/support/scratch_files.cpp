/*
 * Gives a fuzz process its own game folder, writes input files into it and caches demo files read
 * from elsewhere. The first use of the scratch folder creates it and makes it the game folder,
 * which is why the writers return relative paths. Looking up a demo file moves the game folder for
 * a moment and then sets it back. Any set-up failure aborts the process.
 */
#include "support/scratch_files.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>

#include "platform/paths.h"

#ifndef ARDENSK_DEMO_GAME_FOLDER
#define ARDENSK_DEMO_GAME_FOLDER "build/app/game"
#endif

namespace ardensk::fuzz {

namespace {

namespace fs = std::filesystem;

// Printed under another prefix than a finding, so that a broken set-up is not taken for a fault in
// a reader.
[[noreturn]] void give_up(const std::string& why)
{
    std::fprintf(stderr, "fuzz set-up: %s\n", why.c_str());
    std::abort();
}

std::vector<std::uint8_t> read_bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) give_up("cannot read " + path.string());
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

fs::path demo_folder()
{
    // A variable that is set but empty counts as not set.
    const char* chosen = std::getenv("ARDENSK_FUZZ_GAME_FOLDER");
    return chosen != nullptr && *chosen != '\0' ? fs::path(chosen) : fs::path(ARDENSK_DEMO_GAME_FOLDER);
}

const fs::path& scratch_folder()
{
    static const fs::path folder = [] {
        // libFuzzer may end a run without the exit handlers: a parent folder
        // of its own lets scripts/fuzz.sh sweep what is left.
        const char* parent = std::getenv("ARDENSK_FUZZ_SCRATCH");
        const fs::path under = parent != nullptr && *parent != '\0' ? fs::path(parent) : fs::temp_directory_path();
        std::string pattern = (under / "ardensk-fuzz-XXXXXX").string();
        // mkdtemp replaces the X's in place, so from here `pattern` holds the real folder name.
        if (::mkdtemp(pattern.data()) == nullptr) give_up("cannot make a scratch folder");
        set_game_folder(pattern);
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(scratch_folder(), ec);
        });
        return fs::path(pattern);
    }();
    return folder;
}

std::string write_scratch_file(const std::string& relative, std::initializer_list<Bytes> pieces)
{
    const fs::path path = scratch_folder() / relative;
    std::error_code ec;
    // The error is not looked at here: without the folder the stream fails, and the check after
    // the flush reports it.
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const Bytes piece : pieces)
        out.write(reinterpret_cast<const char*>(piece.data()), static_cast<std::streamsize>(piece.size()));
    // Flushed before the test, so that errors in still buffered bytes are seen too.
    if (!out.flush()) give_up("cannot write " + path.string());
    return relative;
}

const std::vector<std::uint8_t>& demo_file(const char* game_pattern)
{
    // A map keeps references to its entries valid when others are added, so callers may hold on to
    // the returned one.
    static std::map<std::string, std::vector<std::uint8_t>> loaded;
    auto it = loaded.find(game_pattern);
    if (it != loaded.end()) return it->second;
    // Searched with the demo folder as the game folder, then back to scratch.
    set_game_folder(demo_folder());
    const std::vector<fs::path> found = find_game_files(game_pattern);
    set_game_folder(scratch_folder());
    if (found.empty()) give_up(std::string("no ") + game_pattern + " in " + demo_folder().string());
    return loaded.emplace(game_pattern, read_bytes(found.front())).first->second;
}

std::string write_spliced_file(const std::string& relative, const std::vector<std::uint8_t>& real,
                               std::size_t begin, std::size_t end, Bytes input)
{
    const Bytes all(real);
    // Both ends are clamped, so no range can be out of bounds. With 10 real bytes, [4, 20) becomes
    // [4, 10), and [4, 2) becomes [4, 4), which inserts the input and drops nothing.
    begin = std::min(begin, all.size());
    end = std::min(std::max(begin, end), all.size());
    return write_scratch_file(relative, {all.first(begin), input, all.subspan(end)});
}

}  // namespace ardensk::fuzz
