// The game folder of a companion test: the two companion programs the
// build made, copied into its ".\companions", and found there.
#pragma once

#include <filesystem>
#include <string>

namespace ardensk::test {

/// Copies the built companions into the current game folder's companions
/// folder and lets the game find them.
void install_companions();

/// The whole content of a file ("" when it cannot be read).
std::string file_content(const std::filesystem::path& path);

/// Writes bytes to a file, making its folder.
void write_file(const std::filesystem::path& path, const std::string& bytes);

/// Bytes of every value 0..255, several times: a turn file that shows any
/// change of a byte on the way.
std::string every_byte(int times);

}  // namespace ardensk::test
