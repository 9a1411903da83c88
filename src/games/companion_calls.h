// The calls of the companion programs that the running game makes: the
// compression companion unpacks incoming archives.
#pragma once

#include <string>

namespace ardensk {

// Unpacks one incoming archive (a game path ".\commin\name.zip") with the
// compression companion; returns the companion's exit code (1 success), 0
// when the program is missing.
int unzip_incoming(const std::string& game_path);

}  // namespace ardensk
