// Helpers of the window tests: the offscreen application and a small game
// folder with every picture and text the shell's windows load.
#pragma once

#include <QColor>
#include <QImage>
#include <filesystem>
#include <string>
#include <vector>

namespace ardensk::test {

// The one application of the test program, on Qt's offscreen platform.
void ensure_qt_application();

// Writes the image as a BMP at a game path.
void write_image(const std::string& game_path, const QImage& image);

// Writes a picture of one colour at a game path.
void write_picture(const std::string& game_path, int width, int height, QColor colour);
void write_text(const std::string& game_path, const std::string& text);

// Lays out a map of width x height pixels in 2 x 2 tiles; tile [c][r] is
// the picture Graphics\maps\<prefix><c><r>.bmp.
void lay_out_quartered_map(int width, int height, const char* tile_prefix);

// Lays out the current game folder with the shell's pictures, the program
// texts and a game definition file.
void lay_out_shell_files(bool with_game_definition = true);

// Writes the image into the build folder for anyone to look at.
void save_screenshot(const QImage& image, const std::string& file_name);

// Copies the demo game folder the build lays out to `to`, so that what the
// program writes stays out of the build.
void copy_demo_game_folder(const std::filesystem::path& to);

// Moves the files in the commout folder of game folder `from` into the
// commin folder of game folder `to`, as the mail brings them; their names.
std::vector<std::string> mail_comm_files(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace ardensk::test
