// The replay of a received command buffer: the input is the sender's seat
// (first byte), the undo flag (second byte) and the bytes of its buffer,
// replayed into the demo scenario. Whatever the records say, every unit
// stays within the map's tables and every box lists only unit numbers.
#include <algorithm>
#include <cstring>
#include <memory>

#include "model/store/scenario_database.h"
#include "model/store/store.h"
#include "rules/minicode/minicode_replay.h"
#include "support/scratch_files.h"
#include "support/store_checks.h"

using namespace ardensk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) return 0;
    game_context.store = fuzz::demo_scenario_store();
    const int sender = data[0] % kPlayerCount;
    const int undo = data[1] & 1;
    MinicodeBuffer& buffer = minicode[sender];
    const std::size_t bytes = std::min(size - 2, sizeof buffer);
    std::memcpy(static_cast<void*>(buffer.data()), data + 2, bytes);
    MC_exe_player_move(sender, undo);
    fuzz::require(minicode_replay.refused_records <= kMinicodePerPlayer, "more refusals than records");
    fuzz::require_units_in_place();
    return 0;
}
