#include "games/battle_files.h"

namespace ardensk {

// Least form until the battle exchange files are built.
int load_battle_file(int, int, const std::string&, int) { return -1; }

}  // namespace ardensk
