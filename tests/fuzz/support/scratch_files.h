// The files a fuzz target hands to a reader that takes a path: written into
// a folder of this process alone (made the game folder), so that parallel
// targets never share a name. Also the demo data the build lays out, which
// the targets splice their inputs into.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace ardensk::fuzz {

using Bytes = std::span<const std::uint8_t>;

// The folder of this process (inside $ARDENSK_FUZZ_SCRATCH, or the system's
// temporary folder), made on first use, made the game folder, and removed
// when the process ends normally.
const std::filesystem::path& scratch_folder();

// Writes the pieces back to back to `relative` (slashes) inside the scratch
// folder, making its folders; returns the game path of the file. Aborts when
// it cannot be written, since a fuzz run without its file means nothing.
std::string write_scratch_file(const std::string& relative, std::initializer_list<Bytes> pieces);

// The demo game folder: $ARDENSK_FUZZ_GAME_FOLDER, or the one the normal
// build lays out.
std::filesystem::path demo_folder();

// The bytes of the first file matching the game path pattern (".\Data\*.gdf")
// in the demo game folder. Read once; aborts when there is none.
const std::vector<std::uint8_t>& demo_file(const char* game_pattern);

// Writes `real` with its bytes [begin, end) replaced by `input` (which may
// be shorter or longer) to `relative`; returns the game path.
std::string write_spliced_file(const std::string& relative, const std::vector<std::uint8_t>& real,
                               std::size_t begin, std::size_t end, Bytes input);

}  // namespace ardensk::fuzz
