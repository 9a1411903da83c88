// The fixed texts of the program's start, main menu and about box.
#pragma once

#include <string>

namespace ardensk {

// "Version 1.27.04 (RELEASE)", or "(DEV)" in developer builds.
std::string main_menu_version_line();
// "Powered By The Talvane Engine Version 1.27.04".
std::string engine_credit_line();
// "Talvane Engine Version 1.27.04 FULL" for the about box.
std::string about_version_line();

inline constexpr const char* kGdfErrorTitle = "Game Definition ERROR!";
std::string gdf_missing_text();
// The game definition file holds no month-end phase, so no turn can end.
std::string gdf_unplayable_text();

inline constexpr const char* kMemoryProblemTitle = "System Memory Problem!";
// Less free memory than this (and more than none) ends the program at start.
inline constexpr long long kRequiredFreeMemory = 256000000;
std::string memory_problem_text(long long total, long long free_physical, long long free_virtual);
// A map tile that cannot be loaded with less free physical memory than this
// (and more than none) ends the program.
inline constexpr long long kMapTileFreeMemory = 160000000;
std::string map_tile_memory_problem_text(long long free_physical);

// A file the main menu or the map window needs could not be read: its
// creation ends with this message.
std::string file_error_text(const std::string& path);

inline constexpr const char* kQuitGameQuestion = "This Will Quit Current Game.";
inline constexpr const char* kProceedQuestion = "Proceed?";

}  // namespace ardensk
