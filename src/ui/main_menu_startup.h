// What the main menu knows of the game: its start-up (free memory, rule
// options, the game definition and the files found beside it), the check
// each time it is shown, and which buttons a game in progress offers. The
// main menu window calls these and draws what they return.
#pragma once

#include <string>

namespace ardensk {

// Free physical memory and the free part of the address space, in bytes.
struct FreeMemory {
    long long total = 0;          ///< physical memory of the machine
    long long physical = 0;       ///< free physical memory
    long long address_space = 0;  ///< free part of the process's address space
};

// This machine's memory as the start-up check reads it.
FreeMemory free_memory();

// Why a map tile that could not be loaded ends the program: the
// "System Memory Problem!" text while less than 160 MB of physical memory
// is free (a reading of 0 says nothing); empty when the tile is only left
// without its picture.
std::string map_tile_memory_problem(const FreeMemory& memory);

// What the main menu shows once it is created.
struct MainMenuStart {
    bool enough_memory = true;      ///< false: the memory message is shown and the program ends
    std::string memory_message;     ///< the "System Memory Problem!" text when memory is short
    bool definition_found = false;  ///< a game definition was found and loaded
    std::string title;              ///< the window's title: the definition's title
    std::string version_line;       ///< the version label
    std::string credit_line;        ///< the engine credit label
};

// The main menu's creation: reads the configuration file and the host's
// settings (the master password) and checks the memory; with enough, sets
// up the rule options, loads the first game definition (written back when
// the database catalogue changed it) and finds the help file and the
// companion programs.
MainMenuStart start_main_menu(const FreeMemory& memory);

// The message that ends the program when the main menu is shown: empty
// while a playable game definition is there.
std::string game_definition_problem();

// The buttons a game in progress offers on the main menu.
struct MenuButtonsShown {
    bool save = false;    ///< save the game: not in a game by e-mail, outside developer builds
    bool resume = false;  ///< back to the game
};
MenuButtonsShown menu_buttons_shown();

// A new game is asked for: false when a game in progress is not to be left;
// otherwise the headlines are cleared and the editor is left.
bool begin_new_game();

}  // namespace ardensk
