#include "games/battle_file_purge.h"

namespace ardensk {

// Least form: the battle files do not yet record their game and turn, so
// none can be told to be out of date.
int purge_battle_files(int /*area*/, int /*slot*/) { return 0; }

}  // namespace ardensk
