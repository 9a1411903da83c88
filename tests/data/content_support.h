// Helpers of the tests that hold the built tables, game definition, texts,
// help pages and sounds against what the game reads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ardensk::test {

// The bytes of a file; empty when it cannot be read.
std::vector<char> file_bytes(const std::filesystem::path& path);

// The lines of a text file as the game reads them (a CR before the line end dropped).
std::vector<std::string> file_lines(const std::filesystem::path& path);

// Loads the built scenario and then its table project from the built game
// folder, which becomes the game folder; the table reader's result.
int load_built_scenario_and_tables();

// The same with every major's seat a Medium computer, the developer log
// empty and the dice seeded; the table reader's result.
int load_built_scenario_for_computer_majors(std::uint32_t seed);

// "a, b, c" of the texts, for failure messages that name what is missing.
std::string joined(const std::vector<std::string>& texts);

}  // namespace ardensk::test
