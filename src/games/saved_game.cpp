/*
 * Saves in two steps: a zero-filled record is committed first, then the scenario database is
 * written beside it.
 */
#include "games/saved_game.h"

#include <string>
#include <vector>

#include "model/store/scenario_database.h"
#include "platform/atomic_file.h"
#include "platform/paths.h"

namespace ardensk {

int save_game(const char* path)
{
    constexpr std::size_t kRecordSize = 1536;
    const std::vector<char> record(kRecordSize, '\0');
    AtomicFile file;
    if (!file.open(resolve_game_path(path))) return -1;
    if (!file.write(record.data(), record.size()) || !file.commit()) return -2;
    // The suffix is appended, not substituted: "a.sav" gives "a.sav.dat".
    const std::string state = std::string(path) + ".dat";
    // On -3 the new record is already in place.
    return write_scenario_database(state.c_str()) > 0 ? 1 : -3;
}

}  // namespace ardensk
