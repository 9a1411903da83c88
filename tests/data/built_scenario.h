// The scenario database the build laid out in the game folder, loaded into
// the live store for the tests of the demo data set.
#pragma once

#include <filesystem>
#include <string>

namespace ardensk::test {

// Capitals of the demo map that the tests walk between.
inline constexpr int kDemoParis = 107;   ///< France's capital
inline constexpr int kDemoMoscow = 311;  ///< Russia's capital

// The game folder the build lays out beside the game's executable.
std::filesystem::path built_game_folder();

// The demo scenario database in that folder.
std::filesystem::path built_scenario_path();

// Resets the store and loads the built scenario; the reader's result (1 = loaded).
int load_built_scenario();

// "area 122 (British main home port)": how the tests name a fixed number.
std::string named(const char* what, int number, const char* role);

}  // namespace ardensk::test
